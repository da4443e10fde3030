/*
 * Turns a tab bar over a pane's top edge into a switch between the pane's own drawing and widgets
 * laid over it. pages_ runs parallel to the tabs, so a tab index finds its widget, and a change of
 * tab makes showCurrent show that one and hide the others.
 */
#include "users/ui/PageTabs.h"

#include <QWidget>

#include "shell/engine/Chrome.h"
#include "shell/ui/Helpers.h"

namespace users {

namespace {

// The bar starts where the chart's plot areas do and ends above the first of them.
constexpr int kBarLeft = 60;
constexpr int kBarTop = 2;
constexpr int kBarHeight = 25;

}  // namespace

PageTabs::PageTabs(QWidget* pane, const QString& firstPage) : QTabBar(pane), pane_(pane) {
    setObjectName(QStringLiteral("tabPages"));
    setAccessibleName(tr("쪽"));
    setDrawBase(false);
    setExpanding(false);
    setDocumentMode(true);
    setFocusPolicy(Qt::StrongFocus);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    addTab(firstPage);
    pages_.append(nullptr);
    connect(this, &QTabBar::currentChanged, this, [this] { showCurrent(); });
    move(kBarLeft, kBarTop);
    resize(sizeHint().width(), kBarHeight);
}

int PageTabs::addPage(const QString& name, QWidget* page) {
    page->setParent(pane_);
    page->setGeometry(pageArea());
    page->hide();
    pages_.append(page);
    const int index = addTab(name);
    resize(sizeHint().width(), kBarHeight);
    // setParent stacks the new page above its older siblings, the bar among them; this puts the
    // bar back on top.
    raise();
    return index;
}

QWidget* PageTabs::page(int index) const { return pages_.value(index, nullptr); }

QRect PageTabs::pageArea() {
    const QRect body = shell::paneBody(shell::chrome::kPaneSize);
    // QRect::bottom() is the last row inside: with a bottom of 300 and the bar ending at 27, 300 -
    // 27 + 1 gives 274 rows, 27 to 300.
    return QRect(body.left() + 1, kBarTop + kBarHeight, body.width() - 1,
                 body.bottom() - (kBarTop + kBarHeight) + 1);
}

void PageTabs::showCurrent() {
    for (int i = 0; i < pages_.size(); ++i) {
        if (QWidget* shown = pages_.at(i)) shown->setVisible(i == currentIndex());
    }
}

}  // namespace users
