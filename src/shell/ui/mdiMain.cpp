#include "shell/ui/mdiMain.h"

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
#include "users/ui/frmUserSel.h"

namespace shell {

using namespace mainwindow;

mdiMain::mdiMain(AppState& state, MainWindowParts parts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint),
      state_(state),
      parts_(std::move(parts)) {
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(QStringLiteral("Kerovan"));
    setWindowIcon(programIcon());
    setMouseTracking(true);
    setMinimumSize(chrome::kMinimumWindow);
    sound_ = new Sound(state_, this);

    buildWidgets();
    applyBorder(true);
    resize(chrome::kMinimumWindow);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }

    tmrLTime.setInterval(200);
    connect(&tmrLTime, &QTimer::timeout, this, &mdiMain::tmrLTime_Timer);
    moveSettle_.setSingleShot(true);
    moveSettle_.setInterval(400);
    connect(&moveSettle_, &QTimer::timeout, this, [this] {
        systemMoving_ = false;
        if (snapAfterMove_) SnapToWorkArea();
    });
}

mdiMain::~mdiMain() = default;

void mdiMain::Form_Load() {
    core::SettingsStore& store = *state_.store;
    const store::Options options = store::readOptions(store);
    state_.SoundOn = options.soundOn;
    state_.RecurCount = options.recurCount;
    PlaySnd(QStringLiteral("sndStart"));

    runStartupChooser();

    ProgramStart = state_.nowMs();
    tmrLTime.start();

    SetupChrome();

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
    switch (splash.choice()) {
        case frmSplash::Choice::Confirmed:
            GotUserInfo();
            break;
        case frmSplash::Choice::ManageUsers:
            GetUserInfo();
            break;
        case frmSplash::Choice::None:
            break;
    }
}

void mdiMain::setHelperSay(const QString& text) {
    lblHelperSay->setText(text);
    fitHelperSay();
}

// A pane's explanation may be longer than the line: it then takes two lines in a smaller size
// instead of being cut off.
void mdiMain::fitHelperSay() {
    const int room = lblHelperSay->width() - lblHelperSay->indent() - 4;
    const QFont oneLine = pixelFont(QStringLiteral("NanumGothic"), 13);
    const bool fits = QFontMetrics(oneLine).horizontalAdvance(lblHelperSay->text()) <= room;
    lblHelperSay->setFont(fits ? oneLine : pixelFont(QStringLiteral("NanumGothic"), 11));
}

QString mdiMain::helperSay() const { return lblHelperSay->text(); }

void mdiMain::ShowSpeed(qint16 strokesPerMinute) {
    state_.LastSpeed = strokesPerMinute;
    picStatus->setSpeed(strokesPerMinute);
}

void mdiMain::ShowAccuracy(float fraction) {
    state_.LastAccuracy = fraction;
    picStatus->setAccuracy(fraction);
}

QString mdiMain::lblToolText(int index) const { return picStatus->text(index); }

void mdiMain::PlaySnd(const QString& name) { sound_->PlaySnd(name); }

void mdiMain::finishSound(int maxMs) { sound_->finish(maxMs); }

Pane* mdiMain::pane(qint16 index) const {
    if (index < 0 || index >= static_cast<qint16>(panes_.size())) return nullptr;
    return panes_[static_cast<size_t>(index)];
}

Pane* mdiMain::activePane() const { return pane(activePane_); }

QString mdiMain::userNameShown() const { return lblUserName[0]->text(); }

void mdiMain::imgSelPan_Click(qint16 index) {
    if (index == kExitPane) {
        close();
        return;
    }
    if (index < 0 || index >= kExitPane) return;
    CurPane = index;
    // The hover look holds the mouse; a pane may open a modal window while it activates, and
    // that window must get the clicks.
    if (IsHovering) {
        if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    }
    for (int i = 0; i < kPaneCount; ++i) {
        imgSelPan[static_cast<size_t>(i)]->setPicture(
            i == index ? QStringLiteral("Button%1P").arg(i) : QStringLiteral("Button%1").arg(i));
    }

    if (Pane* active = activePane()) {
        if (activePane_ == kGamePane) active->Form_Deactivate();
        if (activePane_ == kOptionsPane) {
            // The options panel saves its changes when it closes; the next opening makes a new one.
            panes_[kOptionsPane] = nullptr;
            active->close();
            active->deleteLater();
        } else {
            active->hide();
        }
    }
    activePane_ = -1;

    Pane*& slot = panes_[static_cast<size_t>(index)];
    if (!slot && parts_.panes[static_cast<size_t>(index)]) {
        try {
            slot = parts_.panes[static_cast<size_t>(index)](*this, workArea_);
        } catch (...) {
            // A pane that cannot be made simply does not appear.
            slot = nullptr;
        }
    }
    if (Pane* opened = slot) {
        activePane_ = index;
        CenterChild(opened);
        opened->show();
        opened->FormActivate();
    }

    state_.CourseStart = state_.nowMs();
    IsHovering = false;
}

void mdiMain::paneButtonMoved(int index, const QPoint& position) {
    if (index == CurPane) return;
    PictureButton* button = imgSelPan[static_cast<size_t>(index)];
    if (!IsHovering) {
        button->grabMouse();
        IsHovering = true;
        button->setPicture(QStringLiteral("Button%1U").arg(index));
        return;
    }
    const bool inside = position.x() > 0 && position.x() < button->width() && position.y() > 0 &&
                        position.y() < button->height();
    if (!inside) {
        button->releaseMouse();
        IsHovering = false;
        button->setPicture(QStringLiteral("Button%1").arg(index));
    }
}

void mdiMain::tmrLTime_Timer() {
    const qint64 now = state_.nowMs();
    picStatus->setTotalTime(now - ProgramStart);
    if (state_.CourseStart) picStatus->setCourseTime(now - *state_.CourseStart);
}

bool mdiMain::GetUserInfo() {
    users::frmUserSel dialog(state_, this);
    dialog.exec();
    if (dialog.bOK) {
        state_.CurUserName = dialog.gUserName;
        state_.CurUserNo = dialog.gUserNum;
        GotUserInfo();
        return true;
    }
    // Deleting users renumbers the later ones. Follow the current user to its new number, so that
    // nothing of theirs is written into another learner's record; a deleted current user leaves
    // no user.
    const qint16 renumbered = dialog.currentUserNumberNow();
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
    layoutTopPane();
}

void mdiMain::lblUserName_DblClick() {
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
    shell::SaveDayRecord(*state_.store, state_.CurUserNo, picStatus->text(CourseTime), speed,
                         accuracy, today, state_.today());
    state_.TodaySpeed = today.speed;
    state_.TodayAccuracy = today.accuracy;
}

void mdiMain::CenterChild(Pane* pane) {
    if (!pane) return;
    const QPoint position = chrome::centredPanePosition(workArea_->size());
    pane->setGeometry(QRect(position, chrome::kPaneSize));
}

void mdiMain::closeEvent(QCloseEvent* event) {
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
    if (Pane* open = pane(CurPane)) level = open->savedLevel();
    store::writeSavedPlace(store, state_.CurUserNo, CurPane, level);
    store::writeIsKorean(store, state_.CurUserNo, state_.IsKorean);
    store::writeRememberedUser(store, state_.CurUserName);
    store::writeOptions(store, {state_.SoundOn, state_.RecurCount});
    SaveStore(state_, this);
}

}  // namespace shell
