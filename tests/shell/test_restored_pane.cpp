// The program's start as the learner meets it: the chooser, Enter, and the window opens on the
// pane the learner left last time. That pane takes the keys at once, as when its button is
// pressed: nothing else (the first pane button) holds the focus.
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <functional>

#include "PaneFactory.h"
#include "ShellTestSupport.h"
#include "game/ui/frmGame.h"
#include "keyboard/ui/frmKeyboard.h"
#include "practice/engine/LongCatalogue.h"
#include "practice/engine/PracticeState.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmShort.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/Sound.h"
#include "shell/ui/mdiMain.h"
#include "users/ui/frmReady.h"
#include "widgets/PracticeInput.h"

using namespace shelltest;
using shell::mdiMain;
using shell::Pane;

namespace {

bool centredOn(const QWidget* dialog, const QWidget* window) {
    const QPoint off = dialog->frameGeometry().center() - window->frameGeometry().center();
    return qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2;
}

// What shows that the pane took a key; empty for a pane that takes none.
using KeyEffect = std::function<QString(Pane*)>;

struct RestoreCase {
    const char* name;
    int selPan;      // As stored for the learner.
    qint16 opened;   // The pane the window opens with.
    Qt::Key key;     // The learner's first key.
    KeyEffect seen;  // Before and after the key.
};

QString guidePage(Pane* pane) {
    return QString::number(qobject_cast<users::frmReady*>(pane)->mPage());
}
QString drillCounts(Pane* pane) {
    auto* drill = qobject_cast<keyboard::frmKeyboard*>(pane);
    return drill->lblScore->text() + QLatin1Char('/') + drill->lblFault->text();
}
QString shortTyped(Pane* pane) { return qobject_cast<practice::frmShort*>(pane)->txtInput->text(); }
QString longTyped(Pane* pane) {
    return qobject_cast<practice::frmLong*>(pane)->txtInput[0]->text();
}
QString gameTyped(Pane* pane) { return qobject_cast<game::frmGame*>(pane)->txtFire->text(); }

// Panes 6, 7 and 8 are never stored; a store that holds them opens the guide.
const RestoreCase kCases[] = {
    {"guide", 0, 0, Qt::Key_Space, guidePage},
    {"key drill", 1, 1, Qt::Key_A, drillCounts},
    {"short practice", 2, 2, Qt::Key_A, shortTyped},
    {"long practice", 3, 3, Qt::Key_A, longTyped},
    {"game", 4, 4, Qt::Key_A, gameTyped},
    {"progress chart", 5, 5, Qt::Key_unknown, {}},
    {"options, never stored", 6, 0, Qt::Key_Space, guidePage},
    {"editor, never stored", 7, 0, Qt::Key_Space, guidePage},
    {"adaptive course, never stored", 8, 0, Qt::Key_Space, guidePage},
};

}  // namespace

class RestoredPaneTest : public QObject {
    Q_OBJECT

private slots:
    void restoredPaneTakesTheKeys_data();
    void restoredPaneTakesTheKeys();
};

void RestoredPaneTest::restoredPaneTakesTheKeys_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(kCases)); ++row) QTest::newRow(kCases[row].name) << row;
}

void RestoredPaneTest::restoredPaneTakesTheKeys() {
    QFETCH(int, row);
    const RestoreCase& c = kCases[row];
    World world;
    world.state.DataPath = QStringLiteral(KEROVAN_SOURCE_DIR "/DATA");
    practice::PracticeState practice;
    practice.LongTexts = practice::LoadLongCatalogue(world.state.DataPath);
    shell::store::writeOptions(world.store, {false, 1});
    shell::InitUserSettings(world.store, 1, QStringLiteral("가나"), true);
    world.store.setValue(shell::store::userSection(1), shell::store::kSelPan,
                         QString::number(c.selPan));
    shell::store::writeRememberedUser(world.store, QStringLiteral("가나"));

    // As the program starts: the chooser first, confirmed with Enter.
    shell::Sound sound(world.state);
    whenModal([](QWidget* splash) { QTest::keyClick(splash, Qt::Key_Return); });
    const shell::frmSplash::Choice choice = shell::StartBeforeMainWindow(world.state, sound);
    shell::MainWindowParts parts = app::mainWindowParts(practice);
    parts.sound = &sound;
    mdiMain window(world.state, parts);
    // The long practice asks for its text as it opens, over the window: the first one.
    bool chooserOverWindow = c.opened != 3;
    if (c.opened == 3) {
        whenModal([&](QWidget* chooser) {
            chooserOverWindow = window.isVisible() && centredOn(chooser, &window);
            QTest::keyClick(chooser, Qt::Key_Return);
        });
    }
    window.Form_LoadAfterChooser(choice);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QVERIFY(chooserOverWindow);
    QCOMPARE(window.currentPane(), c.opened);
    Pane* pane = window.pane(c.opened);
    QVERIFY(pane);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus && (focus == pane || pane->isAncestorOf(focus)),
             focus ? qPrintable(focus->objectName()) : "no focus");

    if (c.seen) {
        // Through the window, as the window system delivers a key: to the focus.
        const QString before = c.seen(pane);
        QTest::keyClick(window.windowHandle(), c.key);
        QVERIFY2(c.seen(pane) != before, qPrintable(before));
        QCOMPARE(window.currentPane(), c.opened);
    }
    window.close();
}

QTEST_MAIN(RestoredPaneTest)
#include "test_restored_pane.moc"
