/*
 * Runs the editor's saving functions against a temporary folder and compares the resulting files
 * byte for byte, in the encoding they are stored in. Tables of cases drive most of the checks: a
 * row gives an input and the expected result, and the test then looks at the folder to see that a
 * refusal left it as it was. DataFolder supplies the folder and raw file access, and LongTexts
 * adds a catalogue held in memory, which has to agree with the list on disk after a save. What was
 * saved is also read back through the practice engine's readers, so both sides must keep to the
 * same format.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "core/Cp949.h"
#include "editor/WriteBlocker.h"
#include "editor/engine/ContentWriter.h"
#include "practice/engine/LongCatalogue.h"
#include "practice/engine/PracticeFiles.h"

namespace editor {
namespace {

// The text has to end in a null character, as a u"" literal does, because no length is passed.
QString utf16(const char16_t* text) { return QString::fromUtf16(text); }

// Text without a CP949 form turns into "?" here. The emoji rows expect WriteFailed, so their text
// is not compared through this helper; a row expecting Saved needs text that can be encoded.
QByteArray cp949(const QString& text) { return core::cp949::encode(text).value_or("?"); }

// Thirty-four and thirty-five characters, Hangul and blanks mixed.
const QString k34 = utf16(u"가는 말이 고와야 오는 말이 곱다고 하니 늘 말을 곱게 합시다");
// Built from k34, so it has to stay below it: objects in one file are initialised in the order of
// their definitions. The case tables further down copy both strings and depend on the same order.
const QString k35 = k34 + u'요';
const QString kEmoji = utf16(u"웃는 얼굴 \U0001F600");

// GoogleTest builds a new fixture object for each test, so a test starts with an empty folder, and
// QTemporaryDir removes it when the object goes.
class DataFolder : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps the test body from running, so no test works with paths
    // into a folder that could not be made.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString dataPath() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Replaces the whole file. It is opened without the Text flag so that "\r\n" reaches the disk
    // unchanged, and the QFile closes at the end of the call, so the bytes are there for the next
    // reader. A failed ASSERT leaves this helper only, not the test that called it.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A missing file and an empty one both give an empty array; tests that must tell them apart
    // ask exists().
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const QString& name) const { return QFile::exists(path(name)); }

private:
    QTemporaryDir dir_;
};

// ---------------------------------------------------------------------------------------------
// The level list and the file of each position.

struct LevelCase {
    const char* name;
    bool korean;
    int position;
    const char* file;
    LevelEntry entry;
};

// The same position means different things in the two lists, which is why the count goes along
// with it. Position 7 is a word level among the ten Korean levels but the proverbs among the eight
// English ones. In both lists the last two positions take sentences: 8 and 9 of ten, 6 and 7 of
// eight.
const LevelCase kLevelCases[] = {
    {"kor_home_row", true, 0, "Kor0.kvd", LevelEntry::Word},
    {"kor_index_fingers", true, 2, "Kor2.kvd", LevelEntry::Word},
    {"kor_remaining_row", true, 7, "Kor7.kvd", LevelEntry::Word},
    {"kor_sayings", true, 8, "KorWS.kvl", LevelEntry::Sentence},
    {"kor_proverbs", true, 9, "KorProv.kvl", LevelEntry::Sentence},
    {"eng_right_lower_row", false, 5, "Eng5.kvd", LevelEntry::Word},
    {"eng_sayings", false, 6, "EngWS.kvl", LevelEntry::Sentence},
    {"eng_proverbs", false, 7, "EngProv.kvl", LevelEntry::Sentence},
};

class Levels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels, PositionGivesFileAndEntry) {
    const LevelCase& c = GetParam();
    // The count is taken from the caption list itself, so a level added there shifts the sentence
    // positions and shows up in this test.
    const int count = static_cast<int>(addLevelCaptions(c.korean).size());
    const QString tag = c.korean ? "Kor" : "Eng";
    EXPECT_EQ(shortTargetPath("/d", tag, c.position, count), QString("/d/") + c.file);
    EXPECT_EQ(levelEntry(c.position, count), c.entry);
}

// The lambda makes the row's name the last part of the test's name, as in
// Editor/Levels.PositionGivesFileAndEntry/kor_home_row. GoogleTest accepts only letters, digits
// and underscores there, and names within a table must differ.
INSTANTIATE_TEST_SUITE_P(Editor, Levels, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards the test data: the rows around the length limit mean something only while these strings
// have exactly 34 and 35 UTF-16 units. Each Hangul syllable and each blank counts as one.
TEST(LevelList, SentenceLimitCases) {
    ASSERT_EQ(k34.size(), 34);
    ASSERT_EQ(k35.size(), 35);
}

TEST(LevelList, KoreanHasTheTwoKoreanOnlyLevels) {
    const QStringList kor = addLevelCaptions(true);
    const QStringList eng = addLevelCaptions(false);
    // The sizes are asserted before the lookups, as at() may not be called with an index outside
    // the list.
    ASSERT_EQ(kor.size(), 10);
    ASSERT_EQ(eng.size(), 8);
    EXPECT_EQ(kor.at(2), utf16(u"검지자리 단문 연습"));
    EXPECT_EQ(kor.at(6), utf16(u"왼손 쌍자음 단문 연습"));
    EXPECT_EQ(kor.at(9), utf16(u"속담으로 단문 연습"));
    EXPECT_EQ(eng.at(6), utf16(u"명언으로 단문 연습"));
    EXPECT_FALSE(eng.contains(utf16(u"나머지 윗줄 단문 연습")));
}

// ---------------------------------------------------------------------------------------------
// Short entries and game words: one line appended, or nothing written.

struct AppendCase {
    const char* name;
    ItemKind kind;  // ShortSentence or GameWord.
    int position;   // Korean level list position, for a short sentence.
    QString text;
    SaveResult result;
    // Filled in for refused rows too, since the tests check that this very file stays unchanged or
    // absent.
    const char* file;
};

// The length limit concerns sentences only: 34 characters are saved and 35 are refused, while a
// word of 40 letters passes. Words are refused for a blank instead, even a trailing one. Empty
// text counts as saved and adds an empty line. An emoji has no CP949 form and ends as WriteFailed.
const AppendCase kAppendCases[] = {
    {"proverb_to_prov", ItemKind::ShortSentence, 9, utf16(u"낮말은 새가 듣는다"), SaveResult::Saved,
     "KorProv.kvl"},
    {"saying_to_ws", ItemKind::ShortSentence, 8, utf16(u"오늘 할 일을 내일로 미루지 말자"),
     SaveResult::Saved, "KorWS.kvl"},
    {"word_to_index_level", ItemKind::ShortSentence, 2, utf16(u"고구마"), SaveResult::Saved,
     "Kor2.kvd"},
    {"proverb_of_34", ItemKind::ShortSentence, 9, k34, SaveResult::Saved, "KorProv.kvl"},
    {"proverb_of_35", ItemKind::ShortSentence, 9, k35, SaveResult::TooLong, "KorProv.kvl"},
    {"saying_of_35", ItemKind::ShortSentence, 8, k35, SaveResult::TooLong, "KorWS.kvl"},
    {"word_with_blank", ItemKind::ShortSentence, 2, utf16(u"고 구마"), SaveResult::HasBlank,
     "Kor2.kvd"},
    {"word_of_40_letters", ItemKind::ShortSentence, 0, QString(40, u'ㅁ'), SaveResult::Saved,
     "Kor0.kvd"},
    {"empty_word", ItemKind::ShortSentence, 1, QString(), SaveResult::Saved, "Kor1.kvd"},
    {"emoji_proverb", ItemKind::ShortSentence, 9, kEmoji, SaveResult::WriteFailed, "KorProv.kvl"},
    {"game_word", ItemKind::GameWord, 0, utf16(u"바람개비"), SaveResult::Saved, "KorGAME.kvd"},
    {"game_word_with_blank", ItemKind::GameWord, 0, utf16(u"바람 개비"), SaveResult::HasBlank,
     "KorGAME.kvd"},
    {"game_word_trailing_blank", ItemKind::GameWord, 0, utf16(u"바람 "), SaveResult::HasBlank,
     "KorGAME.kvd"},
    {"empty_game_word", ItemKind::GameWord, 0, QString(), SaveResult::Saved, "KorGAME.kvd"},
    {"emoji_game_word", ItemKind::GameWord, 0, utf16(u"\U0001F600"), SaveResult::WriteFailed,
     "KorGAME.kvd"},
};

// Takes its parameter through WithParamInterface because DataFolder already derives from Test;
// TestWithParam would bring in a second Test base.
class Appends : public DataFolder, public ::testing::WithParamInterface<AppendCase> {
protected:
    SaveResult save(const AppendCase& c) const {
        if (c.kind == ItemKind::GameWord) return saveGameWord(dataPath(), "Kor", c.text);
        // 10 is the length of the Korean level list, which LevelList checks. With it, positions 8
        // and 9 are the sentence levels.
        return saveShortEntry(shortTargetPath(dataPath(), "Kor", c.position, 10),
                              levelEntry(c.position, 10), c.text);
    }
};

TEST_P(Appends, OneLineAtTheEndOrNothing) {
    const AppendCase& c = GetParam();
    // The earlier lines, the last one without its line end, are never rewritten.
    const QByteArray old = cp949(utf16(u"첫째 줄\r\n둘째 줄"));
    write(c.file, old);

    EXPECT_EQ(save(c), c.result);
    const QByteArray now = read(c.file);
    if (c.result == SaveResult::Saved) {
        // The old content lacks its final line end, so one is put in before the new entry; without
        // it the entry would run on from the last old line. An empty text therefore adds
        // "\r\n\r\n" in all.
        EXPECT_EQ(now, old + "\r\n" + cp949(c.text) + "\r\n");
    } else {
        EXPECT_EQ(now, old);
    }
}

TEST_P(Appends, AMissingFileIsCreatedOnlyWhenSaved) {
    const AppendCase& c = GetParam();
    EXPECT_EQ(save(c), c.result);
    if (c.result == SaveResult::Saved) {
        // With no earlier line to close, the file starts directly with the entry, without a
        // leading line end.
        EXPECT_EQ(read(c.file), cp949(c.text) + "\r\n");
    } else {
        // A refusal must not leave an empty file behind, which read() alone could not show.
        EXPECT_FALSE(exists(c.file));
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, Appends, ::testing::ValuesIn(kAppendCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line break that reached a box (pasted text) never splits an entry into two lines.
struct LineBreakCase {
    const char* name;
    LevelEntry entry;
    QString text;
    SaveResult result;
    QString stored;  // The one line the file gains, when saved.
};

const LineBreakCase kLineBreakCases[] = {
    {"sentence_crlf", LevelEntry::Sentence, utf16(u"낮말은\r\n새가 듣는다"), SaveResult::Saved,
     utf16(u"낮말은 새가 듣는다")},
    {"sentence_lone_cr", LevelEntry::Sentence, utf16(u"a\rb"), SaveResult::Saved, "a b"},
    {"sentence_lf_and_separator", LevelEntry::Sentence, utf16(u"a\nb\u2028c"), SaveResult::Saved,
     "a b c"},
    {"word_with_cr", LevelEntry::Word, utf16(u"고\r구마"), SaveResult::HasBlank, {}},
};

class LineBreaks : public DataFolder, public ::testing::WithParamInterface<LineBreakCase> {};

TEST_P(LineBreaks, AnEntryStaysOneLine) {
    const LineBreakCase& c = GetParam();
    write("KorProv.kvl", "old\r\n");
    EXPECT_EQ(saveShortEntry(path("KorProv.kvl"), c.entry, c.text), c.result);
    // The check that touches no file must reach the same verdict as the save, or a caller asking
    // first would be told something else.
    EXPECT_EQ(checkShortEntry(c.entry, c.text), c.result);
    if (c.result == SaveResult::Saved) {
        EXPECT_EQ(read("KorProv.kvl"), "old\r\n" + cp949(c.stored) + "\r\n");
        EXPECT_EQ(practice::readLineList(path("KorProv.kvl"), 100), QStringList({"old", c.stored}));
    } else {
        EXPECT_EQ(read("KorProv.kvl"), "old\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, LineBreaks, ::testing::ValuesIn(kLineBreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolder, AGameWordWithALineBreakIsRefused) {
    EXPECT_EQ(saveGameWord(dataPath(), "Kor", utf16(u"바람\n개비")), SaveResult::HasBlank);
    EXPECT_FALSE(exists("KorGAME.kvd"));
}

// The language tag selects the file, so the Korean word saved last does not turn up among the
// English ones.
TEST_F(DataFolder, SavedEntriesReadBackInOrder) {
    ASSERT_EQ(saveGameWord(dataPath(), "Eng", "apple"), SaveResult::Saved);
    ASSERT_EQ(saveGameWord(dataPath(), "Eng", "pear"), SaveResult::Saved);
    ASSERT_EQ(saveGameWord(dataPath(), "Kor", utf16(u"배")), SaveResult::Saved);
    EXPECT_EQ(practice::readLineList(path("EngGAME.kvd"), practice::kGameWordLineLimit),
              QStringList({"apple", "pear"}));
    EXPECT_EQ(practice::readLineList(path("KorGAME.kvd"), practice::kGameWordLineLimit),
              QStringList({utf16(u"배")}));
}

// ---------------------------------------------------------------------------------------------
// Long texts: the text file, its catalogue line and the catalogue in memory.

class LongTexts : public DataFolder {
protected:
    // A catalogue of `korean` Korean texts (and one English one) on disk and in memory.
    void makeCatalogue(int korean) {
        // The English line comes first, so a text's number cannot be mistaken for its line's
        // position in the list. Only the list is written; the texts it names have no files.
        QByteArray lines = "Eng01:Morning\r\n";
        for (int i = 1; i <= korean; ++i) {
            // The number is padded to two digits and also serves as the title: i = 3 gives
            // "Kor03:3".
            lines += QStringLiteral("Kor%1:%2\r\n").arg(i, 2, 10, QChar('0')).arg(i).toLatin1();
        }
        write("kvl.lst", lines);
        catalogue_ = practice::LoadLongCatalogue(dataPath());
    }

    // Saves through the fixture's own catalogue, so tests can see in catalogue_ what a save did to
    // the list in memory.
    LongTextSaved save(const QString& title, const QString& body, const QString& tag = "Kor") {
        return saveLongText(catalogue_, dataPath(), tag, title, body);
    }

    practice::LongCatalogue catalogue_;
};

TEST_F(LongTexts, FifthKoreanTextBecomesKor05AndIsOfferedAtOnce) {
    makeCatalogue(4);
    const QByteArray oldCatalogue = read("kvl.lst");
    const QString body = utf16(u"  첫 문단입니다.  \n\n둘째 문단입니다.");

    const LongTextSaved saved = save(utf16(u"나의 이야기"), body);
    ASSERT_EQ(saved.result, SaveResult::Saved);
    EXPECT_EQ(saved.code, "Kor05");
    EXPECT_EQ(saved.fileName, "Kor05.kvl");
    EXPECT_EQ(read("kvl.lst"), oldCatalogue + cp949(utf16(u"Kor05:나의 이야기\r\n")));
    // The file keeps the body as typed, blanks and the empty line included; only the line ends
    // change and a final one is added. The body is copied first because replace() alters the
    // string it is called on.
    EXPECT_EQ(read("Kor05.kvl"), cp949(QString(body).replace('\n', "\r\n") + "\r\n"));

    ASSERT_EQ(catalogue_.KorLongCount(), 5);
    EXPECT_EQ(catalogue_.KorLongTexts.at(4).Title, utf16(u"나의 이야기"));
    EXPECT_EQ(catalogue_.KorLongTexts.at(4).FileName, path("Kor05.kvl"));
    EXPECT_EQ(catalogue_.EngLongCount(), 1);
    // The long-text practice reads it as typed, outer blanks and empty lines gone.
    EXPECT_EQ(practice::LoadText(path("Kor05.kvl")),
              utf16(u"첫 문단입니다.\r\n둘째 문단입니다.\r\n"));
    // And a restart finds the same catalogue.
    EXPECT_EQ(practice::LoadLongCatalogue(dataPath()).KorLongTexts.at(4).Title,
              utf16(u"나의 이야기"));
}

// The second line of this title looks like a catalogue entry of its own. Written as it stands, it
// would add an English text numbered 99 to the list.
TEST_F(LongTexts, ATitleWithALineBreakIsOneCatalogueLine) {
    makeCatalogue(2);
    const QByteArray oldCatalogue = read("kvl.lst");
    const LongTextSaved saved = save(utf16(u"첫 줄\r\nEng99:둘째"), utf16(u"본문"));
    ASSERT_EQ(saved.result, SaveResult::Saved);
    EXPECT_EQ(read("kvl.lst"), oldCatalogue + cp949(utf16(u"Kor03:첫 줄 Eng99:둘째\r\n")));
    // Read back: one new Korean text, and no English one made from the title's second line.
    const practice::LongCatalogue again = practice::LoadLongCatalogue(dataPath());
    EXPECT_EQ(again.KorLongCount(), 3);
    EXPECT_EQ(again.EngLongCount(), catalogue_.EngLongCount());
    // The reader ends a title at the next colon, so the rest is missing here although the file
    // holds it.
    EXPECT_EQ(again.KorLongTexts.at(2).Title, utf16(u"첫 줄 Eng99"));
}

struct NumberCase {
    const char* name;
    QByteArray catalogue;
    std::vector<const char*> files;  // Text files already in the folder.
    const char* code;                // The new text's.
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberCase. Failures then show the row's name instead of the object's raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

// The number starts at the count of listed texts plus one and moves past those in use, whether by
// a line or by a file. In the gap row three lines suggest Kor04, which is listed, so Kor05
// results. In the third row one Korean line suggests Kor02, whose file exists, so Kor03 results.
const NumberCase kNumberCases[] = {
    {"count_plus_one", "Kor01:a\r\nKor02:b\r\n", {"Kor01", "Kor02"}, "Kor03"},
    {"gap_in_the_catalogue",
     "Kor01:a\r\nKor02:b\r\nKor04:d\r\n",
     {"Kor01", "Kor02", "Kor04"},
     "Kor05"},
    {"a_file_no_line_names", "Kor07:seven\r\nEng01:one\r\n", {"Kor07", "Kor02"}, "Kor03"},
    {"a_listed_text_whose_file_is_missing", "Kor02:b\r\n", {}, "Kor03"},
};

class NewTextNumber : public LongTexts, public ::testing::WithParamInterface<NumberCase> {};

// The last check counts hidden files as well, so a leftover temporary file would show. The 2
// stands for the list and the new text: the first row starts with two texts and ends with four
// files.
TEST_P(NewTextNumber, NeverReplacesAnotherText) {
    const NumberCase& c = GetParam();
    write("kvl.lst", c.catalogue);
    // Each file contains its own code, so an overwritten or swapped text is noticed below.
    for (const char* code : c.files) write(QString::fromLatin1(code) + ".kvl", code);
    catalogue_ = practice::LoadLongCatalogue(dataPath());

    const LongTextSaved saved = save("new", "new text");
    ASSERT_EQ(saved.result, SaveResult::Saved);
    EXPECT_EQ(saved.code, c.code);
    EXPECT_EQ(read(saved.fileName), "new text\r\n");
    EXPECT_EQ(read("kvl.lst"), c.catalogue + saved.code.toLatin1() + ":new\r\n");
    for (const char* code : c.files) {
        EXPECT_EQ(read(QString::fromLatin1(code) + ".kvl"), QByteArray(code)) << code;
    }
    // Nothing else was left in the folder.
    EXPECT_EQ(QDir(dataPath()).entryList(QDir::Files | QDir::Hidden).size(),
              static_cast<qsizetype>(c.files.size()) + 2);
}
INSTANTIATE_TEST_SUITE_P(Editor, NewTextNumber, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// makeCatalogue() lists one English text, so the next is Eng02 however many Korean ones there are.
TEST_F(LongTexts, EnglishTextsCountTheirOwn) {
    makeCatalogue(3);
    const LongTextSaved saved = save("Evening", "Dusk falls.", "Eng");
    ASSERT_EQ(saved.result, SaveResult::Saved);
    EXPECT_EQ(saved.code, "Eng02");
    EXPECT_EQ(catalogue_.EngLongCount(), 2);
    EXPECT_EQ(catalogue_.KorLongCount(), 3);
}

// The title in memory stays whole until the catalogue is loaded again; from then on it ends at the
// first colon after the code.
TEST_F(LongTexts, TitleWithColonIsWrittenWholeAndReadToTheColon) {
    makeCatalogue(0);
    ASSERT_EQ(save(utf16(u"봄:여름"), "x").result, SaveResult::Saved);
    EXPECT_TRUE(read("kvl.lst").endsWith(cp949(utf16(u"Kor01:봄:여름\r\n"))));
    EXPECT_EQ(catalogue_.KorLongTexts.at(0).Title, utf16(u"봄:여름"));
    EXPECT_EQ(practice::LoadLongCatalogue(dataPath()).KorLongTexts.at(0).Title, utf16(u"봄"));
}

struct RefusedCase {
    const char* name;
    int texts;  // Korean texts already in the catalogue.
    QString title;
    QString body;
    SaveResult result;
};

// Twenty Korean texts fill the catalogue, so the next is refused even with a valid title and body.
// In the last row only the title cannot be encoded, so a body file written ahead of the catalogue
// line would have to be gone again.
const RefusedCase kRefusedCases[] = {
    {"empty_title", 2, QString(), "body", SaveResult::EmptyTitle},
    {"empty_body", 2, "title", QString(), SaveResult::EmptyBody},
    {"twenty_first_text", 20, "title", "body", SaveResult::CatalogueFull},
    {"emoji_in_body", 2, "title", utf16(u"좋은 날\n\U0001F600"), SaveResult::WriteFailed},
    {"emoji_in_title", 2, utf16(u"\U0001F600 날"), "body", SaveResult::WriteFailed},
};

class RefusedLongText : public LongTexts, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLongText, NothingIsWrittenAndTheCountStays) {
    const RefusedCase& c = GetParam();
    makeCatalogue(c.texts);
    const QByteArray oldCatalogue = read("kvl.lst");
    // Comparing the list alone would miss a text file left without a catalogue line; the folder's
    // file names reveal it.
    const QStringList before = QDir(dataPath()).entryList(QDir::Files);

    EXPECT_EQ(save(c.title, c.body).result, c.result);
    EXPECT_EQ(read("kvl.lst"), oldCatalogue);
    EXPECT_EQ(QDir(dataPath()).entryList(QDir::Files), before);
    EXPECT_EQ(catalogue_.KorLongCount(), c.texts);
}

INSTANTIATE_TEST_SUITE_P(Editor, RefusedLongText, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LongTexts, UnwritableFolderChangesNothing) {
    makeCatalogue(4);
    write("KorProv.kvl", "old\r\n");
    const QByteArray oldCatalogue = read("kvl.lst");
    {
        // The files are prepared before this object exists, and the inner braces end its effect
        // before the results are examined. The size limit it may set holds for the whole process,
        // so only the calls under test belong inside.
        testing_support::WriteBlocker blocked(dataPath());
        EXPECT_EQ(save("title", "body").result, SaveResult::WriteFailed);
        EXPECT_EQ(saveShortEntry(path("KorProv.kvl"), LevelEntry::Sentence, "new"),
                  SaveResult::WriteFailed);
        EXPECT_EQ(saveGameWord(dataPath(), "Kor", "word"), SaveResult::WriteFailed);
    }
    EXPECT_EQ(read("kvl.lst"), oldCatalogue);
    EXPECT_EQ(read("KorProv.kvl"), "old\r\n");
    // Creating an empty file can still succeed under the size limit, so these two checks also
    // catch a file that was created and then could not be filled.
    EXPECT_FALSE(exists("Kor05.kvl"));
    EXPECT_FALSE(exists("KorGAME.kvd"));
    EXPECT_EQ(catalogue_.KorLongCount(), 4);
}

// A write that fails (a full disk) never puts a truncated file in place of an older one.
TEST_F(LongTexts, AFailedWriteKeepsTheOlderTextAndList) {
    makeCatalogue(4);
    write("Kor05.kvl", cp949(utf16(u"옛 글\r\n")));
    write("KorProv.kvl", "old\r\n");
    {
        testing_support::WriteBlocker blocked(dataPath());
        // Called directly because save() passes over a number whose file exists and would not aim
        // at Kor05.kvl. This call does, so it shows whether the older text survives.
        EXPECT_EQ(practice::writeLongText(path("Kor05.kvl"), "new"), practice::WriteResult::Failed);
        EXPECT_EQ(practice::appendLine(path("KorProv.kvl"), "new"), practice::WriteResult::Failed);
        EXPECT_EQ(save("title", "body").result, SaveResult::WriteFailed);
    }
    EXPECT_EQ(read("Kor05.kvl"), cp949(utf16(u"옛 글\r\n")));
    EXPECT_EQ(read("KorProv.kvl"), "old\r\n");
}

TEST(Messages, EachRefusalHasItsText) {
    EXPECT_EQ(messageText(SaveResult::TooLong), utf16(u"문장이 너무 깁니다!"));
    EXPECT_EQ(messageText(SaveResult::WriteFailed),
              utf16(u"파일을 기록하는 중에 오류가 발생하였습니다."));
    EXPECT_EQ(savedMessage(utf16(u"봄")), utf16(u"봄 저장하였습니다!"));
}

}  // namespace
}  // namespace editor
