/*
 * Gets the current learner's record from the session and writes it back, turning what the session
 * reports into message boxes. When the session or the store is absent, both calls return quietly.
 */
#include "learning/ui/CurrentLearner.h"

#include "shell/engine/AppState.h"
#include "shell/ui/MessageBoxes.h"

namespace learning {

LearnerRecord* currentRecord(LearnerSession* session, shell::AppState& state, QWidget* parent) {
    if (!session || !state.store || !state.random) return nullptr;
    QString message;
    LearnerRecord* record =
        session->recordFor(*state.store, state.CurUserNo, *state.random, &message);
    // A message does not end the call: whatever recordFor() returned with it is still handed on,
    // so callers must check for null either way.
    if (!message.isEmpty()) {
        shell::Messages::show(parent, message, shell::MsgIcon::Warning);
    }
    return record;
}

void saveCurrentRecord(LearnerSession* session, shell::AppState& state, QWidget* parent) {
    if (!session || !state.store || !session->current()) return;
    if (session->save(*state.store) == SaveResult::Failed) {
        shell::Messages::show(parent, saveFailureMessage(), shell::MsgIcon::Warning);
    }
}

QDateTime resultTime(const shell::AppState& state) {
    const QTime now = QTime::currentTime();
    const QDate day = state.today ? state.today() : QDate::currentDate();
    return QDateTime(day, QTime(now.hour(), now.minute(), now.second()));
}

}  // namespace learning
