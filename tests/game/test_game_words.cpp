/*
 * Checks how readGameWords turns a language's word file into a list. Tests that need a file write
 * it into the fixture's temporary directory, as raw bytes or line by line through
 * practice::appendLine, and then read it back. A missing file gives no value while an existing
 * empty one gives an empty list, so a caller can tell the two apart.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "game/engine/GameWords.h"
#include "practice/engine/PracticeFiles.h"

namespace {

class GameWordFile : public testing::Test {
protected:
    QTemporaryDir dir;

    // ASSERT_TRUE leaves only this helper when the open fails; the calling test still runs on. The
    // file closes as it goes out of scope, so the bytes are written out before the test reads
    // them.
    void writeBytes(const QString& name, const QByteArray& bytes) {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(GameWordFile, AMissingFileGivesNothing) {
    EXPECT_FALSE(game::readGameWords(dir.path(), QStringLiteral("Kor")).has_value());
}

TEST_F(GameWordFile, AnEmptyFileGivesAnEmptyList) {
    writeBytes(QStringLiteral("EngGAME.kvd"), {});
    const auto words = game::readGameWords(dir.path(), QStringLiteral("Eng"));
    ASSERT_TRUE(words.has_value());
    EXPECT_TRUE(words->isEmpty());
}

TEST_F(GameWordFile, OnlyTheFirst500LinesAreRead) {
    QByteArray bytes;
    // One line more than the limit, so w501 must be dropped. The line ends must go too, or the
    // last word would not equal "w500".
    for (int i = 1; i <= 501; ++i) bytes += "w" + QByteArray::number(i) + "\r\n";
    writeBytes(QStringLiteral("EngGAME.kvd"), bytes);
    const auto words = game::readGameWords(dir.path(), QStringLiteral("Eng"));
    ASSERT_TRUE(words.has_value());
    ASSERT_EQ(words->size(), 500);
    EXPECT_EQ(words->first(), QStringLiteral("w1"));
    EXPECT_EQ(words->last(), QStringLiteral("w500"));
}

TEST_F(GameWordFile, WordsAreKeptExactlyAsStored) {
    const QString path = game::gameWordPath(dir.path(), QStringLiteral("Kor"));
    // The trailing blank and the empty word would be lost if the reader trimmed words or skipped
    // empty lines.
    for (const QString& word :
         {QStringLiteral("사과"), QStringLiteral("배 "), QString(), QStringLiteral("Apple")}) {
        ASSERT_EQ(practice::appendLine(path, word), practice::WriteResult::Ok);
    }
    const auto words = game::readGameWords(dir.path(), QStringLiteral("Kor"));
    ASSERT_TRUE(words.has_value());
    const QStringList expected = {QStringLiteral("사과"), QStringLiteral("배 "), QString(),
                                  QStringLiteral("Apple")};
    EXPECT_EQ(*words, expected);
}

TEST_F(GameWordFile, EachLanguageHasItsOwnFile) {
    writeBytes(QStringLiteral("KorGAME.kvd"), "k\r\n");
    writeBytes(QStringLiteral("EngGAME.kvd"), "e\r\n");
    EXPECT_EQ(game::readGameWords(dir.path(), QStringLiteral("Kor")), QStringList{"k"});
    EXPECT_EQ(game::readGameWords(dir.path(), QStringLiteral("Eng")), QStringList{"e"});
}

}  // namespace
