/*
 * Exercises the release of resident file pages: first the rule that picks mappings by permissions
 * and path, then the release itself on real mappings in a temporary folder. MappedFile writes a
 * file with a computable byte pattern, maps it privately and touches its pages; residentKiB then
 * asks the kernel how much of it is in memory. Pages that can be read again from the file must go,
 * while a mapping with changed pages must stay, since the file doesn't hold those bytes.
 */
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

const char* const kProgram = "/opt/kerovan/kerovan";

struct MappingCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* perms;
    const char* path;
    bool releasable;
};

// A releasable row is private and read-only, and its path is the program itself or ends in a font
// or translation suffix, in upper or lower case. The end of the path has to match exactly, so
// kerovan-old and a name followed by (deleted) are refused, and so is a bare .ttf.
const MappingCase kMappingCases[] = {
    {"font_read_only", "r--p", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf", true},
    {"open_type_upper_case", "r--p", "/home/a/.fonts/Some.OTF", true},
    {"collection", "r--p", "/usr/share/fonts/x.ttc", true},
    {"translation", "r--p", "/usr/share/qt6/translations/qtbase_ko.qm", true},
    {"program_data", "r--p", kProgram, true},
    {"program_code", "r-xp", kProgram, false},
    {"program_writable", "rw-p", kProgram, false},
    {"other_program", "r--p", "/opt/kerovan/kerovan-old", false},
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

TEST_P(MappingTest, OnlyReadOnlyPrivateDataFiles) {
    const MappingCase& row = GetParam();
    EXPECT_EQ(core::isReleasableMapping(row.perms, row.path, kProgram), row.releasable);
}

INSTANTIATE_TEST_SUITE_P(Mappings, MappingTest, testing::ValuesIn(kMappingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mapping, NoProgramPathNamesNoProgram) {
    // The same path is accepted when it is also passed as the program, so an empty program path
    // must not act as a match for everything.
    EXPECT_FALSE(core::isReleasableMapping("r--p", "/opt/kerovan/kerovan", ""));
}

// Resident KiB of the mapping that starts at address, from /proc/self/smaps.
long residentKiB(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inMapping = false;
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    while (std::getline(smaps, line)) {
        const std::size_t dash = line.find('-');
        // Field names such as Anonymous also begin with a hex digit, so the first character alone
        // doesn't mark a header; a dash before the first blank is needed too. Each header sets
        // inMapping anew, which ties an Rss line to the mapping above it.
        if (dash != std::string::npos && dash > 0 && std::isxdigit(line[0]) &&
            line.find(' ') > dash) {
            inMapping = std::stoull(line.substr(0, dash), nullptr, 16) == wanted;
            continue;
        }
        if (inMapping && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
    }
    // Reached when no mapping starts exactly at the address. It differs from 0, which means mapped
    // but with nothing resident.
    return -1;
}

// 1 MiB, so a fully resident mapping counts 1024 KiB, a little above the 900 the tests ask for.
constexpr std::size_t kFileSize = 1 << 20;

class MappedFile {
public:
    // protection is the mapping's final protection; with writeFirst a page is written through a
    // writable mapping first, the way the loader patches a part of a program before it makes it
    // read-only.
    MappedFile(const QString& path, int protection, bool writeFirst = false) {
        {
            std::ofstream out(path.toStdString(), std::ios::binary);
            std::vector<char> bytes(kFileSize);
            // Byte i is the low eight bits of i * 7, so intact() can work out what to expect
            // without a copy of the file.
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        const int fd = open(path.toLocal8Bit().constData(), O_RDONLY);
        // MAP_PRIVATE allows a writable mapping of a descriptor opened read-only: a write goes to
        // a copied page and doesn't reach the file. The mapping also outlives the close() below.
        data_ = static_cast<char*>(mmap(nullptr, kFileSize,
                                        writeFirst ? PROT_READ | PROT_WRITE : protection,
                                        MAP_PRIVATE, fd, 0));
        close(fd);
        if (writeFirst) {
            // The file has 0 at this offset, as 4096 * 7 = 28672 is a multiple of 256, so an X can
            // only come from the copied page.
            data_[4096] = 'X';
            mprotect(data_, kFileSize, protection);
        }
        // One read in every 4096 bytes brings the pages into memory; volatile keeps the otherwise
        // unused sum, and with it the reads, from being optimised away.
        volatile char sum = 0;
        for (std::size_t i = 0; i < kFileSize; i += 4096) sum = sum + data_[i];
    }
    ~MappedFile() { munmap(data_, kFileSize); }
    char* data() const { return data_; }
    bool intact() const {
        // The step is smaller than a 4096-byte page, so each page is checked, at changing offsets.
        for (std::size_t i = 0; i < kFileSize; i += 997) {
            if (data_[i] != static_cast<char>(i * 7)) return false;
        }
        return true;
    }

private:
    char* data_ = nullptr;
};

TEST(ReleaseFilePages, DataPagesGoAndComeBackUnchanged) {
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Hangul.ttf")), PROT_READ);
    const QString programPath = dir.filePath(QStringLiteral("kerovan"));
    const MappedFile program(programPath, PROT_READ);
    const MappedFile text(dir.filePath(QStringLiteral("notes.txt")), PROT_READ);
    ASSERT_GT(residentKiB(font.data()), 900);

    // The font and the program give 1024 KiB each. It is a lower bound because the list covers the
    // whole process, which may have other releasable mappings.
    EXPECT_GE(core::releaseFilePages("/proc/self/smaps", programPath.toStdString()),
              2 * kFileSize / 1024);
    EXPECT_EQ(residentKiB(font.data()), 0);
    EXPECT_EQ(residentKiB(program.data()), 0);
    EXPECT_GT(residentKiB(text.data()), 900) << "a file that holds no data of the program is kept";
    // Checking the bytes brings the pages back into memory, so this has to come after the
    // residency checks.
    EXPECT_TRUE(font.intact()) << "read again from the file";
    EXPECT_TRUE(program.intact());
}

TEST(ReleaseFilePages, WrittenPagesOfAWritableMappingAreKept) {
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Patched.ttf")), PROT_READ | PROT_WRITE);
    font.data()[4096] = 'X';

    core::releaseFilePages();
    EXPECT_EQ(font.data()[4096], 'X');
    EXPECT_GT(residentKiB(font.data()), 900);
}

TEST(ReleaseFilePages, APatchedPartMadeReadOnlyIsKept) {
    QTemporaryDir dir;
    const QString programPath = dir.filePath(QStringLiteral("kerovan"));
    const MappedFile patched(programPath, PROT_READ, /*writeFirst=*/true);

    // Path and permissions both qualify here, so the one copied page is what must keep the whole
    // mapping.
    EXPECT_EQ(core::releaseFilePages("/proc/self/smaps", programPath.toStdString()), 0u);
    EXPECT_EQ(patched.data()[4096], 'X') << "releasing it would bring back the file's byte";
    EXPECT_GT(residentKiB(patched.data()), 900);
}

TEST(ReleaseFilePages, TheRunningProgramsOwnDataIsReleasedAndStillRuns) {
    // The test program itself: its relocated part holds copied pages and stays; were it
    // released, the calls below would jump through the file's unpatched tables and crash.
    EXPECT_GT(core::releaseFilePages(), 0u);
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    EXPECT_EQ(std::string("still") + " running", "still running");
}

TEST(ReleaseFilePages, MappingListFromAFile) {
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Listed.ttf")), PROT_READ);
    const MappedFile other(dir.filePath(QStringLiteral("Other.ttf")), PROT_READ);
    // The handmade list carries the addresses of live mappings, because the release acts on the
    // ranges it reads.
    const auto start = reinterpret_cast<std::uintptr_t>(font.data());
    const auto otherStart = reinterpret_cast<std::uintptr_t>(other.data());
    const QString listPath = dir.filePath(QStringLiteral("smaps"));
    {
        std::ofstream list(listPath.toStdString());
        std::ostringstream range;
        range << std::hex << start << '-' << start + kFileSize;
        std::ostringstream otherRange;
        otherRange << std::hex << otherStart << '-' << otherStart + kFileSize;
        // The first lines must be passed over: one without fields, one whose addresses aren't hex,
        // and a field with no mapping above it. Listed.ttf has no copied pages, and its
        // AnonHugePages value of 4 must not be taken for Anonymous; Other.ttf has 4 kB of them.
        // Only the first is released, giving 1024.
        list << "garbage without fields\n"
             << "zz-yy r--p 00000000 08:01 1 /x.ttf\n"
             << "Anonymous:             0 kB\n"
             << range.str() << " r--p 00000000 08:01 12 "
             << dir.filePath(QStringLiteral("Listed.ttf")).toStdString() << "\n"
             << "Rss:                1024 kB\n"
             << "AnonHugePages:         4 kB\n"
             << "Anonymous:             0 kB\n"
             << otherRange.str() << " r--p 00000000 08:01 13 "
             << dir.filePath(QStringLiteral("Other.ttf")).toStdString() << "\n"
             << "Anonymous:             4 kB\n";
    }
    EXPECT_EQ(core::releaseFilePages(listPath.toLocal8Bit().constData()), kFileSize / 1024);
    EXPECT_EQ(residentKiB(font.data()), 0);
    EXPECT_GT(residentKiB(other.data()), 900) << "listed with copied pages";
    // A list that can't be opened releases nothing and reports 0.
    EXPECT_EQ(
        core::releaseFilePages(dir.filePath(QStringLiteral("none")).toLocal8Bit().constData()), 0u);
}

}  // namespace
