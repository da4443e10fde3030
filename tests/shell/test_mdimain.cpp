/*
 * Drives the whole main window from start-up to quitting and checks what it shows and what it
 * leaves in the store. Every test builds its own World, presets records in its store, and opens a
 * window whose panes only record calls such as create, activate, hide and close. It then acts
 * through clicks, keys or hand-made mouse events and moves the fake clock itself. Store checks
 * come after the window is closed, because closing is what writes the learner's record. Modal
 * dialogs need a whenModal handler registered before the call that opens them, since that call
 * returns only once the dialog is gone.
 */
#include <QLabel>
#include <QListWidget>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "PaneFactory.h"
#include "ShellTestSupport.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdiMain.h"
#include "users/engine/UserList.h"
#include "users/ui/frmUserSel.h"

using namespace shelltest;
using shell::mdiMain;

namespace {

// Times are in milliseconds, the unit world.clock.advance takes: advancing by 5 * kSecond makes
// the window show 00:00:05.
constexpr qint64 kSecond = 1000;
constexpr qint64 kHour = 3600 * kSecond;

// A main window over recording panes whose start-up chooser picks the given user (0: none).
struct Started {
    // Builds the parts, then the window, loads it and shows it, so a test starts with its first
    // pane already open. The world is held by reference, in the chooser and through its state, so
    // it has to be declared before this object in each test.
    explicit Started(World& world, qint16 userNo = 0,
                     const std::function<void(shell::MainWindowParts&)>& adjust = {}) {
        shell::MainWindowParts parts;
        parts.userDialog = app::runUserDialog;
        parts.panes = recordingPanes(log);
        // Runs before the chooser is assigned below, so an adjustment can replace any other part,
        // but a chooser it sets is overwritten.
        if (adjust) adjust(parts);
        parts.startupChooser = [&world, userNo](mdiMain& window) {
            // Returning without a call to GotUserInfo is how "nobody chosen" is played: the window
            // then carries on with user 0.
            if (userNo == 0) return;
            // Number and name go into the shared state first, because GotUserInfo takes no user
            // argument and can only find the choice there.
            world.state.CurUserNo = userNo;
            world.state.CurUserName = users::storedUserName(world.store, userNo);
            window.GotUserInfo();
        };
        window = std::make_unique<mdiMain>(world.state, parts);
        window->Form_Load();
        window->show();
    }
    // The cast is unchecked and holds because this struct's panes come from recordingPanes. A pane
    // that does not exist stays null through the cast, which the tests use to see that a pane has
    // been dropped.
    RecordingPane* pane(qint16 index) const {
        return static_cast<RecordingPane*>(window->pane(index));
    }
    // Declared before the window so that it is destroyed after it: the panes still write to this
    // log while the window goes down.
    PaneLog log;
    std::unique_ptr<mdiMain> window;
};

// Creates the record before the window starts. It leaves SelPan unset, and tests rely on that: a
// SelPan found later under this user can only come from the window.
void addUser(World& world, qint16 number, const QString& name) {
    shell::InitUserSettings(world.store, number, name, true);
}

// Clicks near the top left corner instead of the centre, a point that also lies inside small
// targets such as the title strip's buttons.
void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10)); }

// A mouse event at a place on the screen, as the window system delivers it to `widget`. The
// pointer is there too, for code that asks where it is.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    // The real pointer is moved first, then the event is built from the same global point. The
    // local position is worked out anew for each event, because the widget may have moved with its
    // window since the last one.
    QCursor::setPos(global);
    QMouseEvent event(type, widget->mapFromGlobal(QPointF(global)), QPointF(global), button,
                      buttons, Qt::NoModifier);
    // Delivery is direct and synchronous: the event reaches this widget even when the point lies
    // outside it, and its effects are finished when the call returns.
    QApplication::sendEvent(widget, &event);
}

}  // namespace

// Each private slot is one test; a slot whose name ends in _data fills the table of rows for the
// slot with the same name before it. A new test must be declared here as a private slot or Qt Test
// will not run it.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void freshStoreStartsAtTheGuidePages();
    void freshStoreWithTheRealChooser();
    void savedPaneAndLevelComeBack_data();
    void savedPaneAndLevelComeBack();
    void clickingTheOpenPaneRestartsIt();
    void totalClockWrapsAfterADay();
    void tenCharacterNameShowsEight();
    void noUserChosenUsesUser0();
    void quittingWritesTheStore();
    void quittingFromOptionsKeepsTheSavedPane();
    void exitButtonClosesOnce();
    void panesAreKeptExceptTheOptionsPanel();
    void leavingTheGameEndsItFirst();
    void hoverLooks();
    void miniatureRestoresTheExactGeometry();
    void heightBelowTheMinimumIsRestored();
    void paneStaysCentred();
    void releaseEndsEveryDrag_data();
    void releaseEndsEveryDrag();
    void releaseOnTheBorderEndsTheResize();
    void statusFields();
    void userChangeCancelledChangesNothing();
    void userChangeChosenRestartsTheClockAndOpensTheGuide();
    void deletingUsersFollowsTheCurrentUser();
    void deletingTheCurrentUserLeavesNoUser();
    void cancelAfterDeletingKeepsEachHistoryWithItsLearner_data();
    void cancelAfterDeletingKeepsEachHistoryWithItsLearner();
};

// With nothing stored and nobody chosen, the defaults must appear: pane 0, Korean, sound on and
// one repetition.
void MainWindowTest::freshStoreStartsAtTheGuidePages() {
    World world;
    Started started(world);
    QCOMPARE(started.window->currentPane(), qint16(0));
    QVERIFY(started.pane(0) && started.pane(0)->isVisible());
    QCOMPARE(started.log.activated[0], 1);
    QVERIFY(world.state.IsKorean);
    QVERIFY(world.state.SoundOn);
    QCOMPARE(world.state.RecurCount, qint16(1));
    QCOMPARE(started.window->helperSay(), QStringLiteral("pane 0"));
    QCOMPARE(started.window->paneButton(0)->picture(), QStringLiteral("Button0P"));
    QCOMPARE(started.window->paneButton(3)->picture(), QStringLiteral("Button3"));
    // The first-time flag has to be up while the first pane is being activated and down once
    // start-up is over, so the pane's own recording is compared with the window's value now.
    QVERIFY(started.pane(0)->sawFirstTime);
    QVERIFY(!started.window->bFirstTime());
    QCOMPARE(started.window->windowTitle(), QStringLiteral("Kerovan"));
}

// Leaves parts.startupChooser unset, so the window's own choice of user runs: the splash appears,
// Return is pressed on it, and a first user is made from the login name. The expected name is
// computed and not written out, so the test holds under any account.
void MainWindowTest::freshStoreWithTheRealChooser() {
    World world;
    shell::MainWindowParts parts;
    parts.userDialog = app::runUserDialog;
    PaneLog log;
    parts.panes = recordingPanes(log);
    mdiMain window(world.state, parts);
    // Has to be registered before Form_Load, which opens the splash and does not return until it
    // is closed.
    whenModal([](QWidget* splash) {
        QCOMPARE(splash->objectName(), QStringLiteral("frmSplash"));
        QTest::keyClick(splash, Qt::Key_Return);
    });
    window.Form_Load();
    const QString firstName = shell::firstUserName(shell::currentLoginName());
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("Name")), firstName);
    QCOMPARE(world.state.CurUserNo, qint16(1));
    QCOMPARE(world.state.CurUserName, firstName);
    QCOMPARE(window.userNameShown(), shell::firstCharacters(firstName, 8));
    // The window was never shown, yet closing it must still write the current user's name.
    window.close();
    QCOMPARE(world.store.value(QStringLiteral("CurrentUser"), QStringLiteral("Name")), firstName);
}

// selPan and selLevel are the raw stored strings; openPane and level are what must result. A level
// of -1 means that the row makes no claim about levels, and the test then skips those checks.
void MainWindowTest::savedPaneAndLevelComeBack_data() {
    QTest::addColumn<QString>("selPan");
    QTest::addColumn<QString>("selLevel");
    QTest::addColumn<int>("openPane");
    QTest::addColumn<int>("level");
    QTest::newRow("key drill at level 3") << "1"
                                          << "3" << 1 << 3;
    QTest::newRow("short practice at level 4") << "2"
                                               << "4" << 2 << 4;
    // Level 9 is not in the list of pane 2, so the pane still opens but at level 0, and 0 is also
    // what quitting stores.
    QTest::newRow("level the list lacks is ignored") << "2"
                                                     << "9" << 2 << 0;
    QTest::newRow("long practice") << "3"
                                   << "3" << 3 << -1;
    QTest::newRow("progress chart") << "5"
                                    << "0" << 5 << -1;
    QTest::newRow("stored 8 does not close the program") << "8"
                                                         << "0" << 0 << -1;
    QTest::newRow("stored options panel opens the guide") << "6"
                                                          << "0" << 0 << -1;
    QTest::newRow("not a number") << "x"
                                  << "0" << 0 << -1;
}

// Makes a full round trip: stored strings, first start, quit, store again, second start. Both
// starts use the same world, so the second sees just what the first wrote. For a stored pane of 6,
// pane 0 opens, "0" replaces the 6, and the second start opens 0 from a valid value.
void MainWindowTest::savedPaneAndLevelComeBack() {
    QFETCH(QString, selPan);
    QFETCH(QString, selLevel);
    QFETCH(int, openPane);
    QFETCH(int, level);
    World world;
    addUser(world, 1, QStringLiteral("가"));
    world.store.setValue(QStringLiteral("user1"), QStringLiteral("SelPan"), selPan);
    // The section is spelled "User1" here and "user1" in the checks; both spellings are meant to
    // reach the same record.
    world.store.setValue(QStringLiteral("User1"), QStringLiteral("SelLevel"), selLevel);
    {
        Started started(world, 1);
        QCOMPARE(started.window->currentPane(), qint16(openPane));
        QVERIFY(started.pane(static_cast<qint16>(openPane))->isVisible());
        if (level >= 0)
            QCOMPARE(started.pane(static_cast<qint16>(openPane))->mLevel, qint16(level));
        started.window->close();
    }
    // Quitting writes the pane (and the level) back, so the next start opens the same again.
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("SelPan")),
             QString::number(openPane));
    if (level >= 0) {
        QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("SelLevel")),
                 QString::number(level));
    }
    // The second window is made only after the first one has been closed and destroyed at the end
    // of the block above.
    Started again(world, 1);
    QCOMPARE(again.window->currentPane(), qint16(openPane));
    if (level >= 0) QCOMPARE(again.pane(static_cast<qint16>(openPane))->mLevel, qint16(level));
}

// Field 0 is the time in the open pane and field 3 the total. Clicking the open pane's button
// hides and activates the same pane object again and sets only the pane time back to zero.
void MainWindowTest::clickingTheOpenPaneRestartsIt() {
    World world;
    Started started(world);
    world.clock.advance(5 * kSecond);
    // The timer's handler is called by hand: the clock is a fake one, so waiting for a real tick
    // would gain nothing, and the labels change at a known point.
    started.window->tmrLTime_Timer();
    QCOMPARE(started.window->lblToolText(0), QStringLiteral("00:00:05"));
    QCOMPARE(started.window->lblToolText(3), QStringLiteral("00:00:05"));

    started.log.events.clear();
    click(started.window->paneButton(0));
    QCOMPARE(started.log.activated[0], 2);
    QCOMPARE(started.log.created[0], 1);
    QCOMPARE(started.log.events, (QList<QString>{"hide 0", "activate 0"}));
    QVERIFY(started.pane(0)->isVisible());
    started.window->tmrLTime_Timer();
    QCOMPARE(started.window->lblToolText(0), QStringLiteral("00:00:00"));
    QCOMPARE(started.window->lblToolText(3), QStringLiteral("00:00:05"));

    // Two seconds pass before pane 3 opens and one after it. The pane time therefore shows 1
    // second, while the total shows 5 + 2 + 1 = 8.
    world.clock.advance(2 * kSecond);
    click(started.window->paneButton(3));
    world.clock.advance(1 * kSecond);
    started.window->tmrLTime_Timer();
    QCOMPARE(started.window->lblToolText(0), QStringLiteral("00:00:01"));
    QCOMPARE(started.window->lblToolText(3), QStringLiteral("00:00:08"));
}

void MainWindowTest::totalClockWrapsAfterADay() {
    World world;
    Started started(world);
    // 25 hours is one day and one hour, so both clocks must show 01:00:00 instead of an hour count
    // above 23.
    world.clock.advance(25 * kHour);
    started.window->tmrLTime_Timer();
    QCOMPARE(started.window->lblToolText(3), QStringLiteral("01:00:00"));
    QCOMPARE(started.window->lblToolText(0), QStringLiteral("01:00:00"));
}

// Ten characters are stored and the first eight are shown, in the name and in its shadow alike.
// The rest checks the layout around that longest possible name.
void MainWindowTest::tenCharacterNameShowsEight() {
    World world;
    addUser(world, 1, QStringLiteral("가나다라마바사아자차"));
    Started started(world, 1);
    QCOMPARE(started.window->userNameShown(), QStringLiteral("가나다라마바사아"));
    QCOMPARE(started.window->userNameLabel(1)->text(), QStringLiteral("가나다라마바사아"));
    // The name stands at the right end of the top pane, its shadow 2 px right and down.
    QLabel* name = started.window->userNameLabel(0);
    QLabel* shadow = started.window->userNameLabel(1);
    QCOMPARE(shadow->pos(), name->pos() + QPoint(2, 2));
    // The label's right edge lies 10 px inside its parent whatever width the text needs, so the
    // name grows to the left, towards the buttons.
    QCOMPARE(name->x() + name->width() + 10, name->parentWidget()->width());
    QCOMPARE(name->y(), 28);
    // The buttons' captions stay apart, the last button clear of the name.
    const auto caption = [&](int i) {
        return started.window->findChild<QLabel*>(QStringLiteral("lblSelPan%1").arg(i));
    };
    for (int i = 1; i < mdiMain::kPaneCount; ++i) {
        // QRect::right() is the last column still inside the rectangle. A caption at x 0 with
        // width 10 has right() 9, so the next may start at 13 at the earliest, which leaves three
        // empty columns between them.
        QVERIFY2(caption(i - 1)->geometry().right() + 4 <= caption(i)->x(),
                 qPrintable(caption(i - 1)->text() + QLatin1Char(' ') + caption(i)->text()));
    }
    QVERIFY(started.window->paneButton(mdiMain::kExitPane)->geometry().right() < name->x());
}

// Without a chosen user the window reads and writes the record "user0" like any other: pane 3 and
// the language come from it, pane 2 and the changed language go back into it. The stored current
// name stays empty, and no user1 appears.
void MainWindowTest::noUserChosenUsesUser0() {
    World world;
    world.store.setValue(QStringLiteral("user0"), QStringLiteral("SelPan"), QStringLiteral("3"));
    world.store.setValue(QStringLiteral("user0"), QStringLiteral("IsKorean"),
                         QStringLiteral("False"));
    {
        Started started(world);
        QCOMPARE(world.state.CurUserNo, qint16(0));
        QCOMPARE(started.window->currentPane(), qint16(3));
        QVERIFY(!world.state.IsKorean);
        click(started.window->paneButton(2));
        // Changed in the shared state and not through the window, to show that quitting writes the
        // state as it stands at that moment.
        world.state.IsKorean = true;
        started.window->close();
    }
    QCOMPARE(world.store.value(QStringLiteral("user0"), QStringLiteral("SelPan")),
             QStringLiteral("2"));
    QCOMPARE(world.store.value(QStringLiteral("user0"), QStringLiteral("IsKorean")),
             QStringLiteral("True"));
    QCOMPARE(world.store.value(QStringLiteral("CurrentUser"), QStringLiteral("Name")), QString());
    QVERIFY(!world.store.contains(QStringLiteral("user1"), QStringLiteral("SelPan")));
}

// User 2 of two is the current one, so the checks can tell the right record from the wrong one:
// all per-user values must land in user2, and user1 must not gain a SelPan.
void MainWindowTest::quittingWritesTheStore() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    addUser(world, 2, QStringLiteral("나"));
    world.store.setValue(QStringLiteral("Config"), QStringLiteral("Recur"), QStringLiteral("3"));
    world.store.setValue(QStringLiteral("Config"), QStringLiteral("Sound"), QStringLiteral("on"));
    {
        Started started(world, 2);
        QVERIFY(!world.state.SoundOn);  // Only "ON" turns the sound on.
        QCOMPARE(world.state.RecurCount, qint16(3));
        click(started.window->paneButton(1));
        // Set on the pane itself: at quitting the window has to ask the open pane for its level,
        // as nothing else has been told about the 3.
        started.pane(1)->mLevel = 3;
        started.window->ShowSpeed(200);
        // 19/20 has no exact float; the nearest one lies just below 0.95. Cut down to a whole
        // percentage it gives 94, the value expected in Accur0 below.
        started.window->ShowAccuracy(19.0f / 20.0f);
        world.clock.advance(61 * kSecond);
        started.window->tmrLTime_Timer();
        world.state.IsKorean = false;
        click(started.window->paneButton(shell::mdiMain::kExitPane));
        QVERIFY(!started.window->isVisible());
        // Pane 0 was opened at start-up and has been hidden since pane 1 came up, but quitting
        // closes it too, and each pane exactly once.
        QCOMPARE(started.log.closed[1], 1);
        QCOMPARE(started.log.closed[0], 1);
    }
    const QString user = QStringLiteral("user2");
    QCOMPARE(world.store.value(user, QStringLiteral("SelPan")), QStringLiteral("1"));
    QCOMPARE(world.store.value(user, QStringLiteral("SelLevel")), QStringLiteral("3"));
    QCOMPARE(world.store.value(user, QStringLiteral("IsKorean")), QStringLiteral("False"));
    QCOMPARE(world.store.value(QStringLiteral("CurrentUser"), QStringLiteral("Name")),
             QStringLiteral("나"));
    // The stored "on" was read as off, so quitting writes OFF: the spelling found in the store is
    // not kept.
    QCOMPARE(world.store.value(QStringLiteral("Config"), QStringLiteral("Sound")),
             QStringLiteral("OFF"));
    QCOMPARE(world.store.value(QStringLiteral("Config"), QStringLiteral("Recur")),
             QStringLiteral("3"));
    // The day record folds the shown values into today's entry.
    QCOMPARE(world.store.value(user, QStringLiteral("Speed0")), QStringLiteral("200"));
    QCOMPARE(world.store.value(user, QStringLiteral("Accur0")), QStringLiteral("94"));
    QCOMPARE(world.store.value(user, QStringLiteral("SDate")).isEmpty(), false);
    QVERIFY(!world.store.contains(QStringLiteral("user1"), QStringLiteral("SelPan")));
}

// The options panel is not a place to come back to. Quitting while it is open must leave SelPan 2
// and SelLevel 4 from the earlier session untouched, and a click on button 7 before quitting must
// not change SelPan either.
void MainWindowTest::quittingFromOptionsKeepsTheSavedPane() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    world.store.setValue(QStringLiteral("user1"), QStringLiteral("SelPan"), QStringLiteral("2"));
    world.store.setValue(QStringLiteral("user1"), QStringLiteral("SelLevel"), QStringLiteral("4"));
    {
        Started started(world, 1);
        click(started.window->paneButton(6));
        started.window->close();
    }
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("SelPan")),
             QStringLiteral("2"));
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("SelLevel")),
             QStringLiteral("4"));
    {
        Started started(world, 1);
        click(started.window->paneButton(7));
        started.window->close();
    }
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("SelPan")),
             QStringLiteral("2"));
    // No speed was shown in these runs: no history entry.
    QVERIFY(!world.store.contains(QStringLiteral("user1"), QStringLiteral("Speed0")));
}

void MainWindowTest::exitButtonClosesOnce() {
    World world;
    Started started(world);
    click(started.window->winButton(0));
    QVERIFY(!started.window->isVisible());
    // The marker is put in after the first close. A second close that saved again would replace it
    // with the repetition count, so finding it intact shows that saving happens once.
    world.store.setValue(QStringLiteral("Config"), QStringLiteral("Recur"),
                         QStringLiteral("marker"));
    started.window->close();
    QCOMPARE(world.store.value(QStringLiteral("Config"), QStringLiteral("Recur")),
             QStringLiteral("marker"));
}

// Panes are created on first use and then kept hidden, while pane 6 is closed and dropped whenever
// it is left. The log's counts tell the two apart, since both look the same on screen.
void MainWindowTest::panesAreKeptExceptTheOptionsPanel() {
    World world;
    Started started(world);
    // Pane 2 is opened twice in this walk and pane 6 twice, and pane 0, open since start-up, comes
    // back at the end. So created[2] stays 1 while activated[2] becomes 2.
    for (int i : {1, 2, 6, 3, 2, 6, 0}) click(started.window->paneButton(i));
    QCOMPARE(started.log.created[1], 1);
    QCOMPARE(started.log.created[2], 1);
    QCOMPARE(started.log.created[3], 1);
    QCOMPARE(started.log.created[0], 1);
    // Left twice: closed twice and made anew each time.
    QCOMPARE(started.log.created[6], 2);
    QCOMPARE(started.log.closed[6], 2);
    QCOMPARE(started.log.closed[2], 0);
    QCOMPARE(started.log.activated[2], 2);
    // The pane is not just hidden: the window no longer holds one, so the next visit has to make
    // it anew.
    QVERIFY(!started.pane(6));
    QVERIFY(!started.pane(2)->isVisible());
    QVERIFY(started.pane(0)->isVisible());
    for (int i : {1, 2, 3}) QCOMPARE(started.pane(static_cast<qint16>(i))->isVisible(), false);

    // The pictures drawn for the pane left do not stay cached.
    QPixmap picture(8, 8);
    // A picture of the test's own stands for those drawn for a pane. Going to pane 3 must empty
    // the cache, so looking it up afterwards finds nothing.
    picture.fill(Qt::red);
    QPixmapCache::insert(QStringLiteral("left behind"), picture);
    click(started.window->paneButton(3));
    QVERIFY(!QPixmapCache::find(QStringLiteral("left behind"), &picture));
    QVERIFY(started.pane(3)->isVisible());
}

// The order matters as much as the calls: pane 4 is told to stop while it is still visible, then
// hidden, and only then does the next pane start. Leaving pane 5 brings no deactivate call, so
// this step belongs to the game alone.
void MainWindowTest::leavingTheGameEndsItFirst() {
    World world;
    Started started(world);
    click(started.window->paneButton(4));
    started.log.events.clear();
    click(started.window->paneButton(5));
    QCOMPARE(started.log.events, (QList<QString>{"deactivate 4", "hide 4", "activate 5"}));
    click(started.window->paneButton(3));
    QCOMPARE(started.log.deactivated[4], 1);
    QCOMPARE(started.log.deactivated[5], 0);
}

// Runs one continuous story over a table, where each row starts from the pointer position, open
// pane and lit button that the row before left behind. Rows therefore cannot be reordered or
// removed alone. In the picture names, P marks the open pane's button and U the one lit by the
// pointer.
void MainWindowTest::hoverLooks() {
    World world;
    Started started(world);
    mdiMain& window = *started.window;
    // Enter and leave events only come for a window that is really on screen, so the steps must
    // not begin earlier.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Each step moves the real pointer (the enter and leave events come from the window system),
    // presses Space on a button or clicks it; then the first four buttons show these pictures
    // ("Button" left out).
    enum class Step { PointerOn, KeyPress, Click };
    // Negative, so that they can never be mistaken for the number of a pane button.
    constexpr int kTitleStrip = -1;
    constexpr int kWindow = -2;
    struct Case {
        const char* what;
        Step step;
        int target;  // A pane button, kTitleStrip or kWindow.
        QPoint at;
        const char* pictures;
        bool hovering;
    };
    const Case cases[] = {
        {"the open pane's button keeps its look", Step::PointerOn, 0, {10, 10}, "0P 1 2 3", false},
        {"another button lights", Step::PointerOn, 2, {10, 10}, "0P 1 2U 3", true},
        {"moving within it keeps it lit", Step::PointerOn, 2, {30, 30}, "0P 1 2U 3", true},
        {"straight onto the next button", Step::PointerOn, 3, {2, 2}, "0P 1 2 3U", true},
        {"onto the title strip", Step::PointerOn, kTitleStrip, {200, 10}, "0P 1 2 3", false},
        {"onto a button again", Step::PointerOn, 1, {18, 18}, "0P 1U 2 3", true},
        {"out of the window", Step::PointerOn, kWindow, {-40, 30}, "0P 1 2 3", false},
        {"back in onto the button", Step::PointerOn, 1, {18, 18}, "0P 1U 2 3", true},
        {"another pane opened by the keyboard", Step::KeyPress, 3, {}, "0 1 2 3P", false},
        {"the next move lights it again", Step::PointerOn, 1, {19, 18}, "0 1U 2 3P", true},
        {"a click opens its pane", Step::Click, 1, {19, 18}, "0 1P 2 3", false},
        {"off the window from its button", Step::PointerOn, kWindow, {30, -40}, "0 1P 2 3", false},
    };
    for (const Case& c : cases) {
        QWidget* target = c.target == kTitleStrip ? window.titleBar()
                          : c.target == kWindow   ? static_cast<QWidget*>(&window)
                                                  : window.paneButton(c.target);
        switch (c.step) {
            case Step::PointerOn:
                QTest::mouseMove(target, c.at);
                break;
            case Step::KeyPress:
                // Space goes to the widget with the focus. The pointer stays over button 1
                // meanwhile, and opening pane 3 must still put out that button's light; it returns
                // only with the next move, which is why the next row aims one pixel further, at 19
                // instead of 18.
                target->setFocus(Qt::TabFocusReason);
                QTest::keyClick(target, Qt::Key_Space);
                break;
            case Step::Click:
                QTest::mouseClick(target, Qt::LeftButton, {}, c.at);
                break;
        }
        QStringList shown;
        // mid(6) cuts off the six letters of "Button", so "Button0P" is compared as "0P".
        for (int i = 0; i < 4; ++i) shown << window.paneButton(i)->picture().mid(6);
        QVERIFY2(shown.join(u' ') == QLatin1String(c.pictures),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what), shown.join(u' '))));
        QVERIFY2(window.isHovering() == c.hovering, c.what);
        // The look never takes the mouse away from the rest of the desktop.
        QVERIFY2(!QWidget::mouseGrabber(), c.what);
    }
    auto* opened = dynamic_cast<RecordingPane*>(window.pane(1));
    QVERIFY(opened);
    // The pane notes during its activation whether the mouse was grabbed. Looking only after the
    // click would miss a grab that had been released by then.
    QVERIFY(!opened->mouseGrabbedOnActivate);
}

// Goes into the miniature and back twice. The rectangle from before the first switch must return
// unchanged, and the miniature must remember its own place separately from it.
void MainWindowTest::miniatureRestoresTheExactGeometry() {
    World world;
    Started started(world);
    mdiMain& window = *started.window;
    window.setGeometry(QRect(123, 87, 700, 480));
    // The window system may apply a new geometry later, so the check is retried until it holds;
    // the rectangle read next is then the settled one.
    QTRY_COMPARE(window.geometry(), QRect(123, 87, 700, 480));
    const QRect normal = window.geometry();

    click(window.winButton(1));
    QVERIFY(window.isMiniature());
    QCOMPARE(window.geometry(), QRect(0, 0, 32, 32));
    // The window system may offer the window another size (the last one the learner dragged it
    // to): the miniature's limits keep it at its own.
    QCOMPARE(window.windowHandle()->minimumSize(), QSize(32, 32));
    QCOMPARE(window.windowHandle()->maximumSize(), QSize(32, 32));
    QVERIFY(window.miniaturePicture()->isVisible());
    QCOMPARE(window.miniaturePicture()->pos(), QPoint(0, 0));
    QVERIFY(!window.titleBar()->isVisible());

    // A second click does nothing.
    emit window.winButton(1)->clicked();
    QVERIFY(window.isMiniature());
    QCOMPARE(window.normalRect(), normal);
    QCOMPARE(window.geometry(), QRect(0, 0, 32, 32));

    window.move(300, 200);
    QTest::mouseDClick(window.miniaturePicture(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!window.isMiniature());
    QCOMPARE(window.geometry(), normal);
    // The limits that pinned the miniature to 32 x 32 must be lifted again, or the window could
    // not be resized; the 900 x 600 resize that follows proves it in practice.
    QCOMPARE(window.windowHandle()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    window.resize(900, 600);
    QTRY_COMPARE(window.size(), QSize(900, 600));
    window.resize(normal.size());
    QTRY_COMPARE(window.geometry(), normal);
    QVERIFY(window.isVisible());
    QVERIFY(window.titleBar()->isVisible());
    QVERIFY(!window.miniaturePicture()->isVisible());
    QVERIFY(started.pane(0)->isVisible());

    // The next miniature goes where the last one was.
    click(window.winButton(1));
    // The miniature was moved to 300, 200 before it was restored, so it appears there and not at
    // 0, 0 as it did the first time.
    QCOMPARE(window.geometry(), QRect(300, 200, 32, 32));
    // Double-clicking outside miniature mode does nothing.
    QTest::mouseDClick(window.miniaturePicture(), Qt::LeftButton, {}, QPoint(5, 5));
    // The double click above has already restored the window, so this one arrives outside
    // miniature mode and must not change the geometry.
    QTest::mouseDClick(window.miniaturePicture(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(window.geometry(), normal);
}

void MainWindowTest::heightBelowTheMinimumIsRestored() {
    World world;
    Started started(world);
    // Each resize breaks just one limit, height 450 first and then width 670, so a failure points
    // at the side concerned.
    started.window->resize(800, 400);
    QTRY_COMPARE(started.window->height(), 450);
    started.window->resize(500, 600);
    QTRY_COMPARE(started.window->width(), 670);
}

// Both grips, the title strip and the miniature picture, are combined with both answers a window
// system can give to the request to move the window.
void MainWindowTest::releaseEndsEveryDrag_data() {
    QTest::addColumn<bool>("miniature");
    QTest::addColumn<bool>("windowSystemMoves");
    QTest::newRow("title strip, moved by hand") << false << false;
    QTest::newRow("title strip, window system missed the release") << false << true;
    QTest::newRow("miniature, moved by hand") << true << false;
    QTest::newRow("miniature, window system missed the release") << true << true;
}

// Away from the edges of the offscreen work area (800 x 600), so that no snapping moves the window.
void MainWindowTest::releaseEndsEveryDrag() {
    QFETCH(bool, miniature);
    QFETCH(bool, windowSystemMoves);
    World world;
    // Both counters are captured by reference in callbacks that the window keeps, so they are
    // declared before the window and outlive it.
    int started = 0;
    int cancelled = 0;
    Started s(world, 0, [&](shell::MainWindowParts& parts) {
        // A window system that takes the move but gets the release only after this window: the
        // window does not move until the program moves it.
        parts.startSystemMove = [&, windowSystemMoves](QWindow&) {
            ++started;
            return windowSystemMoves;
        };
        parts.cancelSystemMove = [&](QWindow&) { ++cancelled; };
    });
    mdiMain& window = *s.window;
    if (miniature) click(window.winButton(1));
    QCOMPARE(window.isMiniature(), miniature);
    const QPoint start(30, 30);
    window.move(start);
    QTRY_COMPARE(window.pos(), start);
    QWidget* grip =
        miniature ? static_cast<QWidget*>(window.miniaturePicture()) : window.titleBar();
    // A fixed point on the screen: later positions are offsets from it, however far the window has
    // moved by then.
    const QPoint pressed = grip->mapToGlobal(QPoint(12, 8));

    sendMouse(grip, QEvent::MouseButtonPress, pressed, Qt::LeftButton, Qt::LeftButton);
    sendMouse(grip, QEvent::MouseMove, pressed + QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(grip, QEvent::MouseMove, pressed + QPoint(50, 40), Qt::NoButton, Qt::LeftButton);
    // The drag has two moves but asks the window system only once, even when that request is
    // refused.
    QCOMPARE(started, 1);
    sendMouse(grip, QEvent::MouseButtonRelease, pressed + QPoint(50, 40), Qt::LeftButton,
              Qt::NoButton);
    // The window ends where the drag ended, and a window-system move is ended.
    QCOMPARE(window.pos(), start + QPoint(50, 40));
    // A move has to be cancelled only where the window system accepted it; one done by hand leaves
    // nothing to end.
    QCOMPARE(cancelled, windowSystemMoves ? 1 : 0);

    // Plain moves afterwards, and a move for which Qt still believes the button down (the window
    // system kept the release of a move it did itself), leave the window where it is.
    sendMouse(grip, QEvent::MouseMove, pressed + QPoint(90, 70), Qt::NoButton, Qt::NoButton);
    // The button counts as held here, but no press came before it. The window must go by its own
    // record of a drag, which the release has cleared, and not by the reported buttons.
    sendMouse(grip, QEvent::MouseMove, pressed + QPoint(95, 75), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), start + QPoint(50, 40));
    QCOMPARE(started, 1);
    QCOMPARE(cancelled, windowSystemMoves ? 1 : 0);

    // The next drag starts afresh from its own press.
    sendMouse(grip, QEvent::MouseButtonPress, pressed + QPoint(95, 75), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(grip, QEvent::MouseMove, pressed + QPoint(85, 65), Qt::NoButton, Qt::LeftButton);
    sendMouse(grip, QEvent::MouseMove, pressed + QPoint(75, 55), Qt::NoButton, Qt::LeftButton);
    sendMouse(grip, QEvent::MouseButtonRelease, pressed + QPoint(75, 55), Qt::LeftButton,
              Qt::NoButton);
    // The second drag runs from offset 95, 75 to 75, 55, which is -20, -20. Added to the earlier
    // 50, 40 this gives 30, 20. Measuring from the first press would send the window elsewhere.
    QCOMPARE(window.pos(), start + QPoint(30, 20));
    QCOMPARE(started, 2);
}

// The resize is handed to a window system that accepts it and does nothing more. The release
// arriving at this window must then end it, through the same cancel callback that ends a move.
void MainWindowTest::releaseOnTheBorderEndsTheResize() {
    World world;
    int cancelled = 0;
    Started s(world, 0, [&](shell::MainWindowParts& parts) {
        parts.startSystemResize = [](QWindow&, Qt::Edges) { return true; };
        parts.cancelSystemMove = [&](QWindow&) { ++cancelled; };
    });
    mdiMain& window = *s.window;
    // Two pixels in from the right edge, so the press falls on the resize border and not on the
    // contents.
    const QPoint onRightBorder = window.mapToGlobal(QPoint(window.width() - 2, 200));
    sendMouse(&window, QEvent::MouseButtonPress, onRightBorder, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, onRightBorder, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(cancelled, 1);
    // A press and release inside the window start no resize and end none.
    const QPoint inside = window.mapToGlobal(QPoint(window.width() / 2, 200));
    sendMouse(&window, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(cancelled, 1);
}

void MainWindowTest::paneStaysCentred() {
    World world;
    Started started(world);
    started.window->resize(1000, 700);
    QTRY_COMPARE(started.window->size(), QSize(1000, 700));
    QWidget* area = started.window->workArea();
    const QRect pane = started.pane(0)->geometry();
    QCOMPARE(pane.size(), QSize(576, 329));
    // One pixel of difference is allowed because whole-number halves round down. A pane 576 wide
    // in an area of 1000 starts at 212 and ends in column 787; its centre() is 499, while half the
    // area is 500.
    QVERIFY(qAbs(pane.center().x() - area->width() / 2) <= 1);
    QVERIFY(qAbs(pane.center().y() - area->height() / 2) <= 1);
}

void MainWindowTest::statusFields() {
    World world;
    Started started(world);
    // Fields 1 and 2, speed and accuracy, are empty until a value is shown. A speed of 0 is a
    // value and appears as "0", so it can be told from having none.
    QCOMPARE(started.window->lblToolText(1), QString());
    QCOMPARE(started.window->lblToolText(2), QString());
    QCOMPARE(started.window->lblToolText(4), QStringLiteral("전체"));
    QCOMPARE(started.window->lblToolText(5), QStringLiteral("과정"));
    QCOMPARE(started.window->lblToolText(6), QStringLiteral("속  도"));
    QCOMPARE(started.window->lblToolText(7), QStringLiteral("정확도"));
    started.window->ShowSpeed(0);
    started.window->ShowAccuracy(1.0f);
    QCOMPARE(started.window->lblToolText(1), QStringLiteral("0"));
    QCOMPARE(started.window->lblToolText(2), QStringLiteral("100%"));
    QCOMPARE(started.window->helperSay(), QStringLiteral("pane 0"));
}

// Cancelling must leave everything running as it was: user, pane, both clocks and the shown speed.
void MainWindowTest::userChangeCancelledChangesNothing() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    addUser(world, 2, QStringLiteral("나"));
    Started started(world, 1);
    click(started.window->paneButton(3));
    world.clock.advance(10 * kSecond);
    started.window->ShowSpeed(150);
    whenModal([](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmUserSel"));
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        QVERIFY(cancel->isVisibleTo(dialog));
        click(cancel);
    });
    // Opens the dialog and returns only after the handler above has clicked Cancel. The clock
    // labels are refreshed next, so a clock that had been restarted would show up as 00:00:00.
    QTest::mouseDClick(started.window->userNameLabel(0), Qt::LeftButton);
    started.window->tmrLTime_Timer();
    QCOMPARE(world.state.CurUserNo, qint16(1));
    QCOMPARE(started.window->currentPane(), qint16(3));
    QCOMPARE(started.window->lblToolText(3), QStringLiteral("00:00:10"));
    QCOMPARE(started.window->lblToolText(0), QStringLiteral("00:00:10"));
    QCOMPARE(started.window->lblToolText(1), QStringLiteral("150"));
}

// Choosing another learner loads that record's settings, here the stored language, opens pane 0
// and starts the total clock again, but leaves the speed and accuracy fields alone.
void MainWindowTest::userChangeChosenRestartsTheClockAndOpensTheGuide() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    addUser(world, 2, QStringLiteral("나"));
    world.store.setValue(QStringLiteral("user2"), QStringLiteral("IsKorean"),
                         QStringLiteral("False"));
    Started started(world, 1);
    click(started.window->paneButton(3));
    started.window->ShowSpeed(150);
    world.clock.advance(10 * kSecond);
    whenModal([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstUser"));
        // Rows count from 0 and users from 1, so row 1 is user 2.
        list->setCurrentRow(1);
        click(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")));
    });
    // The double click goes to label 1, the shadow, which has to open the dialog just as the name
    // itself does.
    QTest::mouseDClick(started.window->userNameLabel(1), Qt::LeftButton);
    started.window->tmrLTime_Timer();
    QCOMPARE(world.state.CurUserNo, qint16(2));
    QCOMPARE(world.state.CurUserName, QStringLiteral("나"));
    QCOMPARE(started.window->userNameShown(), QStringLiteral("나"));
    QVERIFY(!world.state.IsKorean);
    QCOMPARE(started.window->currentPane(), qint16(0));
    QCOMPARE(started.window->lblToolText(3), QStringLiteral("00:00:00"));
    // The status panel keeps its values across the change.
    QCOMPARE(started.window->lblToolText(1), QStringLiteral("150"));
}

// Deleting a user moves the later records down by one, so the current learner's number can change
// although nobody new was chosen. The window must take over the new number, or quitting would
// write into a record that is no longer this learner's.
void MainWindowTest::deletingUsersFollowsTheCurrentUser() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    addUser(world, 2, QStringLiteral("나"));
    addUser(world, 3, QStringLiteral("다"));
    Started started(world, 3);
    shell::MessageScript messages;
    // One answer is prepared for the one question that the deletion asks.
    messages.answers = {shell::MsgAnswer::Ok};
    whenModal([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstUser"));
        list->setCurrentRow(1);
        click(dialog->findChild<QPushButton*>(QStringLiteral("cmdDelUser")));
        click(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
    });
    // False means that no user was chosen, since the dialog was left by Cancel; the deletion made
    // before that still stands.
    QVERIFY(!started.window->GetUserInfo());
    // "다" moved from user 3 to user 2; the window follows it, so quitting writes its own record.
    QCOMPARE(world.state.CurUserNo, qint16(2));
    QCOMPARE(world.state.CurUserName, QStringLiteral("다"));
    click(started.window->paneButton(5));
    started.window->close();
    QCOMPARE(world.store.value(QStringLiteral("user2"), QStringLiteral("SelPan")),
             QStringLiteral("5"));
    QCOMPARE(world.store.value(QStringLiteral("user2"), QStringLiteral("Name")),
             QStringLiteral("다"));
    // An absent key and an empty value read the same here. Either way, quitting has written no
    // pane under the old number 3.
    QCOMPARE(world.store.value(QStringLiteral("user3"), QStringLiteral("SelPan")), QString());
}

// When the current learner is the one deleted, nobody is current any more: the number falls back
// to 0 and the name becomes empty. Quitting then writes to user0, not to user1, where another
// learner's record has moved in.
void MainWindowTest::deletingTheCurrentUserLeavesNoUser() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    addUser(world, 2, QStringLiteral("나"));
    Started started(world, 1);
    shell::MessageScript messages;
    messages.answers = {shell::MsgAnswer::Ok};
    whenModal([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstUser"));
        list->setCurrentRow(0);
        click(dialog->findChild<QPushButton*>(QStringLiteral("cmdDelUser")));
        click(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
    });
    QVERIFY(!started.window->GetUserInfo());
    QCOMPARE(world.state.CurUserNo, qint16(0));
    QCOMPARE(world.state.CurUserName, QString());
    started.window->close();
    // "나" is user 1 now and keeps its own record.
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("Name")),
             QStringLiteral("나"));
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("SelPan")), QString());
    QCOMPARE(world.store.value(QStringLiteral("user0"), QStringLiteral("SelPan")),
             QStringLiteral("0"));
}

// The rows cover the deleted learner being the current one, coming before and coming after. Only a
// deletion before the current learner changes that learner's number, from 3 to 2 in the third row.
void MainWindowTest::cancelAfterDeletingKeepsEachHistoryWithItsLearner_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("owner");  // Who today's practice is written to; empty: nobody.
    QTest::newRow("the current learner, listed first") << 1 << 1 << QString();
    QTest::newRow("the current learner, in the middle") << 2 << 2 << QString();
    QTest::newRow("one before the current learner") << 3 << 1 << QStringLiteral("다");
    QTest::newRow("one after the current learner") << 1 << 3 << QStringLiteral("가");
}

// Compares whole records before and after, so that practice written under a wrong number shows up
// even when the name there is right. Take current 3 and deleted 1: "나" becomes user 1 with 200, 92
// and 2024-03-02 unchanged, while "다" becomes user 2, keeps 300 and 93, and gains today's entry.
void MainWindowTest::cancelAfterDeletingKeepsEachHistoryWithItsLearner() {
    QFETCH(int, current);
    QFETCH(int, deleted);
    QFETCH(QString, owner);
    // Three learners, each with a day of history of their own.
    const QStringList names = {QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")};
    World world;
    for (int n = 1; n <= 3; ++n) {
        addUser(world, qint16(n), names[n - 1]);
        const QString section = QStringLiteral("user%1").arg(n);
        // The values differ from learner to learner, so a mix-up is visible: user 2 gets 200, 92
        // and 2024-03-02.
        world.store.setValue(section, QStringLiteral("Speed0"), QString::number(100 * n));
        world.store.setValue(section, QStringLiteral("Accur0"), QString::number(90 + n));
        world.store.setValue(section, QStringLiteral("SDate"),
                             QStringLiteral("2024-03-0%1").arg(n));
    }
    auto historyOf = [&world](int number) {
        const QString section = QStringLiteral("user%1").arg(number);
        QStringList history;
        // The order of the keys fixes the indexes used in the checks below: 3 and 4 are the second
        // day's speed and accuracy, 5 is the date. Keys that are not stored come out as empty
        // strings.
        for (const char* key : {"Name", "Speed0", "Accur0", "Speed1", "Accur1", "SDate"})
            history << world.store.value(section, QString::fromLatin1(key));
        return history;
    };
    QList<QStringList> before;
    // Taken before the window exists, so that nothing it writes can slip into the expected values.
    for (int n = 1; n <= 3; ++n) before << historyOf(n);

    Started started(world, qint16(current));
    // The learner practises for a while, then opens the user dialog from the name.
    click(started.window->paneButton(2));
    world.clock.advance(40 * kSecond);
    started.window->ShowSpeed(180);
    started.window->ShowAccuracy(0.95f);
    shell::MessageScript messages;
    messages.answers = {shell::MsgAnswer::Ok};
    whenModal([deleted](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstUser"));
        list->setFocus();
        list->setCurrentRow(0);
        // Starting from row 0, one press of Down for each row before the wanted one: for user 3
        // that is two presses. The dialog is then worked by Alt+D for delete and Alt+C for cancel.
        for (int row = 1; row < deleted; ++row) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(dialog, Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(dialog, Qt::Key_C, Qt::AltModifier);
    });
    QTest::mouseDClick(started.window->userNameLabel(0), Qt::LeftButton);
    QCOMPARE(messages.shown.size(), 1);  // The deletion was asked for and confirmed.
    started.window->close();

    // Every learner left keeps their own history under their new number; only the one who
    // practised gains today's entry.
    QStringList remaining = names;
    remaining.removeAt(deleted - 1);
    for (int number = 1; number <= 2; ++number) {
        const QString name = remaining[number - 1];
        // Looked up by name and not by number, because the numbers have shifted while the names
        // still identify the learners.
        QStringList expected = before[names.indexOf(name)];
        const QStringList stored = historyOf(number);
        if (name == owner) {
            // Today's entry has to be there, but its exact figures are taken over from the store;
            // this test is about whose record it went to. The first day's values stay in the
            // comparison, so they must not have been overwritten.
            QVERIFY2(!stored[3].isEmpty(), qPrintable(name));
            expected[3] = stored[3];
            expected[4] = stored[4];
            expected[5] = QStringLiteral("2024-03-15");
        }
        QCOMPARE(stored, expected);
    }
    // After one deletion only numbers 1 and 2 are in use. Anything left under 3 would be a copy of
    // the record that moved down.
    QCOMPARE(historyOf(3), QStringList(6, QString()));  // The vacated number is empty.
    QCOMPARE(world.state.CurUserName, owner);
}

// Supplies main() and runs the tests. The moc include after it is needed because the class with
// Q_OBJECT is declared in a .cpp file, so its generated code has to be compiled here.
QTEST_MAIN(MainWindowTest)
#include "test_mdimain.moc"
