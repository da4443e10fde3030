/*
 * Cuts a text body into pages of wrapped lines: each line is filled by columns, then shortened to
 * its last blank, and the position moves back by what was cut so that the next line or page starts
 * there.
 */
#include "practice/engine/LongPages.h"

#include "core/Cp949.h"

namespace practice {

Page buildPage(const QString& body, qsizetype from) {
    Page page;
    qsizetype p = qMax<qsizetype>(0, from);
    const qsizetype end = body.size();
    page.lastLine = kLinesPerPage;
    for (int i = 0; i < kLinesPerPage; ++i) {
        QString line;
        int columns = 0;
        // Tested before a character is added, so a line can hold 61 single-byte characters, or 31
        // double-byte ones in 62 columns.
        while (columns <= kLineColumns && p < end) {
            QChar x = body.at(p);
            bool closes = false;
            if (x == QLatin1Char('\r')) {
                if (p + 1 < end && body.at(p + 1) == QLatin1Char('\n')) ++p;
                x = QLatin1Char(' ');
                closes = true;
            } else if (x == QLatin1Char('\n')) {
                x = QLatin1Char(' ');
                closes = true;
            } else if (core::cp949::isDoubleByte(x)) {
                ++columns;
            }
            line.append(x);
            ++p;
            ++columns;
            if (closes) break;
        }
        if (line.isEmpty()) {
            page.endOfText = true;
            break;
        }
        // Word wrap after the last blank at the third character or later.
        for (qsizetype j = line.size() - 1; j >= 2; --j) {
            if (line.at(j) == QLatin1Char(' ')) {
                const qsizetype cut = line.size() - (j + 1);
                line.truncate(j + 1);
                // One position per cut character is right: a CR LF takes two, but its blank closes
                // the line and is never cut.
                p -= cut;
                break;
            }
        }
        page.lines << line;
        if (p >= end) {
            page.lastLine = i;
            break;
        }
    }
    page.nextPos = p;
    return page;
}

}  // namespace practice
