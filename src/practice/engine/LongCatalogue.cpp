/*
 * Keeps the catalogue of long texts as two capped lists, one per language, with a code's prefix
 * deciding which list it goes to. Loading parses the catalogue file line by line and passes each
 * code and title to the same append function that a newly saved text uses. Choosing a free code
 * consults both these lists and the disk. The lists in memory and the catalogue file are updated
 * by separate calls, so a new text needs both.
 */
#include "practice/engine/LongCatalogue.h"

#include <QFile>
#include <QFileInfo>

#include "practice/engine/LineReader.h"

namespace practice {
namespace {

const QString kKoreanTag = QStringLiteral("Kor");

// A catalogue line holds a code of five characters and a short title; anything longer than this
// is cut, which keeps a broken catalogue from costing memory.
constexpr qsizetype kMaxCatalogueLineChars = 4096;

bool isKoreanCode(const QString& code) { return code.startsWith(kKoreanTag, Qt::CaseSensitive); }

}  // namespace

QList<LongTextEntry>& LongCatalogue::listFor(const QString& code) {
    return isKoreanCode(code) ? KorLongTexts : EngLongTexts;
}

const QList<LongTextEntry>& LongCatalogue::listFor(const QString& code) const {
    return isKoreanCode(code) ? KorLongTexts : EngLongTexts;
}

QString longTextPath(const QString& dataPath, const QString& code) {
    return dataFilePath(dataPath, code + QStringLiteral(".kvl"));
}

LongCatalogue LoadLongCatalogue(const QString& dataPath) {
    LongCatalogue catalogue;
    const QString path = dataFilePath(dataPath, QString::fromLatin1(kCatalogueFileName));
    if (QFileInfo(path).isDir()) return catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return catalogue;  // No catalogue: no long texts.

    LineReader reader(file, kMaxCatalogueLineChars);
    QString line;
    // Reading goes on while either language has room, since entries of the two may be mixed in any
    // order; it stops early only when both lists are full.
    while (catalogue.KorLongTexts.size() < kMaxLongTexts ||
           catalogue.EngLongTexts.size() < kMaxLongTexts) {
        if (!reader.next(line)) break;
        if (line.isEmpty()) continue;
        const qsizetype colon = line.indexOf(u':');
        const QString code = colon < 0 ? line : line.first(colon);
        QString title;
        if (colon >= 0) {
            const qsizetype next = line.indexOf(u':', colon + 1);
            // For "Kor01:Title:x" the colons are at 5 and 11, so 5 characters from position 6 give
            // "Title". With nothing after the first colon the length is 0.
            title = line.sliced(colon + 1, (next < 0 ? line.size() : next) - colon - 1);
        }
        addLongTextEntry(catalogue, dataPath, code, title);  // A full language skips the line.
    }
    return catalogue;
}

bool addLongTextEntry(LongCatalogue& catalogue, const QString& dataPath, const QString& code,
                      const QString& title) {
    QList<LongTextEntry>& list = catalogue.listFor(code);
    // Duplicate codes are not filtered out: each takes a place of its own towards the limit.
    if (list.size() >= kMaxLongTexts) return false;
    list.append(LongTextEntry{longTextPath(dataPath, code), title});
    return true;
}

std::optional<QString> nextLongTextCode(const LongCatalogue& catalogue, const QString& dataPath,
                                        const QString& tag) {
    const qsizetype count = catalogue.listFor(tag).size();
    if (count >= kMaxLongTexts) return std::nullopt;
    // Searches both languages, because "kor05" is listed as English yet names the same file as
    // "Kor05" where letter case does not count.
    auto isNamed = [&catalogue](const QString& fileName) {
        for (const QList<LongTextEntry>* list :
             {&catalogue.KorLongTexts, &catalogue.EngLongTexts}) {
            for (const LongTextEntry& entry : *list) {
                if (QFileInfo(entry.FileName).fileName().compare(fileName, Qt::CaseInsensitive) ==
                    0)
                    return true;
            }
        }
        return false;
    };
    // Two digits: the numbers from count + 1 to 99, then those below.
    constexpr int kLastNumber = 99;
    for (int step = 0; step < kLastNumber; ++step) {
        // With 4 texts, step 0 gives 5, step 94 gives 99 and step 95 wraps round to 1, so each
        // number from 1 to 99 is tried once.
        const int number = static_cast<int>((count + step) % kLastNumber) + 1;
        const QString code = tag + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
        const QString path = longTextPath(dataPath, code);
        if (!isNamed(QFileInfo(path).fileName()) && !QFileInfo::exists(path)) return code;
    }
    return std::nullopt;
}

WriteResult appendCatalogueLine(const QString& dataPath, const QString& code,
                                const QString& title) {
    return appendLine(dataFilePath(dataPath, QString::fromLatin1(kCatalogueFileName)),
                      code + u':' + title);
}

}  // namespace practice
