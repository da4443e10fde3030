/*
 * Checks how the bytes of a text file become the title, the paragraphs and the notice that the
 * editor shows. Raw bytes go into importText, and the ImportedText that comes back is compared
 * field by field or passed on to importMessage. The table-driven cases cover encoding, line ends
 * and refusals; the later tests cover page counts, cutting at the size limit, titles, and the
 * naming of characters that code page 949 lacks. No file is opened, so each test stands by itself.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "core/Cp949.h"
#include "editor/engine/TextImport.h"
#include "practice/engine/PracticeFiles.h"

namespace {

using editor::ImportStatus;
using editor::TextEncoding;

QString utf16(const char16_t* text) { return QString::fromUtf16(text); }

// The result is dereferenced unchecked, so text must hold nothing but characters that code page
// 949 can encode.
QByteArray cp949(const QString& text) { return *core::cp949::encode(text); }

struct ImportCase {
    const char* name;
    QByteArray bytes;
    ImportStatus status;
    // Compared only when status is Read; the Empty and UnknownEncoding rows fill it with Utf8 just
    // to complete the row.
    TextEncoding encoding;
    // Paragraphs joined by a bare LF, with outer blanks trimmed, empty lines dropped and no LF at
    // the end.
    QString body;
    QString unsupported;
};

// Some byte literals are split in two because a hex escape swallows every hex digit after it:
// "\xbf" followed directly by "first" would take the f as well. The UTF-16 row passes its length,
// 6, since its zero bytes would otherwise end the array early.
const ImportCase kCases[] = {
    {"utf8_lf", QByteArray("\xeb\xb4\x84\xec\x9d\xb4 \xec\x98\xa8\xeb\x8b\xa4.\nsecond\n"),
     ImportStatus::Read, TextEncoding::Utf8, utf16(u"봄이 온다.\nsecond"), QString()},
    {"utf8_bom_crlf",
     QByteArray("\xef\xbb\xbf"
                "first\r\n\r\n  second  \r\n"),
     ImportStatus::Read, TextEncoding::Utf8, QStringLiteral("first\nsecond"), QString()},
    {"cp949_crlf", cp949(utf16(u"가을 저녁\r\n산책")), ImportStatus::Read, TextEncoding::Cp949,
     utf16(u"가을 저녁\n산책"), QString()},
    {"cp949_lone_cr", cp949(utf16(u"하나\r둘")), ImportStatus::Read, TextEncoding::Cp949,
     utf16(u"하나\n둘"), QString()},
    // Characters code page 949 cannot hold are kept and named, each once, whole.
    {"utf8_beyond_cp949", QByteArray("caf\xc3\xa9 \xf0\x9f\x98\x80 \xc3\xa9\xf0\x9f\x98\x80"),
     ImportStatus::Read, TextEncoding::Utf8, utf16(u"café 😀 é😀"), utf16(u"é😀")},
    {"empty", QByteArray(), ImportStatus::Empty, TextEncoding::Utf8, QString(), QString()},
    {"blanks_only", QByteArray("  \r\n\n   \n"), ImportStatus::Empty, TextEncoding::Utf8, QString(),
     QString()},
    {"utf16",
     QByteArray("\xff\xfe"
                "a\0b\0",
                6),
     ImportStatus::UnknownEncoding, TextEncoding::Utf8, QString(), QString()},
    // Latin-1 "café crème": neither valid UTF-8 nor valid code page 949.
    {"latin1", QByteArray("caf\xe9 cr\xe8me"), ImportStatus::UnknownEncoding, TextEncoding::Utf8,
     QString(), QString()},
};

class Import : public testing::TestWithParam<ImportCase> {};

TEST_P(Import, TellsTheEncodingAndMakesParagraphs) {
    const ImportCase& c = GetParam();
    const editor::ImportedText imported = editor::importText(c.bytes);
    EXPECT_EQ(imported.status, c.status);
    // A refused or empty file is judged by its status alone.
    if (c.status != ImportStatus::Read) return;
    EXPECT_EQ(imported.encoding, c.encoding);
    EXPECT_EQ(imported.body, c.body);
    EXPECT_EQ(imported.unsupported, c.unsupported);
    // Holds for every row that is read, as each has at most two short paragraphs.
    EXPECT_FALSE(imported.cut);
    EXPECT_EQ(imported.pages, 1);
}

// The row's name becomes part of the test's name, so it must be unique and made of ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, Import, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImportPages, ALongTextIsCountedInPagesOfFiveLines) {
    // Eleven short paragraphs: one line each, five lines a page.
    QByteArray bytes;
    for (int i = 0; i < 11; ++i) bytes += "line " + QByteArray::number(i) + "\n";
    const editor::ImportedText imported = editor::importText(bytes);
    ASSERT_EQ(imported.status, ImportStatus::Read);
    // Eleven lines fill two pages and leave one line for a third; the LF that ends the last line
    // adds no paragraph.
    EXPECT_EQ(imported.pages, 3);
}

TEST(ImportPages, AHugeFileIsCutAfterItsLastWholeParagraphThatFits) {
    const QByteArray paragraph = QByteArray(999, 'a') + "\n";
    // Goes well past the limit, so the text is too long even before each LF is counted as CR LF.
    QByteArray bytes;
    while (bytes.size() <= practice::kMaxLongTextChars + 5000) bytes += paragraph;
    const editor::ImportedText imported = editor::importText(bytes);
    ASSERT_EQ(imported.status, ImportStatus::Read);
    EXPECT_TRUE(imported.cut);
    // What the file will hold: every paragraph with its CR LF; no room for one more.
    const qsizetype fileChars = imported.body.size() + imported.body.count(u'\n') + 2;
    // Three paragraphs, for example, make a body of 2999 characters; two more for the inner CRs
    // and two for the final CR LF give 3003, which is 3 × 1001.
    EXPECT_LE(fileChars, practice::kMaxLongTextChars);
    // One more paragraph would take 1001 characters, its 999 letters and CR LF, and so would pass
    // the limit.
    EXPECT_GT(fileChars, practice::kMaxLongTextChars - paragraph.size() - 1);
    EXPECT_TRUE(imported.body.endsWith(QString(999, u'a')));
}

TEST(ImportTitle, IsTheFileNameWithoutItsExtension) {
    EXPECT_EQ(editor::titleFromFileName(utf16(u"/home/kim/봄 이야기.txt")), utf16(u"봄 이야기"));
    // Only what follows the last dot is dropped.
    EXPECT_EQ(editor::titleFromFileName(QStringLiteral("notes.old.txt")),
              QStringLiteral("notes.old"));
    EXPECT_EQ(editor::titleFromFileName(QStringLiteral("README")), QStringLiteral("README"));
}

// The characters the long-text files cannot hold, named so that the learner finds them.
TEST(ImportNames, CharactersTheFilesCannotHold) {
    struct Row {
        QString text;
        QString unsupported;
        QString named;
    };
    // The last row has twelve unsupported characters: ten are named and the other two are only
    // counted at the end.
    const Row rows[] = {
        {utf16(u"가나다 abc\n라"), QString(), QString()},
        {utf16(u"좋아요 ✓ 눈사람 ☃ 또 ✓"), utf16(u"✓☃"), utf16(u"✓ (U+2713), ☃ (U+2603)")},
        // Beyond the first 65 536, and one that draws nothing: by its code alone.
        {utf16(u"웃음\U0001F600\u200D"), utf16(u"\U0001F600\u200D"),
         utf16(u"\U0001F600 (U+1F600), U+200D")},
        {utf16(u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫"), QString(), QString()},  // All in code page 949.
        {utf16(u"ĀĒĪŌŪǕǗǙǛȀȂȄ"), utf16(u"ĀĒĪŌŪǕǗǙǛȀȂȄ"),
         utf16(u"Ā (U+0100), Ē (U+0112), Ī (U+012A), Ō (U+014C), Ū (U+016A), Ǖ (U+01D5), "
               u"Ǘ (U+01D7), Ǚ (U+01D9), Ǜ (U+01DB), Ȁ (U+0200) 외 2자")},
    };
    for (const Row& row : rows) {
        const QString unsupported = editor::unsupportedCharacters(row.text);
        EXPECT_EQ(unsupported, row.unsupported) << row.text.toStdString();
        // Works on the result of the call above, so a wrong list there usually fails this check
        // too.
        EXPECT_EQ(editor::namedCharacters(unsupported), row.named) << row.text.toStdString();
    }
}

TEST(ImportNames, WhatTheEditorTells) {
    editor::ImportedText read = editor::importText(QByteArray("하나\r\n둘\r\n"));
    EXPECT_EQ(editor::importMessage(read, utf16(u"봄.txt")),
              utf16(u"봄.txt 파일을 읽었습니다 (UTF-8). 장문 연습에서 1쪽입니다."));
    // The message is built from the fields of the struct, so setting them by hand tests the longer
    // notice without a huge file.
    read.cut = true;
    read.unsupported = utf16(u"✓");
    EXPECT_EQ(editor::importMessage(read, utf16(u"봄.txt")),
              utf16(u"봄.txt 파일을 읽었습니다 (UTF-8). 장문 연습에서 1쪽입니다.\n"
                    u"글이 장문 하나에 담기에 길어서 담을 수 있는 데까지만 읽었습니다.\n"
                    u"장문 파일에 담을 수 없는 글자가 있습니다: ✓ (U+2713)\n"
                    u"저장하기 전에 고치거나 지우세요."));
    // Only the opening is compared, which leaves the rest of the wording free to change.
    EXPECT_TRUE(editor::importMessage(editor::importText(QByteArray("\xff\xfe\x00a", 4)),
                                      QStringLiteral("a.txt"))
                    .startsWith(utf16(u"a.txt 파일은 UTF-8이나 CP949(완성형)로 쓴 글이 아니어서")));
    EXPECT_EQ(
        editor::importMessage(editor::importText(QByteArray(" \r\n\n")), QStringLiteral("a.txt")),
        utf16(u"a.txt 파일에는 읽을 글이 없습니다."));
}

}  // namespace
