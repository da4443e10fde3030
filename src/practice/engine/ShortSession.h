#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/Clock.h"
#include "core/Random.h"
#include "practice/engine/PracticeKinds.h"
#include "practice/engine/ShortLevels.h"

namespace practice {

// The flow of short-sentence practice: a level shows five examples per repetition, each after a
// short pause; then the next level follows, and after the last level the learner is asked what
// next. The screen loads the level's entries, puts up what the session chooses and reports each
// scored example; during the pause it drops the learner's keys.
class ShortSession {
public:
    static constexpr int kExamplesPerRepeat = 5;
    static constexpr qint64 kPauseMs = 200;

    explicit ShortSession(const core::Clock& clock) : clock_(clock) {}

    // Opens level `position` of `levelCount` with the repetition count `recurCount` (at least 1).
    void startLevel(int position, int levelCount, Language language, qint16 recurCount);
    // Opens the learner's own sentences (the entry after the levels, at `position`): examples
    // are drawn from them alone, and when the level is done it runs again (LevelAgain).
    void startOwnLevel(int position, Language language, qint16 recurCount);
    bool isOwnLevel() const { return own_; }
    // Takes the level's entries, skipping empty ones (they never become examples). Returns false
    // when none is left; the entries before then stay in use.
    bool setEntries(const QStringList& entries);
    // Whether the level file had at least one entry to show.
    bool hasEntries() const { return !entries_.isEmpty(); }

    // What follows an example (or the start of a level).
    struct Step {
        enum class Kind { Example, NextLevel, LastLevelDone, LevelAgain };
        Kind kind = Kind::Example;
        // For an Example: where it comes from; empty when nothing could be drawn.
        std::optional<ExampleChoice> choice;
        // The entry text when choice is an entry.
        QString entry;
    };
    // Counts the next example and draws it, or says the level is done.
    Step next(core::Random& random);

    // The pause before each example after the first. Keys typed while it lasts are dropped.
    void beginPause() { pauseStart_ = clock_.nowMs(); }
    bool paused() const { return pauseStart_.has_value(); }
    // Milliseconds left of the pause; 0 when it is over or none is running.
    qint64 pauseLeftMs() const;
    // Ends the pause when its time is up; true when the pause ended now.
    bool endPauseIfDue();
    void cancelPause() { pauseStart_.reset(); }

    // Leaving the pane: the level starts over when it is shown again.
    void reset();

    int level() const { return level_; }
    int levelCount() const { return levelCount_; }
    bool isLastLevel() const { return level_ >= levelCount_ - 1; }
    int shownCount() const { return shown_; }

private:
    const core::Clock& clock_;
    int level_ = -1;
    int levelCount_ = 0;
    Language language_ = Language::Korean;
    bool own_ = false;
    qint16 recurCount_ = 1;
    QStringList entries_;
    int shown_ = 0;  // Wider than 16 bits: 5 x 9999 examples must not wrap.
    std::optional<qint64> pauseStart_;
};

}  // namespace practice
