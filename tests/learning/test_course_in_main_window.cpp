// 맞춤 연습 in the program's main window as it starts: opened by its button with the mouse and
// from the keyboard, a line typed with real keys into the box that has the focus, and the
// learner's record fed and written.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "PaneFactory.h"
#include "hangul/JamoKeys.h"
#include "learning/engine/LearnerSession.h"
#include "learning/ui/frmCourse.h"
#include "practice/engine/LongCatalogue.h"
#include "practice/engine/PracticeState.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/mdiMain.h"
#include "widgets/PracticeInput.h"

using learning::KeyId;
using learning::Language;
using shell::mdiMain;

namespace {

// Held as a plain number because the keyboard test also uses it as its count of Tab presses.
constexpr qint16 kCourse = qint16(shell::PaneId::Course);
// Reading the system's whole Korean dictionary takes a while in a debug build.
constexpr int kReadingMs = 60'000;

// Gives the program a copy of the delivered data tree in a folder of its own, so the learner files
// it writes stay out of the source tree. Each path is taken relative to DATA and rebuilt under the
// target, which keeps the subfolders.
void copyDelivered(const QString& to) {
    const QDir from(QStringLiteral(KEROVAN_SOURCE_DIR "/DATA"));
    QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir(to).filePath(from.relativeFilePath(file));
        // QFile::copy creates no folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// The program's main window with every real screen and learner files, a learner chosen.
struct Program {
    // Members are destroyed in reverse order, so the window goes first, while the state, practice
    // and learners it was given are still alive, and the temporary folder is removed last. Keep
    // this order when adding members.
    QTemporaryDir data;
    shelltest::World world;
    practice::PracticeState practice;
    std::unique_ptr<learning::LearnerSession> learners;
    shell::MessageScript messages;
    std::unique_ptr<mdiMain> window;

    Program() {
        copyDelivered(data.path());
        world.state.DataPath = data.path();
        world.state.RecurCount = 1;
        practice.LongTexts = practice::LoadLongCatalogue(data.path());
        learners = std::make_unique<learning::LearnerSession>(
            QDir(data.path()).filePath(QStringLiteral("learners")));
        // The user must be in the store before the window loads, because the chooser below picks
        // user 1 by number and name and then asks the window to take up that user's settings.
        shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), true);
        shell::MainWindowParts parts = app::mainWindowParts(practice, learners.get());
        parts.startupChooser = [](mdiMain& main) {
            main.state().CurUserName = QStringLiteral("kim");
            main.state().CurUserNo = 1;
            main.GotUserInfo();
        };
        window = std::make_unique<mdiMain>(world.state, parts);
        window->Form_Load();
        window->show();
        window->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, and both
        // tests type into whatever has the focus.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Null when the pane under that number is not a frmCourse.
    learning::frmCourse* course() const {
        return qobject_cast<learning::frmCourse*>(window->pane(kCourse));
    }
};

// Presses the keys of a line on the widget that has the focus, as a keyboard would, 150 ms apart.
void typeInFocus(const QString& line, core::FakeClock& clock) {
    // The added space is pressed after the last character. The first test compares the record with
    // the keys of the line alone, so this press must not be counted there.
    for (const QChar c : line + u' ') {
        KeyId keys[hangul::kMaxKeysPerCharacter];
        const int n = learning::keysOfCharacter(c, keys);
        for (int i = 0; i < n; ++i) {
            const learning::BoardKey board = learning::boardKeyOf(keys[i]);
            // Looked up again for each key, so the typing follows the focus if a key moves it.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            // Only the fake clock moves: the record sees 150 ms between presses while the test
            // itself does not wait.
            clock.advance(150);
            if (board.code == ' ') {
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_Space, QStringLiteral(" "),
                                    Qt::NoModifier);
                continue;
            }
            // The event carries the Latin letter of the board key, not the jamo: ㅂ, code 81, is
            // sent as "q", and ㅃ as "Q" with Shift. Making Hangul of them is left to the box.
            const QChar letter = QChar(board.code).toLower();
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(board.code),
                                QString(board.shift ? letter.toUpper() : letter),
                                board.shift ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
}

}  // namespace

// Each test builds its own Program, so the record starts from nothing and its total can be
// compared exactly.
class CourseInMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void openedByItsButtonALineIsTypedAndKept();
    void openedFromTheKeyboard();
};

void CourseInMainWindowTest::openedByItsButtonALineIsTypedAndKept() {
    Program program;
    shell::PictureButton* button = program.window->paneButton(kCourse);
    QCOMPARE(button->text(), QStringLiteral("맞춤연습"));
    QCOMPARE(button->toolTip(), QStringLiteral("맞춤 연습"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(program.window->currentPane(), kCourse);
    learning::frmCourse* pane = program.course();
    QVERIFY(pane && pane->isVisible());
    QCOMPARE(button->picture(), QStringLiteral("Button8P"));
    QVERIFY(program.window->helperSay().startsWith(QStringLiteral("익힌 글쇠로만")));
    // Events keep running during this wait. The focus and the line to type are looked at only once
    // the pane is ready.
    QTRY_VERIFY_WITH_TIMEOUT(pane->ready(), kReadingMs);
    QCOMPARE(QApplication::focusWidget(), pane->txtInput);

    // Copied before typing, since the label may show another line afterwards and the expected
    // count is worked out from this one.
    const QString line = pane->lblExm->text();
    QVERIFY(!line.isEmpty());
    typeInFocus(line, program.world.clock);
    QVERIFY(pane->lblExm->text() != QString());
    QVERIFY(!program.window->lblToolText(shell::PaneHost::Speed).isEmpty());
    QCOMPARE(program.window->lblToolText(shell::PaneHost::Accuracy), QStringLiteral("100%"));
    learning::LearnerRecord* record = program.learners->current();
    QVERIFY(record);
    std::vector<KeyId> keys;
    // The record counts key presses, not characters, so the line is broken into keys first: 앉
    // alone adds four.
    learning::appendKeysOf(line, keys);
    QCOMPARE(record->keys().totalPresses(Language::Korean), quint64(keys.size()));
    // Written after the line, in the learner's own file.
    QTRY_VERIFY(QFile::exists(record->filePath()));
    QCOMPARE(QFileInfo(record->filePath()).dir().dirName(), QStringLiteral("learners"));
    QVERIFY(program.messages.shown.isEmpty());

    // Left and opened again: the words are read once.
    program.window->imgSelPan_Click(shell::PaneId::Ready);
    program.window->imgSelPan_Click(kCourse);
    // Checked at once, without the wait the first opening needed.
    QVERIFY(pane->ready());
    QCOMPARE(QApplication::focusWidget(), pane->txtInput);
}

void CourseInMainWindowTest::openedFromTheKeyboard() {
    Program program;
    program.window->paneButton(0)->setFocus(Qt::TabFocusReason);
    // Starting from button 0, one Tab per button arrives at button kCourse only if the focus order
    // follows the pane numbers. Each Tab goes to the widget that holds the focus at that moment.
    for (int i = 0; i < kCourse; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), program.window->paneButton(kCourse));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(program.window->currentPane(), kCourse);
    learning::frmCourse* pane = program.course();
    QTRY_VERIFY_WITH_TIMEOUT(pane->ready(), kReadingMs);
    QCOMPARE(QApplication::focusWidget(), pane->txtInput);
    typeInFocus(pane->lblExm->text(), program.world.clock);
    // More than zero is enough here to show that the keys arrived; the mouse test checks the exact
    // total.
    QVERIFY(program.learners->current()->keys().totalPresses(Language::Korean) > 0);
}

QTEST_MAIN(CourseInMainWindowTest)
#include "test_course_in_main_window.moc"
