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

QByteArray cp949(const QString& text) { return *core::cp949::encode(text); }

struct ImportCase {
    const char* name;
    QByteArray bytes;
    ImportStatus status;
    TextEncoding encoding;
    QString body;
    QString unsupported;
};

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
    if (c.status != ImportStatus::Read) return;
    EXPECT_EQ(imported.encoding, c.encoding);
    EXPECT_EQ(imported.body, c.body);
    EXPECT_EQ(imported.unsupported, c.unsupported);
    EXPECT_FALSE(imported.cut);
    EXPECT_EQ(imported.pages, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, Import, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImportPages, ALongTextIsCountedInPagesOfFiveLines) {
    // Eleven short paragraphs: one line each, five lines a page.
    QByteArray bytes;
    for (int i = 0; i < 11; ++i) bytes += "line " + QByteArray::number(i) + "\n";
    const editor::ImportedText imported = editor::importText(bytes);
    ASSERT_EQ(imported.status, ImportStatus::Read);
    EXPECT_EQ(imported.pages, 3);
}

TEST(ImportPages, AHugeFileIsCutAfterItsLastWholeParagraphThatFits) {
    const QByteArray paragraph = QByteArray(999, 'a') + "\n";
    QByteArray bytes;
    while (bytes.size() <= practice::kMaxLongTextChars + 5000) bytes += paragraph;
    const editor::ImportedText imported = editor::importText(bytes);
    ASSERT_EQ(imported.status, ImportStatus::Read);
    EXPECT_TRUE(imported.cut);
    // What the file will hold: every paragraph with its CR LF; no room for one more.
    const qsizetype fileChars = imported.body.size() + imported.body.count(u'\n') + 2;
    EXPECT_LE(fileChars, practice::kMaxLongTextChars);
    EXPECT_GT(fileChars, practice::kMaxLongTextChars - paragraph.size() - 1);
    EXPECT_TRUE(imported.body.endsWith(QString(999, u'a')));
}

TEST(ImportTitle, IsTheFileNameWithoutItsExtension) {
    EXPECT_EQ(editor::titleFromFileName(utf16(u"/home/kim/봄 이야기.txt")), utf16(u"봄 이야기"));
    EXPECT_EQ(editor::titleFromFileName(QStringLiteral("notes.old.txt")),
              QStringLiteral("notes.old"));
    EXPECT_EQ(editor::titleFromFileName(QStringLiteral("README")), QStringLiteral("README"));
}

}  // namespace
