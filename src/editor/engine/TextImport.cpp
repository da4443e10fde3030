#include "editor/engine/TextImport.h"

#include <QFileInfo>
#include <QStringDecoder>

#include "core/Cp949.h"
#include "practice/engine/LongPages.h"
#include "practice/engine/PracticeFiles.h"

namespace editor {
namespace {

std::optional<QString> asUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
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
        if (page.endOfText || page.nextPos <= at) break;
        at = page.nextPos;
    }
    return pages;
}

}  // namespace

ImportedText importText(const QByteArray& bytes) {
    ImportedText imported;
    QByteArray head = bytes.left(kMaxImportBytes);
    bool cut = bytes.size() > kMaxImportBytes;
    // UTF-16 and binary files hold NUL bytes; neither encoding puts one in a text.
    if (head.contains('\0')) {
        imported.status = ImportStatus::UnknownEncoding;
        return imported;
    }
    std::optional<QString> text = asUtf8(head);
    imported.encoding = TextEncoding::Utf8;
    if (!text && cut) {
        // The cut may have split the last character: drop the bytes of an unfinished one.
        for (int drop = 1; drop <= 3 && !text; ++drop) text = asUtf8(head.chopped(drop));
    }
    if (!text) {
        text = asCp949(head);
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
        fileChars += paragraph.size() + 2;
        if (fileChars > practice::kMaxLongTextChars) {
            cut = true;
            break;
        }
        if (!body.isEmpty()) body += u'\n';
        body += paragraph;
    }
    imported.cut = cut;
    if (body.isEmpty()) return imported;

    imported.status = ImportStatus::Read;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == u'\n' || core::cp949::canEncode(c)) continue;
        // A character beyond the first 65 536 is two code units; it is named whole.
        const qsizetype length =
            c.isHighSurrogate() && i + 1 < body.size() && body.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString character = body.mid(i, length);
        if (!imported.unsupported.contains(character)) imported.unsupported += character;
        i += length - 1;
    }
    imported.pages = pageCount(body);
    return imported;
}

QString titleFromFileName(const QString& path) { return QFileInfo(path).completeBaseName(); }

}  // namespace editor
