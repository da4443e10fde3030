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
#include "widgets/FocusMark.h"

namespace shell {

using namespace mainwindow;

mdiMain::mdiMain(AppState& state, MainWindowParts parts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint),
      state_(state),
      parts_(std::move(parts)) {
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(QStringLiteral("Kerovan"));
    setMouseTracking(true);
    setMinimumSize(chrome::kMinimumWindow);
    sound_ = parts_.sound ? parts_.sound : new Sound(state_, this);

    buildWidgets();
    installKeys();
    widgets::FocusMark::install();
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

void LoadOptions(AppState& state) {
    const store::Options options = store::readOptions(*state.store);
    state.SoundOn = options.soundOn;
    state.RecurCount = options.recurCount;
}

frmSplash::Choice StartBeforeMainWindow(AppState& state, Sound& sound) {
    // Must come before the sound: PlaySnd() returns at once while SoundOn is false.
    LoadOptions(state);
    frmSplash splash(state);
    // The sound starts as the chooser comes up: opening the sound output then keeps it out of the
    // way of the first window.
    QTimer::singleShot(0, &splash, [&sound] { sound.PlaySnd(QStringLiteral("sndStart")); });
    splash.exec();
    return splash.choice();
}

void mdiMain::setHelperSay(const QString& text) {
    lblHelperSay->setText(text);
    fitHelperSay();
}

// A pane's explanation may be longer than the line: it then takes two lines in a smaller size
// instead of being cut off.
void mdiMain::fitHelperSay() {
    // A label 500 px wide with an indent of 6 leaves 490: a text of 490 px keeps the 13 px font,
    // one of 491 px gets 11 px. Measuring with the 13 px font, not the label's current one, lets a
    // short text return to full size after a long one.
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
    // Covers activePane_ being -1 as well, so activePane() gives nullptr when no pane is open. A
    // valid index also gives nullptr until its pane has been made.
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
    // The pictures of the pane left go; the pane opened draws its own at its first paint.
    dropCachedPictures();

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
        // The pane opened takes the keys. One that put the focus on none of its controls gets it
        // itself (the game hands it on to its box). While the window loads it is not shown yet:
        // this is then the focus it gets when it first becomes active.
        QWidget* focus = focusWidget();
        const bool inPane =
            focus && (focus == opened || opened->isAncestorOf(focus)) && focus->isVisibleTo(this);
        if (activePane() == opened && !inPane) opened->setFocus(Qt::OtherFocusReason);
    }

    state_.CourseStart = state_.nowMs();
    IsHovering = false;
}

// The hover look follows the pointer's enter and leave events: the window never takes the mouse
// for it, so it goes off as the pointer leaves the button or the whole window, on every window
// system.
void mdiMain::paneButtonHover(int index, bool over) {
    if (index == CurPane) return;
    PictureButton* button = imgSelPan[static_cast<size_t>(index)];
    if (over) {
        if (IsHovering && hoverButton_ == index) return;
        if (IsHovering) paneButtonHover(hoverButton_, false);
        IsHovering = true;
        hoverButton_ = index;
        button->setPicture(QStringLiteral("Button%1U").arg(index));
    } else if (IsHovering && hoverButton_ == index) {
        IsHovering = false;
        button->setPicture(QStringLiteral("Button%1").arg(index));
    }
}

void mdiMain::tmrLTime_Timer() {
    const qint64 now = state_.nowMs();
    picStatus->setTotalTime(now - ProgramStart);
    // Until a first pane is chosen CourseStart may be unset, and the course clock is then left
    // alone.
    if (state_.CourseStart) picStatus->setCourseTime(now - *state_.CourseStart);
}

void mdiMain::CenterChild(Pane* pane) {
    if (!pane) return;
    // Depends on the work area's current size, so the position holds only until that size changes.
    const QPoint position = chrome::centredPanePosition(workArea_->size());
    pane->setGeometry(QRect(position, chrome::kPaneSize));
}

}  // namespace shell
