/*
 * Drives the main window with key presses to show that its panes work together: the guide leads on
 * to the key drill, and content added in the editor appears in the practice screens without a
 * restart. Program sets up a data folder, a user and the window, with real panes where a test
 * needs them and recording ones elsewhere. The editor and the practice panes share one
 * PracticeState, which is how a new long text reaches the chooser, while short entries and game
 * words travel through files in the data folder. Dialogs are modal, so the code that operates one
 * is registered before the key or click that opens it.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "PaneFactory.h"
#include "editor/ui/ItemButton.h"
#include "editor/ui/PracticeTextEdit.h"
#include "editor/ui/frmAddItem.h"
#include "editor/ui/frmAddSel.h"
#include "practice/PracticeScreenFixture.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmLongSel.h"
#include "practice/ui/frmShort.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/mdiMain.h"
#include "users/ui/frmReady.h"
#include "widgets/PracticeInput.h"

using shell::mdiMain;

namespace {

// Indexes into the window's pane table, also passed to pane() and imgSelPan_Click(). They have to
// match the order in which the program numbers its panes.
constexpr qint16 kGuide = 0;
constexpr qint16 kKeyDrill = 1;
constexpr qint16 kShort = 2;
constexpr qint16 kLong = 3;
constexpr qint16 kEditor = 7;

// The main window with the guide, both text practice screens and the editor; the other panes
// only record. The learner practises English, so that no promotional text is mixed in.
struct Program {
    QTemporaryDir data;
    shelltest::World world;
    practice::PracticeState practice;
    shelltest::PaneLog log;
    shell::MessageScript messages;
    // Declared last and therefore destroyed first, while the state, log and message script that
    // the window and its panes were built with still exist.
    std::unique_ptr<mdiMain> window;

    Program() {
        world.state.DataPath = data.path();
        world.state.RecurCount = 1;
        practice.LongTexts = practice::LoadLongCatalogue(data.path());
        shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), false);
        // Stores the guide as this user's selected pane; the first test expects the window to open
        // there.
        world.store.setValue(shell::store::userSection(1), shell::store::kSelPan,
                             QString::number(kGuide));
        shell::MainWindowParts parts;
        parts.userDialog = app::runUserDialog;
        // The recording panes fill the whole table first, and the real ones then replace single
        // entries. In the opposite order the recorders would overwrite the real panes.
        parts.panes = shelltest::recordingPanes(log);
        parts.panes[kGuide] = [](shell::PaneHost& host, QWidget* parent) -> shell::Pane* {
            return new users::frmReady(host, parent);
        };
        const shell::PaneFactories program = app::paneFactories(practice);
        for (const int pane : {kShort, kLong, kEditor}) parts.panes[pane] = program[pane];
        // Takes the place of choosing a user at startup. The name and number must be those whose
        // settings were stored above, or the window would look up another user's section.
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

    template <typename T>
    T* pane(qint16 index) const {
        // Gives null when the pane at this index is of another class.
        return qobject_cast<T*>(window->pane(index));
    }

    void type(QWidget* box, const QString& keys) {
        testing_support::typeKeys(box, keys, world.clock, 10);
    }

    // Opens the editor's dialog for a kind with the space bar and lets `fill` work in it.
    void inDialog(int kind, std::function<void(editor::frmAddItem&)> fill) {
        // A QVERIFY that fails inside the lambda leaves only the lambda. This flag stays false
        // then, as it does when no dialog opens, and the check at the end reports it.
        bool ran = false;
        shelltest::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<editor::frmAddItem*>(modal);
            QVERIFY(dialog);
            // Focus moves only inside the active window; a busy machine activates it late.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            fill(*dialog);
            ran = true;
            // Closes the dialog. Its event loop runs inside the key press below, which returns
            // only after the dialog has ended.
            QTest::keyClick(dialog->cmdQuit, Qt::Key_Space);
        });
        editor::ItemButton* button = pane<editor::frmAddSel>(kEditor)->imgSelItem[kind];
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(ran);
    }
};

void press(QPushButton* button) { QTest::keyClick(button, Qt::Key_Space); }

}  // namespace

class EditorInMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void guideLeadsIntoTheKeyDrill();
    void addedContentShowsUpInPractice();
};

void EditorInMainWindowTest::guideLeadsIntoTheKeyDrill() {
    Program program;
    QCOMPARE(program.window->currentPane(), kGuide);
    auto* guide = program.pane<users::frmReady>(kGuide);
    QVERIFY(guide);
    QCOMPARE(program.window->helperSay(),
             QStringLiteral("타자를 배우는 데 도움이 될 글과, Kerovan에서 타자 연습을 진행시키는 "
                            "방법을 설명합니다."));
    // The fourth press leaves the guide for the key drill. Coming back must show page 3, where the
    // guide was left, and not start over.
    for (int i = 0; i < 4; ++i) press(guide->cmdMove[users::frmReady::Next]);
    QCOMPARE(program.window->currentPane(), kKeyDrill);
    // The key drill is one of the recording panes, so the log can tell that it was activated
    // exactly once.
    QCOMPARE(program.log.activated[kKeyDrill], 1);
    program.window->imgSelPan_Click(kGuide);
    QCOMPARE(guide->mPage(), 3);
}

void EditorInMainWindowTest::addedContentShowsUpInPractice() {
    Program program;
    // The proverbs file exists but is empty; there are no long texts and no game words yet.
    QVERIFY(QFile(program.data.filePath("EngProv.kvl")).open(QIODevice::WriteOnly));

    program.window->imgSelPan_Click(kEditor);
    QCOMPARE(program.window->currentPane(), kEditor);
    program.inDialog(0, [&](editor::frmAddItem& dialog) {
        // End goes to the last level, the proverbs, and Return confirms it. The line feed at the
        // end of the typed text is the Enter that saves the entry.
        QTest::keyClick(dialog.lstSelLevel, Qt::Key_End);
        QTest::keyClick(dialog.lstSelLevel, Qt::Key_Return);
        program.type(dialog.txtText, "Haste makes waste.\n");
    });
    program.inDialog(1, [&](editor::frmAddItem& dialog) {
        program.type(dialog.txtText, "My Day\n");  // Enter moves on to the body.
        QVERIFY(dialog.txtLongSentence->hasFocus());
        program.type(dialog.txtLongSentence, "I woke early.\nThen I ran.");
        // In the body Enter only starts a new line, so saving takes the button here, unlike in the
        // other two dialogs.
        press(dialog.cmdSave);
    });
    program.inDialog(2,
                     [&](editor::frmAddItem& dialog) { program.type(dialog.txtText, "rocket\n"); });
    // Each saving was reported, and the missing game word file.
    QCOMPARE(program.messages.shown.size(), 4);
    QCOMPARE(program.messages.shown.at(0).text,
             QStringLiteral("'Haste makes waste.' 저장하였습니다!"));
    QCOMPARE(program.messages.shown.at(1).text, QStringLiteral("My Day 저장하였습니다!"));
    // The message at index 2 is the one about the missing game word file; it comes before the word
    // is saved, so this report is the fourth.
    QCOMPARE(program.messages.shown.at(3).text, QStringLiteral("'rocket' 저장하였습니다!"));

    // Short practice shows the new proverb.
    program.window->imgSelPan_Click(kShort);
    auto* shortPane = program.pane<practice::frmShort>(kShort);
    QVERIFY(shortPane);
    // Selects the proverbs again. Their file was empty before the editor ran, so the new line is
    // the only one that can be shown.
    QTest::keyClick(shortPane->lstLevel, Qt::Key_End);
    QTest::keyClick(shortPane->lstLevel, Qt::Key_Return);
    QCOMPARE(shortPane->lblExm->text(), QStringLiteral("Haste makes waste."));

    // The long-text chooser offers the new text at once, and it opens.
    QString offered;
    // Registered before the long-text pane is selected, because the chooser opens during that
    // click. If it did not appear, offered would stay empty and the comparison after the click
    // would fail.
    shelltest::whenModal([&](QWidget* modal) {
        auto* chooser = qobject_cast<practice::frmLongSel*>(modal);
        QVERIFY(chooser);
        // The catalogue was loaded while the folder was still empty, so this single entry can only
        // come from the save made in the editor.
        QCOMPARE(chooser->lstFile->count(), 1);
        offered = chooser->lstFile->item(0)->text();
        chooser->lstFile->setCurrentRow(0);
        press(chooser->cmdSelect);
    });
    program.window->imgSelPan_Click(kLong);
    QCOMPARE(offered, QStringLiteral("My Day"));
    auto* longPane = program.pane<practice::frmLong>(kLong);
    QVERIFY(longPane);
    // Each line typed into the body fills a row of its own; blanks around the shown text do not
    // matter here.
    QCOMPARE(longPane->lblView[0]->text().trimmed(), QStringLiteral("I woke early."));
    QCOMPARE(longPane->lblView[1]->text().trimmed(), QStringLiteral("Then I ran."));

    // The game reads the new word from its file.
    QCOMPARE(
        practice::readLineList(program.data.filePath("EngGAME.kvd"), practice::kGameWordLineLimit),
        QStringList{QStringLiteral("rocket")});
}

QTEST_MAIN(EditorInMainWindowTest)
#include "test_editor_in_main_window.moc"
