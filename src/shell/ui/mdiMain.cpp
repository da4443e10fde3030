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
#include "shell/ui/Pane.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/Sound.h"
#include "shell/ui/frmSplash.h"
#include "users/ui/frmUserSel.h"

namespace shell {

namespace {

constexpr int kSizingBorder = 4;
constexpr int kTopPaneHeight = 74;  // 1110 twips.
constexpr int kTitleHeight = 21;    // 315 twips.
constexpr int kHelperHeight = 31;   // 465 twips.
constexpr QSize kStatusSize{232, 26};
constexpr int kPaneButtonSize = 36;
constexpr int kWinButtonSize = 16;
constexpr int kWinButtonGap = 3;  // 45 twips.
constexpr int kMiniatureRestoreLeft = 596;

const QColor kPaneBlue(33, 106, 180);
const QColor kWorkAreaGrey(247, 247, 247);
const QColor kHelperGreen(128, 255, 128);
const QColor kBorderColour(21, 68, 114);

struct PaneButtonText {
    const char* tooltip;
    const char* caption;
};

const PaneButtonText kPaneButtons[9] = {
    {"시작하기전에", "준비"},     {"키보드익히기", "키보드연습"}, {"단문연습", "단문연습"},
    {"장문연습", "장문연습"},     {"타자게임", "게임"},           {"학습상황", "학습상황"},
    {"사용자설정", "사용자설정"}, {"추가하기", "추가하기"},       {"종료", "종료"},
};

// The status panel: {label index, x, y, width, height, caption, tooltip}.
struct StatusCell {
    int index;
    QRect geometry;
    const char* caption;
    const char* tooltip;
};

// Columns of 52, 77, 61 and 46 px; the last column ends at the panel's right edge, so it overlaps
// the third by 4 px (the captions are centred and never reach it).
const StatusCell kStatusCells[8] = {
    {4, {0, 0, 52, 14}, "전체", "Kerovan 시작후 경과한 시간"},
    {3, {52, 0, 77, 14}, "", "Kerovan 시작후 경과한 시간"},
    {6, {129, 0, 61, 14}, "속  도", "글쇠의 입력 속도"},
    {1, {186, 0, 46, 14}, "", "글쇠의 입력 속도"},
    {5, {0, 13, 52, 13}, "과정", "각 과정의 시작후 경과시간"},
    {0, {52, 13, 77, 13}, "", "각 과정의 시작후 경과시간"},
    {7, {129, 13, 61, 13}, "정확도", "문자와 낱말의 정확도"},
    {2, {186, 13, 46, 13}, "", "문자와 낱말의 정확도"},
};

void fillBackground(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QFont pixelFont(const QString& family, int pixelSize, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The top pane picPans: blue, with the eight-line bevel along its edges (the title strip covers
// its top lines).
class BevelPane final : public QWidget {
public:
    explicit BevelPane(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kPaneBlue);
        const int w = width() - 1;
        const int h = height();
        const int t = kTitleHeight;
        struct Line {
            int x1, y1, x2, y2;
            QColor colour;
        };
        const Line lines[] = {
            {0, t, w, t, QColor(130, 171, 213)},
            {0, t, 0, h, QColor(130, 171, 213)},
            {1, 1, w - 1, 1, QColor(94, 148, 201)},
            {1, 1, 1, h - 1, QColor(94, 148, 201)},
            {w - 2, 2, w - 2, h - 1, QColor(21, 68, 114)},
            {2, h - 2, w - 2, h - 2, QColor(21, 68, 114)},
            {w - 1, 1, w - 1, h, QColor(8, 27, 45)},
            {1, h - 1, w - 1, h - 1, QColor(8, 27, 45)},
        };
        for (const Line& line : lines) {
            painter.setPen(line.colour);
            painter.drawLine(line.x1, line.y1, line.x2, line.y2);
        }
    }
};

}  // namespace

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

void mdiMain::buildWidgets() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));

    picPans = new BevelPane(client_);
    picPans->setObjectName(QStringLiteral("picPans"));

    picTitleBar = new QWidget(picPans);
    picTitleBar->setObjectName(QStringLiteral("picTitleBar"));
    fillBackground(picTitleBar, Qt::black);
    picTitleBar->installEventFilter(this);

    imgTitle = new QLabel(picTitleBar);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setGeometry(2, 3, 16, 16);
    imgTitle->setScaledContents(true);
    imgTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblTitle = new QLabel(QStringLiteral("Kerovan"), picTitleBar);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(pixelFont(QStringLiteral("NanumGothic"), 12, true));
    setTextColour(lblTitle, Qt::white);
    lblTitle->move(20, 4);
    lblTitle->adjustSize();
    lblTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int i = 0; i < 2; ++i) {
        auto* button = new PictureButton(picTitleBar);
        button->setObjectName(QStringLiteral("picWinButton%1").arg(i));
        button->resize(kWinButtonSize, kWinButtonSize);
        picWinButton[static_cast<size_t>(i)] = button;
    }
    connect(picWinButton[0], &PictureButton::clicked, this, [this] { close(); });
    connect(picWinButton[1], &PictureButton::clicked, this, [this] {
        if (!IsMiniature) enterMiniature();
    });

    const QFont captionFont = pixelFont(QStringLiteral("NanumGothic"), 11);
    for (int i = 0; i < kPaneCount; ++i) {
        auto* button = new PictureButton(picPans);
        button->setObjectName(QStringLiteral("imgSelPan%1").arg(i));
        button->resize(kPaneButtonSize, kPaneButtonSize);
        button->setToolTip(QString::fromUtf8(kPaneButtons[i].tooltip));
        button->setPicture(QStringLiteral("Button%1").arg(i));
        connect(button, &PictureButton::clicked, this,
                [this, i] { imgSelPan_Click(static_cast<qint16>(i)); });
        connect(button, &PictureButton::moved, this,
                [this, i](QMouseEvent* event) { paneButtonMoved(i, event->position().toPoint()); });
        imgSelPan[static_cast<size_t>(i)] = button;

        auto* caption = new QLabel(QString::fromUtf8(kPaneButtons[i].caption), picPans);
        caption->setObjectName(QStringLiteral("lblSelPan%1").arg(i));
        caption->setFont(captionFont);
        caption->adjustSize();
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        lblSelPan[static_cast<size_t>(i)] = caption;
    }

    // DotumChe is a Windows font; NanumGothicCoding is its fixed-pitch Korean counterpart here.
    QFont nameFont(QStringLiteral("NanumGothicCoding"));
    nameFont.setPointSize(12);
    nameFont.setBold(true);
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QStringLiteral("사용자"), picPans);
        label->setObjectName(QStringLiteral("lblUserName%1").arg(i));
        label->setFont(nameFont);
        label->setToolTip(QStringLiteral("두번 눌러 이용자를 바꿉니다."));
        setTextColour(label, i == 0 ? QColor(Qt::black) : QColor(192, 192, 192));
        label->adjustSize();
        label->installEventFilter(this);
        lblUserName[static_cast<size_t>(i)] = label;
    }
    lblUserName[1]->raise();

    picMiniature = new PictureButton(picPans);
    picMiniature->setObjectName(QStringLiteral("picMiniature"));
    picMiniature->resize(chrome::kMiniatureSize, chrome::kMiniatureSize);
    picMiniature->hide();
    connect(picMiniature, &PictureButton::moved, this, [this](QMouseEvent* event) {
        if (event->buttons() & Qt::LeftButton) {
            if (manualDrag_) {
                dragMoved(event->globalPosition().toPoint());
            } else if (!systemMoving_) {
                idMoveForms(this, true);
            }
        }
    });
    connect(picMiniature, &PictureButton::pressed, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton) pressPosition_ = event->globalPosition().toPoint();
    });
    connect(picMiniature, &PictureButton::released, this, [this](QMouseEvent*) { dragEnded(); });
    connect(picMiniature, &PictureButton::doubleClicked, this, [this] {
        if (IsMiniature) leaveMiniature();
    });

    workArea_ = new QWidget(client_);
    workArea_->setObjectName(QStringLiteral("workArea"));
    fillBackground(workArea_, kWorkAreaGrey);

    picHelper = new QWidget(client_);
    picHelper->setObjectName(QStringLiteral("picHelper"));
    fillBackground(picHelper, Qt::black);

    lblHelperSay = new QLabel(QStringLiteral("도움말을 출력하는 곳"), picHelper);
    lblHelperSay->setObjectName(QStringLiteral("lblHelperSay"));
    lblHelperSay->setToolTip(QStringLiteral("도움말이 출력됩니다."));
    lblHelperSay->setFont(pixelFont(QStringLiteral("NanumGothic"), 13));
    lblHelperSay->setIndent(6);
    lblHelperSay->setWordWrap(true);
    setTextColour(lblHelperSay, kHelperGreen);

    picStatus = new QWidget(picHelper);
    picStatus->setObjectName(QStringLiteral("picStatus"));
    picStatus->resize(kStatusSize);
    fillBackground(picStatus, Qt::black);
    const QFont statusFont = pixelFont(QStringLiteral("NanumGothicCoding"), 12);
    for (const StatusCell& cell : kStatusCells) {
        auto* label = new QLabel(QString::fromUtf8(cell.caption), picStatus);
        label->setObjectName(QStringLiteral("lblTool%1").arg(cell.index));
        label->setGeometry(cell.geometry);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(statusFont);
        label->setToolTip(QString::fromUtf8(cell.tooltip));
        setTextColour(label, kHelperGreen);
        lblTool[static_cast<size_t>(cell.index)] = label;
    }
    // The value columns above the caption columns they overlap.
    lblTool[1]->raise();
    lblTool[2]->raise();
}

void mdiMain::applyBorder(bool withBorder) {
    border_ = withBorder ? kSizingBorder : 0;
    if (withBorder) {
        setMinimumSize(chrome::kMinimumWindow);
    } else {
        setMinimumSize(0, 0);
    }
    client_->move(border_, border_);
    update();
}

void mdiMain::layoutClient() {
    const QSize inner = size() - QSize(2 * border_, 2 * border_);
    client_->setGeometry(border_, border_, inner.width(), inner.height());
    picPans->setGeometry(0, 0, inner.width(), kTopPaneHeight);
    workArea_->setGeometry(0, kTopPaneHeight, inner.width(),
                           qMax(0, inner.height() - kTopPaneHeight - kHelperHeight));
    picHelper->setGeometry(0, inner.height() - kHelperHeight, inner.width(), kHelperHeight);
    layoutTopPane();
    layoutBottomStrip();
}

void mdiMain::layoutTopPane() {
    if (isMinimized() || IsMiniature) return;
    const int width = picPans->width();
    picTitleBar->setGeometry(0, 0, width, kTitleHeight);
    picWinButton[0]->move(picTitleBar->width() - kWinButtonSize - kWinButtonGap, 2);
    picWinButton[1]->move(picWinButton[0]->x() - kWinButtonSize - kWinButtonGap, 2);

    lblUserName[0]->adjustSize();
    lblUserName[1]->adjustSize();
    lblUserName[0]->move(width - lblUserName[0]->width() - 10, 28);
    lblUserName[1]->move(lblUserName[0]->x() + 2, lblUserName[0]->y() + 2);
    picMiniature->move(width - 38, picMiniature->y());
    picPans->update();

    std::array<int, 9> captionWidths{};
    for (size_t i = 0; i < 9; ++i) captionWidths[i] = lblSelPan[i]->width();
    const chrome::ButtonSpread spread =
        chrome::spreadPaneButtons(lblUserName[0]->x(), captionWidths, kPaneButtonSize);
    const int buttonTop = kTitleHeight + 3;
    for (size_t i = 0; i < 9; ++i) {
        imgSelPan[i]->move(spread.buttonLeft[i], buttonTop);
        lblSelPan[i]->move(spread.captionLeft[i], buttonTop + kPaneButtonSize);
    }
}

void mdiMain::layoutBottomStrip() {
    if (isMinimized() || IsMiniature) return;
    const int statusLeft = picHelper->width() - picStatus->width();
    picStatus->move(statusLeft, (kHelperHeight - kStatusSize.height()) / 2);
    lblHelperSay->setGeometry(0, (kHelperHeight - 27) / 2, qMax(0, statusLeft - 2), 27);
    fitHelperSay();
}

void mdiMain::SetupChrome() {
    imgTitle->setPixmap(pixmap(QStringLiteral("WinTitle"), imgTitle->size(), devicePixelRatioF()));
    picMiniature->setPicture(QStringLiteral("Miniature"));
    picWinButton[0]->setPicture(QStringLiteral("WinClose"));
    picWinButton[1]->setPicture(QStringLiteral("WinMiniature"));
    picTitleBar->show();
    fillBackground(workArea_, kWorkAreaGrey);
    for (QLabel* caption : lblSelPan) {
        setTextColour(caption, QApplication::palette().color(QPalette::Base));
    }
    layoutClient();
}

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
    lblTool[Speed]->setText(speedText(strokesPerMinute));
}

void mdiMain::ShowAccuracy(float fraction) { lblTool[Accuracy]->setText(accuracyText(fraction)); }

QString mdiMain::lblToolText(int index) const {
    if (index < 0 || index >= static_cast<int>(lblTool.size())) return {};
    return lblTool[static_cast<size_t>(index)]->text();
}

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
    lblTool[TotalTime]->setText(formatElapsed(now - ProgramStart));
    if (state_.CourseStart) lblTool[CourseTime]->setText(formatElapsed(now - *state_.CourseStart));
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
        imgSelPan_Click(0);
    }
}

void mdiMain::SaveDayRecord() {
    TodayAverages today{state_.TodaySpeed, state_.TodayAccuracy};
    shell::SaveDayRecord(*state_.store, state_.CurUserNo, lblTool[CourseTime]->text(),
                         lblTool[Speed]->text(), lblTool[Accuracy]->text(), today, state_.today());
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
    store.sync();
}

void mdiMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (IsMiniature || isMinimized()) return;
    layoutClient();
    if (const std::optional<QSize> limited = chrome::sizeLimitStep(size())) {
        resize(*limited);
        return;
    }
    CenterChild(activePane());
}

void mdiMain::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (systemMoving_) moveSettle_.start();
}

void mdiMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && !IsMiniature) {
        layoutClient();
    }
}

void mdiMain::paintEvent(QPaintEvent*) {
    if (border_ == 0) return;
    QPainter painter(this);
    painter.fillRect(rect(), kBorderColour);
}

Qt::Edges mdiMain::bordersAt(const QPoint& position) const {
    Qt::Edges edges;
    if (border_ == 0) return edges;
    constexpr int kCorner = 12;  // Corners are easier to hit a little beyond the border.
    if (position.x() < border_ ||
        (position.x() < kCorner && (position.y() < border_ || position.y() >= height() - border_)))
        edges |= Qt::LeftEdge;
    if (position.x() >= width() - border_ ||
        (position.x() >= width() - kCorner &&
         (position.y() < border_ || position.y() >= height() - border_)))
        edges |= Qt::RightEdge;
    if (position.y() < border_ ||
        (position.y() < kCorner && (position.x() < border_ || position.x() >= width() - border_)))
        edges |= Qt::TopEdge;
    if (position.y() >= height() - border_ ||
        (position.y() >= height() - kCorner &&
         (position.x() < border_ || position.x() >= width() - border_)))
        edges |= Qt::BottomEdge;
    return edges;
}

void mdiMain::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges = bordersAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && edges && !IsMiniature && windowHandle()) {
        windowHandle()->startSystemResize(edges);
        return;
    }
    QWidget::mousePressEvent(event);
}

void mdiMain::mouseMoveEvent(QMouseEvent* event) {
    const Qt::Edges edges = bordersAt(event->position().toPoint());
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)) {
        shape = Qt::SizeFDiagCursor;
    } else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge)) {
        shape = Qt::SizeBDiagCursor;
    } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        shape = Qt::SizeHorCursor;
    } else if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        shape = Qt::SizeVerCursor;
    }
    setCursor(shape);
    QWidget::mouseMoveEvent(event);
}

void mdiMain::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }

bool mdiMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picTitleBar) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
            case QEvent::MouseMove:
                if (mouse->buttons() & Qt::LeftButton) {
                    if (manualDrag_) {
                        dragMoved(mouse->globalPosition().toPoint());
                    } else if (!systemMoving_) {
                        idMoveForms(this, true);
                    }
                    return true;
                }
                break;
            case QEvent::MouseButtonPress:
                if (mouse->button() == Qt::LeftButton)
                    pressPosition_ = mouse->globalPosition().toPoint();
                break;
            case QEvent::MouseButtonRelease:
                dragEnded();
                break;
            case QEvent::MouseButtonDblClick:
                // Double-clicking the title strip does nothing.
                return true;
            default:
                break;
        }
    } else if ((watched == lblUserName[0] || watched == lblUserName[1]) &&
               event->type() == QEvent::MouseButtonDblClick) {
        lblUserName_DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void mdiMain::idMoveForms(QWidget* vForm, bool vSetWall) {
    if (vForm != this) return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    IsHovering = false;
    snapAfterMove_ = vSetWall;
    if (windowHandle() && windowHandle()->startSystemMove()) {
        // The window system moves the window and tells us nothing when it is done: snap once the
        // window has stopped moving.
        systemMoving_ = true;
        moveSettle_.start();
        return;
    }
    // No interactive move from the window system (no window manager): follow the mouse here.
    // The window follows from where the button went down, not from where the first move arrived.
    manualDrag_ = true;
    const QPoint grip = pressPosition_ ? *pressPosition_ : QCursor::pos();
    dragOffset_ = grip - frameGeometry().topLeft();
    dragMoved(QCursor::pos());
}

void mdiMain::dragMoved(const QPoint& globalPosition) {
    if (manualDrag_) move(globalPosition - dragOffset_);
}

void mdiMain::dragEnded() {
    pressPosition_.reset();
    if (!manualDrag_) return;
    manualDrag_ = false;
    if (snapAfterMove_) SnapToWorkArea();
}

void mdiMain::SnapToWorkArea() {
    const QScreen* current = screen();
    const QRect area = current ? current->availableGeometry() : QRect();
    const QPoint target = chrome::snapToWorkArea(frameGeometry(), area);
    if (target != frameGeometry().topLeft()) move(target);
}

void mdiMain::enterMiniature() {
    if (IsMiniature) return;
    IsMiniature = true;
    NormalRect = geometry();
    applyBorder(false);
    picMiniature->show();
    picMiniature->raise();
    picTitleBar->hide();

    const QSize inner = size();
    for (const QRect& step : chrome::miniatureShrinkSteps(NormalRect, MiniPos, inner)) {
        setGeometry(step);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    setGeometry(QRect(MiniPos, QSize(chrome::kMiniatureSize, chrome::kMiniatureSize)));
    picMiniature->move(0, 0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void mdiMain::leaveMiniature() {
    if (!IsMiniature) return;
    IsMiniature = false;
    hide();
    picTitleBar->show();
    picMiniature->hide();
    MiniPos = geometry().topLeft();
    applyBorder(true);
    picMiniature->move(kMiniatureRestoreLeft, picMiniature->y());
    setGeometry(NormalRect);
    layoutClient();
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace shell
