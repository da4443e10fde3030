// The long-text catalogue reader on an arbitrary kvl.lst: it never fails, keeps at most
// kMaxLongTexts entries per language, files every entry under the language of its code, and
// reads the same entries as splitting the file's lines by hand. Adding an entry and the next
// code follow the counts.

#include <QFileInfo>
#include <climits>

#include "FuzzSupport.h"
#include "practice/engine/LongCatalogue.h"

using namespace practice;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const QString dir = fuzz::scratchDir();
    const QString path = fuzz::scratchPath(QString::fromLatin1(kCatalogueFileName));
    fuzz::writeFile(path,
                    QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));

    LongCatalogue catalogue = LoadLongCatalogue(dir);
    FUZZ_CHECK(catalogue.KorLongCount() <= kMaxLongTexts);
    FUZZ_CHECK(catalogue.EngLongCount() <= kMaxLongTexts);

    // The same entries, from the file's lines.
    const std::optional<QStringList> lines = readLineList(path, INT_MAX);
    FUZZ_CHECK(lines.has_value());
    QList<LongTextEntry> kor;
    QList<LongTextEntry> eng;
    for (const QString& line : *lines) {
        if (line.isEmpty()) continue;
        const QStringList fields = line.split(u':');
        const QString code = fields.at(0);
        const QString title = fields.size() > 1 ? fields.at(1) : QString();
        QList<LongTextEntry>& list = code.startsWith(QStringLiteral("Kor")) ? kor : eng;
        if (list.size() < kMaxLongTexts) list.append({longTextPath(dir, code), title});
    }
    auto same = [](const QList<LongTextEntry>& a, const QList<LongTextEntry>& b) {
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i].FileName != b[i].FileName || a[i].Title != b[i].Title) return false;
        }
        return true;
    };
    FUZZ_CHECK(same(catalogue.KorLongTexts, kor));
    FUZZ_CHECK(same(catalogue.EngLongTexts, eng));

    // Each language has a next code until it is full (no text files lie in the folder, so no
    // number is taken by a file alone).
    for (const QString& tag : {QStringLiteral("Kor"), QStringLiteral("Eng")}) {
        const qsizetype count = catalogue.listFor(tag).size();
        const std::optional<QString> code = nextLongTextCode(catalogue, dir, tag);
        FUZZ_CHECK(code.has_value() == (count < kMaxLongTexts));
        // A code no entry of either language names, whatever the letter case.
        for (const QList<LongTextEntry>* list :
             {&catalogue.KorLongTexts, &catalogue.EngLongTexts}) {
            for (const LongTextEntry& entry : *list) {
                FUZZ_CHECK(!code || QFileInfo(entry.FileName)
                                            .fileName()
                                            .compare(*code + QStringLiteral(".kvl"),
                                                     Qt::CaseInsensitive) != 0);
            }
        }
        const bool added = addLongTextEntry(
            catalogue, dir, code.value_or(tag + QStringLiteral("99")), QStringLiteral("t"));
        FUZZ_CHECK(added == (count < kMaxLongTexts));
        FUZZ_CHECK(catalogue.listFor(tag).size() == count + (added ? 1 : 0));
    }
    return 0;
}
