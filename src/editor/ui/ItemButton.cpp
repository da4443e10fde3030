/*
 * Draws a picture button whose pressed bitmap shows while Qt has it down or setHeld keeps it held,
 * with the focus frame painted over the bitmap.
 */
#include "editor/ui/ItemButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include "shell/ui/Pixmaps.h"

namespace editor {

ItemButton::ItemButton(const QString& picture, const QString& pressedPicture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture), pressedPicture_(pressedPicture) {
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
}

QSize ItemButton::sizeHint() const { return shell::pictureSize(picture_); }

void ItemButton::setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    update();
}

QString ItemButton::shownPicture() const { return isDown() || held_ ? pressedPicture_ : picture_; }

void ItemButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), shell::pixmap(shownPicture(), size(), devicePixelRatioF()));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The insets are uneven, 3 left and top, 4 right, 5 bottom: a 100 by 40 button gets a 93
        // by 32 frame.
        option.rect = rect().adjusted(3, 3, -4, -5);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace editor
