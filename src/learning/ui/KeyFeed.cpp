#include "learning/ui/KeyFeed.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "shell/engine/AppState.h"
#include "shell/ui/MessageBoxes.h"

namespace learning {

namespace {

// The calendar day is read again after this long: a practice running over midnight counts the
// next day's presses on the next day, and a press costs no calendar lookup.
constexpr qint64 kDayCheckMs = 30'000;

}  // namespace

// Receives the event posted behind the window's repaint and saves then.
class KeyFeed::LaterSave final : public QObject {
public:
    explicit LaterSave(KeyFeed& feed) : feed_(feed) {}

    void post() {
        // A window's repaint is a posted event of low priority: posted after it with the same
        // priority, this one comes once the repaint has been handed to the window system.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }

protected:
    void customEvent(QEvent*) override {
        if (feed_.savePending_) feed_.save(feed_.pendingParent_);
    }

private:
    KeyFeed& feed_;
};

KeyFeed::KeyFeed(LearnerSession* learners, shell::AppState& state)
    : learners_(learners), state_(state) {}

KeyFeed::~KeyFeed() = default;

void KeyFeed::activate(QWidget* parent) {
    if (!learners_ || !state_.store || !state_.random) return;
    QString message;
    learners_->recordFor(*state_.store, state_.CurUserNo, *state_.random, &message);
    day_ = 0;
    if (!message.isEmpty()) shell::Messages::show(parent, message, shell::MsgIcon::Warning);
}

LearnerRecord* KeyFeed::record() const {
    LearnerRecord* held = learners_ ? learners_->current() : nullptr;
    return held ? held : fallback_;
}

qint64 KeyFeed::nowMs() const { return state_.nowMs(); }

Day KeyFeed::today() {
    const qint64 now = nowMs();
    if (day_ == 0 || now - dayTakenMs_ > kDayCheckMs || now < dayTakenMs_) {
        day_ = state_.today().toJulianDay();
        dayTakenMs_ = now;
    }
    return day_;
}

void KeyFeed::beginLine(QStringView target, Language practice) {
    if (!feeds()) return;
    judge_.beginLine(target, practice);
}

void KeyFeed::keyDown(const QKeyEvent& event) {
    if (!feeds()) return;
    judge_.keyDown(event.key(), nowMs());
}

void KeyFeed::textChanged(QStringView typed, qsizetype caret) {
    if (!feeds()) return;
    const std::optional<JudgedPress> judged = judge_.textChanged(typed, caret);
    if (judged) press(*judged);
}

void KeyFeed::press(const JudgedPress& judged) {
    if (LearnerRecord* held = record()) held->keys().press(judged, today());
}

void KeyFeed::saveAfterRepaint(QWidget* parent) {
    if (!learners_ || !state_.store) return;
    pendingParent_ = parent;
    if (savePending_) return;
    savePending_ = true;
    if (!later_) later_ = std::make_unique<LaterSave>(*this);
    later_->post();
}

void KeyFeed::save(QWidget* parent) {
    savePending_ = false;
    pendingParent_ = nullptr;
    if (!learners_ || !state_.store) return;
    if (learners_->save(*state_.store) == SaveResult::Failed)
        shell::Messages::show(parent, saveFailureMessage(), shell::MsgIcon::Warning);
}

}  // namespace learning
