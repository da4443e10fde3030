#pragma once

#include <QString>
#include <memory>

#include "core/Random.h"
#include "core/SettingsStore.h"
#include "learning/engine/LearnerFile.h"

namespace learning {

// The current learner's own file, held for the whole run by the application and shared by every
// screen that reads or feeds it (the key drill, text practice, the adaptive course, the progress
// pane). Screens ask for it with the learner the main window has made current; the file of
// another learner is saved and put away first.
class LearnerSession {
public:
    // folder: where learner files are kept (defaultRecordFolder() in the program).
    explicit LearnerSession(QString folder);

    // The record of learner userNo (1 to 8), loaded from their file when it is not the one held
    // (a learner without a record id gets one in the store first). The record held before is
    // saved first. nullptr for userNo 0 (no learner chosen). message, when given, receives what
    // a screen must show about the load (a damaged file moved aside), empty otherwise, and the
    // failure of the save of the record put away.
    LearnerRecord* recordFor(core::SettingsStore& store, qint16 userNo, core::Random& random,
                             QString* message = nullptr);

    // The record held, nullptr when none is.
    LearnerRecord* current() const { return record_.get(); }

    // Saves the record held; Unchanged when none is. A record whose learner is no longer in the
    // store (deleted in the user dialog, their file with them) is put away unsaved, so that no
    // file comes back for nobody. Show saveFailureMessage() on Failed only.
    SaveResult save(const core::SettingsStore& store);

    const QString& folder() const { return folder_; }

private:
    QString folder_;
    QString recordId_;
    std::unique_ptr<LearnerRecord> record_;
};

}  // namespace learning
