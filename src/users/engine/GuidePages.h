#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace users {

// The guide screen's pages: posture, fingers, steady practice and how the course runs.
inline constexpr qint16 kGuidePageCount = 4;

struct GuidePage {
    QString title;
    QStringList paragraphs;
    QString picture;  // "Tutor_1" for page 0, and so on.

    // The paragraphs, each but the last followed by an empty line (CR LF CR LF).
    QString body() const;
};

// Page `page`, 0 to kGuidePageCount - 1; an empty page outside that range.
GuidePage guidePage(qint16 page);

// Paging through the guide. The page starts at 0 and lives as long as the screen; coming back
// to the screen shows the page last seen.
class GuidePaging {
public:
    enum class Step { ShowPage, OpenKeyDrill };

    qint16 mPage() const { return page_; }
    bool canGoBack() const { return page_ > 0; }

    // "다음": the next page, or the key drill after the last page (the page stays).
    Step next();
    // "이전": the page before; nothing on page 0.
    void previous();

private:
    qint16 page_ = 0;
};

}  // namespace users
