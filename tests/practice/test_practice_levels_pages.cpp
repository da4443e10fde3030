/*
 * Checks how practice texts are picked, read and laid out, without any screen. It covers which
 * file a short level uses, which example a given random draw selects, which lines of a level file
 * count as entries, and how a long text is cut into pages of at most five lines. The random source
 * gets fixed draws and a fixture writes the level files, so results are exact. Pages form a chain:
 * buildPage takes a start position and returns the next one in nextPos.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "practice/FileFixture.h"
#include "practice/engine/LongPages.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/engine/ShortLevels.h"

using namespace practice;

namespace {

QString paragraphs(std::initializer_list<QString> ps) {
    QString body;
    for (const QString& p : ps) body += p + QStringLiteral("\r\n");
    return body;
}

TEST(ShortLevels, FilesFollowFromThePosition) {
    const QStringList kor = shortLevelCaptions(Language::Korean),
                      eng = shortLevelCaptions(Language::English);
    ASSERT_EQ(kor.size(), 10);
    ASSERT_EQ(eng.size(), 8);
    EXPECT_EQ(kor.at(6), QStringLiteral("왼손 쌍자음 단문 연습"));
    EXPECT_EQ(eng.at(6), QStringLiteral("명언으로 단문 연습"));
    // The count matters as much as the position: the last two positions take the WS and Prov
    // files, so 7 of 10 is Kor7.kvd while 7 of 8 is EngProv.kvl.
    struct Row {
        int position, count;
        const char* tag;
        const char* file;
    } rows[] = {{0, 10, "Kor", "Kor0.kvd"},  {7, 10, "Kor", "Kor7.kvd"},
                {8, 10, "Kor", "KorWS.kvl"}, {9, 10, "Kor", "KorProv.kvl"},
                {5, 8, "Eng", "Eng5.kvd"},   {6, 8, "Eng", "EngWS.kvl"},
                {7, 8, "Eng", "EngProv.kvl"}};
    for (const Row& r : rows) {
        EXPECT_EQ(shortLevelFileName(r.position, r.count, QString::fromUtf8(r.tag)),
                  QString::fromUtf8(r.file));
        EXPECT_EQ(isSentenceLevel(r.position, r.count), r.position >= r.count - 2);
    }
}

// The draws are used in order. Korean takes the first to decide between a promotional text and an
// entry and the second for the index; English takes its index from the first.
struct ChoiceCase {
    const char* name;
    std::vector<double> draws;
    Language language;
    Kind kind;
    int count;
    ExampleChoice::Source source;
    int index;
};
const ChoiceCase kChoiceCases[] = {
    {"entry_rounds_half_even_down",
     {0.0, 0.5},
     Language::Korean,
     Kind::Words,
     6,
     ExampleChoice::Source::Entry,
     2},
    {"entry_rounds_half_even_up",
     {0.0, 0.7},
     Language::Korean,
     Kind::Words,
     6,
     ExampleChoice::Source::Entry,
     4},
    {"last_entry", {0.1, 0.999}, Language::Korean, Kind::Words, 6, ExampleChoice::Source::Entry, 5},
    {"promo_word_on_row_level",
     {0.8, 0.0},
     Language::Korean,
     Kind::Words,
     6,
     ExampleChoice::Source::PromoWord,
     1},
    {"promo_sentence_on_sentence_level",
     {0.95, 0.99},
     Language::Korean,
     Kind::Sentence,
     6,
     ExampleChoice::Source::PromoSentence,
     7},
    {"seven_tenths_is_no_promo",
     {0.79, 0.0},
     Language::Korean,
     Kind::Words,
     6,
     ExampleChoice::Source::Entry,
     0},
    // English never shows promotional examples; the first draw picks the entry.
    {"english_never_promo",
     {0.9},
     Language::English,
     Kind::Words,
     11,
     ExampleChoice::Source::Entry,
     9},
    {"single_entry", {0.3, 0.6}, Language::Korean, Kind::Words, 1, ExampleChoice::Source::Entry, 0},
};

// ::testing is written in full because practice::testing exists too, and the using directive above
// would make a bare testing ambiguous.
class Choice : public ::testing::TestWithParam<ChoiceCase> {};
TEST_P(Choice, DrawsAsTheLevelSays) {
    const ChoiceCase& c = GetParam();
    core::ScriptedRandom random{};
    for (double d : c.draws) random.push(d);
    auto choice = chooseExample(random, c.language, c.kind, c.count);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->source, c.source);
    EXPECT_EQ(choice->index, c.index);
}
INSTANTIATE_TEST_SUITE_P(Draws, Choice, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShortLevels, EmptyLevelGivesNoExample) {
    core::ScriptedRandom random{0.1, 0.5};
    EXPECT_FALSE(chooseExample(random, Language::Korean, Kind::Words, 0).has_value());
}

// A level file as read for practice: entries that would show an empty example are left out,
// and a file without any entry counts as missing.
struct LevelFileCase {
    const char* name;
    std::optional<QByteArray> bytes;  // Nothing: no file.
    std::optional<QStringList> entries;
};

// Gives empty + words + 1 lines; the closing "last" turns up in a result only if reading goes too
// far.
QByteArray manyLines(int empty, int words) {
    QByteArray bytes;
    for (int i = 0; i < empty; ++i) bytes.append("\r\n");
    for (int i = 0; i < words; ++i) bytes.append("w\r\n");
    return bytes.append("last\r\n");
}

const LevelFileCase kLevelFileCases[] = {
    {"missing", std::nullopt, std::nullopt},
    {"empty_file", QByteArray(), std::nullopt},
    {"only_line_ends", QByteArray("\r\n\r\n\r"), std::nullopt},
    {"only_blanks", QByteArray("   \r\n \r\n"), std::nullopt},
    {"empty_entries_skipped", QByteArray("a\r\n\r\n   \r\n b \r\n\tc"),
     QStringList{"a", " b ", "\tc"}},
    // The first 2424 lines are read, empty ones included; the rest of the file is not.
    {"limit_counts_lines", manyLines(2, 2422), QStringList(2422, QStringLiteral("w"))},
};

class LevelFile : public practice::testing::FileFixture,
                  public ::testing::WithParamInterface<LevelFileCase> {};

TEST_P(LevelFile, ReadsThePracticeEntries) {
    const LevelFileCase& c = GetParam();
    if (c.bytes) writeBytes("Kor1.kvd", *c.bytes);
    EXPECT_EQ(readLevelEntries(path("Kor1.kvd")), c.entries);
}
INSTANTIATE_TEST_SUITE_P(Cases, LevelFile, ::testing::ValuesIn(kLevelFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LevelFolder = practice::testing::FileFixture;

// The name exists here but cannot be read as a file, so a check for existence alone would not give
// this result.
TEST_F(LevelFolder, AFolderInPlaceOfTheFileIsMissing) {
    ASSERT_TRUE(QDir(dataPath()).mkdir("Kor1.kvd"));
    EXPECT_EQ(readLevelEntries(path("Kor1.kvd")), std::nullopt);
}

TEST(ShortLevels, TrimBlanksKeepsTabs) {
    EXPECT_EQ(trimBlanks(QStringLiteral("  가나 ")), QStringLiteral("가나"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\tx\t")), QStringLiteral("\tx\t"));
    EXPECT_EQ(trimBlanks(QStringLiteral("   ")), QString());
}

// lastLine is the index of the line on which the text runs out, here 1. endOfText stays false
// because it marks a page without lines, not the last page that has some.
TEST(LongPages, ShortParagraphsEachGetALineEndingInABlank) {
    Page page = buildPage(paragraphs({QStringLiteral("첫째 줄"), QStringLiteral("second")}), 0);
    ASSERT_EQ(page.lines.size(), 2);
    EXPECT_EQ(page.lines.at(0), QStringLiteral("첫째 줄 "));
    EXPECT_EQ(page.lines.at(1), QStringLiteral("second "));
    EXPECT_EQ(page.lastLine, 1);
    EXPECT_FALSE(page.endOfText);
}

// A line takes the characters that start at columns 0 to 60. Latin letters are one column wide:
// 100 split into 61 and 39, plus the closing blank. Syllables are two wide: 31 fit, starting at 0,
// 2 and so on to 60, and the other 9 plus the blank make 10.
TEST(LongPages, LinesWithoutBlanksStayWhole) {
    const QString latin(100, QLatin1Char('a'));
    Page page = buildPage(paragraphs({latin}), 0);
    EXPECT_EQ(page.lines.at(0).size(), 61);
    EXPECT_EQ(page.lines.at(1), QString(39, QLatin1Char('a')) + QLatin1Char(' '));

    const QString hangul(40, QChar(u'가'));
    page = buildPage(paragraphs({hangul}), 0);
    EXPECT_EQ(page.lines.at(0).size(), 31);  // The 31st starts at column 60.
    EXPECT_EQ(page.lines.at(1).size(), 10);
}

// The blank sits at column 58, so hello would cover 59 to 63. The break goes back to the blank,
// which stays on the first line, and the whole word moves down.
TEST(LongPages, WrapsAfterTheLastBlankThatFits) {
    // 58 letters, a blank, then a word that runs past the 61st column.
    const QString first = QString(58, QLatin1Char('x')) + QStringLiteral(" hello");
    Page page = buildPage(paragraphs({first}), 0);
    ASSERT_EQ(page.lines.size(), 2);
    EXPECT_EQ(page.lines.at(0), QString(58, QLatin1Char('x')) + QLatin1Char(' '));
    EXPECT_EQ(page.lines.at(1), QStringLiteral("hello "));
}

TEST(LongPages, FivePagesAndTheEnd) {
    // Exactly five one-line paragraphs: the page is full, and the next one is empty.
    QString body = paragraphs({QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"),
                               QStringLiteral("a4"), QStringLiteral("a5")});
    Page page = buildPage(body, 0);
    EXPECT_EQ(page.lines.size(), 5);
    EXPECT_EQ(page.lastLine, 4);  // The text ran out on this page's last line.
    Page next = buildPage(body, page.nextPos);
    EXPECT_TRUE(next.endOfText);
    EXPECT_TRUE(next.lines.isEmpty());

    // Six paragraphs: all five lines filled and text remains.
    body += QStringLiteral("a6\r\n");
    page = buildPage(body, 0);
    // 5 is one past the last line index, so no line of this page matches it: the text goes on.
    EXPECT_EQ(page.lastLine, 5);
    next = buildPage(body, page.nextPos);
    ASSERT_EQ(next.lines.size(), 1);
    EXPECT_EQ(next.lines.at(0), QStringLiteral("a6 "));
    EXPECT_EQ(next.lastLine, 0);
}

// Unlike an empty entry of a level file, an empty paragraph is kept, as a line with just the
// closing blank.
TEST(LongPages, EmptyParagraphGivesABlankLine) {
    Page page = buildPage(paragraphs({QStringLiteral("ab"), QString(), QStringLiteral("cd")}), 0);
    ASSERT_EQ(page.lines.size(), 3);
    EXPECT_EQ(page.lines.at(1), QStringLiteral(" "));
}

TEST(LongPages, EmptyTextEndsAtOnce) {
    Page page = buildPage(QString(), 0);
    EXPECT_TRUE(page.endOfText);
}

}  // namespace
