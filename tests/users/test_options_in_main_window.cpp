/*
 * Runs the chart and the options panel inside the real main window, to check what passes between
 * panes, program state and store. Each test builds a Program, which stores two users, starts the
 * window as the first of them and then switches panes as a click would. Edits in the options panel
 * are judged by what the store holds after another pane opens or the window closes.
 */
#include <QCheckBox>
#include <QTest>

#include "PaneFactory.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/mdiMain.h"
#include "users/ui/frmResult.h"
#include "users/ui/frmUser.h"
#include "widgets/PracticeInput.h"

using shell::mdiMain;
using shelltest::PaneLog;
using shelltest::World;

namespace {

// These numbers serve both as the index of the pane factory and as the argument of
// imgSelPan_Click. The third one is left to a recording pane and is used just to leave the
// options.
constexpr qint16 kChart = 5;
constexpr qint16 kOptions = 6;
constexpr qint16 kShort = 2;

// The main window with the real chart and options panel; the other panes only record.
struct Program {
    // The order of the members matters. The window is built on the state in world, so it comes
    // last and is destroyed first, while world, log and messages still exist.
    World world;
    PaneLog log;
    shell::MessageScript messages;
    std::unique_ptr<mdiMain> window;

    Program() {
        namespace layout = shell::store;
        shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), true);
        shell::InitUserSettings(world.store, 2, QStringLiteral("lee"), true);
        world.store.setValue(layout::userSection(1), layout::kSelPan, QStringLiteral("3"));
        shell::MainWindowParts parts;
        parts.userDialog = app::runUserDialog;
        // The recorders fill the whole table first. The two real panes must be set after this, or
        // this assignment would replace them.
        parts.panes = shelltest::recordingPanes(log);
        parts.panes[kChart] = [](shell::PaneHost& host, QWidget* parent) -> shell::Pane* {
            return new users::frmResult(host, parent);
        };
        parts.panes[kOptions] = [](shell::PaneHost& host, QWidget* parent) -> shell::Pane* {
            return new users::frmUser(host, parent);
        };
        // Takes the place of choosing a user at the start. Name and number are set together,
        // before GotUserInfo is called.
        parts.startupChooser = [](mdiMain& main) {
            main.state().CurUserName = QStringLiteral("kim");
            main.state().CurUserNo = 1;
            main.GotUserInfo();
        };
        window = std::make_unique<mdiMain>(world.state, parts);
        window->Form_Load();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Gives null when the options are not open, because the cast fails on no pane as well as on
    // another type. Tests use that to see that the panel has gone.
    users::frmUser* options() const {
        return qobject_cast<users::frmUser*>(window->pane(kOptions));
    }
    // Reads the store and not the panel, so it shows whether an edit was really written.
    QString storedName(qint16 user) const { return shell::store::readUserName(world.store, user); }
};

}  // namespace

class OptionsInMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void renameIsWrittenWhenAnotherPaneOpens();
    void changingUsersInBetweenDropsTheRename();
    void optionsReachTheStoreAtExit();
    void chartShowsTodaysPractice();
};

void OptionsInMainWindowTest::renameIsWrittenWhenAnotherPaneOpens() {
    Program program;
    program.window->imgSelPan_Click(kOptions);
    users::frmUser* panel = program.options();
    QVERIFY(panel);
    QCOMPARE(panel->txtUserName->text(), QStringLiteral("kim"));
    // The box has the focus, so it takes Hangul.
    QTRY_VERIFY(panel->txtUserName->hasFocus());
    // With the old name selected, the first key replaces it.
    panel->txtUserName->selectAll();
    // 김 in the two-set layout, typed into the box.
    for (const char key : {'r', 'l', 'a'}) {
        // The key code is worked out from the letter: r is 17 places after a, which gives Key_R.
        // The three keys stand for ㄱ, ㅣ and ㅁ and must join into one syllable.
        QTest::sendKeyEvent(QTest::Click, panel->txtUserName, Qt::Key(Qt::Key_A + (key - 'a')),
                            QString(QLatin1Char(key)), Qt::NoModifier);
    }
    QCOMPARE(panel->txtUserName->text(), QStringLiteral("김"));
    // Opening another pane is what writes the name, to the store and to the program state.
    program.window->imgSelPan_Click(kChart);
    QCOMPARE(program.storedName(1), QStringLiteral("김"));
    QCOMPARE(program.world.state.CurUserName, QStringLiteral("김"));
    QVERIFY(program.messages.shown.isEmpty());
    // The panel was closed; the next opening is a new one showing the new name.
    QTRY_VERIFY(!program.options());
    program.window->imgSelPan_Click(kOptions);
    QCOMPARE(program.options()->txtUserName->text(), QStringLiteral("김"));

    // Another user's name is refused and the old name kept.
    program.options()->txtUserName->setText(QStringLiteral("lee"));
    // The name belongs to user 2. The refusal brings one message, and the switch away from the
    // panel still leaves user 1 unchanged.
    program.window->imgSelPan_Click(kShort);
    QCOMPARE(program.storedName(1), QStringLiteral("김"));
    QCOMPARE(program.messages.shown.size(), 1);
}

void OptionsInMainWindowTest::changingUsersInBetweenDropsTheRename() {
    Program program;
    program.window->imgSelPan_Click(kOptions);
    program.options()->txtUserName->setText(QStringLiteral("park"));
    // The current user changes behind the open panel, whose edit was meant for user 1. Written
    // now, it could rename the wrong person, so neither record may take it.
    program.world.state.CurUserNo = 2;
    program.world.state.CurUserName = QStringLiteral("lee");
    program.window->imgSelPan_Click(kShort);
    QCOMPARE(program.storedName(1), QStringLiteral("kim"));
    QCOMPARE(program.storedName(2), QStringLiteral("lee"));
    QCOMPARE(program.world.state.CurUserName, QStringLiteral("lee"));
}

void OptionsInMainWindowTest::optionsReachTheStoreAtExit() {
    Program program;
    program.window->imgSelPan_Click(kOptions);
    users::frmUser* panel = program.options();
    QTest::mouseClick(panel->imgLang[1], Qt::LeftButton, {}, QPoint(19, 19));
    panel->txtRecur->setText(QStringLiteral("4"));
    QTest::mouseClick(panel->chkSound, Qt::LeftButton);
    panel->txtUserName->setText(QStringLiteral("kimmy"));
    // The language changes in the program state at once, before the window closes.
    QVERIFY(!program.world.state.IsKorean);
    program.window->close();
    namespace layout = shell::store;
    QCOMPARE(program.storedName(1), QStringLiteral("kimmy"));
    QVERIFY(!layout::readIsKorean(program.world.store, 1));
    const layout::Options options = layout::readOptions(program.world.store);
    QCOMPARE(options.recurCount, qint16(4));
    QVERIFY(!options.soundOn);
    // The remembered user is kept by name, so it has to follow the rename. The old name would
    // match no stored user at the next start.
    QCOMPARE(layout::readRememberedUser(program.world.store, QString()), QStringLiteral("kimmy"));
}

void OptionsInMainWindowTest::chartShowsTodaysPractice() {
    Program program;
    // Accuracy is passed as a fraction, so 0.95 means 95 percent.
    program.window->ShowSpeed(240);
    program.window->ShowAccuracy(0.95f);
    program.window->imgSelPan_Click(kChart);
    auto* chart = qobject_cast<users::frmResult*>(program.window->pane(kChart));
    QVERIFY(chart);
    QCOMPARE(chart->plot().speed.size(), 1);
    QCOMPARE(chart->plot().speed.first().value, 240);
    const QList<shell::store::HistoryEntry> history =
        shell::store::readHistory(program.world.store, 1);
    // The day's result is found in two places: as the number 240 in the plot and as the text "240"
    // in the stored history.
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().speed, QStringLiteral("240"));
}

QTEST_MAIN(OptionsInMainWindowTest)
#include "test_options_in_main_window.moc"
