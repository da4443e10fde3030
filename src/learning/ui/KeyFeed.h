#pragma once

#include <QPointer>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <memory>

#include "learning/engine/LearnerSession.h"
#include "learning/engine/PressJudge.h"

class QKeyEvent;
class QWidget;

namespace shell {
struct AppState;
}

namespace learning {

// What a practice screen hands to the current learner's key record: the presses it sees, judged
// by the engine, and a save after each line. Without a learner session (no learner files are
// kept) or a current learner, the presses go to the fallback record when one is given, and are
// dropped otherwise. The record is looked up anew at every press, never held, so a learner put
// away by another screen or deleted in the user dialog is never written to.
class KeyFeed {
public:
    KeyFeed(LearnerSession* learners, shell::AppState& state);
    ~KeyFeed();
    KeyFeed(const KeyFeed&) = delete;
    KeyFeed& operator=(const KeyFeed&) = delete;

    // The screen opened: the current learner's record is loaded when it is not held yet. What the
    // load found (a damaged file moved aside) is shown over parent.
    void activate(QWidget* parent);
    // The record fed, nullptr when there is none.
    LearnerRecord* record() const;
    bool keepsRecords() const { return learners_ != nullptr; }
    // Where presses go while no learner's record is held; never saved.
    void setFallback(LearnerRecord* record) { fallback_ = record; }

    // Text practice: a new line to type in the practice language.
    void beginLine(QStringView target, Language practice);
    // Every key the input box takes, before the box handles it.
    void keyDown(const QKeyEvent& event);
    // The box's text after a change, with its caret; before the screen empties the box.
    void textChanged(QStringView typed, qsizetype caret);
    // The key of the line to press next after typed (see TargetKeys::nextKey).
    std::optional<TargetKeys::Next> nextKey(QStringView typed, qsizetype caret) const {
        return judge_.target().nextKey(typed, caret);
    }

    // The key drill: a judged press; the interval since the drill's previous judged press comes
    // from timing().
    void press(const JudgedPress& judged);
    PressTiming& timing() { return timing_; }
    qint64 nowMs() const;

    // Writes the record when it changed (when the screen is left). A failure is shown over
    // parent once, until a save succeeds again.
    void save(QWidget* parent);
    // The same once the window has repainted what the key that ended a line changed: the learner
    // sees the line end and the next line before the disk is written. Saves asked for in the
    // meantime are one save; save() does it at once.
    void saveAfterRepaint(QWidget* parent);
    bool savePending() const { return savePending_; }

private:
    class LaterSave;

    Day today();

    bool feeds() const { return learners_ || fallback_; }

    LearnerSession* learners_;
    LearnerRecord* fallback_ = nullptr;
    shell::AppState& state_;
    TextPressJudge judge_;
    PressTiming timing_;
    Day day_ = 0;
    qint64 dayTakenMs_ = 0;
    std::unique_ptr<LaterSave> later_;
    bool savePending_ = false;
    QPointer<QWidget> pendingParent_;
};

}  // namespace learning
