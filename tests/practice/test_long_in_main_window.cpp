#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "PaneFactory.h"
#include "practice/PracticeScreenFixture.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmLongSel.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/mdiMain.h"
#include "widgets/PracticeInput.h"

using shell::mdiMain;

namespace {

constexpr qint16 kLong = 3;

// The main window with the real long practice screen, the learner's last pane; the other panes
// only record. The text has six short lines, so that the first page ends inside it.
struct Program {
    QTemporaryDir data;
    shelltest::World world;
    shelltest::PaneLog log;
    shell::MessageScript messages;
    practice::PracticeState practice;
    std::unique_ptr<mdiMain> window;

    Program() {
        QVERIFY(
            practice::writeLongText(practice::longTextPath(data.path(), QStringLiteral("Kor01")),
                                    QStringLiteral("가나\n다라\n마바\n사아\n자차\n카타")) ==
            practice::WriteResult::Ok);
        QVERIFY(practice::appendCatalogueLine(data.path(), QStringLiteral("Kor01"),
                                              QStringLiteral("글")) == practice::WriteResult::Ok);
        world.state.DataPath = data.path();
        world.state.RecurCount = 1;
        practice.LongTexts = practice::LoadLongCatalogue(data.path());
        shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), true);
        world.store.setValue(shell::store::userSection(1), shell::store::kSelPan,
                             QString::number(kLong));
        shell::MainWindowParts parts;
        parts.userDialog = app::runUserDialog;
        parts.panes = shelltest::recordingPanes(log);
        parts.panes[kLong] = app::paneFactories(practice)[kLong];
        parts.startupChooser = [](mdiMain& main) {
            main.state().CurUserName = QStringLiteral("kim");
            main.state().CurUserNo = 1;
            main.GotUserInfo();
        };
        // The pane asks for its text as the window loads.
        shelltest::whenModal([](QWidget* modal) {
            auto* chooser = qobject_cast<practice::frmLongSel*>(modal);
            QVERIFY(chooser);
            chooser->lstFile->setCurrentRow(0);
            QTest::mouseClick(chooser->cmdSelect, Qt::LeftButton);
        });
        window = std::make_unique<mdiMain>(world.state, parts);
        window->Form_Load();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    practice::frmLong* screen() const {
        return qobject_cast<practice::frmLong*>(window->pane(kLong));
    }
};

}  // namespace

class LongInMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theFocusGoesStraightToTheNextLine();
};

// At the end of a line the focus passes from its box to the next line's, and at the end of a page
// to the first box of the next: it never stops on a control of the window in between, which a
// screen reader would announce.
void LongInMainWindowTest::theFocusGoesStraightToTheNextLine() {
    // Made before the window, so that it outlives the focus changes of the window's end.
    QStringList focused;
    Program program;
    practice::frmLong* screen = program.screen();
    QVERIFY(screen);
    QTRY_VERIFY(screen->txtInput[0]->hasFocus());
    QCOMPARE(screen->lblView[0]->text(), QStringLiteral("가나 "));

    QObject::connect(qApp, &QApplication::focusChanged, screen, [&focused](QWidget*, QWidget* now) {
        focused.append(now ? now->objectName() : QStringLiteral("-"));
    });
    const char* const lines[] = {"rksk ", "ekfk ", "akqk ", "tkdk ", "wkck "};
    for (int i = 0; i < practice::frmLong::kLines; ++i) {
        testing_support::typeKeys(screen->txtInput[i], QString::fromLatin1(lines[i]),
                                  program.world.clock);
    }
    // The next page, with the sixth line.
    QCOMPARE(screen->lblView[0]->text(), QStringLiteral("카타 "));
    QVERIFY(screen->txtInput[0]->hasFocus());
    QCOMPARE(focused,
             (QStringList{"txtInput1", "txtInput2", "txtInput3", "txtInput4", "txtInput0"}));
    for (int i = 1; i < practice::frmLong::kLines; ++i) QVERIFY(!screen->txtInput[i]->isEnabled());
}

QTEST_MAIN(LongInMainWindowTest)
#include "test_long_in_main_window.moc"
