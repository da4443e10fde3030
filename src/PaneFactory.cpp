/*
 * Supplies the shell's main window with what it needs to open screens without naming their
 * classes. mainWindowParts() bundles the list from paneFactories() with runUserDialog; no screen
 * exists until one of these functions is called, and each factory call makes a new pane.
 */
#include "PaneFactory.h"

#include "editor/ui/frmAddSel.h"
#include "game/ui/frmGame.h"
#include "keyboard/ui/frmKeyboard.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmShort.h"
#include "users/ui/frmReady.h"
#include "users/ui/frmResult.h"
#include "users/ui/frmUser.h"
#include "users/ui/frmUserSel.h"

// Each factory below is one screen's entry: it creates the screen of its button (for example
// `return new keyboard::frmKeyboard(host, parent);`).

namespace app {

using shell::Pane;
using shell::PaneHost;

Pane* createFrmReady(PaneHost& host, QWidget* parent) { return new users::frmReady(host, parent); }

Pane* createFrmKeyboard(PaneHost& host, QWidget* parent) {
    return new keyboard::frmKeyboard(host, parent);
}

Pane* createFrmShort(PaneHost& host, QWidget* parent) {
    return new practice::frmShort(host, parent);
}

Pane* createFrmLong(PaneHost& host, QWidget* parent) { return new practice::frmLong(host, parent); }

Pane* createFrmGame(PaneHost& host, QWidget* parent) { return new game::frmGame(host, parent); }

Pane* createFrmResult(PaneHost& host, QWidget* parent) {
    return new users::frmResult(host, parent);
}

Pane* createFrmUser(PaneHost& host, QWidget* parent) { return new users::frmUser(host, parent); }

Pane* createFrmAddSel(PaneHost& host, QWidget* parent) {
    return new editor::frmAddSel(host, parent);
}

std::array<shell::PaneFactory, 8> paneFactories() {
    // The position in this list is the button index, so slot 0 must stay the ready screen and slot
    // 7 the add screen.
    return {createFrmReady, createFrmKeyboard, createFrmShort, createFrmLong,
            createFrmGame,  createFrmResult,   createFrmUser,  createFrmAddSel};
}

shell::UserDialogAnswer runUserDialog(shell::AppState& state, QWidget* parent) {
    users::frmUserSel dialog(state, parent);
    // exec() blocks until the dialog closes, so the fields copied below hold the final choice.
    dialog.exec();
    shell::UserDialogAnswer answer;
    // Name and number are copied even when chosen is false, so a caller has to test chosen first.
    answer.chosen = dialog.bOK;
    answer.name = dialog.gUserName;
    answer.number = dialog.gUserNum;
    answer.currentUserNow = dialog.currentUserNumberNow();
    return answer;
}

shell::MainWindowParts mainWindowParts() {
    shell::MainWindowParts parts;
    parts.panes = paneFactories();
    parts.userDialog = runUserDialog;
    return parts;
}

}  // namespace app
