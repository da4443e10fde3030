/*
 * Walks a text body page by page: nextPos_ marks where the coming page begins, and nextPage moves
 * it on only when the page has lines, so a call at the end of the text changes nothing.
 */
#include "practice/engine/LongSession.h"

namespace practice {

void LongSession::open(const QString& body, qint16 recurCount) {
    open_ = true;
    body_ = body;
    nextPos_ = 0;
    lastLine_ = 0;
    page_ = 0;
    repeatsLeft_ = qMax<qint16>(1, recurCount);
}

int LongSession::seekPage(int page) {
    restart();
    for (int skipped = 1; skipped < page; ++skipped) {
        const Page current = buildPage(body_, nextPos_);
        // The last page (its text ran out, or nothing follows it) is never skipped.
        if (current.endOfText || current.lastLine < kLinesPerPage ||
            buildPage(body_, current.nextPos).endOfText)
            break;
        nextPos_ = current.nextPos;
        // Seeking page 3 leaves 2 here; nextPage then counts it up to 3.
        page_ = skipped;
    }
    return page_ + 1;
}

Page LongSession::nextPage() {
    Page page = buildPage(body_, nextPos_);
    if (!page.endOfText) {
        lastLine_ = page.lastLine;
        nextPos_ = page.nextPos;
        ++page_;
    }
    return page;
}

LongSession::AfterLine LongSession::lineScored(int line) const {
    if (line >= kLinesPerPage - 1) return AfterLine::NextPage;
    if (lastLine_ < line + 1) return AfterLine::EndOfText;
    return AfterLine::NextLine;
}

qint16 LongSession::passEnded() {
    if (repeatsLeft_ > 0) --repeatsLeft_;
    return repeatsLeft_;
}

void LongSession::close() {
    open_ = false;
    nextPos_ = 0;
    lastLine_ = 0;
    page_ = 0;
}

}  // namespace practice
