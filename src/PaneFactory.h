#pragma once

#include <array>

#include "shell/ui/PaneFactory.h"
#include "shell/ui/mdiMain.h"

// The application level: the one place that knows every screen.
namespace app {

// One factory per pane, by button index. Each screen replaces the body of its own function in
// PaneFactory.cpp.
shell::Pane* createFrmReady(shell::PaneHost& host, QWidget* parent);     // 0 준비
shell::Pane* createFrmKeyboard(shell::PaneHost& host, QWidget* parent);  // 1 키보드연습
shell::Pane* createFrmShort(shell::PaneHost& host, QWidget* parent);     // 2 단문연습
shell::Pane* createFrmLong(shell::PaneHost& host, QWidget* parent);      // 3 장문연습
shell::Pane* createFrmGame(shell::PaneHost& host, QWidget* parent);      // 4 게임
shell::Pane* createFrmResult(shell::PaneHost& host, QWidget* parent);    // 5 학습상황
shell::Pane* createFrmUser(shell::PaneHost& host, QWidget* parent);      // 6 사용자설정
shell::Pane* createFrmAddSel(shell::PaneHost& host, QWidget* parent);    // 7 추가하기

// The eight factories in button order.
std::array<shell::PaneFactory, 8> paneFactories();

// The user dialog frmUserSel.
shell::UserDialogAnswer runUserDialog(shell::AppState& state, QWidget* parent);

// What the program's main window is built from: every screen and the user dialog.
shell::MainWindowParts mainWindowParts();

}  // namespace app
