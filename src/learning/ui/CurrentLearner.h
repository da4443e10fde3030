#pragma once

#include <QDateTime>

#include "learning/engine/LearnerSession.h"

class QWidget;

namespace shell {
struct AppState;
}

namespace learning {

// The record of the learner the main window has made current, for a screen that reads or feeds
// it; nullptr without a session (no learner file is kept, as in tests) or without a current
// learner. What the load found (a damaged file moved aside) is shown over parent.
LearnerRecord* currentRecord(LearnerSession* session, shell::AppState& state, QWidget* parent);

// Writes the current learner's file now, after a change worth keeping at once (a place, a
// result, an option). A failure is shown over parent the first time only; the next save tries
// again.
void saveCurrentRecord(LearnerSession* session, shell::AppState& state, QWidget* parent);

// When a level or page ends, for its result: the program's day (the state's) at the clock's
// time of day, in whole seconds.
QDateTime resultTime(const shell::AppState& state);

}  // namespace learning
