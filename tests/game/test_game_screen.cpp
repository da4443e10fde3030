/*
 * Drives the game screen through its own controls, with clicks, typed keys and timer events sent
 * by hand, and compares the widgets, the engine behind them and the stored scores with fixed
 * values. A test of the screen builds a world, creates frmGame on its host, shows it and calls
 * FormActivate, which loads the words of the current language, before a click starts a game. The
 * test moves the world's clock, so spawnTick brings a new invader while plain ticks only move what
 * is there. MessageScript and TableRecorder catch message boxes and score tables and must exist
 * before the step that opens them.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include "core/IniSettingsStore.h"
#include "game/engine/ScoreTable.h"
#include "game/ui/InvaderLabel.h"
#include "game/ui/frmGame.h"
#include "game/ui/frmGameScore.h"
#include "practice/PracticeScreenFixture.h"
#include "shell/ui/MessageBoxes.h"
#include "widgets/PracticeInput.h"

using game::frmGame;
using game::frmGameScore;
using testing_support::PracticeWorld;
using testing_support::typeKeys;

namespace {

const QString kEnding = QStringLiteral("현재 진행중인 게임을 종료합니다.");
const QString kMissingWords = QStringLiteral("낱말 게임에 필요한 파일이 없습니다.");

// A game world: a data folder with word files, random draws chosen by the test, a player.
struct GameScreenWorld : PracticeWorld {
    core::ScriptedRandom draws;

    // Every draw gives r: 0.3 spawns the first word as an ordinary invader in Korean and English
    // alike; below 0.17 the kinds are special ones.
    explicit GameScreenWorld(double r = 0.3) : draws{r} {
        // The application state keeps only the address of draws, so the world has to outlive the
        // screen made on it; the tests declare it first.
        host.appState.random = &draws;
        host.appState.CurUserName = QStringLiteral("영희");
        writeLines(QStringLiteral("KorGAME.kvd"), {QStringLiteral("가나")});
        writeLines(QStringLiteral("EngGAME.kvd"), {QStringLiteral("ab")});
    }
};

// One tick of the game timer, as the running timer would deliver it.
void tick(frmGame& screen) {
    // A stopped timer has no id to put in the event. QVERIFY leaves only this helper: the calling
    // test is marked as failed but runs on.
    QVERIFY(screen.tmZergQeen->isActive());
    QTimerEvent event(screen.tmZergQeen->timerId());
    QCoreApplication::sendEvent(screen.tmZergQeen, &event);
}

// 3000 ms exceed the longest spawn interval, 2.3 s at level 1, so a word is due at whichever level
// is chosen. The tick that spawns an invader also moves it once.
void spawnTick(frmGame& screen, PracticeWorld& world) {
    world.clock.advance(3000);
    tick(screen);
}

// The list runs from level 10 in row 0 down to level 1 in row 9, so level 3 is row 7.
QListWidgetItem* levelItem(frmGame& screen, int level) { return screen.lstLevel->item(10 - level); }

QPoint levelPoint(frmGame& screen, int level) {
    return screen.lstLevel->visualItemRect(levelItem(screen, level)).center();
}

// Records the score tables the game opens and closes them with their button.
struct TableRecorder {
    // May be null, then nothing is logged; otherwise the list belongs to the test and must outlive
    // the recorder.
    QStringList* events = nullptr;
    QList<QStringList> names;  // The names of the ten rows of each table shown.
    std::function<void(frmGameScore&)> look;

    explicit TableRecorder(QStringList* log = nullptr) : events(log) {
        // The handler is static and keeps this recorder's address, so there can be one recorder at
        // a time and it must not be copied or moved.
        frmGameScore::setShowHandler([this](frmGameScore& table) {
            if (events) *events << QStringLiteral("table");
            QStringList rows;
            for (int rank = 1; rank <= game::ScoreTable::kRows; ++rank) {
                // Column 0 holds the rank, 1 the name, 2 the points and 3 the level.
                rows << table.cell(rank, 1)->text();
            }
            names << rows;
            // look sees the table while it is still open; the click that follows closes and saves
            // it.
            if (look) look(table);
            QTest::mouseClick(table.cmdOK, Qt::LeftButton);
        });
    }
    // Without this the static handler would go on pointing at a recorder that no longer exists,
    // and the next table opened would use it.
    ~TableRecorder() { frmGameScore::setShowHandler({}); }
};

}  // namespace

class TestGameScreen : public QObject {
    Q_OBJECT

private slots:
    void firstShowing();
    void missingWordFile();
    void shootingByTyping_data();
    void shootingByTyping();
    void aMissIsReported();
    void specialInvadersBlink();
    void landingMovesTheBomb();
    void levelChangeDuringAGame();
    void doubleClickStartsANewGame();
    void leavingDuringAGame();
    void scoreButtonOnlyShows();
    void scoreTableRows();
    void tablesOfTwoCopiesKeepBothResults();
    void aTableThatCannotBeWrittenIsTold();
    void switchingLanguageLoadsTheOtherWords();
};

// An activated but idle screen: level 1 is selected and the timer is stopped, yet the input box is
// already enabled. After a finished game the box is disabled instead, see leavingDuringAGame.
void TestGameScreen::firstShowing() {
    GameScreenWorld world;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();

    QCOMPARE(screen.lstLevel->count(), 10);
    QCOMPARE(screen.lstLevel->item(0)->text(), QStringLiteral("10단계"));
    QCOMPARE(screen.lstLevel->item(9)->text(), QStringLiteral("1단계"));
    QCOMPARE(screen.lstLevel->currentRow(), 9);
    QCOMPARE(screen.engine().level(), qint16(1));
    QCOMPARE(screen.lblScore->text(), QStringLiteral("0"));
    QCOMPARE(screen.lblLife->text(), QStringLiteral("10"));
    // The bomb's place for a full shield; a lost point moves it 276 / 11, about 25, to the right.
    QCOMPARE(screen.bombLeft(), 14);
    QVERIFY(!screen.bombBurst());
    QCOMPARE(static_cast<game::BattleArea*>(screen.picBattleArea)->count(), 0);
    QVERIFY(screen.Command1->isEnabled());
    QVERIFY(!screen.tmZergQeen->isActive());
    QVERIFY(screen.txtFire->isEnabled());
    // The test sets no language, so the world's own choice, Korean, applies and the box composes
    // Hangul.
    QVERIFY(screen.txtFire->hangulMode());
    QCOMPARE(world.host.helper, QStringLiteral("게임을 통해서 자판을 보다 재미있게 익힐 수 "
                                               "있습니다.\n각 단계별로 난이도가 높아집니다."));
    // Places of the controls.
    QCOMPARE(screen.picBattleArea->geometry(), QRect(16, 4, 441, 263));
    QCOMPARE(screen.picLife->geometry(), QRect(126, 274, 331, 23));
    QCOMPARE(screen.txtFire->geometry(), QRect(302, 298, 155, 19));
    QCOMPARE(screen.lstLevel->geometry(), QRect(472, 4, 85, 122));
    QCOMPARE(screen.cmdStart->text(), QStringLiteral("시작!(&S)"));
    QCOMPARE(screen.Command1->text(), QStringLiteral("점수보기"));
    QVERIFY(!screen.pbLife->isVisible());
}

// A missing word file is reported by one critical message and leaves the screen usable: the start
// button still runs the timer, and a tick with no word to draw passes without a spawn.
void TestGameScreen::missingWordFile() {
    PracticeWorld world;  // No word files.
    shell::MessageScript messages;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, kMissingWords);
    QCOMPARE(messages.shown[0].title, QStringLiteral("치명적인 오류"));
    QCOMPARE(messages.shown[0].icon, shell::MsgIcon::Critical);
    // The game still starts; without words and without a promotional draw nothing spawns.
    world.host.appState.IsKorean = false;
    // Activating again makes the screen take up English. A Korean game could still spawn a
    // promotional word without any file.
    screen.FormActivate();
    QTest::mouseClick(screen.cmdStart, Qt::LeftButton);
    spawnTick(screen, world);
    QCOMPARE(screen.engine().liveCount(), 0);
}

void TestGameScreen::shootingByTyping_data() {
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("word");
    // The keys are Latin letters that the box composes on the two-set Korean layout: r, k, s, k
    // give ㄱ, ㅏ, ㄴ, ㅏ and so 가나. During a game, space and Enter both end the word and fire.
    QTest::newRow("korean_space") << true << QStringLiteral("rksk ") << QStringLiteral("가나");
    QTest::newRow("korean_enter") << true << QStringLiteral("rksk\n") << QStringLiteral("가나");
    QTest::newRow("english_space") << false << QStringLiteral("ab ") << QStringLiteral("ab");
    QTest::newRow("english_enter") << false << QStringLiteral("ab\n") << QStringLiteral("ab");
}

// Follows one invader from its spawn to the shot, in both languages. The start button runs the
// game, the first tick fills slot 1, and typing the word with its ending key must empty the slot,
// add the points and clear the box.
void TestGameScreen::shootingByTyping() {
    QFETCH(bool, korean);
    QFETCH(QString, keys);
    QFETCH(QString, word);
    GameScreenWorld world;
    world.host.appState.IsKorean = korean;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    QTest::mouseClick(screen.cmdStart, Qt::LeftButton);
    QVERIFY(!screen.Command1->isEnabled());
    spawnTick(screen, world);

    // Slots count from 1 and lblZerg gives null for an empty one, so the pointer is checked before
    // use, and a null after the shot proves the hit.
    const game::InvaderLabel* invader = screen.lblZerg(1);
    QVERIFY(invader);
    QCOMPARE(invader->text(), word);
    QCOMPARE(invader->y(), 10);  // Spawned and already moved.
    // Draw n = rounded(50 x 0.3 + 1) = 16: an ordinary invader in dark blue (0, 0, 40).
    QCOMPARE(invader->colour(), QColor(0, 0, 40));
    // The battle area draws it there.
    const QImage drawn = screen.picBattleArea->grab().toImage();
    // Counts the dark pixels inside the invader's box. The box is in battle area coordinates,
    // which match the pixels of the grabbed image at a device pixel ratio of 1.
    int inColour = 0;
    const QRect box = invader->geometry();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = drawn.pixelColor(x, y);  // Dark blue ink on the pale sky.
            // Limits instead of the exact colour, because the edges of drawn letters can blend
            // with the sky.
            if (c.red() < 80 && c.green() < 80 && c.blue() < 110) ++inColour;
        }
    }
    QVERIFY(inColour > 5);
    // Ordinary invaders announce themselves with this sound; the special one in
    // specialInvadersBlink has another.
    QCOMPARE(world.host.sounds.last(), QStringLiteral("sndGameAttack"));

    typeKeys(screen.txtFire, keys, world.clock, 10);
    // Ten points a character: ab and 가나 both count two, since syllables are counted and not the
    // four keys typed for them.
    QCOMPARE(screen.lblScore->text(), QStringLiteral("20"));
    QVERIFY(!screen.lblZerg(1));
    QCOMPARE(screen.txtFire->text(), QString());
    QCOMPARE(world.host.sounds.last(), QStringLiteral("sndVaild"));
}

void TestGameScreen::aMissIsReported() {
    GameScreenWorld world;
    world.host.appState.IsKorean = false;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    // Enter shoots even before a game: nothing is there to hit.
    typeKeys(screen.txtFire, QStringLiteral("zz\n"), world.clock, 10);
    QCOMPARE(screen.lblSay->text(), QStringLiteral("그런 침략자는 없음! 잘못된 발사!!"));
    QCOMPARE(world.host.sounds.last(), QStringLiteral("sndWKey"));
    // A typed space without a game running fires nothing.
    typeKeys(screen.txtFire, QStringLiteral("ab "), world.clock, 10);
    // The earlier zz is gone, so Enter cleared the box after the miss as well, whereas the space
    // left its text in place.
    QCOMPARE(screen.txtFire->text(), QStringLiteral("ab "));
}

// The draw 0.1 gives row rounded(50 x 0.1 + 1) = 6. A blinking invader changes between bold and
// plain as it moves: the move in the spawn tick makes it bold, the next tick makes it plain again.
void TestGameScreen::specialInvadersBlink() {
    GameScreenWorld world(0.1);  // Kind row 6: the clear bonus, which blinks.
    world.host.appState.IsKorean = false;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    QTest::mouseClick(screen.cmdStart, Qt::LeftButton);
    spawnTick(screen, world);
    const game::InvaderLabel* invader = screen.lblZerg(1);
    QVERIFY(invader);
    QVERIFY(invader->bold());
    // The clock stands still here, so this tick moves the invader without spawning a second one.
    tick(screen);
    QVERIFY(!screen.lblZerg(1)->bold());
    QCOMPARE(world.host.sounds.first(), QStringLiteral("sndGameWiz"));
    typeKeys(screen.txtFire, QStringLiteral("ab\n"), world.clock, 10);
    // The word is the same ab that an ordinary invader carries; the kind decides what the hit
    // brings.
    QCOMPARE(screen.lblSay->text(), QStringLiteral("화면의 모든 동족을 죽임"));
}

void TestGameScreen::landingMovesTheBomb() {
    GameScreenWorld world;
    world.host.appState.IsKorean = false;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    QTest::mouseClick(screen.cmdStart, Qt::LeftButton);
    spawnTick(screen, world);
    // From 10 after the spawn tick, 25 moves of 10 reach 260 and the 26th reaches 270, past the
    // battle area's height of 263, where the invader lands.
    for (int i = 0; i < 26; ++i) tick(screen);
    QVERIFY(!screen.lblZerg(1));
    QCOMPARE(screen.lblLife->text(), QStringLiteral("9"));
    QCOMPARE(screen.bombLeft(), 39);  // 14 + 276 / 11.
}

// Brings the game to 20 points and a shield of 9 first, so that a reset by the level change would
// show. A single click on a level must change the level and its pace and leave the rest of the
// game alone.
void TestGameScreen::levelChangeDuringAGame() {
    GameScreenWorld world;
    world.host.appState.IsKorean = false;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    QTest::mouseClick(screen.cmdStart, Qt::LeftButton);
    spawnTick(screen, world);
    typeKeys(screen.txtFire, QStringLiteral("ab\n"), world.clock, 10);
    spawnTick(screen, world);
    for (int i = 0; i < 26; ++i) tick(screen);
    QCOMPARE(screen.lblLife->text(), QStringLiteral("9"));

    QTest::mouseClick(screen.lstLevel->viewport(), Qt::LeftButton, {}, levelPoint(screen, 5));
    QCOMPARE(screen.engine().level(), qint16(5));
    // The period is 800 / level ms: 800 / 5 = 160.
    QCOMPARE(screen.tmZergQeen->interval(), 160);
    QVERIFY(screen.tmZergQeen->isActive());
    QCOMPARE(screen.lblScore->text(), QStringLiteral("20"));
    QCOMPARE(screen.lblLife->text(), QStringLiteral("9"));
    QVERIFY(!screen.Command1->isEnabled());
    QVERIFY(screen.txtFire->isEnabled());
}

// The counterpart to levelChangeDuringAGame: a single click keeps the score, but the double click
// after it starts afresh, so the 20 points must be gone from both the label and the engine.
void TestGameScreen::doubleClickStartsANewGame() {
    GameScreenWorld world;
    world.host.appState.IsKorean = false;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    QTest::mouseClick(screen.cmdStart, Qt::LeftButton);
    spawnTick(screen, world);
    typeKeys(screen.txtFire, QStringLiteral("ab\n"), world.clock, 10);
    QCOMPARE(screen.lblScore->text(), QStringLiteral("20"));

    const QPoint at = levelPoint(screen, 3);
    QTest::mouseClick(screen.lstLevel->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(screen.lstLevel->viewport(), Qt::LeftButton, {}, at);
    // Level 3 is row 10 - 3 = 7; its period, 800 / 3, is rounded to 267 below.
    QCOMPARE(screen.lstLevel->currentRow(), 7);
    QCOMPARE(screen.engine().level(), qint16(3));
    QCOMPARE(screen.lblScore->text(), QStringLiteral("0"));
    QCOMPARE(screen.engine().score(), qint16(0));
    QVERIFY(screen.tmZergQeen->isActive());
    QCOMPARE(screen.tmZergQeen->interval(), 267);
}

// Leaves a running game with one invader shot and one still falling. The two messages and the
// table are logged in one list, so that their order can be compared as well as their contents.
void TestGameScreen::leavingDuringAGame() {
    GameScreenWorld world;
    world.host.appState.IsKorean = false;
    QStringList events;
    shell::MessageScript messages;
    // Both this callback and the table recorder write to events, so the list is declared before
    // them.
    messages.onMessage = [&](const shell::MessageRequest& request) { events << request.text; };
    frmGame screen(world.host);
    TableRecorder tables(&events);
    bool burstDuringTable = false;
    int bombDuringTable = 0;
    tables.look = [&](frmGameScore& table) {
        // The bomb is burst only until the reset that follows the table, so its state is copied
        // here and compared after Form_Deactivate has returned.
        burstDuringTable = screen.bombBurst();
        bombDuringTable = screen.bombLeft();
        QCOMPARE(table.windowTitle(), QStringLiteral("점수판"));
        QCOMPARE(table.enteredRank(), 1);
    };
    screen.show();
    screen.FormActivate();
    QTest::mouseClick(screen.lstLevel->viewport(), Qt::LeftButton, {}, levelPoint(screen, 2));
    spawnTick(screen, world);
    typeKeys(screen.txtFire, QStringLiteral("ab\n"), world.clock, 10);
    spawnTick(screen, world);

    screen.Form_Deactivate();
    const QStringList expected = {kEnding, QStringLiteral("게임이 끝났습니다.\n\n점수 : 20"),
                                  QStringLiteral("table")};
    QCOMPARE(events, expected);
    QCOMPARE(messages.shown[0].icon, shell::MsgIcon::Information);
    QCOMPARE(messages.shown[1].icon, shell::MsgIcon::Critical);
    QCOMPARE(messages.shown[1].title, shell::kProgramTitle);
    QVERIFY(burstDuringTable);
    // Leaving takes the shield to -1, eleven points below full, so the bomb has gone the whole
    // way: 14 + 11 x 276 / 11 = 290.
    QCOMPARE(bombDuringTable, 290);
    QVERIFY(world.host.sounds.contains(QStringLiteral("sndGameDie")));

    // The result is in the store: rank 1, the player, 20 points, level 2.
    const game::ScoreTable stored = game::ScoreTable::read(world.store);
    QCOMPARE(stored.row(1).name, QStringLiteral("영희"));
    QCOMPARE(stored.row(1).score, qint16(20));
    QCOMPARE(stored.row(1).level, qint16(2));

    // Reset: idle, full shield with the bomb back at the start, empty battle area.
    QVERIFY(!screen.tmZergQeen->isActive());
    QVERIFY(!screen.bombBurst());
    QCOMPARE(screen.bombLeft(), 14);
    QCOMPARE(screen.lblLife->text(), QStringLiteral("10"));
    QCOMPARE(screen.lblScore->text(), QStringLiteral("0"));
    QCOMPARE(static_cast<game::BattleArea*>(screen.picBattleArea)->count(), 0);
    // Disabled until the next game starts, unlike on the first showing.
    QVERIFY(!screen.txtFire->isEnabled());
    QVERIFY(screen.Command1->isEnabled());

    // Leaving again while idle shows nothing.
    screen.Form_Deactivate();
    QCOMPARE(events.size(), 3);
}

// The button opens the table without a game result, so no row may be added and the order must
// stay. TableRecorder presses the table's own button, which closes and writes it.
void TestGameScreen::scoreButtonOnlyShows() {
    GameScreenWorld world;
    game::ScoreTable table;
    table.insert(QStringLiteral("철수"), 300, 4);
    table.insert(QStringLiteral("영희"), 120, 2);
    table.write(world.store);
    // Puts the same 300 back as plain text under the section and key that the table reads; each
    // rank has a section of its own.
    world.store.setValue(QStringLiteral("Score1"), QStringLiteral("Score"), QStringLiteral("300"));
    frmGame screen(world.host);
    TableRecorder tables;
    screen.show();
    screen.FormActivate();
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    QCOMPARE(tables.names.size(), 1);
    // The third name is empty: rows beyond the stored results are shown, but the player has not
    // been entered.
    QCOMPARE(tables.names[0].mid(0, 3),
             (QStringList{QStringLiteral("철수"), QStringLiteral("영희"), QString()}));
    // Closing rewrote the same contents, the empty rows included.
    const game::ScoreTable after = game::ScoreTable::read(world.store);
    QCOMPARE(after.row(1).score, qint16(300));
    QCOMPARE(after.row(2).name, QStringLiteral("영희"));
    // contains tells an empty name that was written from one that was never stored.
    QVERIFY(world.store.contains(QStringLiteral("Score10"), QStringLiteral("Name")));
    QCOMPARE(world.store.value(QStringLiteral("Score10"), QStringLiteral("Score")),
             QStringLiteral("0"));
}

// Tests the dialog by itself on a store in memory. It places the new result while it is being
// built, so enteredRank can be read before it is shown.
void TestGameScreen::scoreTableRows() {
    core::MemorySettingsStore store;
    game::ScoreTable table;
    for (int score : {500, 400, 300}) table.insert(QStringLiteral("P%1").arg(score), score, 3);
    table.write(store);

    frmGameScore dialog(store, {QStringLiteral("새내기"), 300, 5, -1});
    QCOMPARE(dialog.enteredRank(), 4);  // A tie goes below.
    dialog.show();
    const int headingTop = dialog.findChild<QLabel*>(QStringLiteral("lblHead0"))->y();
    const int headingHeight = dialog.findChild<QLabel*>(QStringLiteral("lblHead0"))->height();
    for (int rank = 1; rank <= 10; ++rank) {
        QCOMPARE(dialog.cell(rank, 0)->text(), QString::number(rank));
        // Rows follow the heading at equal steps: with a heading 16 high, rank 1 lies 20 below the
        // heading's top and rank 10 lies 200 below it.
        QCOMPARE(dialog.cell(rank, 0)->y(), headingTop + rank * (headingHeight + 4));
    }
    QCOMPARE(dialog.cell(4, 1)->text(), QStringLiteral("새내기"));
    QCOMPARE(dialog.cell(4, 2)->text(), QStringLiteral("300"));
    QCOMPARE(dialog.cell(4, 3)->text(), QStringLiteral("5"));
    // Four of the ten rows are filled; the next one shows an empty name and 0 points.
    QCOMPARE(dialog.cell(5, 1)->text(), QString());
    QCOMPARE(dialog.cell(5, 2)->text(), QStringLiteral("0"));
    // Enter presses the default button, which closes and writes the table.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(store.value(QStringLiteral("Score4"), QStringLiteral("Name")),
             QStringLiteral("새내기"));

    // A game that scored nothing is never entered.
    frmGameScore zero(store, {QStringLiteral("새내기"), 0, 1, -1});
    // Rank 0 stands for not entered, although the table still has free rows.
    QCOMPARE(zero.enteredRank(), 0);
}

void TestGameScreen::tablesOfTwoCopiesKeepBothResults() {
    // Two copies of the program on one home, each with its own store on the one file. Both
    // games end and show the table before either table is closed.
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("Kerovan2/Kerovan2.ini"));
    core::IniSettingsStore firstStore(file);
    core::IniSettingsStore secondStore(file);
    game::ScoreTable table;
    table.insert(QStringLiteral("철수"), 300, 4);
    table.write(firstStore);
    // Writes the entry through to the file, since the second store can see it only there.
    QVERIFY(firstStore.sync());

    frmGameScore first(firstStore, {QStringLiteral("영희"), 200, 3, 0});
    frmGameScore second(secondStore, {QStringLiteral("민수"), 100, 2, 0});
    QCOMPARE(first.enteredRank(), 2);
    // Both take rank 2 below 300, because neither table has been saved and so neither knows of the
    // other's result.
    QCOMPARE(second.enteredRank(), 2);
    first.show();
    second.show();
    QTest::keyClick(&first, Qt::Key_Return);
    // The second table must be merged with what the first has meanwhile saved: 100 goes below 200
    // to rank 3. Written as it was shown, it would drop 영희 from the file.
    QTest::keyClick(&second, Qt::Key_Return);
    QVERIFY(first.saved());
    QVERIFY(second.saved());

    // A new store on the file, so that a value held only in the memory of one of the two copies
    // cannot pass for a saved one.
    const game::ScoreTable stored = game::ScoreTable::read(core::IniSettingsStore(file));
    const QStringList names = {stored.row(1).name, stored.row(2).name, stored.row(3).name,
                               stored.row(4).name};
    QCOMPARE(names, (QStringList{"철수", "영희", "민수", QString()}));
    QCOMPARE(stored.row(3).score, qint16(100));
}

void TestGameScreen::aTableThatCannotBeWrittenIsTold() {
    GameScreenWorld world;
    // A store in a folder that can never be made: its folder's path runs through a plain file.
    QFile plain(world.path(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    core::IniSettingsStore unwritable(plain.fileName() + QStringLiteral("/Kerovan2.ini"));
    // The screen gets its store through the application state, so it is replaced before the screen
    // is made.
    world.host.appState.store = &unwritable;
    world.host.appState.IsKorean = false;
    shell::MessageScript messages;
    frmGame screen(world.host);
    TableRecorder tables;
    screen.show();
    screen.FormActivate();
    for (int game = 0; game < 2; ++game) {
        // The double click starts a new game, which also enables the box that the end of the game
        // before had disabled.
        QTest::mouseDClick(screen.lstLevel->viewport(), Qt::LeftButton, {}, levelPoint(screen, 2));
        spawnTick(screen, world);
        typeKeys(screen.txtFire, QStringLiteral("ab\n"), world.clock, 10);
        screen.Form_Deactivate();
    }
    QCOMPARE(tables.names.size(), 2);
    // Told once, after the first table, as for every other save that fails.
    QStringList warnings;
    // The ending messages of both games are in the list too, with other icons, so only the
    // warnings are picked out.
    for (const shell::MessageRequest& shown : messages.shown) {
        if (shown.icon == shell::MsgIcon::Warning) warnings << shown.text;
    }
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().startsWith(QStringLiteral("설정과 연습 기록을 저장할 수 없습니다.")));
    // The message closes with the path of the store that could not be written.
    QVERIFY(warnings.first().endsWith(unwritable.location()));
}

// The language changes between two activations of the same screen. The second must replace the
// word list, not add to it, and switch the input mode of the box.
void TestGameScreen::switchingLanguageLoadsTheOtherWords() {
    GameScreenWorld world;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    QCOMPARE(screen.engine().words(), QStringList{QStringLiteral("가나")});
    world.host.appState.IsKorean = false;
    screen.FormActivate();
    QCOMPARE(screen.engine().words(), QStringList{QStringLiteral("ab")});
    QVERIFY(!screen.txtFire->hangulMode());
}

QTEST_MAIN(TestGameScreen)
#include "test_game_screen.moc"
