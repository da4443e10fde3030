/*
 * Builds the whole main window and drives it with real focus and key events, then reads what an
 * accessibility client would get from it. Each test makes a fresh Program and goes to its panes by
 * index. The tests on a single pane wait until the expected control has the focus and then start a
 * ToldRecorder, so the recording begins before the input under test. They compare the recorder's
 * list for that control with texts taken from the pane itself or known from the prepared practice
 * files. Time comes partly from the world's clock, which the tests move by hand.
 */
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <memory>

#include "PaneFactory.h"
#include "game/ui/frmGame.h"
#include "keyboard/ui/frmKeyboard.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/engine/PracticeState.h"
#include "practice/ui/frmShort.h"
#include "shell/AccessibleChecks.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/Pane.h"
#include "shell/ui/mdiMain.h"
#include "users/ui/frmReady.h"
#include "widgets/LayoutKeys.h"
#include "widgets/PracticeInput.h"

// The program as a screen reader meets it from the start: every pane named, no decoration in what
// it reads, and what changes told on the control the learner is on.

using a11y_testing::ToldRecorder;
using shell::mdiMain;

namespace {

// These are the indexes that imgSelPan_Click() and pane() take, so they must follow the main
// window's own order. If a pane moves there, open() casts to the wrong type and gives null.
constexpr qint16 kGuide = 0;
constexpr qint16 kDrill = 1;
constexpr qint16 kShort = 2;
constexpr qint16 kLong = 3;
constexpr qint16 kGame = 4;
constexpr qint16 kPanes = 8;

// The delivered practice files, with one entry in the first short practice level and one game
// word, so that what comes next is known.
void copyDelivered(const QString& to) {
    // The macro must expand to a string literal, since it is joined to "/DATA" at compile time.
    const QDir from(QStringLiteral(KEROVAN_SOURCE_DIR "/DATA"));
    QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The path below DATA is kept: DATA/a/b.txt lands at a/b.txt under `to`. QFile::copy()
        // makes no folders, so mkpath() has to come first.
        const QString target = QDir(to).filePath(from.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    for (const QString& name : {practice::levelFileName(QStringLiteral("Kor"), 0),
                                practice::gameWordFileName(QStringLiteral("Kor"))}) {
        const QString path = practice::dataFilePath(to, name);
        // With the delivered file gone, the appended line is its sole entry, and any draw from it
        // gives 교복. A failed QVERIFY leaves this function but not its caller.
        QFile::remove(path);
        QVERIFY(practice::appendLine(path, QStringLiteral("교복")) == practice::WriteResult::Ok);
    }
}

// The main window with every real pane, a learner chosen, as the program starts; the windows a
// pane opens over it (the long-text chooser) are closed, message boxes answered.
struct Program {
    // Members are destroyed from the last to the first: the window goes while the practice state,
    // the world and the draws it was given still exist, and the data folder goes last.
    QTemporaryDir data;
    shelltest::World world;
    core::ScriptedRandom draws{0.3};
    shell::MessageScript messages;
    practice::PracticeState practice;
    std::unique_ptr<mdiMain> window;
    QTimer closer;

    // The order matters. The files must be in place before the catalogue is loaded from them, user
    // 1 must be in the store before the chooser names that user, and closer must be running before
    // a pane can open a modal dialog.
    Program() {
        copyDelivered(data.path());
        world.state.DataPath = data.path();
        world.state.RecurCount = 1;
        world.state.random = &draws;
        practice.LongTexts = practice::LoadLongCatalogue(data.path());
        shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), true);
        shell::MainWindowParts parts = app::mainWindowParts(practice);
        // Takes the place of a chooser that would wait for a person. The name and number must
        // match those given to InitUserSettings() above.
        parts.startupChooser = [](mdiMain& main) {
            main.state().CurUserName = QStringLiteral("kim");
            main.state().CurUserNo = 1;
            main.GotUserInfo();
        };
        // A modal dialog runs its own event loop, in which this timer still fires, so the dialog
        // is rejected within about 20 ms and the call that opened it returns.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        closer.start(20);
        window = std::make_unique<mdiMain>(world.state, parts);
        window->Form_Load();
        window->show();
        window->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, and the
        // tests depend on it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename T>
    T* open(qint16 index) {
        // Goes the way a click on the pane's button goes. The result is null if the pane has
        // another type, so callers check it before use.
        window->imgSelPan_Click(index);
        return qobject_cast<T*>(window->pane(index));
    }
};

// The object names of everything a screen reader can reach under `reader`.
void collectRead(QAccessibleInterface* reader, QStringList& names) {
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface* child = reader->child(i);
        // A child with no QObject behind it, such as a list row, has no object name; it is passed
        // over together with what lies below it.
        if (!child || !child->object()) continue;
        names << child->object()->objectName();
        collectRead(child, names);
    }
}

bool isDecoration(const QString& name) {
    // Full names are listed where a sibling must stay readable: lblTool4 is decoration, while
    // lblTool3 is a clock. Numbered families go by their start, so lblKey12 matches "lblKey".
    static const QStringList whole{"imgShadow0",   "imgShadow1", "lnBody0",  "lnBody1", "imgTitle",
                                   "lblUserName1", "lblTool4",   "lblTool5", "imgChr",  "imgBomb"};
    static const QStringList starts{"lblShadow", "lblKey", "lnLT", "lnRT", "imgBump", "imgFinger"};
    if (whole.contains(name)) return true;
    for (const QString& start : starts) {
        if (name.startsWith(start)) return true;
    }
    return false;
}

}  // namespace

class ReaderInMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void everyPaneIsNamedAndReadWithoutDecoration();
    void drillTellsTheNextKeyAfterEveryPress();
    void shortPracticeTellsTheLineAndWhatComesNext();
    void guideTellsTheTurnedPage();
    void gameTellsTheWordsOnTheFireBox();
};

void ReaderInMainWindowTest::everyPaneIsNamedAndReadWithoutDecoration() {
    Program program;
    // Taken from the window and not from a pane, so each round also checks the frame around the
    // pane.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(program.window.get());
    QStringList unnamed;
    for (qint16 index = 0; index < kPanes; ++index) {
        program.window->imgSelPan_Click(index);
        // Lets events queued by the click run before the tree is read.
        QTest::qWait(20);
        shell::Pane* pane = program.window->pane(index);
        QVERIFY2(pane, qPrintable(QString::number(index)));
        // Unnamed panes are gathered and reported together after the loop, whereas decoration
        // stops the test at the first pane that shows it.
        if (a11y_testing::nameOf(pane).isEmpty()) unnamed << pane->objectName();

        QStringList read;
        collectRead(window, read);
        QStringList decoration;
        for (const QString& name : read) {
            if (isDecoration(name)) decoration << name;
        }
        decoration.removeDuplicates();
        QVERIFY2(decoration.isEmpty(),
                 qPrintable(pane->objectName() + QStringLiteral(": ") + decoration.join(u' ')));
        // What means something is still there: the pane, the learner's name, the clocks.
        for (const QString& name :
             {pane->objectName(), QStringLiteral("lblUserName0"), QStringLiteral("lblTool0"),
              QStringLiteral("lblTool3"), QStringLiteral("imgSelPan0")}) {
            QVERIFY2(read.contains(name), qPrintable(pane->objectName() + u' ' + name));
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
}

void ReaderInMainWindowTest::drillTellsTheNextKeyAfterEveryPress() {
    Program program;
    auto* drill = program.open<keyboard::frmKeyboard>(kDrill);
    QVERIFY(drill);
    QTRY_COMPARE(QApplication::focusWidget(), drill->lstLevel);
    ToldRecorder told;
    // A wrong key and the right one: after each the learner hears the key to press and the
    // finger, where the focus is.
    const QString before = drill->spokenTarget();
    QVERIFY(before.startsWith(QStringLiteral("누를 글자 ")));
    // The first level's keys are letters; a key's code is its letter.
    const QChar right = QChar(drill->drill().targetKey()).toLower();
    QVERIFY(right.isLetter());
    // Any letter but the target will do: q, or w when q is the target.
    const QChar wrong = right == u'q' ? u'w' : u'q';
    testing_support::typeByPlace(testing_support::pressInFocus, QStringLiteral("us"), wrong);
    QCOMPARE(drill->lblFault->text(), QStringLiteral("1"));
    // A wrong press leaves the target as it was, so the same text is told again. The recorder's
    // list grows, which is why the later comparison expects two entries.
    QCOMPARE(told.toldTo(drill->lstLevel), QStringList{before});
    testing_support::typeByPlace(testing_support::pressInFocus, QStringLiteral("us"), right);
    QCOMPARE(drill->lblScore->text(), QStringLiteral("1"));
    QCOMPARE(told.toldTo(drill->lstLevel), (QStringList{before, drill->spokenTarget()}));
}

void ReaderInMainWindowTest::shortPracticeTellsTheLineAndWhatComesNext() {
    Program program;
    auto* pane = program.open<practice::frmShort>(kShort);
    QVERIFY(pane);
    QCOMPARE(pane->lblExm->text(), QStringLiteral("교복"));
    QTRY_COMPARE(QApplication::focusWidget(), pane->txtInput);
    ToldRecorder told;
    // On the two-set Hangul layout r y q h r are ㄱ ㅛ ㅂ ㅗ ㄱ, which compose to 교복.
    testing_support::typeByPlace(testing_support::pressInFocus, QStringLiteral("us"),
                                 QStringLiteral("ryqhr"));
    program.world.clock.advance(2000);
    testing_support::typeByPlace(testing_support::pressInFocus, QStringLiteral("us"),
                                 QStringLiteral("\r"));
    program.world.clock.advance(1000);  // The pause before the next example.
    // Read from the window after the line is finished, so the spoken speed is held to the one
    // shown. The next text is 교복 again because the file has one entry.
    const QString speed = program.window->lblToolText(shell::PaneHost::Speed);
    QTRY_COMPARE(
        told.toldTo(pane->txtInput),
        QStringList{QStringLiteral("속도 분당 %1타, 정확도 100%. 다음 글: 교복").arg(speed)});
    QCOMPARE(QApplication::focusWidget(), pane->txtInput);
}

void ReaderInMainWindowTest::guideTellsTheTurnedPage() {
    Program program;
    auto* guide = program.open<users::frmReady>(kGuide);
    QVERIFY(guide);
    QPushButton* next = guide->cmdMove[users::frmReady::Next];
    QTRY_COMPARE(QApplication::focusWidget(), next);
    ToldRecorder told;
    // Space presses the focused button, which keeps the focus, so the new page has to be told on
    // the button and not on the page. Pages count from 0, hence 1 after one turn.
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(guide->mPage(), qint16(1));
    const QStringList toldNext = told.toldTo(next);
    QCOMPARE(toldNext.size(), 1);
    QVERIFY2(toldNext.first().startsWith(guide->lblTitle->text()), qPrintable(toldNext.first()));
}

void ReaderInMainWindowTest::gameTellsTheWordsOnTheFireBox() {
    Program program;
    auto* game = program.open<game::frmGame>(kGame);
    QVERIFY(game);
    QTest::mouseClick(game->cmdStart, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), game->txtFire);
    ToldRecorder told;
    program.world.clock.advance(3000);
    // The timer's event is sent by hand and handled before sendEvent() returns, so no real waiting
    // is needed. It carries the timer's own id because QTimer ignores any other.
    QTimerEvent tick(game->tmZergQeen->timerId());
    QCoreApplication::sendEvent(game->tmZergQeen, &tick);
    QCOMPARE(told.toldTo(game->txtFire), QStringList{QStringLiteral("교복")});
    // Shot: nothing left to tell.
    testing_support::typeByPlace(testing_support::pressInFocus, QStringLiteral("us"),
                                 QStringLiteral("ryqhr "));
    QCOMPARE(game->lblScore->text(), QStringLiteral("20"));
    // Still the one telling from before: the shot adds none, and the description no longer holds
    // the word.
    QCOMPARE(told.count(), 1);
    QCOMPARE(game->txtFire->accessibleDescription(), QStringLiteral("한글 입력"));
}

// Supplies a main() with a QApplication, which widgets need. The .moc include must follow because
// the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(ReaderInMainWindowTest)
#include "test_reader_in_main_window.moc"
