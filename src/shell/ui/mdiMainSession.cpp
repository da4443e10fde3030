#include "shell/ui/mdiMain.h"

// The main window's loading, its users and its closing: what it reads from the store when it
// starts and a user becomes current, and what it writes back.

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "core/LegacyNumbers.h"
#include "shell/engine/AppState.h"
#include "shell/engine/Chrome.h"
#include "shell/engine/ShellText.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/Pane.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/Sound.h"
#include "shell/ui/StatusPanel.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdiMainParts.h"

namespace shell {

using namespace mainwindow;

// The options come first so that SoundOn holds the saved setting when the start sound is
// requested.
void mdiMain::Form_Load() {
    LoadOptions(state_);
    PlaySnd(QStringLiteral("sndStart"));
    runStartupChooser();
    finishLoad();
}

void mdiMain::Form_LoadAfterChooser(frmSplash::Choice choice) {
    takeChoice(choice);
    finishLoad();
}

void mdiMain::finishLoad() {
    core::SettingsStore& store = *state_.store;
    ProgramStart = state_.nowMs();
    tmrLTime.start();

    showForLoading();

    bFirstTime_ = true;
    const store::SavedPlace place = store::readSavedPlace(store, state_.CurUserNo);
    state_.IsKorean = store::readIsKorean(store, state_.CurUserNo);
    imgSelPan_Click(place.pane);
    if (place.pane == 1 || place.pane == 2) {
        if (Pane* levelPane = pane(place.pane)) levelPane->selectSavedLevel(place.level);
    }
    bFirstTime_ = false;
    tmrLTime_Timer();
}

void mdiMain::runStartupChooser() {
    if (parts_.startupChooser) {
        parts_.startupChooser(*this);
        return;
    }
    frmSplash splash(state_);
    splash.exec();
    takeChoice(splash.choice());
}

void mdiMain::takeChoice(frmSplash::Choice choice) {
    switch (choice) {
        case frmSplash::Choice::Confirmed:
            GotUserInfo();
            break;
        case frmSplash::Choice::ManageUsers:
            showForLoading();
            GetUserInfo();
            break;
        case frmSplash::Choice::None:
            break;
    }
}

void mdiMain::showForLoading() {
    SetupChrome();
    // What comes up while the window loads (the user dialog, the chooser or a message of the pane
    // it opens with) comes up over the window. Over a window not shown yet, window managers put
    // it anywhere, the screen's corner included, instead of on the window.
    if (!isVisible()) show();
}

bool mdiMain::GetUserInfo() {
    UserDialogAnswer answer;
    // Without a dialog this stands for "number unchanged"; the default 0 would read as a deleted
    // current user and clear the name.
    answer.currentUserNow = state_.CurUserNo;
    if (parts_.userDialog) answer = parts_.userDialog(state_, this);
    if (answer.chosen) {
        state_.CurUserName = answer.name;
        state_.CurUserNo = answer.number;
        GotUserInfo();
        return true;
    }
    // Deleting users renumbers the later ones. Follow the current user to its new number, so that
    // nothing of theirs is written into another learner's record; a deleted current user leaves
    // no user.
    const qint16 renumbered = answer.currentUserNow;
    // If user 3 is current and user 2 is deleted, the answer is 2: only the number changes, and
    // the name and averages in state_ stay. An answer of 0 also clears the name and reloads
    // everything for no user.
    if (renumbered != state_.CurUserNo) {
        state_.CurUserNo = renumbered;
        if (renumbered == 0) {
            state_.CurUserName.clear();
            GotUserInfo();
        }
    }
    return false;
}

void mdiMain::GotUserInfo() {
    const core::SettingsStore& store = *state_.store;
    state_.IsKorean = store::readIsKorean(store, state_.CurUserNo);
    const TodayAverages today = restoreTodayAverages(store, state_.CurUserNo, state_.today());
    state_.TodaySpeed = today.speed;
    state_.TodayAccuracy = today.accuracy;
    const QString shown = firstCharacters(state_.CurUserName, 8);
    for (QLabel* label : lblUserName) label->setText(shown);
    lblUserName[0]->setAccessibleName(state_.CurUserName.isEmpty()
                                          ? tr("사용자 바꾸기")
                                          : tr("사용자 바꾸기: %1").arg(state_.CurUserName));
    layoutTopPane();
}

void mdiMain::lblUserName_DblClick() {
    // A dialog left without a choice keeps the clock and the pane, even if the user was
    // renumbered.
    if (GetUserInfo()) {
        ProgramStart = state_.nowMs();
        imgSelPan_Click(PaneId::Ready);
    }
}

void mdiMain::SaveDayRecord() {
    TodayAverages today{state_.TodaySpeed, state_.TodayAccuracy};
    // The last result as numbers, in the form the panel shows them.
    const QString speed = state_.LastSpeed ? speedText(*state_.LastSpeed) : QString();
    const QString accuracy = state_.LastAccuracy ? accuracyText(*state_.LastAccuracy) : QString();
    // The qualifier is needed because the member of the same name hides the namespace function.
    // The course time is taken as the text the status panel shows, so the panel must still hold
    // it.
    shell::SaveDayRecord(*state_.store, state_.CurUserNo, picStatus->text(CourseTime), speed,
                         accuracy, today, state_.today());
    state_.TodaySpeed = today.speed;
    state_.TodayAccuracy = today.accuracy;
}

void mdiMain::closeEvent(QCloseEvent* event) {
    // A window can receive more than one close event; the flag keeps the day record from being
    // saved twice.
    if (!closed_) {
        closed_ = true;
        saveOnClose();
    }
    event->accept();
}

void mdiMain::saveOnClose() {
    for (Pane* open : panes_) {
        if (open) open->close();
    }
    tmrLTime.stop();
    PlaySnd(QStringLiteral("sndEnd"));
    SaveDayRecord();

    core::SettingsStore& store = *state_.store;
    std::optional<qint16> level;
    // The level is asked for after close(), so a pane must outlive its closing and still know its
    // level. With no pane, level stays empty.
    if (Pane* open = pane(CurPane)) level = open->savedLevel();
    store::writeSavedPlace(store, state_.CurUserNo, CurPane, level);
    store::writeIsKorean(store, state_.CurUserNo, state_.IsKorean);
    store::writeRememberedUser(store, state_.CurUserName);
    store::writeOptions(store, {state_.SoundOn, state_.RecurCount});
    // Last, so that it covers all the writes to the store above.
    SaveStore(state_, this);
}

}  // namespace shell
