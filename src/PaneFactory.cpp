/*
 * Builds the concrete screens and dialogs behind the callbacks that the shell works with. Nothing
 * is constructed here up front: each lambda creates its pane or dialog when it is called.
 * mainWindowParts bundles the pane factories, the user dialog and the help, passing the same
 * practice state and learner session on to the screens that need them.
 */
#include "PaneFactory.h"

#include "editor/ui/frmAddSel.h"
#include "game/ui/frmGame.h"
#include "keyboard/ui/frmKeyboard.h"
#include "learning/ui/frmCourse.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmShort.h"
#include "users/ui/frmHelp.h"
#include "users/ui/frmReady.h"
#include "users/ui/frmResult.h"
#include "users/ui/frmUser.h"
#include "users/ui/frmUserSel.h"

namespace app {

using shell::Pane;
using shell::PaneHost;

shell::PaneFactories paneFactories(practice::PracticeState& practice,
                                   learning::LearnerSession* learners) {
    // A lambda's position is what ties it to its button, so swapping two entries would open the
    // wrong screen. Capturing practice by reference binds to the caller's object, which must
    // therefore outlive these factories too.
    return {
        [](PaneHost& host, QWidget* parent) -> Pane* { return new users::frmReady(host, parent); },
        [learners](PaneHost& host, QWidget* parent) -> Pane* {
            return new keyboard::frmKeyboard(host, parent, learners);
        },
        [&practice, learners](PaneHost& host, QWidget* parent) -> Pane* {
            return new practice::frmShort(host, practice, parent, learners);
        },
        [&practice, learners](PaneHost& host, QWidget* parent) -> Pane* {
            return new practice::frmLong(host, practice, parent, learners);
        },
        [](PaneHost& host, QWidget* parent) -> Pane* { return new game::frmGame(host, parent); },
        [learners](PaneHost& host, QWidget* parent) -> Pane* {
            return new users::frmResult(host, parent, learners);
        },
        [learners](PaneHost& host, QWidget* parent) -> Pane* {
            return new users::frmUser(host, parent, learners);
        },
        [&practice, learners](PaneHost& host, QWidget* parent) -> Pane* {
            auto* pane = new editor::frmAddSel(host, practice.LongTexts, parent);
            // This pane takes the session, possibly null, after construction rather than as a
            // constructor argument.
            pane->setLearnerSession(learners);
            return pane;
        },
        [&practice, learners](PaneHost& host, QWidget* parent) -> Pane* {
            return new learning::frmCourse(host, practice, parent, learners);
        },
    };
}

namespace {

shell::UserDialogAnswer runUserDialogIn(shell::AppState& state, QWidget* parent,
                                        const QString& recordFolder) {
    users::frmUserSel dialog(state, parent, recordFolder);
    // Blocks until the dialog closes. Name and number are copied even when bOK is false, so chosen
    // has to be checked first.
    dialog.exec();
    shell::UserDialogAnswer answer;
    answer.chosen = dialog.bOK;
    answer.name = dialog.gUserName;
    answer.number = dialog.gUserNum;
    answer.currentUserNow = dialog.currentUserNumberNow();
    return answer;
}

}  // namespace

shell::UserDialogAnswer runUserDialog(shell::AppState& state, QWidget* parent) {
    return runUserDialogIn(state, parent, QString());
}

shell::UserDialog userDialog(const QString& recordFolder) {
    // The folder is captured by value, so the callback stays valid after the caller's string is
    // gone.
    return [recordFolder](shell::AppState& state, QWidget* parent) {
        return runUserDialogIn(state, parent, recordFolder);
    };
}

shell::MainWindowParts mainWindowParts(practice::PracticeState& practice,
                                       learning::LearnerSession* learners) {
    shell::MainWindowParts parts;
    parts.panes = paneFactories(practice, learners);
    // The folder is read once, here; without a session the dialog runs as in runUserDialog.
    parts.userDialog = userDialog(learners ? learners->folder() : QString());
    parts.showHelp = [](QWidget* parent) { users::frmHelp::showContents(parent); };
    return parts;
}

}  // namespace app
