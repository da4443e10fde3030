#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "shell/ui/PaneFactory.h"
#include "shell/ui/PaneHost.h"
#include "shell/ui/frmSplash.h"

class QKeyEvent;
class QLabel;
class QWindow;

namespace shell {

class Pane;
class PictureButton;
class Sound;
class StatusPanel;
struct AppState;
class mdiMain;

// What the user dialog answers: the user chosen (when one was), and the current user's number
// after any deletions in the dialog (0 when the current user was deleted).
struct UserDialogAnswer {
    bool chosen = false;
    QString name;
    qint16 number = 0;
    qint16 currentUserNow = 0;
};
// Shows the user dialog over parent, modally.
using UserDialog = std::function<UserDialogAnswer(AppState& state, QWidget* parent)>;

// What the main window is built from; tests replace parts of it.
struct MainWindowParts {
    // The panes by button index; a pane without a factory does not appear.
    PaneFactories panes;
    // The start-up chooser, run while the window loads. Empty: the chooser frmSplash, which
    // sets CurUserName / CurUserNo and calls GotUserInfo, or opens the user dialog.
    std::function<void(mdiMain&)> startupChooser;
    // The user dialog of a double-click on the name (or Enter on it) and of the chooser's user
    // management; the application gives the real one. Empty: no dialog, nothing chosen.
    UserDialog userDialog;
    // The program's help, opened over the window by F1 from every pane. Empty: F1 does nothing.
    std::function<void(QWidget* parent)> showHelp;
    // The program's sound output when it was made before the window (it must outlive the
    // window); empty: the window makes its own.
    Sound* sound = nullptr;
    // The window system's interactive move and resize of the window. The starts return false when
    // there is none (a drag then moves the window itself); cancelSystemMove ends a move or resize
    // that the window system began but whose button release it never saw. Empty: the platform's
    // own.
    std::function<bool(QWindow&)> startSystemMove;
    std::function<bool(QWindow&, Qt::Edges)> startSystemResize;
    std::function<void(QWindow&)> cancelSystemMove;
};

// The first step of loading: "Config" options into the state (SoundOn, RecurCount).
void LoadOptions(AppState& state);

// The steps of loading that come before the window is needed, run by the program before it builds
// the main window so that the chooser is the first thing to show: the options, then the start-up
// chooser (which may create user 1) with the start sound beginning as it opens. The window's
// Form_LoadAfterChooser then finishes with the chooser's answer.
frmSplash::Choice StartBeforeMainWindow(AppState& state, Sound& sound);

// The program's one main window: ten picture buttons along its own title strip, the work area
// where one pane at a time is shown, the helper line and the status panel with its two clocks.
// Frameless with a sizing border of its own; dragged through the window system's move, snapped to
// the work area, and shrinkable to a 32 x 32 miniature.
//
// The keyboard reaches all of it. The window sees every key before the pane does: Ctrl+Tab,
// Ctrl+Shift+Tab and F6 (with or without Shift) move the focus between the tool bar and the pane,
// also out of a pane that takes every key as practice; F1 opens the help. On the tool bar the
// arrow keys move along its controls (the pane buttons, the user's name, the two window buttons);
// Enter presses every button of a pane.
class mdiMain final : public QWidget, public PaneHost {
    Q_OBJECT

public:
    static constexpr qint16 kPaneCount = qint16(PaneId::Exit) + 1;
    static constexpr qint16 kGamePane = qint16(PaneId::Game);
    static constexpr qint16 kOptionsPane = qint16(PaneId::User);
    static constexpr qint16 kExitPane = qint16(PaneId::Exit);

    explicit mdiMain(AppState& state, MainWindowParts parts = {}, QWidget* parent = nullptr);
    ~mdiMain() override;

    // The loading: options, start sound, start-up chooser, clocks, chrome, the saved pane and
    // level. Called once; the window shows once its chrome is in place, before the user dialog or
    // the saved pane, so that their dialogs open over it.
    void Form_Load();
    // The same loading when StartBeforeMainWindow has already run its first steps: the chooser's
    // answer is taken up (a confirmed user, or the user dialog) and loading goes on from there.
    void Form_LoadAfterChooser(frmSplash::Choice choice);

    // PaneHost.
    AppState& state() override { return state_; }
    void setHelperSay(const QString& text) override;
    QString helperSay() const override;
    void ShowSpeed(qint16 strokesPerMinute) override;
    void ShowAccuracy(float fraction) override;
    QString lblToolText(int index) const override;
    void imgSelPan_Click(qint16 index) override;
    using PaneHost::imgSelPan_Click;
    bool bFirstTime() const override { return bFirstTime_; }
    void PlaySnd(const QString& name) override;
    // Lets the end sound play out after the window has closed, at most maxMs.
    void finishSound(int maxMs);
    bool GetUserInfo() override;
    void GotUserInfo() override;
    void SaveDayRecord() override;

    // The clock timer's tick (every 200 ms): the total time since ProgramStart and the course
    // time since the state's CourseStart.
    void tmrLTime_Timer();

    // Chrome.
    void SetupChrome();
    void CenterChild(Pane* pane);
    // Lets the learner drag the window; with vSetWall it snaps to the work area afterwards.
    void idMoveForms(QWidget* vForm, bool vSetWall);
    void SnapToWorkArea();
    void enterMiniature();  // The miniature button.
    void leaveMiniature();  // Double-click on the miniature.

    // The user change of a double-click on the name, or of Enter or Space on it.
    void lblUserName_DblClick();

    // The tool bar's controls in the order the arrow keys walk them.
    QList<QWidget*> toolBarControls() const;

    // State for the screens and tests.
    qint16 currentPane() const { return CurPane; }
    Pane* pane(qint16 index) const;
    Pane* activePane() const;
    bool isMiniature() const { return IsMiniature; }
    bool isHovering() const { return IsHovering; }
    QString userNameShown() const;
    PictureButton* paneButton(int index) const { return imgSelPan[static_cast<size_t>(index)]; }
    PictureButton* winButton(int index) const { return picWinButton[static_cast<size_t>(index)]; }
    PictureButton* miniaturePicture() const { return picMiniature; }
    QLabel* userNameLabel(int index) const { return lblUserName[static_cast<size_t>(index)]; }
    QWidget* workArea() const { return workArea_; }
    QWidget* titleBar() const { return picTitleBar; }
    StatusPanel* statusPanel() const { return picStatus; }
    QRect normalRect() const { return NormalRect; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void fitHelperSay();
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void applyBorder(bool withBorder);
    void layoutClient();
    void layoutTopPane();
    void layoutBottomStrip();
    void paneButtonHover(int index, bool over);
    void runStartupChooser();
    void takeChoice(frmSplash::Choice choice);
    void finishLoad();
    void showForLoading();
    void dragPressed(const QPoint& globalPosition);
    void dragStep(const QPoint& globalPosition);
    void dragMoved(const QPoint& globalPosition);
    void dragEnded(const QPoint& globalPosition);
    bool startSystemMove();
    void cancelSystemMove();
    Qt::Edges bordersAt(const QPoint& position) const;
    void saveOnClose();
    // Has the application hand every key press to routeKey before the control with the focus.
    void installKeys();
    // The keys the window takes before the control with the focus (see the class comment); true
    // when the key was used.
    bool routeKey(QObject* receiver, QKeyEvent* key);
    void switchRegion();
    void focusToolBar();
    bool focusPane();

    AppState& state_;
    MainWindowParts parts_;
    Sound* sound_ = nullptr;

    // Window state.
    qint16 CurPane = 0;
    bool IsHovering = false;
    int hoverButton_ = -1;  // The button in its hover look while IsHovering.
    qint64 ProgramStart = 0;
    bool bFirstTime_ = false;
    bool IsMiniature = false;
    QRect NormalRect;
    // Where the keyboard focus was before the miniature took it.
    QPointer<QWidget> focusBeforeMiniature_;
    QPoint MiniPos{0, 0};
    qint16 activePane_ = -1;
    std::array<Pane*, kPaneFactoryCount> panes_{};
    bool closed_ = false;
    int border_ = 0;

    // Dragging: by the window system when it can, else by hand.
    bool systemMoving_ = false;
    bool snapAfterMove_ = false;
    bool manualDrag_ = false;
    QPoint dragOffset_;
    std::optional<QPoint> pressPosition_;
    // Where the pointer holds the window, while the window system has been asked to move it and
    // this window has seen no press or release since.
    std::optional<QPoint> systemMoveGrip_;
    bool systemResizing_ = false;  // Likewise for a resize by the sizing border.
    QTimer moveSettle_;
    QTimer miniatureHint_;  // After a single click on the miniature.

    // Parts of the window.
    QWidget* client_ = nullptr;
    QWidget* picPans = nullptr;
    QWidget* picTitleBar = nullptr;
    QLabel* imgTitle = nullptr;
    QLabel* lblTitle = nullptr;
    std::array<PictureButton*, 2> picWinButton{};
    std::array<PictureButton*, kPaneCount> imgSelPan{};
    std::array<QLabel*, kPaneCount> lblSelPan{};
    std::array<QLabel*, 2> lblUserName{};
    PictureButton* picMiniature = nullptr;
    QWidget* workArea_ = nullptr;
    QWidget* picHelper = nullptr;
    QLabel* lblHelperSay = nullptr;
    StatusPanel* picStatus = nullptr;
    QTimer tmrLTime;
    QObject* keyRouter_ = nullptr;  // The application's filter that hands keys to routeKey.
    friend class KeyRouter;
};

}  // namespace shell
