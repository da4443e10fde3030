#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "shell/engine/Chrome.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/mdiMain.h"
#include "shell/ui/mdiMainParts.h"

// The main window's own chrome: the sizing border, dragging by the title strip or the miniature,
// snapping to the work area, and the miniature mode.

namespace shell {

using namespace mainwindow;

void mdiMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (IsMiniature || isMinimized()) return;
    layoutClient();
    if (const std::optional<QSize> limited = chrome::sizeLimitStep(size())) {
        resize(*limited);
        return;
    }
    CenterChild(activePane());
}

void mdiMain::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (systemMoving_) moveSettle_.start();
}

void mdiMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && !IsMiniature) {
        layoutClient();
    }
}

void mdiMain::paintEvent(QPaintEvent*) {
    if (border_ == 0) return;
    QPainter painter(this);
    painter.fillRect(rect(), kBorderColour);
}

Qt::Edges mdiMain::bordersAt(const QPoint& position) const {
    Qt::Edges edges;
    if (border_ == 0) return edges;
    constexpr int kCorner = 12;  // Corners are easier to hit a little beyond the border.
    if (position.x() < border_ ||
        (position.x() < kCorner && (position.y() < border_ || position.y() >= height() - border_)))
        edges |= Qt::LeftEdge;
    if (position.x() >= width() - border_ ||
        (position.x() >= width() - kCorner &&
         (position.y() < border_ || position.y() >= height() - border_)))
        edges |= Qt::RightEdge;
    if (position.y() < border_ ||
        (position.y() < kCorner && (position.x() < border_ || position.x() >= width() - border_)))
        edges |= Qt::TopEdge;
    if (position.y() >= height() - border_ ||
        (position.y() >= height() - kCorner &&
         (position.x() < border_ || position.x() >= width() - border_)))
        edges |= Qt::BottomEdge;
    return edges;
}

void mdiMain::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges = bordersAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && edges && !IsMiniature && windowHandle()) {
        windowHandle()->startSystemResize(edges);
        return;
    }
    QWidget::mousePressEvent(event);
}

void mdiMain::mouseMoveEvent(QMouseEvent* event) {
    const Qt::Edges edges = bordersAt(event->position().toPoint());
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)) {
        shape = Qt::SizeFDiagCursor;
    } else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge)) {
        shape = Qt::SizeBDiagCursor;
    } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        shape = Qt::SizeHorCursor;
    } else if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        shape = Qt::SizeVerCursor;
    }
    setCursor(shape);
    QWidget::mouseMoveEvent(event);
}

void mdiMain::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }

bool mdiMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picTitleBar) {
        switch (event->type()) {
            case QEvent::MouseMove: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->buttons() & Qt::LeftButton) {
                    dragStep(mouse->globalPosition().toPoint());
                    return true;
                }
                break;
            }
            case QEvent::MouseButtonPress: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton)
                    pressPosition_ = mouse->globalPosition().toPoint();
                break;
            }
            case QEvent::MouseButtonRelease:
                dragEnded();
                break;
            case QEvent::MouseButtonDblClick:
                // Double-clicking the title strip does nothing.
                return true;
            default:
                break;
        }
    } else if ((watched == lblUserName[0] || watched == lblUserName[1]) &&
               event->type() == QEvent::MouseButtonDblClick) {
        lblUserName_DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void mdiMain::idMoveForms(QWidget* vForm, bool vSetWall) {
    if (vForm != this) return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    IsHovering = false;
    snapAfterMove_ = vSetWall;
    if (windowHandle() && windowHandle()->startSystemMove()) {
        // The window system moves the window and tells us nothing when it is done: snap once the
        // window has stopped moving.
        systemMoving_ = true;
        // The press is spent: the window system owns this drag until its button comes up.
        pressPosition_.reset();
        moveSettle_.start();
        return;
    }
    // No interactive move from the window system (no window manager): follow the mouse here.
    // The window follows from where the button went down, not from where the first move arrived.
    manualDrag_ = true;
    const QPoint grip = pressPosition_ ? *pressPosition_ : QCursor::pos();
    dragOffset_ = grip - frameGeometry().topLeft();
    dragMoved(QCursor::pos());
}

// A move with the left button down, on the title strip or the miniature. A drag starts only from
// a press this window saw: when the window system has moved the window, it kept the release to
// itself, and Qt may still think the button is down at the next plain move.
void mdiMain::dragStep(const QPoint& globalPosition) {
    if (manualDrag_) {
        dragMoved(globalPosition);
    } else if (!systemMoving_ && pressPosition_) {
        idMoveForms(this, true);
    }
}

void mdiMain::dragMoved(const QPoint& globalPosition) {
    if (manualDrag_) move(globalPosition - dragOffset_);
}

void mdiMain::dragEnded() {
    pressPosition_.reset();
    if (!manualDrag_) return;
    manualDrag_ = false;
    if (snapAfterMove_) SnapToWorkArea();
}

void mdiMain::SnapToWorkArea() {
    const QScreen* current = screen();
    const QRect area = current ? current->availableGeometry() : QRect();
    const QPoint target = chrome::snapToWorkArea(frameGeometry(), area);
    if (target != frameGeometry().topLeft()) move(target);
}

void mdiMain::enterMiniature() {
    if (IsMiniature) return;
    IsMiniature = true;
    NormalRect = geometry();
    focusBeforeMiniature_ = focusWidget();
    applyBorder(false);
    picMiniature->show();
    picMiniature->raise();
    // The miniature is all there is of the window now: the keyboard presses it to come back.
    picMiniature->setFocus(Qt::OtherFocusReason);
    picTitleBar->hide();

    const QSize inner = size();
    for (const QRect& step : chrome::miniatureShrinkSteps(NormalRect, MiniPos, inner)) {
        setGeometry(step);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    setGeometry(QRect(MiniPos, QSize(chrome::kMiniatureSize, chrome::kMiniatureSize)));
    picMiniature->move(0, 0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void mdiMain::leaveMiniature() {
    if (!IsMiniature) return;
    IsMiniature = false;
    hide();
    picTitleBar->show();
    picMiniature->hide();
    MiniPos = geometry().topLeft();
    applyBorder(true);
    picMiniature->move(kMiniatureRestoreLeft, picMiniature->y());
    setGeometry(NormalRect);
    layoutClient();
    show();
    if (focusBeforeMiniature_ && focusBeforeMiniature_->isVisible())
        focusBeforeMiniature_->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace shell
