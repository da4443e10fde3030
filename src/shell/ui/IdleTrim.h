#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace shell {

// Gives memory back once the learner pauses: quietMs after the last key, click or window shown,
// the trim runs once (core::trimMemory() unless told otherwise), and not again until the next
// key, click or window. Watches every event of the application it is installed on.
class IdleTrim : public QObject {
    Q_OBJECT

public:
    static constexpr int kQuietMs = 2000;

    explicit IdleTrim(QObject* parent = nullptr, int quietMs = kQuietMs,
                      std::function<void()> trim = {});

    // Watches the whole application from now on.
    void watchApplication();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer quiet_;
    std::function<void()> trim_;
};

}  // namespace shell
