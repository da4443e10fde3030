#include "shell/ui/FreshKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "core/Clock.h"

namespace shell {

FreshKeysOnly::FreshKeysOnly(const core::Clock& clock, qint64 settleMs)
    : clock_(clock), freshFrom_(clock.nowMs() + settleMs) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

FreshKeysOnly::~FreshKeysOnly() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool FreshKeysOnly::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return QObject::eventFilter(watched, event);
    }
    // One key event passes here once for its window and once for each widget it is offered to,
    // so the verdict depends on the event alone and is the same every time.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (taken_.contains(key->key())) return false;
    if (type == QEvent::KeyPress && !key->isAutoRepeat() && clock_.nowMs() >= freshFrom_) {
        taken_.insert(key->key());
        return false;
    }
    return true;
}

}  // namespace shell
