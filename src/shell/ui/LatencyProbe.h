#pragma once

#include <QAbstractNativeEventFilter>
#include <QFile>
#include <QObject>
#include <deque>
#include <memory>
#include <vector>

// Key-to-screen latency, written to a log for the benchmarks (bench/latency.sh).
//
// Off unless the environment variable KEROVAN_LATENCY_LOG names a log file: without it nothing is
// installed and keys take their usual way. With it, every key press gets one line: when it
// arrived (ms on the steady clock), which key it was (Qt's key code), and the milliseconds until
// the window system had been handed the repaint it caused:
//
//     # arrival_ms  key  latency_ms
//     81234567.125  0x52  1.874
//
// A key arrives when the program reads it from the window system (the X event, where there is
// one) or else when its window receives it. Its repaint is the first window flush (an update
// request handled to its end with something painted, or an exposed window) after its arrival,
// whether it happens while the key is handled (a dialog it opens) or after. A key whose handling
// left nothing to repaint gets "-" instead of a time: what the screen shows next is not its
// doing. A key that closes a dialog another key opened is judged once that other key's handling
// has returned, since closing the dialog lets it go on.
//
// The probe watches the application's events and delivers the window-level key, update and
// expose events itself, to take the time when their handling has returned; no other filter of
// the program watches those events on those objects.
namespace shell {

class LatencyProbe final : public QObject, public QAbstractNativeEventFilter {
public:
    static constexpr const char* kEnvironmentVariable = "KEROVAN_LATENCY_LOG";

    // A probe writing to the file the environment names, or none.
    static std::unique_ptr<LatencyProbe> fromEnvironment();

    // Measures the whole application from now on, writing to logPath (emptied first).
    explicit LatencyProbe(const QString& logPath);
    ~LatencyProbe() override;

    bool isLogging() const { return log_.isOpen(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    void customEvent(QEvent* event) override;

private:
    struct PendingKey {
        quint64 id;
        qint64 arrivalNs;
        int key;
    };
    struct NativeKey {
        quint32 timestamp;  // The window system's time of the press, in ms.
        quint32 scanCode;
        qint64 arrivalNs;
    };
    bool deliverKey(QObject* window, QEvent* event);
    bool deliverFlush(QObject* receiver, QEvent* event);
    void flushed(qint64 nowNs);
    void writeLine(const PendingKey& key, qint64 latencyNs);

    QFile log_;
    std::vector<PendingKey> pending_;       // Keys whose repaint has not been flushed yet.
    std::deque<NativeKey> nativeArrivals_;  // Key presses read from the window system, not
                                            // yet delivered.
    quint64 nextId_ = 0;
    int keyDepth_ = 0;           // Keys being handled, one inside another while a dialog is open.
    bool windowHidden_ = false;  // A window was hidden while the current key was handled.
    std::vector<quint64> deferred_;  // Keys that closed a dialog, judged after the outer key.
    int flushDepth_ = 0;
    bool painted_ = false;
};

}  // namespace shell
