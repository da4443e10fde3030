#include "shell/ui/LatencyProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#define KEROVAN_PROBE_XCB 1
#endif

namespace shell {
namespace {

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr size_t kMaxNativeKeys = 32;

// Posted when a key's handling has returned: if its key is still waiting for a flush then, the
// key left nothing to repaint.
class KeyHandled final : public QEvent {
public:
    static QEvent::Type kind() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    explicit KeyHandled(quint64 id) : QEvent(kind()), id(id) {}
    const quint64 id;
};

bool isWindowWidget(QObject* object) {
    return object->isWidgetType() && static_cast<QWidget*>(object)->isWindow();
}

}  // namespace

std::unique_ptr<LatencyProbe> LatencyProbe::fromEnvironment() {
    const QString path = qEnvironmentVariable(kEnvironmentVariable);
    if (path.isEmpty()) return nullptr;
    auto probe = std::make_unique<LatencyProbe>(path);
    if (!probe->isLogging()) {
        std::fprintf(stderr, "%s: cannot write %s\n", kEnvironmentVariable, qPrintable(path));
        return nullptr;
    }
    return probe;
}

LatencyProbe::LatencyProbe(const QString& logPath) : log_(logPath) {
    if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    log_.write("# arrival_ms\tkey\tlatency_ms\n");
    log_.flush();
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LatencyProbe::~LatencyProbe() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeNativeEventFilter(this);
        app->removeEventFilter(this);
    }
}

bool LatencyProbe::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef KEROVAN_PROBE_XCB
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* generic = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only tells an event sent by another client.
    if ((generic->response_type & 0x7f) != XCB_KEY_PRESS) return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    if (nativeArrivals_.size() >= kMaxNativeKeys) nativeArrivals_.pop_front();
    nativeArrivals_.push_back({press->time, press->detail, nowNs()});
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

bool LatencyProbe::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // Keys come to a window first, which hands them to its focused widget.
            if (watched->isWindowType()) return deliverKey(watched, event);
            break;
        case QEvent::UpdateRequest:
            if (watched->isWindowType() || isWindowWidget(watched))
                return deliverFlush(watched, event);
            break;
        case QEvent::Expose:
            if (watched->isWindowType()) return deliverFlush(watched, event);
            break;
        case QEvent::Hide:
            if (isWindowWidget(watched)) windowHidden_ = true;
            break;
        case QEvent::Paint:
            if (flushDepth_ > 0) painted_ = true;
            break;
        default:
            break;
    }
    return false;
}

bool LatencyProbe::deliverKey(QObject* window, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    qint64 arrival = nowNs();
    // The X event this key came from, by its time stamp and key code. Presses before it that
    // never became a key of a window (a shortcut took them, say) are forgotten with it.
    const auto read = std::find_if(nativeArrivals_.begin(), nativeArrivals_.end(),
                                   [key](const NativeKey& native) {
                                       return native.timestamp == quint32(key->timestamp()) &&
                                              native.scanCode == key->nativeScanCode();
                                   });
    if (read != nativeArrivals_.end()) {
        arrival = read->arrivalNs;
        nativeArrivals_.erase(nativeArrivals_.begin(), read + 1);
    }
    const quint64 id = ++nextId_;
    pending_.push_back({id, arrival, key->key()});
    const bool hiddenBefore = windowHidden_;
    windowHidden_ = false;
    ++keyDepth_;
    // QObject::event is public; the window's own handling, as the application would call it.
    const bool handled = static_cast<QObject*>(window)->event(event);
    --keyDepth_;
    const bool closedWindow = windowHidden_;
    windowHidden_ = hiddenBefore || closedWindow;
    // A key that closes a dialog another key opened has its effect once the dialog's loop has
    // returned into that key's handling: it is judged when the outermost key has been handled.
    if (keyDepth_ > 0 && closedWindow) {
        deferred_.push_back(id);
    } else {
        // Behind any update request the key has posted, which comes first.
        QCoreApplication::postEvent(this, new KeyHandled(id), Qt::LowEventPriority);
    }
    if (keyDepth_ == 0) {
        for (const quint64 waiting : deferred_)
            QCoreApplication::postEvent(this, new KeyHandled(waiting), Qt::LowEventPriority);
        deferred_.clear();
    }
    return handled;
}

bool LatencyProbe::deliverFlush(QObject* receiver, QEvent* event) {
    if (flushDepth_ == 0) painted_ = false;
    ++flushDepth_;
    const bool handled = static_cast<QObject*>(receiver)->event(event);
    --flushDepth_;
    // An exposed window is flushed from what was drawn before, without painting anew: a closed
    // dialog uncovers it.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(receiver)->isExposed())
        painted_ = true;
    if (flushDepth_ == 0 && painted_) flushed(nowNs());
    return handled;
}

void LatencyProbe::flushed(qint64 now) {
    for (const PendingKey& key : pending_) writeLine(key, now - key.arrivalNs);
    pending_.clear();
}

void LatencyProbe::customEvent(QEvent* event) {
    if (event->type() != KeyHandled::kind()) return;
    const quint64 id = static_cast<KeyHandled*>(event)->id;
    const auto key = std::find_if(pending_.begin(), pending_.end(),
                                  [id](const PendingKey& k) { return k.id == id; });
    if (key == pending_.end()) return;
    writeLine(*key, -1);
    pending_.erase(key);
}

void LatencyProbe::writeLine(const PendingKey& key, qint64 latencyNs) {
    char line[96];
    const double arrivalMs = double(key.arrivalNs) / 1e6;
    const int length =
        latencyNs < 0
            ? std::snprintf(line, sizeof line, "%.3f\t0x%x\t-\n", arrivalMs, unsigned(key.key))
            : std::snprintf(line, sizeof line, "%.3f\t0x%x\t%.3f\n", arrivalMs, unsigned(key.key),
                            double(latencyNs) / 1e6);
    log_.write(line, length);
    // At once: the benchmark reads the log while the program runs, and may end it by force.
    log_.flush();
}

}  // namespace shell
