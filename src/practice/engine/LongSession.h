#pragma once

#include <QString>
#include <QStringList>

#include "practice/engine/LongPages.h"

namespace practice {

// The flow of long-text practice: a text is typed page by page, five lines to a page, one line
// at a time; at its end the results are shown and the text is repeated as often as the
// repetition count says. The screen puts up the pages and lines the session names and reports
// each scored line.
class LongSession {
public:
    // Opens a text body (paragraphs ending with CR LF) for `recurCount` passes.
    void open(const QString& body, qint16 recurCount);
    // Starts the text from its first page again (a repeated pass).
    void restart() {
        nextPos_ = 0;
        page_ = 0;
    }
    // Makes page `page` (from 1) the one nextPage returns: the text's last page when it has fewer.
    // Returns the page that comes.
    int seekPage(int page);
    // The page nextPage returned last, from 1; 0 before the first.
    int pageNumber() const { return page_; }

    // The page shown after open, restart or the last line of a page. When endOfText is set the
    // text has nothing more to show and the pass is over.
    Page nextPage();

    // What follows a scored line i (0 to 4) of the page nextPage returned last.
    enum class AfterLine { NextLine, NextPage, EndOfText };
    AfterLine lineScored(int line) const;

    // The end of a pass: counts it; returns the passes still to go (0 when the text is done).
    qint16 passEnded();

    // Leaving the pane: no text is open any more.
    void close();

    bool isOpen() const { return open_; }
    qint16 repeatsLeft() const { return repeatsLeft_; }
    const QString& body() const { return body_; }

private:
    bool open_ = false;
    QString body_;
    qsizetype nextPos_ = 0;  // 0-based position in the body where the next page begins.
    int lastLine_ = 0;       // Index of the page's last filled line, 5 when text remains.
    int page_ = 0;
    qint16 repeatsLeft_ = 0;
};

}  // namespace practice
