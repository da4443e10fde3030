/*
 * Keeps one learner's record in memory and swaps it when a different learner is asked for. The
 * record id, not the learner number, decides whether the held record still fits. The old record
 * goes through save() before the new one is created and loaded.
 */
#include "learning/engine/LearnerSession.h"

#include "shell/engine/StoreLayout.h"

namespace learning {

LearnerSession::LearnerSession(QString folder) : folder_(std::move(folder)) {}

LearnerRecord* LearnerSession::recordFor(core::SettingsStore& store, qint16 userNo,
                                         core::Random& random, QString* message) {
    if (message) message->clear();
    if (userNo < 1) return nullptr;
    const QString id = ensureRecordId(store, userNo, random);
    if (id.isEmpty()) return nullptr;
    if (record_ && id == recordId_) return record_.get();
    if (save(store) == SaveResult::Failed && message) *message = saveFailureMessage();
    record_ = std::make_unique<LearnerRecord>(recordFilePath(folder_, id));
    recordId_ = id;
    const QString loaded = loadMessage(record_->load());
    if (message && !loaded.isEmpty()) {
        *message = message->isEmpty() ? loaded : *message + QStringLiteral("\n") + loaded;
    }
    return record_.get();
}

SaveResult LearnerSession::save(const core::SettingsStore& store) {
    if (!record_) return SaveResult::Unchanged;
    // The id is looked up under each number because the learner may have been renumbered since the
    // record was loaded.
    for (qint16 number = 1; number <= shell::store::kMaxUsers; ++number) {
        if (recordIdOf(store, number) == recordId_) return record_->save();
    }
    record_.reset();
    recordId_.clear();
    return SaveResult::Unchanged;
}

}  // namespace learning
