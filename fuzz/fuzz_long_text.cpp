// The long-text reader on an arbitrary file: every non-empty line becomes one paragraph without
// outer blanks followed by CR LF, empty lines are dropped, and nothing else is in the text.

#include <climits>

#include "FuzzSupport.h"
#include "practice/engine/PracticeFiles.h"

using namespace practice;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const QString path = fuzz::scratchPath(QStringLiteral("text.kvl"));
    fuzz::writeFile(path, content);

    const std::optional<QString> text = LoadText(path);
    FUZZ_CHECK(text.has_value());
    FUZZ_CHECK(text->size() <= kMaxLongTextChars);
    FUZZ_CHECK(text->isEmpty() || text->endsWith(QStringLiteral("\r\n")));

    const std::optional<QStringList> lines = readLineList(path, INT_MAX);
    FUZZ_CHECK(lines.has_value());
    QString expected;
    for (const QString& line : *lines) {
        if (line.isEmpty()) continue;
        expected += withoutOuterBlanks(line).toString() + QStringLiteral("\r\n");
    }
    // Lines past the line-list limit are cut there; the long-text reader keeps them whole, so
    // compare only inputs without such lines.
    if (content.size() < kMaxLineListEntryChars) FUZZ_CHECK(*text == expected);

    // Paragraph by paragraph: no blank at either end, no CR inside.
    const QStringList paragraphs = text->split(QStringLiteral("\r\n"));
    for (const QString& paragraph : paragraphs) {
        FUZZ_CHECK(!paragraph.startsWith(u' ') && !paragraph.endsWith(u' '));
        FUZZ_CHECK(!paragraph.contains(u'\r'));
    }
    return 0;
}
