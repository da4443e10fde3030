/*
 * Checks the readers and writers of the CP949 practice files by comparing exact bytes on disk with
 * exact decoded text. Cases go into a fixture folder as raw bytes and come back through
 * readLineList, which keeps entries as they stand, or LoadText, which trims them into paragraphs;
 * the writers are checked the other way round, by reading the bytes they left. LineReader is also
 * driven directly, over in-memory and endless devices, to pin down its chunk borders and how far
 * it reads ahead. Most rules sit in tables of named cases run by parameterised tests, so a new
 * rule usually means a new row. Failure is told through an empty optional when reading and through
 * WriteResult when writing, and a failed write must leave the folder as it was.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <csignal>

#include "practice/FileFixture.h"
#include "practice/engine/LineReader.h"
#include "practice/engine/PracticeFiles.h"

namespace practice {
namespace {

using testing::cp949;
using testing::FileFixture;

// GoogleTest takes test name suffixes as std::string and allows only letters, digits and
// underscores, each name unique within its suite. The case names in the tables must keep to that.
std::string caseName(const char* name) { return name; }

// Reads up to the terminating NUL, so a literal with a NUL inside would be cut short; the NUL
// tests build their strings from QChar(0) instead.
QString utf16(const char16_t* text) { return QString::fromUtf16(text); }

// ---------------------------------------------------------------------------------------------
// Line ends, through the line-list reader.

struct LineEndCase {
    const char* name;
    // The raw file content, not yet decoded; Korean text goes through cp949() first.
    QByteArray bytes;
    QStringList lines;
};

// What one undecodable byte turns into. It has to stay above the tables that use it, because
// objects at namespace scope are initialised in the order of their definition.
const QString kBad = QString(QChar(0xFFFD));

// A CR ends a line and takes a directly following LF with it, while an LF without a CR before it
// is ordinary content. So "a\r\r\nb" gives "a", "" and "b": the first CR ends "a", the CR LF pair
// ends an empty line. A line end at the very end of the file opens no further entry, but "\r\n"
// alone still makes one empty entry. In the last case the lead byte 0xB0 must not swallow the CR
// as its second byte, or the two lines would run together.
const LineEndCase kLineEndCases[] = {
    {"empty_file", QByteArray(), {}},
    {"crlf", "a\r\nb\r\n", {"a", "b"}},
    {"lone_cr", "a\rb\r", {"a", "b"}},
    {"lone_lf_stays_in_line", "a\nb\r\n", {"a\nb"}},
    {"last_line_without_end", "a\r\nb", {"a", "b"}},
    {"only_line_end", "\r\n", {""}},
    {"only_cr", "\r", {""}},
    {"only_lf", "\n", {"\n"}},
    {"empty_lines_are_entries", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
    {"cr_before_crlf", "a\r\r\nb", {"a", "", "b"}},
    {"lf_then_cr", "a\n\rb", {"a\n", "b"}},
    {"trailing_lf_after_last_crlf", "a\r\n\n", {"a", "\n"}},
    {"blanks_and_tabs_kept", "  a b \r\n\tc\t\r\n", {"  a b ", "\tc\t"}},
    {"korean", cp949(utf16(u"가나\r\n다 라")), {utf16(u"가나"), utf16(u"다 라")}},
    {"lead_byte_before_line_end",
     QByteArray("\xB0\r\n") + cp949(utf16(u"가")),
     {kBad, utf16(u"가")}},
};

class LineEnds : public FileFixture, public ::testing::WithParamInterface<LineEndCase> {};

// The optional is asserted before it is dereferenced, since reading an empty one is undefined
// behaviour.
TEST_P(LineEnds, SplitLikeThePracticeFiles) {
    const QString file = writeBytes("Kor0.kvd", GetParam().bytes);
    const auto lines = readLineList(file, kShortPracticeLineLimit);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, GetParam().lines);
}
INSTANTIATE_TEST_SUITE_P(Cases, LineEnds, ::testing::ValuesIn(kLineEndCases),
                         [](const auto& info) { return caseName(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Reader limits.

struct LimitCase {
    const char* name;
    int lines;
    // The most entries the reader may return, passed on unchanged.
    int limit;
    int expected;
};

// The rows with exactly 2424 lines and with 499 and 501 lines catch a limit that is off by one. A
// limit of zero gives an empty list, not the empty optional that stands for an unreadable file.
const LimitCase kLimitCases[] = {
    {"short_practice_3000", 3000, kShortPracticeLineLimit, 2424},
    {"short_practice_exactly_full", 2424, kShortPracticeLineLimit, 2424},
    {"short_practice_small", 17, kShortPracticeLineLimit, 17},
    {"game_501", 501, kGameWordLineLimit, 500},
    {"game_499", 499, kGameWordLineLimit, 499},
    {"zero_limit", 5, 0, 0},
};

class Limits : public FileFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, TakeTheFirstLinesUpToTheLimit) {
    QByteArray bytes;
    for (int i = 0; i < GetParam().lines; ++i) {
        // Line 10 is empty: an empty entry, counted like any other.
        if (i != 10) bytes += "w" + QByteArray::number(i);
        bytes += "\r\n";
    }
    const auto lines = readLineList(writeBytes("list.kvd", bytes), GetParam().limit);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), GetParam().expected);
    for (int i = 0; i < lines->size(); ++i) {
        EXPECT_EQ(lines->at(i), i == 10 ? QString() : "w" + QString::number(i)) << i;
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, Limits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return caseName(info.param.name); });

class LineListFile : public FileFixture {};

// Callers can tell the two apart: a missing file gives no value, an existing file of zero bytes
// gives a list without entries.
TEST_F(LineListFile, MissingFileIsToldApartFromEmptyFile) {
    EXPECT_FALSE(readLineList(path("KorGAME.kvd"), kGameWordLineLimit).has_value());
    const auto empty = readLineList(writeBytes("KorGAME.kvd", {}), kGameWordLineLimit);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
}

// A folder under the expected name counts as unreadable for both readers, just like a missing
// file.
TEST_F(LineListFile, AFolderIsNoFile) {
    ASSERT_TRUE(QDir(dataPath()).mkdir("Kor1.kvd"));
    EXPECT_FALSE(readLineList(path("Kor1.kvd"), kShortPracticeLineLimit).has_value());
    EXPECT_FALSE(LoadText(path("Kor1.kvd")).has_value());
}

// The level number follows the tag without padding, and dataFilePath adds a slash only when the
// folder does not already end in one.
TEST(FileNames, FormedFromTheLanguageTag) {
    EXPECT_EQ(levelFileName("Kor", 3), "Kor3.kvd");
    EXPECT_EQ(levelFileName("Eng", 0), "Eng0.kvd");
    EXPECT_EQ(sayingsFileName("Kor"), "KorWS.kvl");
    EXPECT_EQ(proverbsFileName("Eng"), "EngProv.kvl");
    EXPECT_EQ(gameWordFileName("Kor"), "KorGAME.kvd");
    EXPECT_EQ(dataFilePath("/opt/k/DATA", "Kor1.kvd"), "/opt/k/DATA/Kor1.kvd");
    EXPECT_EQ(dataFilePath("/opt/k/DATA/", "Kor1.kvd"), "/opt/k/DATA/Kor1.kvd");
}

// ---------------------------------------------------------------------------------------------
// Bad input: invalid bytes, NUL bytes, a huge line.

TEST_F(LineListFile, InvalidBytesBecomeReplacementCharacters) {
    // Each invalid byte becomes one U+FFFD and the valid letter after it survives; the lone lead
    // byte at the end of the file is replaced as well. The literals are split because a hex escape
    // takes in every hex digit that follows, so "\xFFa" would be read as one escape.
    const auto lines = readLineList(writeBytes("bad.kvd",
                                               "\xFF\xFF"
                                               "a\r\n\x80"
                                               "b\r\n\xB0"),
                                    kGameWordLineLimit);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (QStringList{kBad + kBad + "a", kBad + "b", kBad}));
}

TEST_F(LineListFile, NulBytesStayInTheirLines) {
    // The length 9 is needed because the constructor would otherwise stop at the first NUL. It
    // counts a, NUL, b, CR, LF, NUL, CR, LF and c.
    const QByteArray bytes("a\0b\r\n\0\r\nc", 9);
    const auto lines = readLineList(writeBytes("nul.kvd", bytes), kGameWordLineLimit);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (QStringList{QString("a") + QChar(0) + "b", QString(QChar(0)), "c"}));

    const auto text = LoadText(path("nul.kvd"));
    ASSERT_TRUE(text.has_value());
    // A paragraph holding only a NUL is neither trimmed nor dropped, and the unended "c" gains its
    // CR LF.
    EXPECT_EQ(*text, QString("a") + QChar(0) + "b\r\n" + QChar(0) + "\r\nc\r\n");
}

struct CutCase {
    const char* name;
    QString line;
    QString kept;
};

// Takes 10000 bytes in CP949, two for each syllable. Defined before kCutCases, which copies it
// during initialisation.
const QString kSyllables5000(5000, QChar(u'가'));

// The kept length is the same number of characters for one-byte and two-byte text. In the mixed
// case the "a" takes one place, which leaves room for one syllable fewer.
const CutCase kCutCases[] = {
    {"single_byte", QString(5000, u'x'), QString(kMaxLineListEntryChars, u'x')},
    {"double_byte", kSyllables5000, QString(kMaxLineListEntryChars, u'가')},
    // The byte cut falls inside a syllable: it is dropped whole, not turned into U+FFFD.
    {"double_byte_after_one", "a" + kSyllables5000,
     "a" + QString(kMaxLineListEntryChars - 1, u'가')},
};

class LongEntries : public FileFixture, public ::testing::WithParamInterface<CutCase> {};

// The second entry proves that the rest of an overlong line is skipped up to its line end, and not
// handed out as further entries.
TEST_P(LongEntries, AreCutAtTheEntryLimit) {
    const QString file = writeBytes("cut.kvl", cp949(GetParam().line) + "\r\nnext\r\n");
    const auto lines = readLineList(file, kShortPracticeLineLimit);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2);
    EXPECT_EQ(lines->at(0), GetParam().kept);
    EXPECT_EQ(lines->at(1), "next");
}
INSTANTIATE_TEST_SUITE_P(Cases, LongEntries, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return caseName(info.param.name); });

class HugeLine : public FileFixture {
protected:
    // 50 MB of 'x' in one line, then a short one.
    void SetUp() override {
        // Overriding SetUp replaces the fixture's own, so it has to be called here, before path()
        // is used. A failed assertion in SetUp keeps the test body from running.
        FileFixture::SetUp();
        // Closed, and with that flushed to disk, when SetUp returns, so the tests read the
        // complete file.
        QFile file(path("huge.kvl"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray block(1024 * 1024, 'x');
        for (int i = 0; i < 50; ++i) ASSERT_EQ(file.write(block), block.size());
        ASSERT_GT(file.write("\r\nnext\r\n"), 0);
    }
};

TEST_F(HugeLine, LineListKeepsOnlyTheEntryLimit) {
    const auto lines = readLineList(path("huge.kvl"), kShortPracticeLineLimit);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2);
    EXPECT_EQ(lines->at(0), QString(kMaxLineListEntryChars, u'x'));
    EXPECT_EQ(lines->at(1), "next");
}

TEST_F(HugeLine, LongTextStopsAtItsLimit) {
    const auto text = LoadText(path("huge.kvl"));
    ASSERT_TRUE(text.has_value());
    // The limit includes the closing CR LF: the paragraph is cut two characters short to make room
    // for it, and "next" no longer fits.
    ASSERT_EQ(text->size(), kMaxLongTextChars);
    EXPECT_TRUE(text->endsWith("x\r\n"));
    EXPECT_EQ(text->count(u'x'), kMaxLongTextChars - 2);
}

// A device that never ends: a reader that needs 500 lines must read only a little of it.
class EndlessLines : public QIODevice {
public:
    // QIODevice refuses reads until it is open, so the device opens itself.
    EndlessLines() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // Counts what QIODevice fetched, including what it buffered ahead, so it can be more than the
    // reader has used.
    qint64 delivered() const { return delivered_; }

protected:
    // Fills every request completely and carries the pattern on from the last call: after 4 bytes,
    // "w\r\nw", the next call starts with the CR. The modulo 3 also keeps out the NUL that ends
    // the literal.
    qint64 readData(char* data, qint64 maxSize) override {
        for (qint64 i = 0; i < maxSize; ++i) data[i] = kPattern[(delivered_ + i) % 3];
        delivered_ += maxSize;
        return maxSize;
    }
    // Pure virtual in QIODevice, so it must be defined; -1 reports an error.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    static constexpr char kPattern[] = "w\r\n";
    qint64 delivered_ = 0;
};

// The 500 lines take only 1500 bytes. The bound of 256 KB leaves room for reading in chunks of 64
// KB and for buffering, but fails a reader that first collects the whole input, which here would
// never finish.
TEST(LineReaderStream, ReadsOnlyAsFarAsNeeded) {
    EndlessLines device;
    LineReader reader(device, kMaxLineListEntryChars);
    QString line;
    for (int i = 0; i < kGameWordLineLimit; ++i) {
        ASSERT_TRUE(reader.next(line));
        ASSERT_EQ(line, "w");
    }
    EXPECT_LE(device.delivered(), 256 * 1024);
}

TEST(LineReaderStream, LineEndAcrossChunks) {
    // The chunks are 64 KB: the CR is the last byte of the first one, its LF the first of the next.
    QByteArray bytes(65535, 'a');
    // 65535 letters and the CR make exactly 65536 bytes. A reader that forgot the CR at the chunk
    // border would take the LF for content and return "\nb" as the second line.
    bytes += "\r\nb";
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // An entry limit of 1048576, far above the line's length, so that only the chunk border is
    // tested and no cut.
    LineReader reader(buffer, 1 << 20);
    QString line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.size(), 65535);
    EXPECT_FALSE(reader.lastWasCut());
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "b");
    EXPECT_FALSE(reader.next(line));
}

TEST(LineReaderStream, SyllableAcrossChunks) {
    // "a" then syllables: the 32768th syllable's lead byte ends the first 64 KB chunk.
    const QString text = "a" + QString(40000, u'가');
    // One byte for "a" and 2 × 32767 for the syllables before it put that lead byte at position
    // 65536. Decoding each chunk on its own would leave replacement characters there.
    QByteArray bytes = cp949(text);
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    LineReader reader(buffer, 1 << 20);
    QString line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, text);
}

// ---------------------------------------------------------------------------------------------
// Long texts.

struct TextCase {
    const char* name;
    QString file;
    QString body;
};

// Every paragraph comes out with one CR LF, and only plain spaces are trimmed at its ends; tabs
// and the ideographic space stay. "\t a \t \r\n" therefore loses just the space after the second
// tab. Emptiness is judged before trimming: a line without characters is dropped, while a line of
// three spaces stays as an empty paragraph.
const TextCase kTextCases[] = {
    {"empty_file", "", ""},
    {"paragraphs", utf16(u"하나 둘\r\n셋\r\n"), utf16(u"하나 둘\r\n셋\r\n")},
    {"empty_lines_dropped", utf16(u"\r\n하나 둘\r\n\r\n\r\n셋\r\n\r\n"),
     utf16(u"하나 둘\r\n셋\r\n")},
    {"blanks_trimmed", utf16(u"   하나  둘  \r\n  셋"), utf16(u"하나  둘\r\n셋\r\n")},
    {"blank_line_is_empty_paragraph", "a\r\n   \r\nb", "a\r\n\r\nb\r\n"},
    {"tabs_are_no_blanks", "\t a \t \r\n", "\t a \t\r\n"},
    {"ideographic_space_is_no_blank", utf16(u"\u3000a\u3000\r\n"), utf16(u"\u3000a\u3000\r\n")},
    {"last_line_without_end", "a\r\nb", "a\r\nb\r\n"},
    {"lone_cr_ends_paragraph", "a\rb\r", "a\r\nb\r\n"},
    {"lone_lf_stays", "a\nb \r\n", "a\nb\r\n"},
};

class LongTexts : public FileFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LongTexts, ReadAsParagraphs) {
    const auto text = LoadText(writeBytes("Kor01.kvl", cp949(GetParam().file)));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, GetParam().body);
}
INSTANTIATE_TEST_SUITE_P(Cases, LongTexts, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return caseName(info.param.name); });

class LongTextFile : public FileFixture {};

TEST_F(LongTextFile, MissingFileIsReported) {
    EXPECT_FALSE(LoadText(path("Kor09.kvl")).has_value());
}

// Trimming still works around invalid bytes: the blank after "a" and the two before 0x81 go, the
// replacement characters stay.
TEST_F(LongTextFile, InvalidBytesAreRead) {
    const auto text = LoadText(writeBytes("Kor01.kvl",
                                          "\xFF"
                                          "a \r\n  \x81"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, kBad + "a\r\n" + kBad + "\r\n");
}

// ---------------------------------------------------------------------------------------------
// Writers.

class Writers : public FileFixture {};

// Saving keeps blanks and empty lines as typed and only changes the line breaks; the trimming
// happens on loading. A body with outer blanks or empty lines thus does not come back unchanged.
TEST_F(Writers, SavedTextLoadsAsTrimmedParagraphs) {
    const QString body = utf16(u"  첫째 문단입니다. \n\n둘째\tTab\n   \n셋째 문단");
    ASSERT_EQ(writeLongText(path("Kor05.kvl"), body), WriteResult::Ok);
    EXPECT_EQ(readBytes("Kor05.kvl"),
              cp949(utf16(u"  첫째 문단입니다. \r\n\r\n둘째\tTab\r\n   \r\n셋째 문단\r\n")));
    const auto text = LoadText(path("Kor05.kvl"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, utf16(u"첫째 문단입니다.\r\n둘째\tTab\r\n\r\n셋째 문단\r\n"));
}

struct BreakCase {
    const char* name;
    QString body;
};

// The same two lines with each kind of break. CR LF must count as one break, or an empty line
// would appear between "a" and "b".
const BreakCase kBreakCases[] = {
    {"lf", "a\nb\n"},
    {"crlf", "a\r\nb\r\n"},
    {"cr", "a\rb\r"},
    {"paragraph_separator",
     QString("a") + QChar::ParagraphSeparator + "b" + QChar::ParagraphSeparator},
    {"line_separator", QString("a") + QChar::LineSeparator + "b" + QChar::LineSeparator},
};

class BodyLineBreaks : public FileFixture, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BodyLineBreaks, AreWrittenAsCrLf) {
    ASSERT_EQ(writeLongText(path("Eng01.kvl"), GetParam().body), WriteResult::Ok);
    // The body ends with a break, so an empty third line follows it and gets its own CR LF. That
    // is why two line ends stand after "b".
    EXPECT_EQ(readBytes("Eng01.kvl"), QByteArray("a\r\nb\r\n\r\n"));
}
INSTANTIATE_TEST_SUITE_P(Cases, BodyLineBreaks, ::testing::ValuesIn(kBreakCases),
                         [](const auto& info) { return caseName(info.param.name); });

// The old file is far longer than the new text, so any bytes left behind it would show.
TEST_F(Writers, LongTextReplacesAnOlderFileWhole) {
    writeBytes("Kor02.kvl", QByteArray(10000, 'o'));
    ASSERT_EQ(writeLongText(path("Kor02.kvl"), "new"), WriteResult::Ok);
    EXPECT_EQ(readBytes("Kor02.kvl"), QByteArray("new\r\n"));
}

// Unlike writeLongText, writeNewLongText fails when the file exists and leaves its content alone.
TEST_F(Writers, ANewLongTextNeverReplacesAFile) {
    writeBytes("Kor02.kvl", "another text\r\n");
    EXPECT_EQ(writeNewLongText(path("Kor02.kvl"), "new"), WriteResult::Failed);
    EXPECT_EQ(readBytes("Kor02.kvl"), QByteArray("another text\r\n"));
    ASSERT_EQ(writeNewLongText(path("Kor03.kvl"), "new\nlines"), WriteResult::Ok);
    EXPECT_EQ(readBytes("Kor03.kvl"), QByteArray("new\r\nlines\r\n"));
    // Readable by others, as every practice file, and no temporary file is left.
    EXPECT_TRUE(QFile::permissions(path("Kor03.kvl")) & QFileDevice::ReadOther);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be found.
    // The list is sorted by name, which the comparison relies on.
    EXPECT_EQ(QDir(dataPath()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Kor02.kvl", "Kor03.kvl"}));
    EXPECT_EQ(writeNewLongText(path("Kor04.kvl"), utf16(u"눈 ☃")), WriteResult::Unencodable);
    EXPECT_FALSE(QFile::exists(path("Kor04.kvl")));
}

// The first call creates the file. An empty entry is written as a bare line end and blanks are
// kept, so the line reader returns the same three entries.
TEST_F(Writers, AppendCreatesAndAppends) {
    ASSERT_EQ(appendLine(path("KorGAME.kvd"), utf16(u"사과")), WriteResult::Ok);
    ASSERT_EQ(appendLine(path("KorGAME.kvd"), ""), WriteResult::Ok);
    ASSERT_EQ(appendLine(path("KorGAME.kvd"), " x "), WriteResult::Ok);
    EXPECT_EQ(readBytes("KorGAME.kvd"), cp949(utf16(u"사과\r\n\r\n x \r\n")));
    const auto lines = readLineList(path("KorGAME.kvd"), kGameWordLineLimit);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (QStringList{utf16(u"사과"), "", " x "}));
}

struct AppendEndCase {
    const char* name;
    QByteArray before;
    QByteArray after;
};

// The end of the file is judged by the reader's rule: a CR alone closes the last entry, an LF
// alone does not. "old\n" therefore gets a CR LF, and would read back as the two entries "old\n"
// and "new".
const AppendEndCase kAppendEndCases[] = {
    {"empty", "", "new\r\n"},
    {"ended_by_crlf", "old\r\n", "old\r\nnew\r\n"},
    {"ended_by_cr", "old\r", "old\rnew\r\n"},
    // The last entry lacks its line end: it gets one, rather than running into the new entry.
    {"unended", "old", "old\r\nnew\r\n"},
    {"ended_by_lone_lf", "old\n", "old\n\r\nnew\r\n"},
};

class AppendAfterLastLine : public FileFixture,
                            public ::testing::WithParamInterface<AppendEndCase> {};

TEST_P(AppendAfterLastLine, KeepsEntriesApart) {
    writeBytes("EngWS.kvl", GetParam().before);
    ASSERT_EQ(appendLine(path("EngWS.kvl"), "new"), WriteResult::Ok);
    EXPECT_EQ(readBytes("EngWS.kvl"), GetParam().after);
}
INSTANTIATE_TEST_SUITE_P(Cases, AppendAfterLastLine, ::testing::ValuesIn(kAppendEndCases),
                         [](const auto& info) { return caseName(info.param.name); });

// The whole text must prove encodable before the file is touched. In the long text the first line
// "ok" could be written, yet the old content has to survive.
TEST_F(Writers, UnencodableTextLeavesFilesUnchanged) {
    const QByteArray old = cp949(utf16(u"옛 글\r\n"));
    writeBytes("KorProv.kvl", old);
    writeBytes("Kor03.kvl", old);
    const QString snowman = utf16(u"눈사람 ☃");

    EXPECT_EQ(appendLine(path("KorProv.kvl"), snowman), WriteResult::Unencodable);
    EXPECT_EQ(readBytes("KorProv.kvl"), old);
    EXPECT_EQ(writeLongText(path("Kor03.kvl"), "ok\n" + snowman), WriteResult::Unencodable);
    EXPECT_EQ(readBytes("Kor03.kvl"), old);

    // Nor is a missing file created.
    EXPECT_EQ(appendLine(path("KorWS.kvl"), snowman), WriteResult::Unencodable);
    EXPECT_EQ(writeLongText(path("Kor04.kvl"), snowman), WriteResult::Unencodable);
    EXPECT_FALSE(QFile::exists(path("KorWS.kvl")));
    EXPECT_FALSE(QFile::exists(path("Kor04.kvl")));
}

// Covers a folder standing where the file should go, and a parent folder that does not exist: the
// writers do not create missing folders.
TEST_F(Writers, UnwritablePlaceFails) {
    ASSERT_TRUE(QDir(dataPath()).mkdir("Kor6.kvd"));
    EXPECT_EQ(appendLine(path("Kor6.kvd"), "a"), WriteResult::Failed);
    EXPECT_EQ(writeLongText(path("Kor6.kvd"), "a"), WriteResult::Failed);
    EXPECT_EQ(appendLine(path("no/such/folder.kvd"), "a"), WriteResult::Failed);
    EXPECT_EQ(writeLongText(path("no/such/Kor01.kvl"), "a"), WriteResult::Failed);
}

// An empty file counts as readable; a folder or a missing file does not.
TEST_F(Writers, ReadableFileExistsAndIsNoFolder) {
    writeBytes("Kor01.kvl", "text\r\n");
    writeBytes("Kor02.kvl", "");
    ASSERT_TRUE(QDir(dataPath()).mkdir("Kor03.kvl"));
    EXPECT_TRUE(isReadableFile(path("Kor01.kvl")));
    EXPECT_TRUE(isReadableFile(path("Kor02.kvl")));
    EXPECT_FALSE(isReadableFile(path("Kor03.kvl")));
    EXPECT_FALSE(isReadableFile(path("Kor04.kvl")));
    EXPECT_FALSE(isReadableFile(QString()));
}

// While it lives, no file of this process may grow past `bytes`: a write that would is cut
// short there, and the next one fails, as on a full disk (this holds for root as well).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Going past the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write reports an error instead, and that is what the writer has to handle.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        // Only the soft limit is lowered. A process without privileges could not raise a lowered
        // hard limit again, and the destructor must restore the old value.
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // The limit goes back before the signal handler, so at no moment does the low limit apply with
    // the default action in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit in its own destructor, while the original still counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Tells whether the limit took hold; without it the append would simply succeed and the test
    // would prove nothing.
    bool active() const { return active_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

struct FailedAppendCase {
    const char* name;
    std::optional<QByteArray> before;  // Nothing: the file does not exist yet.
    rlim_t room;                       // Bytes the file may still grow by.
};

// 166 lines of 6 bytes make 996, and the last 4 bring it to exactly 1000. The content ends in CR
// LF, so an append has no missing line end to add first.
QByteArray thousandBytes() {
    QByteArray bytes;
    while (bytes.size() < 996) bytes.append("word\r\n");
    return bytes.append("ab\r\n");
}

// The appended line takes 42 bytes, 40 letters and CR LF, more than any room given here. With
// "old" and room for 1 byte, the file may grow to 4 bytes, so only the CR of the missing line end
// fits before the write fails.
const FailedAppendCase kFailedAppendCases[] = {
    {"part_of_the_line_written", thousandBytes(), 10},
    {"nothing_written", thousandBytes(), 0},
    {"only_the_missing_line_end_written", QByteArray("old"), 1},
    {"new_file_part_written", std::nullopt, 5},
};

class FailedAppend : public FileFixture, public ::testing::WithParamInterface<FailedAppendCase> {};

// A write that stops halfway must be taken back: an existing file returns to its earlier bytes,
// and a file created by the failed call is removed.
TEST_P(FailedAppend, LeavesTheFileAsItWas) {
    const FailedAppendCase& c = GetParam();
    if (c.before) writeBytes("Kor2.kvd", *c.before);
    const QString entry(40, QLatin1Char('x'));
    WriteResult result;
    {
        // The limit is the old size plus the room, with a missing file counted as 0 bytes. The
        // inner block lifts it again before the checks and the second append, which needs space to
        // succeed.
        FileSizeLimit limit(c.before.value_or(QByteArray()).size() + c.room);
        ASSERT_TRUE(limit.active());
        result = appendLine(path("Kor2.kvd"), entry);
    }
    EXPECT_EQ(result, WriteResult::Failed);
    if (c.before) {
        EXPECT_EQ(readBytes("Kor2.kvd"), *c.before);
    } else {
        EXPECT_FALSE(QFile::exists(path("Kor2.kvd")));
    }
    // The file takes the next entry as a whole line.
    ASSERT_EQ(appendLine(path("Kor2.kvd"), "next"), WriteResult::Ok);
    const auto lines = readLineList(path("Kor2.kvd"), kShortPracticeLineLimit);
    ASSERT_TRUE(lines.has_value());
    // For the file holding "old" this also shows that the missing line end is added anew, since
    // otherwise the last entry would be "oldnext".
    EXPECT_EQ(lines->last(), QStringLiteral("next"));
    EXPECT_FALSE(lines->contains(entry));
}
INSTANTIATE_TEST_SUITE_P(Cases, FailedAppend, ::testing::ValuesIn(kFailedAppendCases),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace practice
