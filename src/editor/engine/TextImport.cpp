/*
 * Turns the raw bytes of a file into the body of a new long text and words the messages about it.
 * importText limits the input, decodes it as UTF-8 or else CP949, rebuilds the lines as trimmed
 * paragraphs, and only then counts pages and collects the characters a long-text file cannot hold.
 * importMessage works from that finished result. No state is kept between calls and no file is
 * opened here, so the caller reads the bytes and acts on the status.
 */
#include "editor/engine/TextImport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include "core/Cp949.h"
#include "practice/engine/LongPages.h"
#include "practice/engine/PracticeFiles.h"

namespace editor {
namespace {

// Stateless decoding treats a sequence left unfinished at the end as an error, which is how
// importText notices a character split by its size limit.
std::optional<QString> asUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    // A byte-order mark still present here would become the first character of the first
    // paragraph.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

std::optional<QString> asCp949(const QByteArray& bytes) {
    // Decoding puts U+FFFD where the bytes form no character; valid UTF-8 was tried first, so a
    // U+FFFD here never stood in the file itself.
    QString text = core::cp949::decode(bytes);
    if (text.contains(QChar(0xFFFD))) return std::nullopt;
    return text;
}

// Rebuilds the CR LF form in memory, then lets each page say where the next one begins.
int pageCount(const QString& body) {
    // The pages are built from the paragraphs as the practice reads them back.
    QString paragraphs = body;
    paragraphs.replace(u'\n', QStringLiteral("\r\n"));
    paragraphs += QStringLiteral("\r\n");
    int pages = 0;
    qsizetype at = 0;
    for (;;) {
        const practice::Page page = practice::buildPage(paragraphs, at);
        if (page.lines.isEmpty()) break;
        ++pages;
        // A page that does not move past its own start would repeat forever, so it ends the count
        // after being counted itself.
        if (page.endOfText || page.nextPos <= at) break;
        at = page.nextPos;
    }
    return pages;
}

}  // namespace

ImportedText importText(const QByteArray& bytes) {
    ImportedText imported;
    QByteArray head = bytes.left(kMaxImportBytes);
    // An input of exactly 25,165,824 bytes still counts as whole; one byte more sets cut.
    bool cut = bytes.size() > kMaxImportBytes;
    // UTF-16 and binary files hold NUL bytes; neither encoding puts one in a text.
    if (head.contains('\0')) {
        imported.status = ImportStatus::UnknownEncoding;
        return imported;
    }
    std::optional<QString> text = asUtf8(head);
    imported.encoding = TextEncoding::Utf8;
    // A UTF-8 character has at most four bytes, so a split one leaves no more than three behind.
    if (!text && cut) {
        // The cut may have split the last character: drop the bytes of an unfinished one.
        for (int drop = 1; drop <= 3 && !text; ++drop) text = asUtf8(head.chopped(drop));
    }
    if (!text) {
        text = asCp949(head);
        // A CP949 character has at most two bytes, so dropping one is enough.
        if (!text && cut) text = asCp949(head.chopped(1));
        imported.encoding = TextEncoding::Cp949;
    }
    if (!text) {
        imported.status = ImportStatus::UnknownEncoding;
        return imported;
    }

    QString& body = imported.body;
    qsizetype fileChars = 0;  // What the long-text file will hold: each paragraph with CR LF.
    text->replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text->replace(u'\r', u'\n');
    for (const QStringView line : QStringView(*text).split(u'\n')) {
        const QStringView paragraph = practice::withoutOuterBlanks(line);
        if (paragraph.isEmpty()) continue;
        // Paragraphs "abc" and "de" count as 5 + 4 = 9, two more than their letters for each line
        // end. The first paragraph to pass the limit ends the text. A shorter one after it is not
        // fitted in, so the body never has a gap in its middle.
        fileChars += paragraph.size() + 2;
        if (fileChars > practice::kMaxLongTextChars) {
            cut = true;
            break;
        }
        if (!body.isEmpty()) body += u'\n';
        body += paragraph;
    }
    imported.cut = cut;
    // The status is still the Empty it was created with, so a file of blanks and line ends is
    // reported as holding no text.
    if (body.isEmpty()) return imported;

    imported.status = ImportStatus::Read;
    imported.unsupported = unsupportedCharacters(body);
    imported.pages = pageCount(body);
    return imported;
}

QString titleFromFileName(const QString& path) { return QFileInfo(path).completeBaseName(); }

QString unsupportedCharacters(const QString& text) {
    QString unsupported;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r' || core::cp949::canEncode(c)) continue;
        // A character beyond the first 65 536 is two code units; it is named whole.
        const qsizetype length =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!unsupported.contains(character)) unsupported += character;
        // The loop adds one more, so a surrogate pair advances by two in total.
        i += length - 1;
    }
    return unsupported;
}

QString namedCharacters(const QString& characters) {
    constexpr int kNamed = 10;
    QStringList named;
    int count = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const bool pair = characters.at(i).isHighSurrogate() && i + 1 < characters.size();
        const QString character = characters.mid(i, pair ? 2 : 1);
        if (pair) ++i;
        // Characters past the tenth are counted but not named: twelve give ten names and a
        // remainder of 2.
        if (++count > kNamed) continue;
        const char32_t code = character.toUcs4().value(0);
        // A character that draws nothing (a control, a joiner) is named by its code alone.
        const bool visible =
            QChar::isPrint(code) && QChar::category(code) != QChar::Mark_NonSpacing;
        // At least four hex digits, in capitals: 0x200b becomes U+200B, while 0x1f600 keeps its
        // five digits.
        const QString number =
            QStringLiteral("U+%1").arg(quint32(code), 4, 16, QLatin1Char('0')).toUpper();
        named << (visible ? QStringLiteral("%1 (%2)").arg(character, number) : number);
    }
    QString text = named.join(QStringLiteral(", "));
    if (count > kNamed)
        text += QCoreApplication::translate("editor::TextImport", " 외 %1자").arg(count - kNamed);
    return text;
}

QString importMessage(const ImportedText& imported, const QString& fileName) {
    switch (imported.status) {
        case ImportStatus::Empty:
            return QCoreApplication::translate("editor::TextImport",
                                               "%1 파일에는 읽을 글이 없습니다.")
                .arg(fileName);
        case ImportStatus::UnknownEncoding:
            return QCoreApplication::translate(
                       "editor::TextImport",
                       "%1 파일은 UTF-8이나 CP949(완성형)로 쓴 글이 아니어서 읽지 않았습니다.\n"
                       "텍스트 편집기에서 UTF-8로 저장한 뒤 다시 읽어 보세요.")
                .arg(fileName);
        case ImportStatus::Read:
            break;
    }
    QString text =
        QCoreApplication::translate("editor::TextImport",
                                    "%1 파일을 읽었습니다 (%2). 장문 연습에서 %3쪽입니다.")
            .arg(fileName, imported.encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                                                   : QStringLiteral("CP949"))
            .arg(imported.pages);
    if (imported.cut) {
        text += QCoreApplication::translate(
            "editor::TextImport",
            "\n글이 장문 하나에 담기에 길어서 담을 수 있는 데까지만 읽었습니다.");
    }
    if (!imported.unsupported.isEmpty()) text += u'\n' + unsupportedMessage(imported.unsupported);
    return text;
}

QString unsupportedMessage(const QString& characters) {
    return QCoreApplication::translate("editor::TextImport",
                                       "장문 파일에 담을 수 없는 글자가 있습니다: %1\n"
                                       "저장하기 전에 고치거나 지우세요.")
        .arg(namedCharacters(characters));
}

}  // namespace editor
