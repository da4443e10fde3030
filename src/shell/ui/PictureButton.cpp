#include "shell/ui/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/ui/Pixmaps.h"

namespace shell {

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void PictureButton::setPicture(const QString& name) {
    if (name == picture_) return;
    picture_ = name;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    if (picture_.isEmpty()) return;
    QPainter painter(this);
    // Drawn at the screen's pixel ratio each time, so it stays sharp on every screen.
    painter.drawPixmap(rect(), shell::pixmap(picture_, size(), devicePixelRatioF()));
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedInside_ = true;
    emit pressed(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) { emit moved(event); }

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && pressedInside_ &&
                       rect().contains(event->position().toPoint());
    pressedInside_ = false;
    emit released(event);
    if (click) emit clicked();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace shell
