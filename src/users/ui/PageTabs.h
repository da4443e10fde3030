#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QTabBar>

class QWidget;

namespace users {

// The pages of a pane, one tab each in a bar along the pane's top edge. The first page is the
// pane itself, drawn by the pane; every further page is a widget of its own laid over the pane's
// body below the bar and shown while its tab is current. The tabs take the focus, and the arrow
// keys turn the pages.
class PageTabs : public QTabBar {
    Q_OBJECT

public:
    // Along pane's top, the pane's own page named firstPage.
    PageTabs(QWidget* pane, const QString& firstPage);

    // Adds a page, made a child of the pane and laid over pageArea(); returns its tab index.
    int addPage(const QString& name, QWidget* page);
    // The widget of page index; nullptr for the pane's own page (0).
    QWidget* page(int index) const;
    // The widget of the current page; nullptr on the pane's own.
    QWidget* currentPage() const { return page(currentIndex()); }

    // Where the pages lie in the pane: the body below the bar.
    static QRect pageArea();

private:
    void showCurrent();

    QWidget* pane_;
    QList<QWidget*> pages_;  // one per tab; nullptr for the first
};

}  // namespace users
