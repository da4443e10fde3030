#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/MemoryTrim.h"

namespace {

struct MappingCase {
    const char* name;
    const char* perms;
    const char* path;
    bool releasable;
};

const MappingCase kMappingCases[] = {
    {"font_read_only", "r--p", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf", true},
    {"open_type_upper_case", "r--p", "/home/a/.fonts/Some.OTF", true},
    {"collection", "r--p", "/usr/share/fonts/x.ttc", true},
    {"writable_private", "rw-p", "/usr/share/fonts/x.ttf", false},
    {"shared", "r--s", "/usr/share/fonts/x.ttf", false},
    {"executable", "r-xp", "/usr/share/fonts/x.ttf", false},
    {"library", "r--p", "/usr/lib/x86_64-linux-gnu/libQt6Gui.so.6.4.2", false},
    {"deleted_file_name_tail", "r--p", "/tmp/x.ttf (deleted)", false},
    {"anonymous", "r--p", "", false},
    {"pseudo", "r--p", "[heap]", false},
    {"name_only", "r--p", ".ttf", false},
};

class MappingTest : public testing::TestWithParam<MappingCase> {};

TEST_P(MappingTest, OnlyReadOnlyPrivateFontFiles) {
    const MappingCase& row = GetParam();
    EXPECT_EQ(core::isReleasableFontMapping(row.perms, row.path), row.releasable);
}

INSTANTIATE_TEST_SUITE_P(Mappings, MappingTest, testing::ValuesIn(kMappingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Resident KiB of the mapping that starts at address, from /proc/self/smaps.
long residentKiB(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inMapping = false;
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    while (std::getline(smaps, line)) {
        const std::size_t dash = line.find('-');
        if (dash != std::string::npos && dash > 0 && std::isxdigit(line[0]) &&
            line.find(' ') > dash) {
            inMapping = std::stoull(line.substr(0, dash), nullptr, 16) == wanted;
            continue;
        }
        if (inMapping && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
    }
    return -1;
}

constexpr std::size_t kFileSize = 1 << 20;

class MappedFile {
public:
    MappedFile(const QString& path, int protection) {
        {
            std::ofstream out(path.toStdString(), std::ios::binary);
            std::vector<char> bytes(kFileSize);
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        const int fd = open(path.toLocal8Bit().constData(), O_RDONLY);
        data_ = static_cast<char*>(mmap(nullptr, kFileSize, protection, MAP_PRIVATE, fd, 0));
        close(fd);
        volatile char sum = 0;
        for (std::size_t i = 0; i < kFileSize; i += 4096) sum = sum + data_[i];
    }
    ~MappedFile() { munmap(data_, kFileSize); }
    char* data() const { return data_; }
    bool intact() const {
        for (std::size_t i = 0; i < kFileSize; i += 997) {
            if (data_[i] != static_cast<char>(i * 7)) return false;
        }
        return true;
    }

private:
    char* data_ = nullptr;
};

TEST(ReleaseFontPages, FontPagesGoAndComeBackUnchanged) {
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Hangul.ttf")), PROT_READ);
    const MappedFile text(dir.filePath(QStringLiteral("notes.txt")), PROT_READ);
    ASSERT_GT(residentKiB(font.data()), 900);

    EXPECT_GE(core::releaseFontPages(), kFileSize / 1024);
    EXPECT_EQ(residentKiB(font.data()), 0);
    EXPECT_GT(residentKiB(text.data()), 900) << "a file that is no font is left resident";
    EXPECT_TRUE(font.intact()) << "read again from the file";
}

TEST(ReleaseFontPages, WrittenPagesOfAWritableMappingAreKept) {
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Patched.ttf")), PROT_READ | PROT_WRITE);
    font.data()[4096] = 'X';

    core::releaseFontPages();
    EXPECT_EQ(font.data()[4096], 'X');
    EXPECT_GT(residentKiB(font.data()), 900);
}

TEST(ReleaseFontPages, MappingListFromAFile) {
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Listed.ttf")), PROT_READ);
    const auto start = reinterpret_cast<std::uintptr_t>(font.data());
    const QString listPath = dir.filePath(QStringLiteral("maps"));
    {
        std::ofstream list(listPath.toStdString());
        std::ostringstream range;
        range << std::hex << start << '-' << start + kFileSize;
        list << "garbage without fields\n"
             << "zz-yy r--p 00000000 08:01 1 /x.ttf\n"
             << range.str() << " r--p 00000000 08:01 12 "
             << dir.filePath(QStringLiteral("Listed.ttf")).toStdString() << "\n";
    }
    EXPECT_EQ(core::releaseFontPages(listPath.toLocal8Bit().constData()), kFileSize / 1024);
    EXPECT_EQ(residentKiB(font.data()), 0);
    EXPECT_EQ(
        core::releaseFontPages(dir.filePath(QStringLiteral("none")).toLocal8Bit().constData()), 0u);
}

}  // namespace
