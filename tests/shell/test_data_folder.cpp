/*
 * Tests path lookup without regard to case, the probe for a writable folder, and the choice
 * between the delivered data folder and a copy for the user. The tests work on real files in
 * temporary folders, which are deleted when their QTemporaryDir objects go. Whether the program
 * folder is writable is passed to prepareDataPath as a flag, so the read-only case needs no change
 * of permissions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/engine/DataFolder.h"

using namespace shell;

namespace {

// Makes the parent folders first, so a test can name a nested path at once. WriteOnly empties an
// existing file, so a second call replaces its content. A failed ASSERT_TRUE leaves just this
// helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An absent file and an empty one give the same empty result, so callers compare with bytes that
// are not empty. Without the Text flag the \r\n line ends are compared as stored.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The result carries the spelling found on disk, not the one asked for, and a backslash separates
// folders as a slash does. A component or a starting folder that does not exist gives an empty
// string.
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
    // The listing includes hidden entries, so whatever the probe creates must be gone again, and
    // asking about the absent folder must not have made it.
    EXPECT_TRUE(QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

class DataPathTest : public testing::Test {
protected:
    void SetUp() override {
        writeFile(program.filePath(QStringLiteral("DATA/kvl.lst")), "Kor01:one\r\n");
        writeFile(program.filePath(QStringLiteral("DATA/sub/Kor1.kvd")), "level\r\n");
        // Just a path at this point. Its parent does not exist either, so making the copy has to
        // create the whole chain of folders.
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
    // The delivered list changes after the copy was made. An existing copy wins, so the user's
    // added line stays and the update does not reach it.
    writeFile(program.filePath(QStringLiteral("DATA/kvl.lst")), "Kor01:updated\r\n");
    EXPECT_EQ(prepareDataPath(program.path(), userCopy, false), userCopy);
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/kvl.lst")), "Kor01:one\r\nKor02:mine\r\n");
}

TEST_F(DataPathTest, AnInterruptedCopyIsMadeAgain) {
    // Leaves a .partial folder but no finished copy. The leftover must not be taken for the copy,
    // and its "half" must not survive in the new one.
    writeFile(userCopy + QStringLiteral(".partial/kvl.lst"), "half");
    EXPECT_EQ(prepareDataPath(program.path(), userCopy, false), userCopy);
    EXPECT_EQ(readFile(userCopy + QStringLiteral("/kvl.lst")), "Kor01:one\r\n");
}

TEST_F(DataPathTest, TheCopyTakesRegularFilesAndFoldersOnly) {
    const QString data = program.filePath(QStringLiteral("DATA"));
    writeFile(home.filePath(QStringLiteral("secret.txt")), "not practice data");
    // This link leads back to the folder that holds it, so a copy that followed it would descend
    // without end. The other two lead to a file outside the data and to nothing.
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

TEST_F(DataPathTest, DeliveredFolderNamedInSmallLetters) {
    QTemporaryDir other;
    writeFile(other.filePath(QStringLiteral("data/kvl.lst")), "x");
    EXPECT_EQ(prepareDataPath(other.path(), userCopy, true),
              other.filePath(QStringLiteral("data")));
}

}  // namespace
