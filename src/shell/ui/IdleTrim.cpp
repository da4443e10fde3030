/*
 * Runs a trim function after a spell without input: an application-wide event filter restarts a
 * single-shot timer, and its timeout calls the function.
 */
#include "shell/ui/IdleTrim.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "core/MemoryTrim.h"

namespace shell {

IdleTrim::IdleTrim(QObject* parent, int quietMs, std::function<void()> trim)
    : QObject(parent), trim_(trim ? std::move(trim) : std::function<void()>(core::trimMemory)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] { trim_(); });
}

// The application object must already exist.
void IdleTrim::watchApplication() { QCoreApplication::instance()->installEventFilter(this); }

bool IdleTrim::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonRelease:
            // Starting a running timer begins its interval anew: with 2000 ms, keys at 0 and 1500
            // ms trim at 3500 ms.
            quiet_.start();
            break;
        case QEvent::Show:
            // Only windows: a pane's widgets showing come with their window's paint anyway.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
                quiet_.start();
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace shell
