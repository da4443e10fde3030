/*
 * Drives the real main window with keys pressed by their place on the board, under French, German
 * and Dvorak layouts. Korean input must come out the same whatever the layout, while English input
 * must follow the layout's letters. Each data row builds its own Program, which writes the
 * learner's data, signs the learner in and shows an active window; the test then opens a pane,
 * waits for its input field to take the focus, and types. Time in the panes is moved by hand
 * through the world's clock, so typing, advancing and checking have to stay in that order.
 */
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>

#include "PaneFactory.h"
#include "game/ui/InvaderLabel.h"
#include "game/ui/frmGame.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/ui/frmShort.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/mdiMain.h"
#include "widgets/LayoutKeys.h"
#include "widgets/PracticeInput.h"

using shell::mdiMain;
using testing_support::typeByPlace;

namespace {

constexpr qint16 kShort = 2;
constexpr qint16 kGame = 4;

// The program with its real panes, started for one learner, with one entry in the first short
// practice level and one game word; keys go to the widget that has the focus.
struct Program {
    QTemporaryDir data;
    shelltest::World world;
    core::ScriptedRandom draws{0.3};  // Every draw spawns the word as an ordinary invader.
    shell::MessageScript messages;
    practice::PracticeState practice;
    // Declared last so that it is destroyed first, while the state, the random source and the
    // practice state it was built with still exist.
    std::unique_ptr<mdiMain> window;

    explicit Program(bool korean) {
        const QString tag = korean ? QStringLiteral("Kor") : QStringLiteral("Eng");
        const QString entry = korean ? QStringLiteral("교복") : QStringLiteral("hat");
        // The level file and the game word file get the same entry, so one constructor serves both
        // tests.
        for (const QString& file :
             {practice::levelFileName(tag, 0), practice::gameWordFileName(tag)}) {
            QVERIFY(practice::appendLine(practice::dataFilePath(data.path(), file), entry) ==
                    practice::WriteResult::Ok);
        }
        world.state.DataPath = data.path();
        world.state.RecurCount = 1;
        world.state.random = &draws;
        shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), korean);
        shell::MainWindowParts parts = app::mainWindowParts(practice);
        // Stands in for the user chooser: it signs in the learner whose number and name were given
        // to InitUserSettings above, so the start waits for no dialog.
        parts.startupChooser = [](mdiMain& main) {
            main.state().CurUserName = QStringLiteral("kim");
            main.state().CurUserNo = 1;
            main.GotUserInfo();
        };
        window = std::make_unique<mdiMain>(world.state, parts);
        window->Form_Load();
        window->show();
        window->activateWindow();
        // Keys are sent to the focus widget, and there is none until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void type(const QString& layout, const QString& places) {
        typeByPlace(testing_support::pressInFocus, layout, places);
    }
};

}  // namespace

class LayoutsInMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void shortPracticeTypesByPlace_data();
    void shortPracticeTypesByPlace();
    void gameFiresByPlace_data();
    void gameFiresByPlace();
};

void LayoutsInMainWindowTest::shortPracticeTypesByPlace_data() {
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("places");  // the keys pressed, by their letter on a US board
    QTest::addColumn<QString>("typed");

    // On the Korean two-set board the places r, y, q, h, r are ㄱ, ㅛ, ㅂ, ㅗ, ㄱ, which compose to 교복.
    // A French layout has the letter a at the q place, so reading letters instead of places would
    // spoil the word.
    QTest::newRow("korean on french") << true << "fr"
                                      << "ryqhr"
                                      << "교복";
    QTest::newRow("korean on german") << true << "de"
                                      << "ryqhr"
                                      << "교복";
    QTest::newRow("korean on dvorak") << true << "dvorak"
                                      << "ryqhr"
                                      << "교복";
    // English practice types the letters the learner's layout puts on the keys.
    QTest::newRow("english on french") << false << "fr"
                                       << "hqt"
                                       << "hat";
    // Dvorak has h at the US j place and t at the k place, while a stays where it is, so j, a, k
    // give "hat".
    QTest::newRow("english on dvorak") << false << "dvorak"
                                       << "jak"
                                       << "hat";
}

void LayoutsInMainWindowTest::shortPracticeTypesByPlace() {
    QFETCH(bool, korean);
    QFETCH(QString, layout);
    QFETCH(QString, places);
    QFETCH(QString, typed);
    Program program(korean);
    program.window->imgSelPan_Click(kShort);
    auto* pane = qobject_cast<practice::frmShort*>(program.window->pane(kShort));
    QVERIFY(pane);
    QCOMPARE(pane->lblExm->text(), typed);
    // The focus may arrive only after events are processed, so this retries; typing earlier would
    // send the keys to another widget.
    QTRY_COMPARE(QApplication::focusWidget(), pane->txtInput);
    QCOMPARE(pane->txtInput->hangulMode(), korean);

    program.type(layout, places);
    QCOMPARE(pane->txtInput->typedText(), typed);
    program.world.clock.advance(2000);
    // Return ends the entry, and the accuracy checked next is that of the finished line.
    program.type(layout, QStringLiteral("\r"));
    QCOMPARE(program.window->lblToolText(shell::PaneHost::Accuracy), QStringLiteral("100%"));
}

void LayoutsInMainWindowTest::gameFiresByPlace_data() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("french") << "fr";
    QTest::newRow("german") << "de";
    QTest::newRow("dvorak") << "dvorak";
}

void LayoutsInMainWindowTest::gameFiresByPlace() {
    QFETCH(QString, layout);
    Program program(true);
    program.window->imgSelPan_Click(kGame);
    auto* game = qobject_cast<game::frmGame*>(program.window->pane(kGame));
    QVERIFY(game);
    QTest::mouseClick(game->cmdStart, Qt::LeftButton);
    program.world.clock.advance(3000);
    QVERIFY(game->tmZergQeen->isActive());
    // A QTimer answers only an event that carries its own id. Sending one by hand spawns the
    // invader without waiting out the real interval.
    QTimerEvent tick(game->tmZergQeen->timerId());
    QCoreApplication::sendEvent(game->tmZergQeen, &tick);
    QVERIFY(game->lblZerg(1));
    QCOMPARE(game->lblZerg(1)->text(), QStringLiteral("교복"));
    QTRY_COMPARE(QApplication::focusWidget(), game->txtFire);

    // The space after the five letters fires the word; the invader with that text must then be
    // gone and the score counted.
    program.type(layout, QStringLiteral("ryqhr "));
    QVERIFY(!game->lblZerg(1));
    QCOMPARE(game->lblScore->text(), QStringLiteral("20"));
}

QTEST_MAIN(LayoutsInMainWindowTest)
#include "test_layouts_in_main_window.moc"
