#pragma once

#include <QObject>
#include <QSet>

namespace core {
class Clock;
}

namespace shell {

// While it lives, the program's windows take only keys the learner pressed on purpose after it
// began: a window that opens in the middle of typing (the end of a game, its score table) is not
// closed unseen by the keys still under way. Presses in the first kSettleMs, repeats of a key
// held from before and releases whose press was not taken are all dropped. Made just before a
// modal window is shown, for as long as it is open.
class FreshKeysOnly final : public QObject {
public:
    // Long enough for a learner to see that a window came up and stop typing.
    static constexpr qint64 kSettleMs = 600;

    explicit FreshKeysOnly(const core::Clock& clock, qint64 settleMs = kSettleMs);
    ~FreshKeysOnly() override;
    FreshKeysOnly(const FreshKeysOnly&) = delete;
    FreshKeysOnly& operator=(const FreshKeysOnly&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const core::Clock& clock_;
    qint64 freshFrom_;
    // Keys whose press was taken: their repeats and their release belong to it.
    QSet<int> taken_;
};

}  // namespace shell
