// The editor's writers with arbitrary text over arbitrary existing files: a practice file is
// either unchanged or gains exactly the new entry (after a line end when its last line lacked
// one), and reads back as its old lines plus that entry; a long text is either not saved, leaving
// the catalogue file and the catalogue as they were, or saved whole with one new catalogue line.

#include <QDir>
#include <QFile>
#include <climits>

#include "FuzzSupport.h"
#include "core/Cp949.h"
#include "editor/engine/ContentWriter.h"
#include "practice/engine/PracticeFiles.h"

using namespace editor;

namespace {

// An empty file counts as ended, so its first entry gets no line end in front. A lone '\n' does
// not count: after "ab\n" a "\r\n" is still expected before the entry.
bool endsLine(const QByteArray& bytes) {
    return bytes.isEmpty() || bytes.endsWith('\r') || bytes.endsWith("\r\n");
}

bool isBreak(QChar c) { return c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029'; }

// The entry as one line: line breaks read as blanks.
QString asOneLine(const QString& text) {
    QString line = text;
    // Pairs go first so that each becomes one blank: "a\r\nb" reads "a b", whereas "a\n\rb" gets
    // two blanks.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (isBreak(line[i])) line[i] = u' ';
    }
    return line;
}

// The old file plus one entry, byte for byte.
QByteArray withEntry(const QByteArray& old, const QString& text) {
    QByteArray bytes = old;
    if (!endsLine(old)) bytes.append("\r\n");
    // The text must be encodable in CP949, since the result is dereferenced unchecked. checkAppend
    // gets here only after a save was reported. Old bytes "ab" with the entry "cd" give
    // "ab\r\ncd\r\n".
    bytes.append(*core::cp949::encode(text));
    bytes.append("\r\n");
    return bytes;
}

QStringList linesOf(const QString& path) {
    // INT_MAX lifts the line limit, and a file that cannot be read counts as having no lines.
    return practice::readLineList(path, INT_MAX).value_or(QStringList());
}

// Holds a writer to its two outcomes. The old bytes and old lines must have been taken before the
// writer ran.
void checkAppend(const QString& path, const QByteArray& old, bool existed,
                 const QStringList& oldLines, SaveResult result, const QString& text) {
    const QByteArray now = fuzz::readFile(path);
    if (result != SaveResult::Saved) {
        FUZZ_CHECK(now == old);
        // Checked apart from the bytes, because readFile returns the same empty array for a
        // missing file and an empty one.
        FUZZ_CHECK(QFile::exists(path) == existed);
        return;
    }
    FUZZ_CHECK(now == withEntry(old, asOneLine(text)));
    QStringList expected = oldLines;
    expected.append(asOneLine(text));
    if (qEnvironmentVariableIsSet("KEROVAN_FUZZ_TRACE")) {
        std::fprintf(stderr, "old=[%s] text=[%s]\nnow=[%s]\nexpected=[%s]\n",
                     old.toHex(' ').constData(), text.toUtf8().toHex(' ').constData(),
                     linesOf(path).join(u'|').toUtf8().toHex(' ').constData(),
                     expected.join(u'|').toUtf8().toHex(' ').constData());
    }
    // The bytes were compared above; this goes through the practice reader, so writer and reader
    // must also agree on where lines end.
    FUZZ_CHECK(linesOf(path) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    FuzzedDataProvider data(raw, size);
    const QString dir = fuzz::scratchDir();
    const QString tag = data.ConsumeBool() ? QStringLiteral("Kor") : QStringLiteral("Eng");
    const int what = data.ConsumeIntegralInRange<int>(0, 2);
    const bool existed = data.ConsumeBool();
    const QByteArray old = existed ? fuzz::takeBytes(data, 512) : QByteArray();

    if (what == 0 || what == 1) {
        const QString path = what == 0 ? fuzz::scratchPath(tag + QStringLiteral("3.kvd"))
                                       : dir + u'/' + practice::gameWordFileName(tag);
        QFile::remove(path);
        if (existed) fuzz::writeFile(path, old);
        const QStringList oldLines = linesOf(path);
        const QString text = fuzz::takeText(data, 40);
        SaveResult result;
        if (what == 0) {
            const LevelEntry entry = data.ConsumeBool() ? LevelEntry::Word : LevelEntry::Sentence;
            result = saveShortEntry(path, entry, text);
            if (checkShortEntry(entry, text) != SaveResult::Saved) {
                FUZZ_CHECK(result == checkShortEntry(entry, text));
            }
        } else {
            result = saveGameWord(dir, tag, text);
        }
        if (result == SaveResult::WriteFailed) FUZZ_CHECK(!core::cp949::encode(text).has_value());
        if (qEnvironmentVariableIsSet("KEROVAN_FUZZ_TRACE")) {
            std::fprintf(stderr, "what=%d result=%d text=[%s]\n", what, int(result),
                         text.toUtf8().toHex(' ').constData());
        }
        if (result == SaveResult::HasBlank) FUZZ_CHECK(asOneLine(text).contains(u' '));
        checkAppend(path, old, existed, oldLines, result, text);
        return 0;
    }

    // A long text, over an arbitrary catalogue.
    const QString cataloguePath = dir + u'/' + QString::fromLatin1(practice::kCatalogueFileName);
    QFile::remove(cataloguePath);
    // Texts of earlier runs would take numbers; every run starts with none.
    for (const QString& text : QDir(dir).entryList({QStringLiteral("*.kvl")}, QDir::Files))
        QFile::remove(dir + u'/' + text);
    if (existed) fuzz::writeFile(cataloguePath, old);
    practice::LongCatalogue catalogue = practice::LoadLongCatalogue(dir);
    const practice::LongCatalogue catalogueBefore = catalogue;
    const QStringList oldLines = linesOf(cataloguePath);
    const QString title = fuzz::takeText(data, 20);
    const QString body = fuzz::takeText(data, 200);
    const std::optional<QString> code = practice::nextLongTextCode(catalogue, dir, tag);
    const QString textPath = practice::longTextPath(dir, code.value_or(QStringLiteral("none")));
    QFile::remove(textPath);

    const LongTextSaved saved = saveLongText(catalogue, dir, tag, title, body);
    if (saved.result != SaveResult::Saved) {
        FUZZ_CHECK(fuzz::readFile(cataloguePath) == old);
        FUZZ_CHECK(QFile::exists(cataloguePath) == existed);
        FUZZ_CHECK(catalogue.KorLongTexts.size() == catalogueBefore.KorLongTexts.size());
        FUZZ_CHECK(catalogue.EngLongTexts.size() == catalogueBefore.EngLongTexts.size());
        FUZZ_CHECK(!QFile::exists(textPath));
        return 0;
    }
    FUZZ_CHECK(code.has_value() && saved.code == *code);
    checkAppend(cataloguePath, old, existed, oldLines, saved.result, *code + u':' + title);
    FUZZ_CHECK(catalogue.listFor(tag).size() == catalogueBefore.listFor(tag).size() + 1);
    FUZZ_CHECK(catalogue.listFor(tag).back().Title == asOneLine(title));
    // A restart reads the title up to a colon in it.
    const practice::LongCatalogue reloaded = practice::LoadLongCatalogue(dir);
    if (reloaded.listFor(tag).size() == catalogue.listFor(tag).size()) {
        FUZZ_CHECK(reloaded.listFor(tag).back().Title == asOneLine(title).section(u':', 0, 0));
    }
    // The text reads back as its lines, blanks at the ends aside.
    const std::optional<QString> text = practice::LoadText(textPath);
    FUZZ_CHECK(text.has_value());
    QString expected;
    QString line;
    auto endParagraph = [&] {
        if (!line.isEmpty()) expected += practice::withoutOuterBlanks(line).toString() + "\r\n";
        line.clear();
    };
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (!isBreak(body[i])) {
            line.append(body[i]);
            continue;
        }
        endParagraph();
        if (body[i] == u'\r' && i + 1 < body.size() && body[i + 1] == u'\n') ++i;
    }
    endParagraph();
    FUZZ_CHECK(*text == expected);
    return 0;
}
