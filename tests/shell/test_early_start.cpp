// The program's start: the chooser shows before the main window is built, and the window then
// loads as if it had run the chooser itself.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "BuildInfo.h"
#include "PaneFactory.h"
#include "ShellTestSupport.h"
#include "shell/engine/ShellText.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/Sound.h"
#include "shell/ui/Startup.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdiMain.h"

using namespace shelltest;
using shell::frmSplash;
using shell::mdiMain;

// Each test fills the store of a new World, sets up an answer to the next modal window with
// whenModal, and only then makes the call that opens that window, because the call returns only
// once the window is answered. The choice that StartBeforeMainWindow returns goes to
// Form_LoadAfterChooser on a main window built afterwards, and world.state carries the rest
// between the two. The tests cover a confirmed user, a request to manage users, and a note shown
// ahead of the chooser.
class EarlyStartTest : public QObject {
    Q_OBJECT

private slots:
    void startSoundThenChooserThenWindow_data();
    void startSoundThenChooserThenWindow();
    void userManagementOpensTheDialogOverTheNewWindow();
    void theNoteOnNewPracticeFilesComesBeforeTheChooser();
};

namespace {

// Makes the missing parent folders too, so callers can name a deep path straight away. A failed
// open marks the test as failed but leaves only this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// The rows differ in both columns, so a start that ignored the stored options and kept fixed
// values would fail at least one of them.
void EarlyStartTest::startSoundThenChooserThenWindow_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<qint16>("recur");
    QTest::newRow("sound on") << true << qint16(3);
    QTest::newRow("sound off") << false << qint16(1);
}

void EarlyStartTest::startSoundThenChooserThenWindow() {
    QFETCH(bool, soundOn);
    QFETCH(qint16, recur);
    World world;
    shell::store::writeOptions(world.store, {soundOn, recur});
    shell::InitUserSettings(world.store, 1, QStringLiteral("가나"), true);
    shell::InitUserSettings(world.store, 2, QStringLiteral("다라"), false);
    // User 2 is also the remembered one, so plain Return in the chooser must lead to user 2 and
    // pane 3, not to user 1, who was stored first.
    world.store.setValue(QStringLiteral("user2"), QStringLiteral("SelPan"), QStringLiteral("3"));
    shell::store::writeRememberedUser(world.store, QStringLiteral("다라"));

    shell::Sound sound(world.state);
    // Both starting values are ones the checks below reject. With the sound off the expected data
    // is empty, so an empty start here would pass even if the chooser had never shown.
    QByteArray soundWhileChoosing = "not seen";
    bool windowExisted = true;
    whenModal([&](QWidget* splash) {
        QCOMPARE(splash->objectName(), QStringLiteral("frmSplash"));
        // Lets waiting events run first, so that a start sound set off through the event queue is
        // counted as well.
        QCoreApplication::processEvents();
        soundWhileChoosing = world.state.SoundData;
        const QWidgetList windows = QApplication::topLevelWidgets();
        windowExisted = std::any_of(windows.cbegin(), windows.cend(), [](QWidget* w) {
            return qobject_cast<mdiMain*>(w) != nullptr;
        });
        QTest::keyClick(splash, Qt::Key_Return);
    });
    // Blocks in the chooser until the Return sent above closes it; the values captured by
    // reference are filled in by the time it returns.
    const frmSplash::Choice choice = shell::StartBeforeMainWindow(world.state, sound);
    QCOMPARE(choice, frmSplash::Choice::Confirmed);
    QVERIFY(!windowExisted);
    // The options are read, and the start sound is under way while the chooser shows.
    QCOMPARE(world.state.SoundOn, soundOn);
    QCOMPARE(world.state.RecurCount, recur);
    QCOMPARE(soundWhileChoosing,
             soundOn ? shell::Sound::resourceBytes(QStringLiteral("sndStart")) : QByteArray());

    PaneLog log;
    shell::MainWindowParts parts;
    parts.userDialog = app::runUserDialog;
    parts.panes = recordingPanes(log);
    parts.sound = &sound;
    mdiMain window(world.state, parts);
    window.Form_LoadAfterChooser(choice);
    // The window gets only the choice, so the user's number, name and language must come from what
    // the chooser left in the state and the store.
    QCOMPARE(world.state.CurUserNo, qint16(2));
    QCOMPARE(world.state.CurUserName, QStringLiteral("다라"));
    QCOMPARE(window.userNameShown(), QStringLiteral("다라"));
    QCOMPARE(world.state.IsKorean, false);
    QCOMPARE(window.currentPane(), qint16(3));
    // Exactly one activation: loading must not open the stored pane twice.
    QCOMPARE(log.activated[3], 1);
    window.close();
}

void EarlyStartTest::userManagementOpensTheDialogOverTheNewWindow() {
    World world;
    shell::InitUserSettings(world.store, 1, QStringLiteral("가나"), true);
    shell::Sound sound(world.state);
    whenModal([](QWidget* splash) {
        QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    });
    // The button answers the chooser without confirming a user, which gives the other choice that
    // the load below has to handle.
    const frmSplash::Choice choice = shell::StartBeforeMainWindow(world.state, sound);
    QCOMPARE(choice, frmSplash::Choice::ManageUsers);

    PaneLog log;
    shell::MainWindowParts parts;
    parts.userDialog = app::runUserDialog;
    parts.panes = recordingPanes(log);
    parts.sound = &sound;
    mdiMain window(world.state, parts);
    QString dialogName;
    QWidget* dialogParent = nullptr;
    bool windowShown = false;
    QPoint offCentre;
    // Set up after the window is built, because the answer looks at it, and before the load, which
    // opens the dialog.
    whenModal([&](QWidget* dialog) {
        dialogName = dialog->objectName();
        dialogParent = dialog->parentWidget();
        // It sits on the window, which is already there under it.
        windowShown = window.isVisible();
        // Measured while the dialog is open; after it closes neither the overlap nor the order of
        // showing could be checked.
        offCentre = dialog->frameGeometry().center() - window.frameGeometry().center();
        dialog->close();
    });
    window.Form_LoadAfterChooser(choice);
    QCOMPARE(dialogName, QStringLiteral("frmUserSel"));
    QCOMPARE(dialogParent, static_cast<QWidget*>(&window));
    QVERIFY(windowShown);
    // Centres are whole pixels: a frame from 0 to 799 has its centre at 399, not 399.5, so a small
    // difference is allowed. An offset never measured would stay 0,0 and pass, but the name check
    // above has failed by then.
    QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    // The dialog was closed without picking anyone, so there is no current user and no pane, even
    // though user 1 exists in the store.
    QCOMPARE(world.state.CurUserNo, qint16(0));
    QCOMPARE(window.currentPane(), qint16(0));
    window.close();
}

void EarlyStartTest::theNoteOnNewPracticeFilesComesBeforeTheChooser() {
    // An installed program whose learner's copy was made from an older delivery.
    QTemporaryDir root;
    QTemporaryDir home;
    const QString executable = root.filePath(QStringLiteral("bin"));
    const QString files = QDir(executable).filePath(QString::fromUtf8(build::kFilesFromExecutable));
    const QString userCopy = home.filePath(QStringLiteral("Kerovan2/DATA"));
    writeFile(files + QStringLiteral("/README/README.HTM"), "<html></html>");
    writeFile(files + QStringLiteral("/DATA/KorWS.kvl"), "old\r\n");
    World world;
    // The first call makes the learner's copy from the old file and has nothing to tell. Rewriting
    // the delivered file after it is what gives the second call an update to report.
    QVERIFY(shell::LoadPaths(world.state, executable, userCopy).isEmpty());
    writeFile(files + QStringLiteral("/DATA/KorWS.kvl"), "new\r\n");
    shell::InitUserSettings(world.store, 1, QStringLiteral("가나"), true);

    // The start as the program makes it.
    QStringList seen;
    bool noteHadTheFocus = false;
    const shell::DataUpdate update = shell::LoadPaths(world.state, executable, userCopy);
    QVERIFY(shell::CheckReadme(world.state));
    whenModal([&](QWidget* note) {
        // Both answers append to the same list, so the comparison below checks the order of the
        // two windows and that neither was answered twice.
        seen.append(note->metaObject()->className());
        // The focus comes with the window's activation, late on a slow machine; the note is
        // closed whatever happened, so that a fault fails the test instead of hanging it.
        noteHadTheFocus =
            QTest::qWaitForWindowActive(note) && note->isAncestorOf(QApplication::focusWidget());
        QTest::keyClick(note, Qt::Key_Return);
    });
    shell::TellDataUpdate(update);
    shell::Sound sound(world.state);
    // Set up only after the note is gone, so that this answer cannot be spent on the note.
    whenModal([&](QWidget* splash) {
        seen.append(splash->objectName());
        QTest::keyClick(splash, Qt::Key_Return);
    });
    const frmSplash::Choice choice = shell::StartBeforeMainWindow(world.state, sound);
    QCOMPARE(seen, (QStringList{QStringLiteral("QMessageBox"), QStringLiteral("frmSplash")}));
    QVERIFY(noteHadTheFocus);
    QCOMPARE(choice, frmSplash::Choice::Confirmed);

    PaneLog log;
    shell::MainWindowParts parts;
    parts.userDialog = app::runUserDialog;
    parts.panes = recordingPanes(log);
    parts.sound = &sound;
    mdiMain window(world.state, parts);
    window.Form_LoadAfterChooser(choice);
    window.show();
    // After two modal windows have come and gone, the main window must still be able to become the
    // active one.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(world.state.CurUserName, QStringLiteral("가나"));
    window.close();
}

QTEST_MAIN(EarlyStartTest)
#include "test_early_start.moc"
