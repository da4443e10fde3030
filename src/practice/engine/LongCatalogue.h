#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "practice/engine/PracticeFiles.h"

namespace practice {

// The long-text catalogue file in the data folder: one "code:title" line per text.
inline constexpr char kCatalogueFileName[] = "kvl.lst";

// Texts offered per language.
inline constexpr int kMaxLongTexts = 20;

struct LongTextEntry {
    QString FileName;  // Full path: data folder + "/" + code + ".kvl".
    QString Title;     // As stored, blanks included.
};

// The long texts of both languages in catalogue order. Entry n of the chooser (from 1) is
// element n - 1 of its list.
struct LongCatalogue {
    QList<LongTextEntry> KorLongTexts;  // At most kMaxLongTexts.
    QList<LongTextEntry> EngLongTexts;  // At most kMaxLongTexts.

    qint16 KorLongCount() const { return static_cast<qint16>(KorLongTexts.size()); }
    qint16 EngLongCount() const { return static_cast<qint16>(EngLongTexts.size()); }

    // The list a code (or a language tag) belongs to: Korean when it begins with "Kor", exact
    // letter case; every other code is English.
    QList<LongTextEntry>& listFor(const QString& code);
    const QList<LongTextEntry>& listFor(const QString& code) const;
};

// Full path of the text file of a code: dataPath + "/" + code + ".kvl".
QString longTextPath(const QString& dataPath, const QString& code);

// Reads kvl.lst in dataPath. Empty lines are skipped; field 1 of a line (up to the first ":") is
// the code, field 2 the title, later fields are ignored; a line without ":" is a code with an
// empty title. Each language keeps its first kMaxLongTexts entries. Whether the text files exist
// is not checked. A missing catalogue gives empty lists.
LongCatalogue LoadLongCatalogue(const QString& dataPath);

// Adds an entry to the list of its code, so that the chooser offers a new text at once. False,
// and nothing changes, when that list already holds kMaxLongTexts entries.
bool addLongTextEntry(LongCatalogue& catalogue, const QString& dataPath, const QString& code,
                      const QString& title);

// The code the next text of a language gets: the tag followed by a number in two digits, the
// first from the language's count of texts plus one upwards ("Kor05" when four Korean texts
// exist) that no catalogue entry names and no file in dataPath holds, so that saving never
// replaces a text ("Kor05" also with Kor01, Kor02 and Kor04 listed). Entries are compared
// without regard to letter case, as a copied folder may live where case does not count. After
// 99 the numbers below the count are tried. Nothing when the language already holds
// kMaxLongTexts texts or no number is free.
std::optional<QString> nextLongTextCode(const LongCatalogue& catalogue, const QString& dataPath,
                                        const QString& tag);

// Appends code + ":" + title + CR LF to kvl.lst in dataPath, creating it when missing. A title
// with ":" is written whole (the loader reads it back up to that colon).
WriteResult appendCatalogueLine(const QString& dataPath, const QString& code, const QString& title);

}  // namespace practice
