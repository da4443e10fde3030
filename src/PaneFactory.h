#pragma once

#include <array>

#include "practice/engine/PracticeState.h"
#include "shell/ui/PaneFactory.h"
#include "shell/ui/mdiMain.h"

// The application level: the one place that knows every screen.
namespace app {

// The eight screens in button order (준비, 키보드연습, 단문연습, 장문연습, 게임, 학습상황,
// 사용자설정, 추가하기). The text practice screens and the editor share practice, which must
// outlive every pane made.
std::array<shell::PaneFactory, 8> paneFactories(practice::PracticeState& practice);

// The user dialog frmUserSel.
shell::UserDialogAnswer runUserDialog(shell::AppState& state, QWidget* parent);

// What the program's main window is built from: every screen, the user dialog and the help.
shell::MainWindowParts mainWindowParts(practice::PracticeState& practice);

}  // namespace app
