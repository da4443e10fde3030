#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "shell/engine/DataFolder.h"

using namespace shell;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

TEST(FindCaseInsensitive, MatchesEveryComponentWithoutCase) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("readme/readme.htm")), "x");
    EXPECT_EQ(findCaseInsensitive(dir.path(), QStringLiteral("README/README.HTM")),
              dir.filePath(QStringLiteral("readme/readme.htm")));
    EXPECT_EQ(findCaseInsensitive(dir.path(), QStringLiteral("README\\README.htm")),
              dir.filePath(QStringLiteral("readme/readme.htm")));
    EXPECT_TRUE(findCaseInsensitive(dir.path(), QStringLiteral("README/OTHER.HTM")).isEmpty());
    EXPECT_TRUE(findCaseInsensitive(dir.filePath(QStringLiteral("missing")),
                                    QStringLiteral("README/README.HTM"))
                    .isEmpty());
}

TEST(FindCaseInsensitive, NoReadmeFolder) {
    QTemporaryDir dir;
    EXPECT_TRUE(findCaseInsensitive(dir.path(), QStringLiteral("README/README.HTM")).isEmpty());
}

TEST(WritableFolder, ProbesTheFolder) {
    QTemporaryDir dir;
    EXPECT_TRUE(isWritableFolder(dir.path()));
    EXPECT_FALSE(isWritableFolder(dir.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

class DataPathTest : public testing::Test {
protected:
    void SetUp() override {
        writeFile(program.filePath(QStringLiteral("DATA/kvl.lst")), "Kor01:one\r\n");
        writeFile(program.filePath(QStringLiteral("DATA/sub/Kor1.kvd")), "level\r\n");
        userCopy = home.filePath(QStringLiteral("Kerovan2/DATA"));
    }
    QTemporaryDir program;
    QTemporaryDir home;
    QString userCopy;
};

TEST_F(DataPathTest, BesideTheProgramWhenWritable) {
    EXPECT_EQ(prepareDataPath(program.path(), userCopy, true),
              program.filePath(QStringLiteral("DATA")));
    EXPECT_FALSE(QFileInfo::exists(userCopy));
}

TEST_F(DataPathTest, ReadOnlyProgramGetsAPerUserCopy) {
    EXPECT_EQ(prepareDataPath(program.path(), userCopy, false), userCopy);
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/kvl.lst")), "Kor01:one\r\n");
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/sub/Kor1.kvd")), "level\r\n");
    EXPECT_FALSE(QFileInfo::exists(userCopy + QStringLiteral(".partial")));
}

TEST_F(DataPathTest, TheCopyIsNeverOverwritten) {
    ASSERT_EQ(prepareDataPath(program.path(), userCopy, false), userCopy);
    writeFile(userCopy + QStringLiteral("/kvl.lst"), "Kor01:one\r\nKor02:mine\r\n");
    writeFile(program.filePath(QStringLiteral("DATA/kvl.lst")), "Kor01:updated\r\n");
    EXPECT_EQ(prepareDataPath(program.path(), userCopy, false), userCopy);
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/kvl.lst")), "Kor01:one\r\nKor02:mine\r\n");
}

TEST_F(DataPathTest, AnInterruptedCopyIsMadeAgain) {
    writeFile(userCopy + QStringLiteral(".partial/kvl.lst"), "half");
    EXPECT_EQ(prepareDataPath(program.path(), userCopy, false), userCopy);
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/kvl.lst")), "Kor01:one\r\n");
}

TEST_F(DataPathTest, TheCopyTakesRegularFilesAndFoldersOnly) {
    const QString data = program.filePath(QStringLiteral("DATA"));
    writeFile(home.filePath(QStringLiteral("secret.txt")), "not practice data");
    ASSERT_TRUE(QFile::link(QStringLiteral("."), data + QStringLiteral("/loop")));
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("secret.txt")),
                            data + QStringLiteral("/Kor2.kvd")));
    ASSERT_TRUE(QFile::link(QStringLiteral("missing"), data + QStringLiteral("/dangling")));

    EXPECT_EQ(prepareDataPath(program.path(), userCopy, false), userCopy);
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/kvl.lst")), "Kor01:one\r\n");
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/sub/Kor1.kvd")), "level\r\n");
    const QDir::Filters everything =
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(userCopy).entryList(everything, QDir::Name).join(u','), "kvl.lst,sub");
    EXPECT_EQ(QDir(userCopy + QStringLiteral("/sub")).entryList(everything).join(u','), "Kor1.kvd");
}

TEST_F(DataPathTest, TheCopyLeavesOutTemporaryFilesOfSaves) {
    const QString data = program.filePath(QStringLiteral("DATA"));
    writeFile(data + QStringLiteral("/kvl.lst.a8Kd2Q"), "Kor01:one\r\nKor0");
    writeFile(data + QStringLiteral("/sub/Kor1.kvd.Zx81pp"), "lev");
    writeFile(data + QStringLiteral("/.kerovan-probe-h3J9aa"), "");
    ASSERT_EQ(prepareDataPath(program.path(), userCopy, false), userCopy);
    const QDir::Filters everything =
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(userCopy).entryList(everything, QDir::Name).join(u','), "kvl.lst,sub");
    EXPECT_EQ(QDir(userCopy + QStringLiteral("/sub")).entryList(everything).join(u','), "Kor1.kvd");
}

struct LeftoverCase {
    const char* name;
    const char* file;
    bool leftover;
};
void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

const LeftoverCase kLeftoverCases[] = {
    {"long_text", "Kor05.kvl.Xy3kQz", true},
    {"catalogue", "kvl.lst.a1B2c3", true},
    {"level_file", "Kor1.kvd.000000", true},
    {"upper_case_practice_file", "KORGAME.KVD.qZ91ab", true},
    {"probe", ".kerovan-probe-Ab12Cd", true},
    {"the_practice_file_itself", "Kor05.kvl", false},
    {"a_word_someone_chose", "Kor05.kvl.backup", false},
    {"a_word_in_capitals", "Kor05.kvl.BEFORE", false},
    {"short_suffix", "Kor05.kvl.Ab12", false},
    {"long_suffix", "Kor05.kvl.Ab12Cd3", false},
    {"not_a_letter_or_digit", "Kor05.kvl.Ab12C-", false},
    {"another_program's_file", "notes.txt.Ab12Cd", false},
    {"the_store_elsewhere", "Kerovan2.ini.Ab12Cd", false},
};

class Leftovers : public testing::TestWithParam<LeftoverCase> {};

TEST_P(Leftovers, AreKnownByTheirName) {
    EXPECT_EQ(isSaveLeftover(QString::fromLatin1(GetParam().file)), GetParam().leftover);
}
INSTANTIATE_TEST_SUITE_P(Names, Leftovers, testing::ValuesIn(kLeftoverCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

void setAge(const QString& path, const QDateTime& now, qint64 seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(now.addSecs(-seconds), QFileDevice::FileModificationTime));
}

TEST(LeftoverRemoval, OnlyOldOnesAreRemovedAndNothingElse) {
    QTemporaryDir data;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct File {
        const char* name;
        qint64 ageSeconds;
        bool kept;
    };
    const File files[] = {
        {"kvl.lst", 7200, true},
        {"Kor05.kvl", 7200, true},
        {"Kor05.kvl.Xy3kQz", 7200, false},  // A save cut short two hours ago.
        {"kvl.lst.a1B2c3", 600, false},
        {"KorGAME.kvd.p0Q9rT", 30, true},  // Perhaps another running copy's save.
        {"Kor05.kvl.backup", 7200, true},
        {".kerovan-probe-Ab12Cd", 86400, false},
        {"sub/Kor1.kvd.Zx81pq", 7200, true},  // Only the folder itself.
    };
    for (const File& file : files) {
        writeFile(data.filePath(QString::fromLatin1(file.name)), "x");
        setAge(data.filePath(QString::fromLatin1(file.name)), now, file.ageSeconds);
    }
    EXPECT_EQ(removeSaveLeftovers(data.path(), now), 3);
    for (const File& file : files) {
        EXPECT_EQ(QFile::exists(data.filePath(QString::fromLatin1(file.name))), file.kept)
            << file.name;
    }
    EXPECT_EQ(removeSaveLeftovers(data.filePath(QStringLiteral("missing")), now), 0);
}

TEST_F(DataPathTest, DeliveredFolderNamedInSmallLetters) {
    QTemporaryDir other;
    writeFile(other.filePath(QStringLiteral("data/kvl.lst")), "x");
    EXPECT_EQ(prepareDataPath(other.path(), userCopy, true),
              other.filePath(QStringLiteral("data")));
}

}  // namespace
