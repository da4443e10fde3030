/*
 * Checks how the list of long practice texts in kvl.lst is read, extended and written back. Most
 * tests put their own bytes into the fixture's data folder, load them with LoadLongCatalogue and
 * compare the Korean and the English list entry by entry. Others build a LongCatalogue in memory
 * to ask for the next free code, or append a line to the file and load it again. The last test
 * leaves the fixture aside and reads the delivered DATA folder. A line is "code:title", and its
 * code also names the text file, as in Kor01.kvl.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <ostream>
#include <vector>

#include "practice/FileFixture.h"
#include "practice/engine/LongCatalogue.h"

namespace practice {
namespace {

using testing::cp949;
using testing::FileFixture;

QString utf16(const char16_t* text) { return QString::fromUtf16(text); }

// An entry as a test expects it: the code (file base name) and the title.
struct Expected {
    QString code;
    QString title;
};

// Shared base for tests on kvl.lst. Catalogue text goes to disk in code page 949, the encoding the
// loader decodes, so tests that need malformed bytes call writeBytes directly.
class Catalogue : public FileFixture {
protected:
    void writeCatalogue(const QString& text) { writeBytes("kvl.lst", cp949(text)); }

    void expectList(const QList<LongTextEntry>& list, const std::vector<Expected>& expected) {
        // The size check must come first and be fatal, since the loop indexes list by the expected
        // positions. An ASSERT leaves just this helper; the calling test carries on.
        ASSERT_EQ(list.size(), static_cast<qsizetype>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            // Entries hold a full path, so it is rebuilt from the code: Kor01 must give the data
            // folder, one slash and Kor01.kvl.
            EXPECT_EQ(list[i].FileName, dataPath() + "/" + expected[i].code + ".kvl") << i;
            EXPECT_EQ(list[i].Title, expected[i].title) << i;
        }
    }
};

struct CatalogueCase {
    const char* name;
    // Content of kvl.lst before encoding; line ends are spelled out because some cases leave out
    // the last one.
    QString file;
    std::vector<Expected> korean;
    std::vector<Expected> english;
};

// The language rests on the code beginning with exactly "Kor": Korean:w lands in the Korean list,
// while kor04, KOR06 and XYZ05 all land in the English one. Empty lines give no entry, but a line
// without a colon gives one with an empty title.
const CatalogueCase kCatalogueCases[] = {
    {"two_languages",
     "Kor01:첫 글\r\nEng01:First\r\nKor02:둘째 글\r\n",
     {{"Kor01", utf16(u"첫 글")}, {"Kor02", utf16(u"둘째 글")}},
     {{"Eng01", "First"}}},
    {"fields_after_the_second_colon_are_ignored",
     utf16(u"Kor03:봄:여름\r\n"),
     {{"Kor03", utf16(u"봄")}},
     {}},
    {"only_exact_kor_is_korean",
     "kor04:x\r\nXYZ05:y\r\nKOR06:z\r\nKorean:w\r\n",
     {{"Korean", "w"}},
     {{"kor04", "x"}, {"XYZ05", "y"}, {"KOR06", "z"}}},
    {"empty_lines_between",
     "\r\n\r\nKor01:a\r\n\r\nEng01:b\r\n\r\n\r\nKor02:c\r\n\r\n",
     {{"Kor01", "a"}, {"Kor02", "c"}},
     {{"Eng01", "b"}}},
    {"line_without_colon", "Kor07\r\nEng08", {{"Kor07", ""}}, {{"Eng08", ""}}},
    {"title_kept_as_stored",
     "Eng02:  my  text \r\nKor01:\r\n",
     {{"Kor01", ""}},
     {{"Eng02", "  my  text "}}},
    {"last_line_without_end", "Kor01:a\r\nKor02:b", {{"Kor01", "a"}, {"Kor02", "b"}}, {}},
    {"empty_file", "", {}, {}},
};

class CatalogueCases : public Catalogue, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(CatalogueCases, Load) {
    writeCatalogue(GetParam().file);
    const LongCatalogue catalogue = LoadLongCatalogue(dataPath());
    expectList(catalogue.KorLongTexts, GetParam().korean);
    expectList(catalogue.EngLongTexts, GetParam().english);
    EXPECT_EQ(catalogue.KorLongCount(), static_cast<qint16>(GetParam().korean.size()));
    EXPECT_EQ(catalogue.EngLongCount(), static_cast<qint16>(GetParam().english.size()));
}
INSTANTIATE_TEST_SUITE_P(Cases, CatalogueCases, ::testing::ValuesIn(kCatalogueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Catalogue, EachLanguageKeepsItsFirstTwenty) {
    // 25 Korean lines, then 3 English ones: the English lines still count after Korean is full.
    QString text;
    std::vector<Expected> korean;
    for (int i = 1; i <= 25; ++i) {
        // Pads to two digits, so 1 becomes Kor01 and 25 becomes Kor25.
        const QString code = QString("Kor%1").arg(i, 2, 10, QLatin1Char('0'));
        text += code + ":t" + QString::number(i) + "\r\n";
        if (i <= 20) korean.push_back({code, "t" + QString::number(i)});
    }
    text += "Eng01:a\r\nEng02:b\r\nEng03:c\r\n";
    writeCatalogue(text);

    const LongCatalogue catalogue = LoadLongCatalogue(dataPath());
    EXPECT_EQ(catalogue.KorLongCount(), 20);
    EXPECT_EQ(catalogue.EngLongCount(), 3);
    expectList(catalogue.KorLongTexts, korean);
    expectList(catalogue.EngLongTexts, {{"Eng01", "a"}, {"Eng02", "b"}, {"Eng03", "c"}});
}

// No kvl.lst is written here; loading must then give two empty lists instead of failing.
TEST_F(Catalogue, MissingCatalogueGivesEmptyLists) {
    const LongCatalogue catalogue = LoadLongCatalogue(dataPath());
    EXPECT_EQ(catalogue.KorLongCount(), 0);
    EXPECT_EQ(catalogue.EngLongCount(), 0);
}

// expectList builds paths with a single slash, so a loader that simply added its own would give
// "//Kor01.kvl" and fail.
TEST_F(Catalogue, TrailingSeparatorOfTheDataFolderIsNotDoubled) {
    writeCatalogue("Kor01:a\r\n");
    const LongCatalogue catalogue = LoadLongCatalogue(dataPath() + "/");
    expectList(catalogue.KorLongTexts, {{"Kor01", "a"}});
}

// Codes "Kor01" to "Kor<last>" (or another tag), for the tables below.
std::vector<QString> codes(const char* tag, int first, int last) {
    // Both ends are included: codes("Kor", 5, 99) gives Kor05 to Kor99, 95 codes.
    std::vector<QString> list;
    for (int n = first; n <= last; ++n)
        list.push_back(QString::fromLatin1(tag) + QStringLiteral("%1").arg(n, 2, 10, QChar('0')));
    return list;
}

struct CodeCase {
    const char* name;
    std::vector<QString> listed;  // Catalogue lines, in order.
    std::vector<QString> files;   // Text files in the data folder that no line names.
    const char* tag;
    const char* code;  // nullptr: no code is given.
};
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

// Takes the first list by value, so appending changes a copy and the operands stay as they were.
std::vector<QString> operator+(std::vector<QString> a, const std::vector<QString>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The search starts at the language's count plus one and skips codes that are listed or have a
// file. With Kor05, Kor03 and Kor04 listed the count is 3, so 4 and 5 are tried and skipped and
// Kor06 is given. After 99 it goes on from 01: two listed and files up to Kor99 give Kor01. Twenty
// entries in a language mean no code, even though higher numbers are free.
const CodeCase kCodeCases[] = {
    {"first_korean", codes("Eng", 1, 3), {}, "Kor", "Kor01"},
    {"fifth_korean", codes("Kor", 1, 4), {}, "Kor", "Kor05"},
    {"tenth_english", codes("Kor", 1, 2) + codes("Eng", 1, 9), {}, "Eng", "Eng10"},
    {"twentieth", codes("Kor", 1, 19), {}, "Kor", "Kor20"},
    {"korean_full", codes("Kor", 1, 20), {}, "Kor", nullptr},
    {"english_free_while_korean_full", codes("Kor", 1, 20), {}, "Eng", "Eng01"},
    // Kor04 is the count plus one but already listed: saving there would destroy that text.
    {"gap_in_the_catalogue", {"Kor01", "Kor02", "Kor04"}, {}, "Kor", "Kor05"},
    {"listed_out_of_order", {"Kor05", "Kor03", "Kor04"}, {}, "Kor", "Kor06"},
    {"a_file_no_line_names_is_kept", {"Kor01", "Kor02"}, {"Kor03"}, "Kor", "Kor04"},
    {"a_line_in_other_letter_case", {"Kor01", "kor02"}, {}, "Kor", "Kor03"},
    {"other_language_numbers_do_not_count", codes("Eng", 1, 5), {"Kor01"}, "Kor", "Kor02"},
    {"after_99_below_the_count", {"Kor03", "Kor04"}, codes("Kor", 5, 99), "Kor", "Kor01"},
    {"no_number_free", {"Kor01"}, codes("Kor", 2, 99), "Kor", nullptr},
};

class NextCode : public FileFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(NextCode, TakesTheFirstFreeNumberFromTheCountOn) {
    const CodeCase& c = GetParam();
    LongCatalogue catalogue;
    for (const QString& code : c.listed) {
        ASSERT_TRUE(addLongTextEntry(catalogue, dataPath(), code, "t"));
        // Listed codes get a text file too, as in a real folder; the files written below have no
        // catalogue line.
        writeBytes(code + ".kvl", "text\r\n");
    }
    for (const QString& code : c.files) writeBytes(code + ".kvl", "an older text\r\n");
    const auto code = nextLongTextCode(catalogue, dataPath(), c.tag);
    if (c.code == nullptr) {
        EXPECT_FALSE(code.has_value()) << code.value_or("").toStdString();
    } else {
        EXPECT_EQ(code.value_or("(none)"), c.code);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, NextCode, ::testing::ValuesIn(kCodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Catalogue, AddingToAFullLanguageChangesNothing) {
    LongCatalogue catalogue;
    for (int i = 1; i <= 20; ++i) {
        ASSERT_TRUE(addLongTextEntry(catalogue, dataPath(), "Kor" + QString::number(i), "t"));
    }
    // The limit is counted per language: the 21st Korean entry is refused and leaves the count at
    // 20, yet an English one is still accepted.
    EXPECT_FALSE(addLongTextEntry(catalogue, dataPath(), "Kor21", "t"));
    EXPECT_EQ(catalogue.KorLongCount(), 20);
    EXPECT_TRUE(addLongTextEntry(catalogue, dataPath(), "Eng01", "e"));
    expectList(catalogue.EngLongTexts, {{"Eng01", "e"}});
}

TEST_F(Catalogue, SavedEntryReadsBackAfterTheOthers) {
    writeCatalogue("Kor01:a\r\nKor02:b\r\nEng01:x\r\nKor03:c\r\nKor04:d\r\n");
    LongCatalogue catalogue = LoadLongCatalogue(dataPath());
    // Four Korean lines give Kor05; the English line between them does not count.
    const auto code = nextLongTextCode(catalogue, dataPath(), "Kor");
    ASSERT_EQ(code.value_or(""), "Kor05");

    // The file and the list in memory are updated by separate calls. Both are needed, or the
    // running program and the next load would disagree.
    ASSERT_EQ(appendCatalogueLine(dataPath(), *code, "My story"), WriteResult::Ok);
    ASSERT_TRUE(addLongTextEntry(catalogue, dataPath(), *code, "My story"));
    EXPECT_TRUE(readBytes("kvl.lst").endsWith("Kor04:d\r\nKor05:My story\r\n"));

    const LongCatalogue reloaded = LoadLongCatalogue(dataPath());
    ASSERT_EQ(reloaded.KorLongCount(), 5);
    EXPECT_EQ(reloaded.KorLongTexts[4].FileName, catalogue.KorLongTexts[4].FileName);
    EXPECT_EQ(reloaded.KorLongTexts[4].FileName, dataPath() + "/Kor05.kvl");
    EXPECT_EQ(reloaded.KorLongTexts[4].Title, "My story");
}

// The file does not exist yet, so appending must also create it. The reader stops at the second
// colon, which leaves "Part 1" as the title.
TEST_F(Catalogue, TitleWithColonIsWrittenWholeAndReadUpToTheColon) {
    ASSERT_EQ(appendCatalogueLine(dataPath(), "Eng01", "Part 1: Spring"), WriteResult::Ok);
    EXPECT_EQ(readBytes("kvl.lst"), QByteArray("Eng01:Part 1: Spring\r\n"));
    expectList(LoadLongCatalogue(dataPath()).EngLongTexts, {{"Eng01", "Part 1"}});
}

// Code page 949 has no snowman. The refusal must come before anything is written, so the file
// keeps its exact bytes.
TEST_F(Catalogue, UnencodableTitleIsRefused) {
    writeCatalogue("Kor01:a\r\n");
    EXPECT_EQ(appendCatalogueLine(dataPath(), "Kor02", utf16(u"눈 ☃")), WriteResult::Unencodable);
    EXPECT_EQ(readBytes("kvl.lst"), QByteArray("Kor01:a\r\n"));
}

TEST_F(Catalogue, BadBytesAndHugeLinesDoNotBreakTheCatalogue) {
    QByteArray bytes("\xFF\xFE:\x80\r\n");
    // About a million K's: the code does not begin with "Kor", so the entry counts as English. The
    // cut-off rest must not turn up as a further entry, and the Kor01 line after it must still be
    // read.
    bytes += QByteArray(1 << 20, 'K') + ":long\r\n";
    bytes += "Kor01:a\r\n";
    writeBytes("kvl.lst", bytes);
    const LongCatalogue catalogue = LoadLongCatalogue(dataPath());
    ASSERT_EQ(catalogue.EngLongCount(), 2);
    // The byte 0x80 cannot be decoded and becomes one replacement character; the entry itself is
    // kept.
    EXPECT_EQ(catalogue.EngLongTexts[0].Title, QString(QChar(0xFFFD)));
    EXPECT_LT(catalogue.EngLongTexts[1].FileName.size(), 5000);  // The 1 MB line was cut.
    expectList(catalogue.KorLongTexts, {{"Kor01", "a"}});
}

}  // namespace
}  // namespace practice

namespace practice {
namespace {

// The data folder delivered with the program reads through these readers: every catalogue
// entry names a text that exists and holds paragraphs, and every line list has entries.
TEST(DeliveredData, CatalogueTextsAndListsRead) {
    const QString dataPath = QStringLiteral(KEROVAN_SOURCE_DIR "/DATA");
    const LongCatalogue catalogue = LoadLongCatalogue(dataPath);
    EXPECT_GT(catalogue.KorLongCount(), 0);
    EXPECT_GT(catalogue.EngLongCount(), 0);
    for (const auto* list : {&catalogue.KorLongTexts, &catalogue.EngLongTexts}) {
        for (const LongTextEntry& entry : *list) {
            EXPECT_FALSE(entry.Title.isEmpty()) << entry.FileName.toStdString();
            const auto text = LoadText(entry.FileName);
            // Fatal, because the next line dereferences the optional.
            ASSERT_TRUE(text.has_value()) << entry.FileName.toStdString();
            EXPECT_TRUE(text->endsWith(QStringLiteral("\r\n"))) << entry.FileName.toStdString();
        }
    }
    for (const QString& tag : {QStringLiteral("Kor"), QStringLiteral("Eng")}) {
        const auto game =
            readLineList(dataFilePath(dataPath, gameWordFileName(tag)), kGameWordLineLimit);
        // A file that cannot be read and one that is read but holds no lines are told apart: the
        // first gives no value, the second an empty list. Both fail here.
        ASSERT_TRUE(game.has_value());
        EXPECT_FALSE(game->isEmpty());
        // Of the level files, just level 0 of each language is read here.
        for (const QString& name :
             {levelFileName(tag, 0), sayingsFileName(tag), proverbsFileName(tag)}) {
            const auto list = readLineList(dataFilePath(dataPath, name), kShortPracticeLineLimit);
            ASSERT_TRUE(list.has_value()) << name.toStdString();
            EXPECT_FALSE(list->isEmpty()) << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace practice
