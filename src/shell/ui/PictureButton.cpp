#include "shell/ui/PictureButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "shell/ui/Pixmaps.h"
#include "widgets/FocusMark.h"

namespace shell {

namespace {

// The focus frame: the helper line's green, which stands out on the blue pane and the black
// title strip alike.
const QColor kFocusColour(128, 255, 128);

}  // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setMouseTracking(true);
    // Tab reaches the button; a click leaves the focus where it was (in the typing box).
    setFocusPolicy(Qt::TabFocus);
    // Its frame (below) suits the blue and black strips it sits on.
    widgets::FocusMark::drawnByControl(this);
}

void PictureButton::setPicture(const QString& name) {
    if (name == picture_) return;
    picture_ = name;
    update();
}

QSize PictureButton::sizeHint() const { return size(); }

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn at the screen's pixel ratio each time, so it stays sharp on every screen.
    if (!picture_.isEmpty()) {
        painter.drawPixmap(rect(), shell::pixmap(picture_, size(), devicePixelRatioF()));
    }
    // Marked once the keyboard moves the focus, as Qt's own buttons are: the first focus of the
    // window and the miniature's focus show nothing until Tab is pressed.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal pen = width() >= 24 ? 2.0 : 1.0;
        painter.setPen(QPen(kFocusColour, pen));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = pen / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
    }
}

void PictureButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    emit pointerEntered();
}

void PictureButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    emit pointerLeft();
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    emit mousePressed(event);
    event->accept();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    emit moved(event);
    // Moves stop here, as they did before the button took them: the window below does not
    // change its cursor over a button.
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // Not down at the release: the button lets go without a click.
    if (mouseClicks_ == MouseClicks::Ignored) setDown(false);
    QAbstractButton::mouseReleaseEvent(event);
    emit mouseReleased(event);
    event->accept();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Reported as a double-click only: it makes no press or click of its own.
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    event->accept();
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
                click();
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    // Space presses and releases the button; arrows move the focus along the buttons.
    QAbstractButton::keyPressEvent(event);
}

}  // namespace shell
