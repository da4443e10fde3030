#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace practice {

// Reads the lines of a practice file one at a time, in chunks, so that a reader that needs the
// first 500 lines of a huge file reads little more than those. A line ends at CR LF or at a lone
// CR; a lone LF stays in the line; the last line may lack its end; an empty device has no lines.
class LineReader {
public:
    // maxChars: the longest line handed out, in UTF-16 units; the rest of a longer line is
    // skipped without being kept.
    LineReader(QIODevice& device, qsizetype maxChars);

    // The next line, decoded from code page 949 and without its line end; false at the end.
    bool next(QString& line);

    // Whether the last line handed out was cut at maxChars.
    bool lastWasCut() const { return cut_; }

private:
    bool nextBytes(QByteArray& line);
    bool refill();

    QIODevice& device_;
    qsizetype maxChars_;
    qsizetype maxBytes_;
    QByteArray chunk_;
    qsizetype pos_ = 0;
    bool afterCr_ = false;  // The previous line ended at a CR: an LF right after it belongs to it.
    bool cut_ = false;
    QByteArray bytes_;
};

}  // namespace practice
