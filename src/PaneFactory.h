#pragma once

#include <array>

#include "learning/engine/LearnerSession.h"
#include "practice/engine/PracticeState.h"
#include "shell/ui/PaneFactory.h"
#include "shell/ui/mdiMain.h"

// The application level: the one place that knows every screen.
namespace app {

// The nine screens in button order (준비, 키보드연습, 단문연습, 장문연습, 게임, 학습상황,
// 사용자설정, 추가하기, 맞춤 연습). The text practice screens and the editor share practice; the
// screens that read or feed the learner's own file share learners (none: no learner file is
// kept). Both must outlive every pane made.
shell::PaneFactories paneFactories(practice::PracticeState& practice,
                                   learning::LearnerSession* learners = nullptr);

// The user dialog frmUserSel, where learners keep no file of their own.
shell::UserDialogAnswer runUserDialog(shell::AppState& state, QWidget* parent);

// The user dialog frmUserSel for learners whose own files lie in recordFolder: a learner deleted
// there takes their file with them.
shell::UserDialog userDialog(const QString& recordFolder);

// What the program's main window is built from: every screen, the user dialog and the help.
shell::MainWindowParts mainWindowParts(practice::PracticeState& practice,
                                       learning::LearnerSession* learners = nullptr);

}  // namespace app
