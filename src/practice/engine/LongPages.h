#pragma once

#include <QString>
#include <QStringList>

namespace practice {

constexpr int kLinesPerPage = 5;
constexpr int kLineColumns = 60;  // Columns used before the last character of a line.

// One page of a long text: up to five lines, each ending where a paragraph ends (its line end
// becomes a closing blank) or after the last blank that fits in the columns; a double-byte
// character takes two columns.
struct Page {
    QStringList lines;      // Filled lines, top to bottom; empty when the text is exhausted.
    qsizetype nextPos = 0;  // 0-based position in the body where the next page begins.
    // Index of the last filled line when the text ran out on this page, or 5 when all five lines
    // were filled and text remains.
    int lastLine = 0;
    bool endOfText = false;  // A line came out empty: the text has no more to show.
};

// Builds the page that begins at 0-based position `from` of a body whose paragraphs each end
// with CR LF.
Page buildPage(const QString& body, qsizetype from);

}  // namespace practice
