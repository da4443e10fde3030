/*
 * Draws a button as one of two named bitmaps and takes its preferred size from the normal one.
 * Each repaint asks shownPicture which applies, combining the base class's pressed state with the
 * flag its owner sets.
 */
#include "editor/ui/ItemButton.h"

#include <QPainter>

#include "shell/ui/Pixmaps.h"

namespace editor {

ItemButton::ItemButton(const QString& picture, const QString& pressedPicture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture), pressedPicture_(pressedPicture) {
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
}

QSize ItemButton::sizeHint() const { return shell::pictureSize(picture_); }

void ItemButton::setHeld(bool held) {
    // An unchanged flag schedules no repaint.
    if (held == held_) return;
    held_ = held;
    update();
}

QString ItemButton::shownPicture() const { return isDown() || held_ ? pressedPicture_ : picture_; }

void ItemButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The focus is marked around the picture, as on every control (widgets::FocusMark).
    painter.drawPixmap(rect(), shell::pixmap(shownPicture(), size(), devicePixelRatioF()));
}

}  // namespace editor
