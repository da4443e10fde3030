// The end of a game comes while the player types: the keys still under way must not close its
// messages and the score table unseen.
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include "game/engine/ScoreTable.h"
#include "game/ui/frmGame.h"
#include "practice/PracticeScreenFixture.h"
#include "shell/ShellTestSupport.h"
#include "shell/ui/FreshKeys.h"
#include "widgets/PracticeInput.h"

using game::frmGame;
using testing_support::PracticeWorld;

namespace {

// Sends the timer's event by hand, so the test need not wait for real time to pass. The 3000 ms
// exceed level 2's spawn interval of 2.1 s, so the tick is due to spawn an invader.
void spawnTick(frmGame& screen, PracticeWorld& world) {
    world.clock.advance(3000);
    QTimerEvent event(screen.tmZergQeen->timerId());
    QCoreApplication::sendEvent(screen.tmZergQeen, &event);
}

// Names a window for the list of what was seen: a message box by its text, another window, such as
// the score table, by its object name.
QString whatItSays(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) return box->text();
    return modal->objectName();
}

}  // namespace

class GameEndKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keysUnderWayDoNotCloseTheEnd_data();
    void keysUnderWayDoNotCloseTheEnd();
};

void GameEndKeysTest::keysUnderWayDoNotCloseTheEnd_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Escape") << Qt::Key_Escape;
}

void GameEndKeysTest::keysUnderWayDoNotCloseTheEnd() {
    QFETCH(Qt::Key, key);
    PracticeWorld world;
    world.host.appState.IsKorean = false;
    world.host.appState.CurUserName = QStringLiteral("영희");
    world.writeLines(QStringLiteral("EngGAME.kvd"), {QStringLiteral("ab")});
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    // Rows run from level 10 down to level 1, so item 8 is level 2. The click also starts the
    // game.
    QTest::mouseClick(screen.lstLevel->viewport(), Qt::LeftButton, {},
                      screen.lstLevel->visualItemRect(screen.lstLevel->item(8)).center());
    spawnTick(screen, world);
    testing_support::typeKeys(screen.txtFire, QStringLiteral("ab\n"), world.clock, 10);
    spawnTick(screen, world);

    // Each window the end brings up: a key at once and one still held, then a fresh press.
    QStringList seen;
    QStringList closedEarly;
    // Runs while the window under test is open. It is a named std::function because it arms itself
    // again for the next window, which opens only after this one has closed.
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        QVERIFY(QTest::qWaitForWindowActive(modal));
        seen << whatItSays(modal);
        QTest::keyClick(modal->windowHandle(), key);
        QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(modal->windowHandle(), &held);
        QCoreApplication::processEvents();
        if (QApplication::activeModalWidget() != modal) closedEarly << seen.last();
        // Only after the settling time does a press count as new; the same key must then close the
        // window.
        world.clock.advance(shell::FreshKeysOnly::kSettleMs);
        QTest::keyClick(modal->windowHandle(), key);
        QVERIFY2(QApplication::activeModalWidget() != modal, qPrintable(seen.last()));
        // Three windows are expected, so the third call arms nothing more.
        if (seen.size() < 3) shelltest::whenModal(answer);
    };
    // Armed before Form_Deactivate, which opens the windows and does not return until they have
    // been answered.
    shelltest::whenModal(answer);
    screen.Form_Deactivate();

    const QStringList expected = {QStringLiteral("현재 진행중인 게임을 종료합니다."),
                                  QStringLiteral("게임이 끝났습니다.\n\n점수 : 20"),
                                  QStringLiteral("frmGameScore")};
    QCOMPARE(seen, expected);
    QCOMPARE(closedEarly, QStringList());
    // The table closed by the player's own key keeps the result.
    QCOMPARE(game::ScoreTable::read(world.store).row(1).score, qint16(20));
}

QTEST_MAIN(GameEndKeysTest)
#include "test_game_end_keys.moc"
