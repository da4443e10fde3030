/*
 * Drives the user chooser that runs before the main window. Each test fills the store of its own
 * World first and then builds a frmSplash, because the constructor already reads the users into
 * Combo1 and picks the selected entry. Keys or mouse clicks then end the chooser, and the outcome
 * is read in two places: choice() tells whether a user was confirmed or the management dialog was
 * asked for, and world.state holds the number and name taken over. A number of 0 there means that
 * nobody was chosen. One test goes further and runs the chooser and the user dialog inside the
 * main window's loading.
 */
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "PaneFactory.h"
#include "ShellTestSupport.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdiMain.h"
#include "users/ui/frmUserSel.h"
#include "widgets/FocusMark.h"

using namespace shelltest;
using shell::frmSplash;

namespace {

// Has to run before the chooser is built: the tests look at the entries straight after
// construction, with no reload in between.
void addUser(World& world, qint16 number, const QString& name) {
    shell::InitUserSettings(world.store, number, name, true);
}

// Keeps the order of the list, so one comparison checks the names, their order and that there are
// no extra entries.
QStringList entries(const QComboBox* combo) {
    QStringList names;
    for (int i = 0; i < combo->count(); ++i) names.append(combo->itemText(i));
    return names;
}

}  // namespace

// Qt Test runs the private slots in the order declared here; a slot ending in _data supplies the
// rows for the slot of the same name.
class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void freshStoreCreatesTheFirstUserFromTheLogin();
    void unreadableOrLongLoginGivesTheDefaultName_data();
    void unreadableOrLongLoginGivesTheDefaultName();
    void listsNamedUsersInNumberOrder();
    void preselectsTheLastRunsUser();
    void withoutALastRunNameTheFirstEntryIsSelected();
    void lastRunNameNoLongerListedSelectsNothing();
    void confirmingKeys_data();
    void confirmingKeys();
    void clickOnThePictureConfirms();
    void userManagementButton();
    void everyControlShowsItsFocus();
    void lastRunNameGoneThenDialogCancelledLeavesNoUser();
    void geometry();
};

void SplashTest::freshStoreCreatesTheFirstUserFromTheLogin() {
    World world;
    frmSplash splash(world.state, nullptr, QStringLiteral("kim"));
    QCOMPARE(entries(splash.Combo1), QStringList{QStringLiteral("kim")});
    QCOMPARE(splash.Combo1->currentIndex(), 0);
    // The store is read before the chooser is even shown: the first user is written by the
    // constructor and does not wait for a confirmation.
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("Name")),
             QStringLiteral("kim"));
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("Level")),
             QStringLiteral("0"));
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("IsKorean")),
             QStringLiteral("True"));
    splash.show();
    QTest::keyClick(splash.Combo1, Qt::Key_Return);
    QCOMPARE(splash.choice(), frmSplash::Choice::Confirmed);
    QCOMPARE(world.state.CurUserNo, qint16(1));
    QCOMPARE(world.state.CurUserName, QStringLiteral("kim"));
    QVERIFY(!splash.isVisible());
}

// The limit is tested on both sides: a login of 22 characters is kept as the name, one of 23 is
// replaced as a whole and not cut short. A null string plays the login that could not be read.
void SplashTest::unreadableOrLongLoginGivesTheDefaultName_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("name");
    QTest::newRow("unreadable") << QString() << QStringLiteral("사용자");
    QTest::newRow("23 characters") << QString(23, QLatin1Char('a')) << QStringLiteral("사용자");
    QTest::newRow("22 characters")
        << QString(22, QLatin1Char('b')) << QString(22, QLatin1Char('b'));
}

void SplashTest::unreadableOrLongLoginGivesTheDefaultName() {
    QFETCH(QString, login);
    QFETCH(QString, name);
    World world;
    frmSplash splash(world.state, nullptr, login);
    QCOMPARE(entries(splash.Combo1), QStringList{name});
    QCOMPARE(world.store.value(QStringLiteral("user1"), QStringLiteral("Name")), name);
}

// The numbers 1, 2 and 4 leave a gap, so a place in the list is not a user number. Two Downs move
// the selection from index 0 to 2, and Enter must then give user 4, not 3. The login name must not
// turn up in the list, since users exist already.
void SplashTest::listsNamedUsersInNumberOrder() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    addUser(world, 2, QStringLiteral("나"));
    addUser(world, 4, QStringLiteral("라"));
    frmSplash splash(world.state, nullptr, QStringLiteral("kim"));
    QCOMPARE(entries(splash.Combo1), (QStringList{"가", "나", "라"}));
    // Passing over the missing number must not create a record for it.
    QVERIFY(!world.store.contains(QStringLiteral("user3"), QStringLiteral("Name")));
    splash.show();
    splash.Combo1->setFocus();
    QTest::keyClick(splash.Combo1, Qt::Key_Down);
    QTest::keyClick(splash.Combo1, Qt::Key_Down);
    QCOMPARE(splash.Combo1->currentIndex(), 2);
    QTest::keyClick(splash.Combo1, Qt::Key_Return);
    QCOMPARE(world.state.CurUserNo, qint16(4));
    QCOMPARE(world.state.CurUserName, QStringLiteral("라"));
}

// The last run's user is stored by name, not by number; the name is looked up in the list, here at
// index 1.
void SplashTest::preselectsTheLastRunsUser() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    addUser(world, 2, QStringLiteral("나"));
    world.store.setValue(QStringLiteral("CurrentUser"), QStringLiteral("Name"),
                         QStringLiteral("나"));
    frmSplash splash(world.state);
    QCOMPARE(splash.Combo1->currentIndex(), 1);
}

// User 1 is missing on purpose: the selected index 0 has to lead to user 2, so neither the index
// nor the index plus one would pass as the number. The key is the keypad's Enter, sent to the
// chooser itself and not to the list.
void SplashTest::withoutALastRunNameTheFirstEntryIsSelected() {
    World world;
    addUser(world, 2, QStringLiteral("나"));
    addUser(world, 3, QStringLiteral("다"));
    frmSplash splash(world.state);
    QCOMPARE(splash.Combo1->currentIndex(), 0);
    splash.show();
    QTest::keyClick(&splash, Qt::Key_Enter);
    QCOMPARE(world.state.CurUserNo, qint16(2));
}

// A stored name that matches no entry must not fall back to the first one, unlike a missing name.
// With index -1 there is nobody to confirm, so Enter leads to user management and the number stays
// 0.
void SplashTest::lastRunNameNoLongerListedSelectsNothing() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    world.store.setValue(QStringLiteral("CurrentUser"), QStringLiteral("Name"),
                         QStringLiteral("gone"));
    frmSplash splash(world.state);
    QCOMPARE(splash.Combo1->currentIndex(), -1);
    splash.show();
    QTest::keyClick(splash.Combo1, Qt::Key_Return);
    QCOMPARE(splash.choice(), frmSplash::Choice::ManageUsers);
    QCOMPARE(world.state.CurUserNo, qint16(0));
}

void SplashTest::confirmingKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<bool>("confirms");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false << true;
    // The focused management button is pressed by Enter and Space, as any button is.
    QTest::newRow("Space on the management button") << int(Qt::Key_Space) << true << false;
    QTest::newRow("Enter on the management button") << int(Qt::Key_Return) << true << false;
    QTest::newRow("keypad Enter on the management button") << int(Qt::Key_Enter) << true << false;
    // Esc is no key of the button, so it confirms here just as it does from the list.
    QTest::newRow("Esc on the management button") << int(Qt::Key_Escape) << true << true;
}

void SplashTest::confirmingKeys() {
    QFETCH(int, key);
    QFETCH(bool, onButton);
    QFETCH(bool, confirms);
    World world;
    addUser(world, 1, QStringLiteral("가"));
    addUser(world, 2, QStringLiteral("나"));
    // User 2 is preselected so that a confirmed row can be told from both the first entry and the
    // untouched 0.
    world.store.setValue(QStringLiteral("CurrentUser"), QStringLiteral("Name"),
                         QStringLiteral("나"));
    frmSplash splash(world.state);
    splash.show();
    // The cast gives both branches one pointer type, which the conditional operator needs.
    QWidget* target = onButton ? static_cast<QWidget*>(splash.Command1) : splash.Combo1;
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    // User 2 is still selected in the list in these rows, yet must not be taken over into the
    // state.
    if (!confirms) {
        QCOMPARE(splash.choice(), frmSplash::Choice::ManageUsers);
        QCOMPARE(world.state.CurUserNo, qint16(0));
        return;
    }
    QCOMPARE(splash.choice(), frmSplash::Choice::Confirmed);
    QCOMPARE(world.state.CurUserNo, qint16(2));
    QCOMPARE(world.state.CurUserName, QStringLiteral("나"));
}

void SplashTest::clickOnThePictureConfirms() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    frmSplash splash(world.state);
    splash.show();
    // The point (50, 50) is clear of the controls, which start at x = 268 and y = 207.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(splash.choice(), frmSplash::Choice::Confirmed);
    QCOMPARE(world.state.CurUserNo, qint16(1));
}

void SplashTest::userManagementButton() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    frmSplash splash(world.state);
    splash.show();
    QCOMPARE(splash.Command1->text(), QStringLiteral("이용자 관리(&U)"));
    QTest::mouseClick(splash.Command1, Qt::LeftButton);
    QCOMPARE(splash.choice(), frmSplash::Choice::ManageUsers);
    QCOMPARE(world.state.CurUserNo, qint16(0));
}

void SplashTest::everyControlShowsItsFocus() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    frmSplash splash(world.state);
    splash.show();
    splash.activateWindow();
    // QApplication::focusWidget() names a widget only while a window of the program is active, so
    // the checks below must wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&splash));
    // The chooser is the first window: the mark is there from the start, and Tab moves it.
    QCOMPARE(QApplication::focusWidget(), splash.Combo1);
    QCOMPARE(widgets::FocusMark::markedControl(), splash.Combo1);
    for (QWidget* next :
         {static_cast<QWidget*>(splash.Command2), static_cast<QWidget*>(splash.Command1)}) {
        // Sent to the control reached in the round before, so the loop walks the chain: list,
        // confirm button, management button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(widgets::FocusMark::markedControl(), next);
    }
}

void SplashTest::lastRunNameGoneThenDialogCancelledLeavesNoUser() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    world.store.setValue(QStringLiteral("CurrentUser"), QStringLiteral("Name"),
                         QStringLiteral("gone"));
    // A mark to recognise user 0's settings by: the pane number 2 is checked at the end.
    world.store.setValue(QStringLiteral("user0"), QStringLiteral("SelPan"), QStringLiteral("2"));
    PaneLog log;
    shell::MainWindowParts parts;
    parts.userDialog = app::runUserDialog;
    parts.panes = recordingPanes(log);
    shell::mdiMain window(world.state, parts);
    // Both handlers must be in place before the dialogs they answer, because Form_Load does not
    // return until those are closed. The inner one is set up from within the first, so it meets
    // the user dialog that follows the chooser. Enter leads there because the stored name "gone"
    // leaves nothing selected.
    whenModal([](QWidget* splash) {
        QTest::keyClick(splash, Qt::Key_Return);
        whenModal([](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("frmUserSel"));
            // No user chosen yet in this run: there is no Cancel button, and Esc does nothing.
            QVERIFY(
                !dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isVisibleTo(dialog));
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            // Unlike Esc, closing the window does end the dialog, with nobody chosen.
            dialog->close();
        });
    });
    window.Form_Load();
    QCOMPARE(world.state.CurUserNo, qint16(0));
    QCOMPARE(world.state.CurUserName, QString());
    // The main window opens with user 0's settings.
    QCOMPARE(window.currentPane(), qint16(2));
}

// Sizes are fixed in the constructor, so the chooser need not be shown. The controls stack without
// overlap: the list ends at 207 + 20 = 227, where the confirm button starts; that ends at 247,
// three pixels above the management button, which ends at 270 of 275.
void SplashTest::geometry() {
    World world;
    addUser(world, 1, QStringLiteral("가"));
    frmSplash splash(world.state);
    QCOMPARE(splash.size(), QSize(397, 275));
    QCOMPARE(splash.Combo1->geometry(), QRect(269, 207, 121, 20));
    QCOMPARE(splash.Command2->geometry(), QRect(268, 227, 120, 20));
    QCOMPARE(splash.Command1->geometry(), QRect(268, 250, 120, 20));
    QCOMPARE(splash.Command2->text(), QStringLiteral("확인(Enter)"));
    QVERIFY(splash.Command2->isDefault());
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!splash.Combo1->isEditable());
}

// The class is declared in a .cpp file, so the moc output has to be included below for its
// Q_OBJECT to link.
QTEST_MAIN(SplashTest)
#include "test_splash.moc"
