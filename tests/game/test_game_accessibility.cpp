#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include "core/SettingsStore.h"
#include "game/engine/ScoreTable.h"
#include "game/ui/InvaderLabel.h"
#include "game/ui/frmGame.h"
#include "game/ui/frmGameScore.h"
#include "practice/PracticeScreenFixture.h"
#include "shell/AccessibleChecks.h"
#include "widgets/PracticeInput.h"

// The game and its score table as a screen reader reads them: named controls, values that read
// as themselves, the words on the battle area, and one line per row of the table.

using a11y_testing::descriptionOf;
using a11y_testing::nameOf;
using a11y_testing::Tab;
using game::frmGame;
using game::frmGameScore;
using testing_support::PracticeWorld;

namespace {

struct GameWorld : PracticeWorld {
    core::ScriptedRandom draws{0.3};  // The first word spawns as an ordinary invader.
    GameWorld() {
        // The host is given only an address, so the world has to outlive the screen: tests declare
        // it first, which destroys it last.
        host.appState.random = &draws;
        host.appState.CurUserName = QStringLiteral("영희");
        writeLines(QStringLiteral("KorGAME.kvd"), {QStringLiteral("가나")});
    }
};

// The fake clock jumps 3000 ms at once and the event is handed to the timer directly, so nothing
// sleeps. QTimer ignores an event whose id is not its own, hence the id is taken from the timer.
void spawnTick(frmGame& screen, PracticeWorld& world) {
    world.clock.advance(3000);
    QTimerEvent event(screen.tmZergQeen->timerId());
    QCoreApplication::sendEvent(screen.tmZergQeen, &event);
}

}  // namespace

class GameAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAsRead_data();
    void controlsAsRead();
    void playIsRead();
    void wordsAreToldNearestTheGroundFirst_data();
    void wordsAreToldNearestTheGroundFirst();
    void tabWalksTheControls();
    void scoreTableAsRead_data();
    void scoreTableAsRead();
};

void GameAccessibilityTest::controlsAsRead_data() {
    a11y_testing::addControlColumns();
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("screen") << "frmGame" << QAccessible::Client << QStringLiteral("게임")
                            << QString() << Tab::Skips << QString();
    QTest::newRow("fire box") << "txtFire" << QAccessible::EditableText
                              << QStringLiteral("발사할 낱말") << QStringLiteral("한글 입력")
                              << Tab::Reaches << QString();
    QTest::newRow("start") << "cmdStart" << QAccessible::Button << QStringLiteral("시작")
                           << QString() << Tab::Reaches << press;
    QTest::newRow("scores") << "Command1" << QAccessible::Button << QStringLiteral("점수보기")
                            << QString() << Tab::Reaches << press;
    QTest::newRow("levels") << "lstLevel" << QAccessible::List << QStringLiteral("단계")
                            << QString() << Tab::Reaches << QString();
    // The number is the name and its caption the description, so the value itself is what gets
    // read; the shield below follows the same pattern.
    QTest::newRow("score") << "lblScore" << QAccessible::StaticText << QStringLiteral("0")
                           << QStringLiteral("점수") << Tab::Skips << QString();
    QTest::newRow("shield") << "lblLife" << QAccessible::StaticText << QStringLiteral("10")
                            << QStringLiteral("보호막") << Tab::Skips << QString();
    QTest::newRow("battle area") << "picBattleArea" << QAccessible::Client << QStringLiteral("전장")
                                 << QString() << Tab::Skips << QString();
}

void GameAccessibilityTest::controlsAsRead() {
    GameWorld world;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    a11y_testing::verifyControl(&screen);
}

void GameAccessibilityTest::playIsRead() {
    GameWorld world;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    QTest::keyClick(screen.cmdStart, Qt::Key_Space);
    QVERIFY(screen.engine().running());
    a11y_testing::ToldRecorder told;
    spawnTick(screen, world);
    // The invader's word is what the battle area tells, and the box the learner types into tells
    // it at once.
    QCOMPARE(descriptionOf(screen.picBattleArea), QStringLiteral("가나"));
    QCOMPARE(told.toldTo(screen.txtFire), QStringList{QStringLiteral("가나")});
    // Falling changes nothing to tell.
    for (int tick = 0; tick < 3; ++tick) {
        QTimerEvent event(screen.tmZergQeen->timerId());
        QCoreApplication::sendEvent(screen.tmZergQeen, &event);
    }
    QCOMPARE(told.count(), 1);
    testing_support::typeKeys(screen.txtFire, QStringLiteral("rksk "), world.clock, 10);
    QCOMPARE(nameOf(screen.lblScore), QStringLiteral("20"));
    QCOMPARE(descriptionOf(screen.picBattleArea), QString());
    // With the sky empty the box tells its input mode again, without a word of it.
    QCOMPARE(descriptionOf(screen.txtFire), QStringLiteral("한글 입력"));
    QCOMPARE(told.count(), 1);
    // A word that is not there: the message line tells the miss, as itself.
    testing_support::typeKeys(screen.txtFire, QStringLiteral("ek "), world.clock, 10);
    // A message of the game reads as itself.
    QVERIFY(!screen.lblSay->text().isEmpty());
    QCOMPARE(nameOf(screen.lblSay), screen.lblSay->text());
    QCOMPARE(descriptionOf(screen.lblSay), QStringLiteral("알림"));
}

void GameAccessibilityTest::wordsAreToldNearestTheGroundFirst_data() {
    QTest::addColumn<QList<int>>("tops");  // Of the words 가, 나 and 다 in slots 1, 2 and 3.
    QTest::addColumn<QString>("spoken");
    QTest::newRow("in slot order") << QList<int>{90, 60, 30} << QStringLiteral("가, 나, 다");
    QTest::newRow("the last one lowest") << QList<int>{10, 20, 200} << QStringLiteral("다, 나, 가");
    QTest::newRow("side by side: the lower slot first")
        << QList<int>{50, 120, 50} << QStringLiteral("나, 가, 다");
}

void GameAccessibilityTest::wordsAreToldNearestTheGroundFirst() {
    QFETCH(QList<int>, tops);
    QFETCH(QString, spoken);
    game::BattleArea area;
    const QStringList words{QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")};
    for (int slot = 1; slot <= 3; ++slot) {
        area.create(slot, words.at(slot - 1), Qt::white, area.font());
        area.update(slot, 40 * slot, tops.at(slot - 1), false);
    }
    QCOMPARE(area.words(), spoken);
}

void GameAccessibilityTest::tabWalksTheControls() {
    GameWorld world;
    frmGame screen(world.host);
    screen.show();
    screen.activateWindow();
    // Qt gives keyboard focus only within an active window, so the Tab walk has to wait for the
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    screen.FormActivate();
    // From the box the words are typed into to the buttons and the list; the screen itself
    // hands the focus on to the box.
    a11y_testing::verifyTabCycle(
        {screen.txtFire, screen.cmdStart, screen.lstLevel, screen.Command1});
}

void GameAccessibilityTest::scoreTableAsRead_data() {
    QTest::addColumn<qint16>("life");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // With life 0 the 20 points are entered below the stored 50, at rank 2; with life 5 the same
    // result is not entered and rank 2 stays empty.
    QTest::newRow("game over: the new row is said")
        << qint16(0) << QStringLiteral("1위 철수 50점 3단계")
        << QStringLiteral("2위 영희 20점 1단계, 새 기록");
    QTest::newRow("only shown") << qint16(5) << QStringLiteral("1위 철수 50점 3단계")
                                << QStringLiteral("2위 비어 있음");
}

void GameAccessibilityTest::scoreTableAsRead() {
    QFETCH(qint16, life);
    QFETCH(QString, first);
    QFETCH(QString, second);
    core::MemorySettingsStore store;
    game::ScoreTable old;
    old.insert(QStringLiteral("철수"), 50, 3);
    old.write(store);
    // The old table must be in the store before this, since the dialog takes its rows from there.
    frmGameScore table(store, {QStringLiteral("영희"), 20, 1, life});
    table.show();
    QCOMPARE(a11y_testing::readerOf(&table)->role(), QAccessible::Dialog);
    QCOMPARE(nameOf(&table), QStringLiteral("점수판"));
    // Column 1 shows the player's name but is read as the entire row, while column 2 reads as its
    // bare value.
    QCOMPARE(nameOf(table.cell(1, 1)), first);
    QCOMPARE(nameOf(table.cell(2, 1)), second);
    QCOMPARE(nameOf(table.cell(1, 2)), QStringLiteral("50"));
    // Walked in order, the table reads the headings, then row after row.
    QAccessibleInterface* reader = a11y_testing::readerOf(&table);
    QStringList walked;
    // Eight names cover the four headings and the four cells of rank 1; the child count ends the
    // loop if the table offers fewer.
    for (int i = 0; i < reader->childCount() && walked.size() < 8; ++i) {
        walked << reader->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(walked, (QStringList{"순위", "이름", "점수", "단계", "1", first, "50", "3"}));
    QAccessibleInterface* ok = a11y_testing::readerOf(table.cmdOK);
    QCOMPARE(ok->role(), QAccessible::Button);
    QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("확인"));
    QVERIFY(ok->state().focusable);
    QVERIFY(
        ok->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // A widget has focus only in an active window, so focus is demanded only where the platform
    // activated the dialog.
    QVERIFY(table.cmdOK->hasFocus() || !table.isActiveWindow());
}

QTEST_MAIN(GameAccessibilityTest)
#include "test_game_accessibility.moc"
