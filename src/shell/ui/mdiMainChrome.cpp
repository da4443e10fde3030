#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <cstdlib>

#if KEROVAN_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "shell/engine/Chrome.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/mdiMain.h"
#include "shell/ui/mdiMainParts.h"

// The main window's own chrome: the sizing border, dragging by the title strip or the miniature,
// snapping to the work area, and the miniature mode.

namespace shell {

using namespace mainwindow;

namespace {

// Ends the interactive move or resize that the window manager began for `window` on X11, as a
// client must that saw the button come up before the window manager took the pointer
// (_NET_WM_MOVERESIZE_CANCEL). Elsewhere the window system sees every release itself.
void cancelWindowManagerMove(QWindow& window) {
#if KEROVAN_HAVE_XCB && QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    static constexpr char kMoveResize[] = "_NET_WM_MOVERESIZE";
    constexpr quint32 kCancel = 11;
    constexpr quint32 kFromApplication = 1;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 0, sizeof kMoveResize - 1, kMoveResize);
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, geometryCookie, nullptr);
    if (atom && geometry) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = atom->atom;
        message.data.data32[2] = kCancel;
        message.data.data32[4] = kFromApplication;
        xcb_send_event(connection, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    }
    std::free(atom);
    std::free(geometry);
#else
    Q_UNUSED(window);
#endif
}

}  // namespace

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
    systemResizing_ = false;
    if (event->button() == Qt::LeftButton && edges && !IsMiniature && windowHandle()) {
        QWindow& handle = *windowHandle();
        systemResizing_ = parts_.startSystemResize ? parts_.startSystemResize(handle, edges)
                                                   : handle.startSystemResize(edges);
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

void mdiMain::mouseReleaseEvent(QMouseEvent* event) {
    if (systemResizing_) {
        // As for a move (dragEnded): the window system began the resize after the button came up.
        systemResizing_ = false;
        cancelSystemMove();
    }
    QWidget::mouseReleaseEvent(event);
}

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
                    dragPressed(mouse->globalPosition().toPoint());
                break;
            }
            case QEvent::MouseButtonRelease:
                dragEnded(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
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
    snapAfterMove_ = vSetWall;
    // The window follows from where the button went down, not from where the first move arrived.
    const QPoint grip = pressPosition_ ? *pressPosition_ : QCursor::pos();
    if (startSystemMove()) {
        // The window system moves the window and tells us nothing when it is done: snap once the
        // window has stopped moving.
        systemMoving_ = true;
        // The press is spent: the window system owns this drag until its button comes up.
        pressPosition_.reset();
        systemMoveGrip_ = grip - frameGeometry().topLeft();
        moveSettle_.start();
        return;
    }
    // No interactive move from the window system (no window manager): follow the mouse here.
    manualDrag_ = true;
    dragOffset_ = grip - frameGeometry().topLeft();
    dragMoved(QCursor::pos());
}

void mdiMain::dragPressed(const QPoint& globalPosition) {
    pressPosition_ = globalPosition;
    // A press this window sees is no part of a move held by the window system.
    systemMoveGrip_.reset();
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

void mdiMain::dragEnded(const QPoint& globalPosition) {
    pressPosition_.reset();
    if (systemMoveGrip_) {
        // The release reached this window, so it came before the window system took the pointer
        // for its move, which would otherwise follow the pointer until the next click: end that
        // move and put the window where the drag ended.
        const QPoint grip = *systemMoveGrip_;
        systemMoveGrip_.reset();
        cancelSystemMove();
        systemMoving_ = false;
        moveSettle_.stop();
        move(globalPosition - grip);
        if (snapAfterMove_) SnapToWorkArea();
        return;
    }
    if (!manualDrag_) return;
    manualDrag_ = false;
    if (snapAfterMove_) SnapToWorkArea();
}

bool mdiMain::startSystemMove() {
    QWindow* handle = windowHandle();
    if (!handle) return false;
    return parts_.startSystemMove ? parts_.startSystemMove(*handle) : handle->startSystemMove();
}

void mdiMain::cancelSystemMove() {
    QWindow* handle = windowHandle();
    if (!handle) return;
    if (parts_.cancelSystemMove) {
        parts_.cancelSystemMove(*handle);
    } else {
        cancelWindowManagerMove(*handle);
    }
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
    // The window system is told the miniature's size is fixed: a compositor that sized the window
    // before (the last interactive resize) offers that size again at a later move or activation,
    // and the miniature must not take it.
    setFixedSize(chrome::kMiniatureSize, chrome::kMiniatureSize);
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
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    applyBorder(true);
    picMiniature->move(kMiniatureRestoreLeft, picMiniature->y());
    setGeometry(NormalRect);
    layoutClient();
    show();
    raise();
    activateWindow();
    if (focusBeforeMiniature_ && focusBeforeMiniature_->isVisible())
        focusBeforeMiniature_->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Hiding the window made it inactive, but the window system may hand it the keyboard back
    // before Qt has noticed it ever lost it: the window then stays inactive, no key reaches it and
    // a screen reader hears no focus. It is the active window again as soon as it has the
    // keyboard.
    if (QGuiApplication::focusWindow() == windowHandle() && !isActiveWindow()) {
        QApplication::setActiveWindow(this);
    }
}

}  // namespace shell
