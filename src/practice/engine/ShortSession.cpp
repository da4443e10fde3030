/*
 * Counts the examples of a level against its repetition count and, at each step, either draws one
 * or reports how the level ends. Starting a level clears the count and the pause but keeps the old
 * entries, so the new ones must be set before the next step is asked for. The pause is only a
 * stored start time, so the caller has to poll for its end.
 */
#include "practice/engine/ShortSession.h"

namespace practice {

void ShortSession::startLevel(int position, int levelCount, Language language, qint16 recurCount) {
    level_ = position;
    levelCount_ = levelCount;
    language_ = language;
    recurCount_ = qMax<qint16>(1, recurCount);
    own_ = false;
    shown_ = 0;
    pauseStart_.reset();
}

void ShortSession::startOwnLevel(int position, Language language, qint16 recurCount) {
    startLevel(position, position + 1, language, recurCount);
    // Set last, because startLevel clears the flag.
    own_ = true;
}

bool ShortSession::setEntries(const QStringList& entries) {
    QStringList usable;
    for (const QString& entry : entries) {
        if (!trimBlanks(entry).isEmpty()) usable.append(entry);
    }
    if (usable.isEmpty()) return false;
    entries_ = usable;
    return true;
}

ShortSession::Step ShortSession::next(core::Random& random) {
    // Counted before drawing, so an empty choice uses up a turn too. With a repetition count of 2,
    // calls 1 to 10 give examples and the 11th ends the level.
    ++shown_;
    Step step;
    if (shown_ <= kExamplesPerRepeat * qint32(recurCount_)) {
        step.choice = own_ ? chooseEntry(random, int(entries_.size()))
                           : chooseExample(random, language_, levelKind(level_, levelCount_),
                                           int(entries_.size()));
        if (step.choice && step.choice->source == ExampleChoice::Source::Entry) {
            step.entry = trimBlanks(entries_.value(step.choice->index));
        }
        return step;
    }
    if (own_) {
        step.kind = Step::Kind::LevelAgain;
    } else {
        step.kind = isLastLevel() ? Step::Kind::LastLevelDone : Step::Kind::NextLevel;
    }
    return step;
}

qint64 ShortSession::pauseLeftMs() const {
    if (!pauseStart_) return 0;
    // A pause begun at 1000 has 50 ms left at 1150.
    return qMax<qint64>(0, *pauseStart_ + kPauseMs - clock_.nowMs());
}

bool ShortSession::endPauseIfDue() {
    if (!pauseStart_ || pauseLeftMs() > 0) return false;
    pauseStart_.reset();
    return true;
}

void ShortSession::reset() {
    shown_ = 0;
    pauseStart_.reset();
}

}  // namespace practice
