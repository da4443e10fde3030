/*
 * Drives the main window, the dialogs, the message boxes and the status panel with keys, clicks
 * and accessible actions, then compares what QAccessible reports with fixed texts, roles and focus
 * positions. The main window tests build a World and then a Started on top of it, whose panes
 * write to a log the tests can read. Tests that look at the focus first make their window active,
 * since Qt gives no focus widget otherwise. Modal windows block the caller, so for them the check
 * is armed with whenModal before the call that opens the window.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include "PaneFactory.h"
#include "ShellTestSupport.h"
#include "shell/AccessibleChecks.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/StatusPanel.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdiMain.h"
#include "users/ui/frmUserSel.h"
#include "widgets/InputMode.h"

// The main window and the shell's dialogs as a screen reader reads them: through QAccessible,
// as Qt's accessibility bridge does.

using namespace shelltest;
using shell::mdiMain;
using shell::PictureButton;

namespace {

// Selects the kind of button in a data row, together with an index: Pane takes 0 to 9, Title takes
// 0 for close and 1 for shrink, and Miniature ignores the index because there is one such picture.
enum class Which { Pane, Title, Miniature };
// Space and Enter go through key events sent to the button; PressAction goes through the
// accessible action interface, the way assistive software presses a button without a keyboard.
enum class How { Space, Enter, PressAction };

// A loaded and shown main window over recording panes. The World passed in must outlive it,
// because the application state points at the World's store, clock and random source; the tests
// therefore declare the World first.
struct Started {
    // Without a pane at the start the guide cannot be made, so no pane takes the first focus.
    enum class FirstPane { Opens, Missing };
    explicit Started(World& world, FirstPane first = FirstPane::Opens) {
        shell::MainWindowParts parts;
        parts.userDialog = app::runUserDialog;
        parts.panes = recordingPanes(log);
        // An empty factory in slot 0 stands for a guide that cannot be made; the other slots still
        // create their recording panes, so clicking another pane button works as usual.
        if (first == FirstPane::Missing) parts.panes[0] = {};
        // A chooser that does nothing lets the start go on without waiting for anyone to pick a
        // user.
        parts.startupChooser = [](mdiMain&) {};
        window = std::make_unique<mdiMain>(world.state, parts);
        window->Form_Load();
        window->show();
    }
    PictureButton* button(Which which, int index) const {
        switch (which) {
            case Which::Pane:
                return window->paneButton(index);
            case Which::Title:
                return window->winButton(index);
            case Which::Miniature:
                break;
        }
        // Reached for Miniature through the break; placed after the switch so that every path
        // returns a button.
        return window->miniaturePicture();
    }
    // Declared before the window on purpose: members are destroyed in reverse order, and the panes
    // inside the window hold a reference to this log and may still write to it, for instance on a
    // hide event, while the window goes down.
    PaneLog log;
    std::unique_ptr<mdiMain> window;
};

QAccessibleInterface* readerOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Returns without waiting for the result. The keys are delivered before it returns, but the press
// action may click later, so callers must poll for the outcome.
void press(PictureButton* button, How how) {
    switch (how) {
        case How::Space:
            QTest::keyClick(button, Qt::Key_Space);
            break;
        case How::Enter:
            QTest::keyClick(button, Qt::Key_Return);
            break;
        case How::PressAction:
            readerOf(button)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            break;
    }
}

// Asks for activation and waits for the window system to grant it; false when that does not happen
// within Qt's default timeout. Callers must check the result, or later focus comparisons would
// fail for the wrong reason.
bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace

// Both macros must stand at global scope and after the enums. They let the enums travel through
// QTest::addColumn and QFETCH as table values.
Q_DECLARE_METATYPE(Which)
Q_DECLARE_METATYPE(How)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowIsAWindow();
    // Qt Test pairs a slot with the one of the same name ending in _data, fills the table from the
    // latter and runs the former once per row. Each row thus builds its own World and window, and
    // no state carries over.
    void buttonsAreNamedButtons_data();
    void buttonsAreNamedButtons();
    void keysAndThePressActionClick_data();
    void keysAndThePressActionClick();
    void tabWalksTheButtonsAndClickedPanesTakeTheFocus();
    void focusIsMarked();
    void miniatureIsRestoredByKeyNotByClick();
    void dialogsHaveTitles();
    void chooserTellsTheChosenLearner();
    void messageBoxesHaveTitles_data();
    void messageBoxesHaveTitles();
    void promptHasATitleAndANamedBox();
    void statusValuesReadAsThemselves();
};

void AccessibilityTest::mainWindowIsAWindow() {
    World world;
    Started started(world);
    QAccessibleInterface* reader = readerOf(started.window.get());
    QCOMPARE(reader->role(), QAccessible::Window);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Kerovan"));
}

void AccessibilityTest::buttonsAreNamedButtons_data() {
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    const char* const captions[10] = {"준비",     "키보드연습", "단문연습", "장문연습", "게임",
                                      "학습상황", "사용자설정", "추가하기", "맞춤연습", "종료"};
    // The position in captions is the pane index, so row "pane 4" expects the fifth caption, 게임.
    // The array holds raw UTF-8 bytes, hence the conversion.
    for (int i = 0; i < 10; ++i) {
        QTest::addRow("pane %d", i) << Which::Pane << i << QString::fromUtf8(captions[i]);
    }
    QTest::newRow("close") << Which::Title << 0 << QStringLiteral("닫기");
    QTest::newRow("shrink") << Which::Title << 1 << QStringLiteral("작게 보이기");
    QTest::newRow("miniature") << Which::Miniature << 0 << QStringLiteral("원래 크기로");
}

void AccessibilityTest::buttonsAreNamedButtons() {
    QFETCH(Which, which);
    QFETCH(int, index);
    QFETCH(QString, name);
    World world;
    Started started(world);
    QAccessibleInterface* reader = readerOf(started.button(which, index));
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Button);
    QCOMPARE(reader->text(QAccessible::Name), name);
    // The description's wording is left open here; it has to be present, while the name must match
    // exactly.
    QVERIFY(!reader->text(QAccessible::Description).isEmpty());
    QVERIFY(reader->state().focusable);
    QAccessibleActionInterface* actions = reader->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void AccessibilityTest::keysAndThePressActionClick_data() {
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("index");
    QTest::addColumn<How>("how");
    QTest::newRow("pane by Space") << Which::Pane << 3 << How::Space;
    QTest::newRow("pane by Enter") << Which::Pane << 5 << How::Enter;
    QTest::newRow("pane by the press action") << Which::Pane << 2 << How::PressAction;
    QTest::newRow("shrink by Space") << Which::Title << 1 << How::Space;
    QTest::newRow("shrink by the press action") << Which::Title << 1 << How::PressAction;
    QTest::newRow("close by Enter") << Which::Title << 0 << How::Enter;
    QTest::newRow("exit pane by the press action") << Which::Pane << 9 << How::PressAction;
}

void AccessibilityTest::keysAndThePressActionClick() {
    QFETCH(Which, which);
    QFETCH(int, index);
    QFETCH(How, how);
    World world;
    Started started(world);
    mdiMain& window = *started.window;
    press(started.button(which, index), how);
    // The press action animates the press for a moment before it clicks.
    if (which == Which::Pane && index < mdiMain::kExitPane) {
        // Polls, since the pane may open after press() has returned. The row "pane by Space"
        // expects current pane 3, and a count of exactly 1 in the log shows that a single press
        // does not activate the pane twice.
        QTRY_COMPARE(window.currentPane(), qint16(index));
        QCOMPARE(started.log.activated[index], 1);
    } else if (which == Which::Title && index == 1) {
        QTRY_VERIFY(window.isMiniature());
    } else {
        // Takes the close button and the exit pane, index 9: both must end with the window hidden.
        QTRY_VERIFY(!window.isVisible());
    }
}

void AccessibilityTest::tabWalksTheButtonsAndClickedPanesTakeTheFocus() {
    World world;
    Started started(world, Started::FirstPane::Missing);
    mdiMain& window = *started.window;
    QVERIFY(activate(&window));
    // Without a pane to take it, the window's first focus is the first pane button, never the
    // close button.
    QCOMPARE(QApplication::focusWidget(), window.paneButton(0));

    // The expected Tab order: the pane buttons by rising index, the user name label, then shrink
    // (1) before close (0).
    QList<QWidget*> expected;
    for (int i = 0; i < mdiMain::kPaneCount; ++i) expected.append(window.paneButton(i));
    expected << window.userNameLabel(0) << window.winButton(1) << window.winButton(0);
    expected.first()->setFocus(Qt::TabFocusReason);
    // Checks the focus before each Tab, so a wrong stop fails at its own place. The Tab sent from
    // the last stop has to wrap to the first; the Backtab that follows reaches the last stop again
    // only if it did.
    for (QWidget* button : expected) {
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), expected.last());

    // A click opens the pane, and the pane takes the keys: the button clicked keeps none.
    window.paneButton(0)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(window.paneButton(4), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(window.currentPane(), qint16(4));
    QCOMPARE(QApplication::focusWidget(), window.pane(4));
}

void AccessibilityTest::focusIsMarked() {
    World world;
    Started started(world, Started::FirstPane::Missing);
    mdiMain& window = *started.window;
    QVERIFY(activate(&window));
    // The window's first focus shows no frame; Tab there and back does.
    PictureButton* first = window.paneButton(0);
    QCOMPARE(QApplication::focusWidget(), first);
    // Taken while the button already holds the focus given at the start, so the later comparison
    // differs by how the focus arrived and not by whether it is there.
    const QImage unmarked = first->grab().toImage();
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(first->grab().toImage() != unmarked);

    for (PictureButton* button : {window.paneButton(2), window.winButton(0)}) {
        // Moves the focus away first, so that plain shows the button without it; otherwise the
        // second button of the loop could be compared with an already focused picture.
        window.paneButton(0)->setFocus(Qt::TabFocusReason);
        const QImage plain = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();
        QVERIFY2(plain != focused, qPrintable(button->objectName()));
        // The frame runs along the edge; the middle of the picture stays as it was.
        const QPoint middle = plain.rect().center();
        QCOMPARE(focused.pixel(middle), plain.pixel(middle));
    }
}

void AccessibilityTest::miniatureIsRestoredByKeyNotByClick() {
    World world;
    Started started(world);
    mdiMain& window = *started.window;
    QVERIFY(activate(&window));
    PictureButton* shrink = window.winButton(1);
    PictureButton* miniature = window.miniaturePicture();
    shrink->setFocus(Qt::TabFocusReason);
    QTest::keyClick(shrink, Qt::Key_Return);
    QVERIFY(window.isMiniature());
    // The miniature takes the keyboard focus: it is all there is of the window.
    QCOMPARE(QApplication::focusWidget(), miniature);

    // A click on the miniature is the start of a drag, not a press.
    QTest::mouseClick(miniature, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(window.isMiniature());

    QTest::keyClick(miniature, Qt::Key_Space);
    QVERIFY(!window.isMiniature());
    // The window is active again and the focus is back where it was, so that the keys reach it
    // and a screen reader hears where it is.
    QTRY_VERIFY(window.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), shrink);
    // Left steps one back in the order that Tab follows, from shrink to the user name label. It
    // proves that keys really arrive at the restored window, beyond the focus being reported
    // there.
    QTest::keyClick(shrink, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), window.userNameLabel(0));
}

void AccessibilityTest::dialogsHaveTitles() {
    World world;
    shell::frmSplash splash(world.state, nullptr, QStringLiteral("tom"));
    users::frmUserSel users(world.state);
    // The casts give the list one element type, as the two dialogs are of different classes.
    // Neither dialog is shown: the title and the accessible name must already agree after
    // construction.
    for (QWidget* dialog : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(&users)}) {
        QVERIFY2(!dialog->windowTitle().isEmpty(), qPrintable(dialog->objectName()));
        QCOMPARE(readerOf(dialog)->text(QAccessible::Name), dialog->windowTitle());
    }
    // The drop-down list reads as the user it has chosen, and says what it chooses.
    QCOMPARE(readerOf(splash.Combo1)->text(QAccessible::Name), QStringLiteral("tom"));
    QCOMPARE(readerOf(splash.Combo1)->text(QAccessible::Description),
             QStringLiteral("이용자 선택: tom"));
    QCOMPARE(readerOf(users.lstUser)->text(QAccessible::Name), QStringLiteral("사용자 목록"));
}

void AccessibilityTest::chooserTellsTheChosenLearner() {
    World world;
    // Two stored users give the list entries to step between. The test reads the names from the
    // list instead of assuming which comes first.
    shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), true);
    shell::InitUserSettings(world.store, 2, QStringLiteral("lee"), true);
    shell::frmSplash splash(world.state, nullptr, QStringLiteral("tom"));
    splash.show();
    splash.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&splash));
    QTRY_COMPARE(QApplication::focusWidget(), splash.Combo1);
    const QString first = splash.Combo1->currentText();
    QCOMPARE(readerOf(splash.Combo1)->text(QAccessible::Description),
             QStringLiteral("이용자 선택: ") + first);
    // The closed list changes with the arrow keys, and the learner hears whom it has chosen.
    a11y_testing::ToldRecorder told;
    // Recording begins just before this key, so whatever was told while the dialog opened stays
    // out of the list. Down and then Up must yield exactly two texts, the second user and then the
    // first; a repeated or missing one fails the comparison.
    QTest::keyClick(splash.Combo1, Qt::Key_Down);
    const QString second = splash.Combo1->currentText();
    QVERIFY(second != first);
    QTest::keyClick(splash.Combo1, Qt::Key_Up);
    QCOMPARE(told.toldTo(splash.Combo1), (QStringList{QStringLiteral("이용자 선택: ") + second,
                                                      QStringLiteral("이용자 선택: ") + first}));
    QCOMPARE(readerOf(splash.Combo1)->text(QAccessible::Name), first);
}

void AccessibilityTest::messageBoxesHaveTitles_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("own title") << QStringLiteral("삭제 확인") << QStringLiteral("삭제 확인");
    // With an empty title the box must fall back to the program's title, so that a screen reader
    // still has a name to read.
    QTest::newRow("empty title") << QString() << shell::kProgramTitle;
}

void AccessibilityTest::messageBoxesHaveTitles() {
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QString seen;
    // Armed before show(), which does not return until the box is closed. The action copies the
    // title while the box exists and then closes it, which lets show() return and the comparison
    // run.
    whenModal([&seen](QWidget* modal) {
        seen = modal->windowTitle();
        modal->close();
    });
    shell::Messages::show(nullptr, QStringLiteral("알림"), shell::MsgIcon::Information,
                          shell::MsgButtons::Ok, title);
    QCOMPARE(seen, shown);
}

void AccessibilityTest::promptHasATitleAndANamedBox() {
    widgets::InputMode mode;
    QString title;
    QString boxName;
    whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        // If no box of this name is found, boxName stays empty and the comparison at the end
        // fails, so a renamed box does not go unnoticed.
        if (auto* box = modal->findChild<QWidget*>(QStringLiteral("txtPrompt"))) {
            boxName = readerOf(box)->text(QAccessible::Name);
        }
        modal->close();
    });
    const std::optional<QString> typed = shell::Messages::prompt(
        nullptr, mode, QStringLiteral("사용자 이름을 입력하십시오"), QString());
    // Closing the prompt without an answer gives no value, which is distinct from an empty text
    // that was entered.
    QVERIFY(!typed);
    QCOMPARE(title, shell::kProgramTitle);
    QCOMPARE(boxName, QStringLiteral("사용자 이름을 입력하십시오"));
}

void AccessibilityTest::statusValuesReadAsThemselves() {
    shell::StatusPanel panel;
    panel.setSpeed(17324);
    panel.setAccuracy(1.0f);
    // Times are in milliseconds: 3723 * 1000 is 1 hour, 2 minutes and 3 seconds, read as 01:02:03.
    // Accuracy is a fraction, so 1.0f reads as 100%.
    panel.setTotalTime(3723 * 1000);
    panel.setCourseTime(59 * 1000);
    const struct {
        int index;
        QString name;
        QString description;
    } cells[] = {
        {shell::PaneHost::Speed, QStringLiteral("17324"), QStringLiteral("글쇠의 입력 속도")},
        {shell::PaneHost::Accuracy, QStringLiteral("100%"),
         QStringLiteral("이번 실행에서 친 글쇠 전체의 정확도")},
        {6, QStringLiteral("글쇠의 입력 속도"), QStringLiteral("글쇠의 입력 속도")},
        // The clocks go on every second: their names stay, the time is their description.
        {shell::PaneHost::TotalTime, QStringLiteral("Kerovan 시작 후 경과한 시간"),
         QStringLiteral("01:02:03")},
        {shell::PaneHost::CourseTime, QStringLiteral("각 과정의 시작 후 경과시간"),
         QStringLiteral("00:00:59")},
    };
    for (const auto& cell : cells) {
        QAccessibleInterface* reader = readerOf(panel.lblTool(cell.index));
        QCOMPARE(reader->text(QAccessible::Name), cell.name);
        QCOMPARE(reader->text(QAccessible::Description), cell.description);
    }
    // One second later the description must become 01:02:04 while the name stays the same.
    panel.setTotalTime(3724 * 1000);
    QCOMPARE(readerOf(panel.lblTool(shell::PaneHost::TotalTime))->text(QAccessible::Name),
             QStringLiteral("Kerovan 시작 후 경과한 시간"));
    QCOMPARE(readerOf(panel.lblTool(shell::PaneHost::TotalTime))->text(QAccessible::Description),
             QStringLiteral("01:02:04"));
    // The clocks' captions would say their names again; the others read.
    QStringList read;
    QAccessibleInterface* whole = readerOf(&panel);
    for (int i = 0; i < whole->childCount(); ++i) read << whole->child(i)->object()->objectName();
    // Sorted so that the order of the children does not matter; the comparison checks which labels
    // are offered, and an extra or missing one fails it.
    read.sort();
    QCOMPARE(read,
             (QStringList{"lblTool0", "lblTool1", "lblTool2", "lblTool3", "lblTool6", "lblTool7"}));
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots in the order of
// their declaration. The moc output is included below because the test class is defined in this
// source file.
QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
