#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "shell/ui/Pane.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/mdiMain.h"

// The main window's keyboard: the keys it takes before the control that has the focus. A pane
// that takes every key as practice (the key drill, the typing boxes) would otherwise keep the
// focus for good; seen here first, Ctrl+Tab and F6 always lead out of it and are never judged.

namespace shell {

// Hands the window's keys to it from the application's event filter, which comes before the
// filters and handlers of every control.
class KeyRouter final : public QObject {
public:
    explicit KeyRouter(mdiMain& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
    }
    ~KeyRouter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        return window_.routeKey(watched, static_cast<QKeyEvent*>(event));
    }

private:
    mdiMain& window_;
};

namespace {

constexpr Qt::KeyboardModifiers kModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Ctrl+Tab, Ctrl+Shift+Tab (which X11 reports as Ctrl+Backtab), F6 and Shift+F6.
bool isRegionKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & kModifiers;
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return (mods & ~Qt::ShiftModifier) == Qt::ControlModifier;
        case Qt::Key_F6:
            return (mods & ~Qt::ShiftModifier) == Qt::NoModifier;
        default:
            return false;
    }
}

// A control of a pane that can take the focus now.
bool canTakeFocus(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() &&
           widget->focusPolicy() != Qt::NoFocus;
}

// Enter on a plain button presses it. Picture buttons press themselves, and a default button
// (in a dialog) is pressed by its dialog; check boxes keep Space alone.
QAbstractButton* buttonForEnter(QWidget* widget) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || qobject_cast<PictureButton*>(button) || button->isCheckable()) return nullptr;
    if (auto* push = qobject_cast<QPushButton*>(button);
        push && (push->autoDefault() || push->isDefault()))
        return nullptr;
    return button->isEnabled() ? button : nullptr;
}

}  // namespace

void mdiMain::installKeys() {
    if (!keyRouter_) keyRouter_ = new KeyRouter(*this);
}

QList<QWidget*> mdiMain::toolBarControls() const {
    QList<QWidget*> controls;
    for (PictureButton* button : imgSelPan) controls.append(button);
    controls << lblUserName[0] << picWinButton[1] << picWinButton[0];
    return controls;
}

bool mdiMain::routeKey(QObject* receiver, QKeyEvent* key) {
    // The window system hands keys to the window first and then to the control with the focus;
    // they are taken there, and only in this window (not in a dialog over it).
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != this || IsMiniature) return false;
    const Qt::KeyboardModifiers mods = key->modifiers() & kModifiers;

    if (isRegionKey(*key)) {
        switchRegion();
        return true;
    }
    if (key->key() == Qt::Key_F1 && mods == Qt::NoModifier) {
        if (!key->isAutoRepeat() && parts_.showHelp) parts_.showHelp(this);
        return true;
    }

    const QList<QWidget*> controls = toolBarControls();
    if (const qsizetype at = controls.indexOf(widget); at >= 0 && mods == Qt::NoModifier) {
        qsizetype to = -1;
        const qsizetype count = controls.size();
        switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                to = (at + count - 1) % count;
                break;
            case Qt::Key_Right:
            case Qt::Key_Down:
                to = (at + 1) % count;
                break;
            case Qt::Key_Home:
                to = 0;
                break;
            case Qt::Key_End:
                to = count - 1;
                break;
            default:
                break;
        }
        if (to >= 0) {
            controls[to]->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }

    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        if (QAbstractButton* button = buttonForEnter(widget)) {
            if (!key->isAutoRepeat()) button->click();
            return true;
        }
    }
    return false;
}

void mdiMain::switchRegion() {
    if (toolBarControls().contains(QApplication::focusWidget())) {
        // A pane without a control that takes the focus keeps it on the tool bar.
        focusPane();
        return;
    }
    focusToolBar();
}

void mdiMain::focusToolBar() {
    // The button of the pane that is open: the learner hears where they are.
    const qint16 at = CurPane >= 0 && CurPane < kExitPane ? CurPane : 0;
    imgSelPan[static_cast<size_t>(at)]->setFocus(Qt::ShortcutFocusReason);
}

bool mdiMain::focusPane() {
    Pane* open = activePane();
    if (!open || !open->isVisible()) return false;
    // Back to the control that had the focus last, else the first one Tab reaches.
    QWidget* target = open->focusWidget();
    if (!canTakeFocus(target) || !(target == open || open->isAncestorOf(target))) {
        target = nullptr;
        for (QWidget* next = open->nextInFocusChain(); next && next != open;
             next = next->nextInFocusChain()) {
            if (open->isAncestorOf(next) && canTakeFocus(next) &&
                (next->focusPolicy() & Qt::TabFocus)) {
                target = next;
                break;
            }
        }
    }
    if (!target && canTakeFocus(open)) target = open;
    if (!target) return false;
    target->setFocus(Qt::ShortcutFocusReason);
    return true;
}

}  // namespace shell
