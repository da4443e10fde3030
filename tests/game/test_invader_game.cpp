/*
 * Tests the game engine without a window: InvaderGame runs against a recording view, a clock moved
 * by hand and random draws queued in advance, all held by GameWorld. A spawn in English uses three
 * draws in the order word, left place and kind, and the GameTick that spawns an invader also moves
 * it. Tests start a game with StartGame or ChooseLevel, bring it to a state with spawns, ticks and
 * shots, and then compare the engine's values with what the view recorded. Tables of cases cover
 * kinds, paces, word draws, scores, landings and level steps; single tests cover order and limits.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "GameFixture.h"
#include "game/engine/InvaderGame.h"

namespace {

using game::GameMessage;
using game::InvaderKind;
using testing_support::GameWorld;

// --- Tables ---------------------------------------------------------------------------------

struct KindCase {
    // The rounded kind draw, from 1 to 51.
    int n;
    InvaderKind kind;
    // Distance fallen in one tick.
    int speed;
    // Shield points taken when the invader lands.
    int power;
    game::Rgb colour;
    const char* sound;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase; without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << "n=" << c.n; }

// Rows 1 to 9 have colours of their own. From 10 on the kind is Normal and blue is 2.5 x n, with
// halves going to the even number. The odd values of n check this: rounding halves up would make
// 49 give 123.
const KindCase kKindCases[] = {
    {1, InvaderKind::Fast, 20, 1, {0, 0, 128}, "sndGameWiz"},
    {2, InvaderKind::Strong, 10, 2, {0, 128, 0}, "sndGameWiz"},
    {3, InvaderKind::SpeedWizard, 20, 1, {0, 128, 128}, "sndGameWiz"},
    {4, InvaderKind::PowerWizard, 10, 1, {128, 0, 0}, "sndGameWiz"},
    {5, InvaderKind::NeighbourBonus, 10, 1, {128, 0, 128}, "sndGameWiz"},
    {6, InvaderKind::ClearBonus, 20, 1, {128, 128, 0}, "sndGameWiz"},
    {7, InvaderKind::Normal, 10, 1, {192, 192, 192}, "sndGameAttack"},
    {8, InvaderKind::SlowBonus, 10, 1, {128, 128, 128}, "sndGameWiz"},
    {9, InvaderKind::ShieldBonus, 10, 1, {0, 0, 255}, "sndGameWiz"},
    {10, InvaderKind::Normal, 10, 1, {0, 0, 25}, "sndGameAttack"},
    {11, InvaderKind::Normal, 10, 1, {0, 0, 28}, "sndGameAttack"},   // 27.5 -> 28
    {49, InvaderKind::Normal, 10, 1, {0, 0, 122}, "sndGameAttack"},  // 122.5 -> 122
    {51, InvaderKind::Normal, 10, 1, {0, 0, 128}, "sndGameAttack"},  // 127.5 -> 128
};

class KindTable : public testing::TestWithParam<KindCase> {};

// Spawns the first word with kind draw n into slot 1 and reads the invader after its first move,
// which changes neither speed nor power.
TEST_P(KindTable, SpawnTakesTheRowOfItsDraw) {
    const KindCase& c = GetParam();
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, c.n);
    const game::Invader& invader = world.game.invader(1);
    EXPECT_EQ(invader.kind, c.kind);
    EXPECT_EQ(invader.fallSpeed, c.speed);
    EXPECT_EQ(invader.hitPower, c.power);
    EXPECT_EQ(invader.colour, c.colour);
    EXPECT_EQ(world.view.sounds.last(), QString::fromLatin1(c.sound));
    // Every kind but Normal blinks: the first move already emboldened it.
    EXPECT_EQ(invader.bold, c.kind != InvaderKind::Normal);
}

INSTANTIATE_TEST_SUITE_P(Rows, KindTable, testing::ValuesIn(kKindCases));

TEST(KindDraw, EndsAreHalfAsLikely) {
    // n = rounded(50 r + 1): r below 0.01 gives 1, from 0.01 up to 0.03 gives 2.
    EXPECT_EQ(game::kindRow(1).kind, InvaderKind::Fast);
    GameWorld world;
    world.game.StartGame();
    // Draws are used in the order pushed: word, left place, kind.
    world.random.push(0.0);
    world.random.push(0.0);
    // 50 x 0.0099 + 1 = 1.495 rounds down to 1.
    world.random.push(0.0099);
    world.clock.advance(3000);
    world.game.GameTick();
    EXPECT_EQ(world.game.invader(1).kind, InvaderKind::Fast);
    world.random.push(0.0);
    world.random.push(0.0);
    // 50 x 0.0101 + 1 = 1.505 rounds up to 2. Row 1 thus has only the draws below 0.01, while an
    // inner row has a span of 0.02.
    world.random.push(0.0101);
    world.clock.advance(3000);
    world.game.GameTick();
    // The first invader is still falling, so the second takes slot 2.
    EXPECT_EQ(world.game.invader(2).kind, InvaderKind::Strong);
}

struct PaceCase {
    int level;
    // Seconds between two spawns, whereas periodMs is the time between two ticks.
    float interval;
    int periodMs;
};
void PrintTo(const PaceCase& c, std::ostream* os) { *os << "level " << c.level; }

// The interval is 2.5 - 0.2 x level seconds and the period 800 / level ms, rounded: level 7 gives
// 1.1 s and 114.3, so 114.
const PaceCase kPaceCases[] = {
    {1, 2.3f, 800}, {2, 2.1f, 400}, {3, 1.9f, 267}, {4, 1.7f, 200}, {5, 1.5f, 160},
    {6, 1.3f, 133}, {7, 1.1f, 114}, {8, 0.9f, 100}, {9, 0.7f, 89},  {10, 0.5f, 80},
};

class LevelTable : public testing::TestWithParam<PaceCase> {};

// ChooseLevel on an idle game starts it, without StartGame. EXPECT_FLOAT_EQ allows for the
// rounding of float values such as 2.3f.
TEST_P(LevelTable, ChoosingALevelSetsItsPaceAndRunsTheTimer) {
    const PaceCase& c = GetParam();
    GameWorld world;
    world.game.ChooseLevel(c.level);
    EXPECT_EQ(world.game.level(), c.level);
    EXPECT_FLOAT_EQ(world.game.spawnInterval(), c.interval);
    EXPECT_EQ(world.view.timerPeriod, c.periodMs);
    EXPECT_TRUE(world.game.running());
    EXPECT_FALSE(world.view.scoreButtonEnabled);
    EXPECT_TRUE(world.view.inputEnabled);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTable, testing::ValuesIn(kPaceCases));

// --- Start and spawning -------------------------------------------------------------------

TEST(GameLoad, LeavesTheGameIdleAtLevel1WithAFullShield) {
    // Building the world loads the game, so the starting state can be read without a further call.
    GameWorld world;
    EXPECT_FALSE(world.game.running());
    // An empty optional means that the timer is stopped.
    EXPECT_FALSE(world.view.timerPeriod.has_value());
    EXPECT_EQ(world.view.selectedLevel, 1);
    EXPECT_EQ(world.game.level(), 1);
    EXPECT_EQ(world.game.life(), 10);
    EXPECT_EQ(world.view.shieldDrawn, 10);
    EXPECT_TRUE(world.view.scoreButtonEnabled);
    EXPECT_TRUE(world.view.inputEnabled);
}

TEST(Spawn, FirstTickSpawnsAtOnceAndTheInvaderHasMoved) {
    // The clock reads 0: a spawn time of 0 must not hold the first spawn back.
    GameWorld world;
    world.game.StartGame();
    world.scriptSpawn(1, 20, 0.5);
    world.game.GameTick();
    ASSERT_EQ(world.view.shown.size(), 1);
    const game::Invader& invader = world.view.shown.value(1);
    EXPECT_EQ(invader.word, QStringLiteral("cd"));
    // Spawned at 0 and moved by its speed of 10 within the same tick.
    EXPECT_EQ(invader.top, 10);
    EXPECT_EQ(invader.left, 210);  // (441 - 20) x 0.5 = 210.5, rounded to even.
    EXPECT_EQ(world.view.sounds, QStringList{QStringLiteral("sndGameAttack")});
}

TEST(Spawn, WaitsForTheSpawnInterval) {
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, 20);
    world.clock.advance(2200);  // Level 1 waits 2.3 s.
    world.game.GameTick();
    EXPECT_EQ(world.game.liveCount(), 1);
    world.scriptSpawn(1, 20);
    // 2200 + 200 = 2400 ms since the first spawn, now past the 2300. The second invader's draws
    // are scripted only after the early tick has been checked.
    world.clock.advance(200);
    world.game.GameTick();
    EXPECT_EQ(world.game.liveCount(), 2);
    EXPECT_EQ(world.game.invader(2).word, QStringLiteral("cd"));
}

TEST(Spawn, WithoutWordsNothingSpawnsInEnglish) {
    // An empty word list, not a list with an empty word, which does spawn; see
    // AnEmptyShotHitsAnEmptyWord.
    GameWorld world(QStringList{});
    world.game.StartGame();
    world.clock.advance(3000);
    world.game.GameTick();
    EXPECT_EQ(world.game.liveCount(), 0);
    EXPECT_TRUE(world.view.sounds.isEmpty());
}

struct PickCase {
    const char* name;
    bool withWords;
    std::vector<double> draws;  // The word draws; left and kind follow.
    const char* word;           // nullptr: nothing spawns.
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

// The draws lie close to the limits: 0.8 brings a promotional word, while 0.79 gives 7.9, cut to
// 7, and does not. In the first row 0.45 gives floor(3.15) + 1 = 4, the fourth word; 0.0 gives the
// first and 0.99 the seventh. Without a promotional word, 1.0 over three words picks the last
// index, 2.
const PickCase kPickCases[] = {
    // d = floor(10 r) > 7 draws a promotional word: k = floor(7 r) + 1, its blanks trimmed.
    {"promo_word_trimmed", true, {0.8, 0.45}, "장문연습"},
    {"promo_first", true, {0.99, 0.0}, "케로반"},
    {"promo_last", true, {0.8, 0.99}, "한글타자"},
    {"word_when_no_promo", true, {0.79, 1.0}, "ef"},
    {"promo_without_words", false, {0.9, 0.2}, "자리연습"},
    {"nothing_without_words_or_promo", false, {0.5}, nullptr},
};

class KoreanPick : public testing::TestWithParam<PickCase> {};

// The draws of the case are queued first, then one for the left place and one for the kind. When
// no word is found, those two have no invader to go to, and only the live count is checked.
TEST_P(KoreanPick, PromotionalWordsJoinKoreanGames) {
    const PickCase& c = GetParam();
    QStringList words;
    if (c.withWords) words = {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")};
    GameWorld world(words, true);
    world.game.StartGame();
    for (double draw : c.draws) world.random.push(draw);
    world.random.push(0.0);
    world.random.push(testing_support::kindDraw(20));
    world.clock.advance(3000);
    world.game.GameTick();
    if (!c.word) {
        EXPECT_EQ(world.game.liveCount(), 0);
        return;
    }
    // ASSERT rather than EXPECT: the word in slot 1 means something only if an invader was spawned
    // there.
    ASSERT_EQ(world.game.liveCount(), 1);
    EXPECT_EQ(world.game.invader(1).word, QString::fromUtf8(c.word));
}

INSTANTIATE_TEST_SUITE_P(Draws, KoreanPick, testing::ValuesIn(kPickCases));

TEST(Spawn, EnglishWordDrawRoundsToTheNearestEntry) {
    GameWorld world;
    world.game.StartGame();
    // Queues the draws of both spawns before the first tick: three from scriptSpawn for the first
    // invader, then the three pushed below for the second.
    world.scriptSpawn(0, 20);
    // r = 0.75 over three words: rounded(1.5) = 2.
    world.random.push(0.75);
    world.random.push(0.0);
    world.random.push(testing_support::kindDraw(20));
    world.clock.advance(3000);
    world.game.GameTick();
    world.clock.advance(3000);
    world.game.GameTick();
    // Cutting 1.5 down to 1 would have given cd instead.
    EXPECT_EQ(world.game.invader(2).word, QStringLiteral("ef"));
}

// --- Firing -------------------------------------------------------------------------------

struct ScoreCase {
    const char* word;
    const char* typed;
    int points;
};
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.typed; }

const ScoreCase kScoreCases[] = {
    {"ab", "ab ", 20},       // A space ends the shot.
    {"ab", "  ab", 20},      // Blanks around the word do not count.
    {"a", "a", 10},          // One character.
    {"abcde", "abcde", 50},  // Five characters.
    {"가나", "가나 ", 20},   // Syllables count as characters.
};

class Shot : public testing::TestWithParam<ScoreCase> {};

// Blanks typed around the word are ignored and earn nothing: the four characters of "  ab" still
// score 20. The texts are converted from UTF-8 first, so 가나 has a length of two and not six.
TEST_P(Shot, ScoresTenPointsACharacter) {
    const ScoreCase& c = GetParam();
    GameWorld world({QString::fromUtf8(c.word)});
    world.game.StartGame();
    world.spawn(0, 20);
    world.game.Fire(QString::fromUtf8(c.typed));
    EXPECT_EQ(world.game.score(), c.points);
    EXPECT_EQ(world.view.score, c.points);
    EXPECT_EQ(world.game.liveCount(), 0);
    EXPECT_EQ(world.view.sounds.last(), QStringLiteral("sndVaild"));
}

INSTANTIATE_TEST_SUITE_P(Words, Shot, testing::ValuesIn(kScoreCases));

// A miss leaves the score and the invader as they were; only the message line and the sound tell
// of it.
TEST(Fire, AMissReportsAWrongShot) {
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, 20);
    world.game.Fire(QStringLiteral("AB"));  // Case counts.
    EXPECT_EQ(world.view.say, QStringLiteral("그런 침략자는 없음! 잘못된 발사!!"));
    EXPECT_EQ(world.view.sounds.last(), QStringLiteral("sndWKey"));
    EXPECT_EQ(world.game.score(), 0);
    EXPECT_EQ(world.game.liveCount(), 1);
}

// The blank is trimmed to an empty text, which equals the empty word. That is a hit, but ten
// points a character make 0 for no characters.
TEST(Fire, AnEmptyShotHitsAnEmptyWord) {
    GameWorld world({QString()});
    world.game.StartGame();
    world.spawn(0, 20);
    world.game.Fire(QStringLiteral(" "));
    EXPECT_EQ(world.game.liveCount(), 0);
    EXPECT_EQ(world.game.score(), 0);
}

TEST(Fire, TheLowerSlotIsHitAmongEqualWords) {
    GameWorld world({QStringLiteral("ab"), QStringLiteral("cd")});
    world.game.StartGame();
    world.spawn(0, 20);  // Slot 1, "ab".
    world.spawn(1, 20);  // Slot 2, "cd".
    world.spawn(0, 20);  // Slot 3, "ab", higher on screen.
    // Slots 1 and 3 both match, and one shot takes only one of them.
    world.game.Fire(QStringLiteral("ab"));
    EXPECT_FALSE(world.view.shown.contains(1));
    EXPECT_TRUE(world.view.shown.contains(3));
    EXPECT_EQ(world.view.shown.value(3).word, QStringLiteral("ab"));
}

// --- Bonuses --------------------------------------------------------------------------------

TEST(Bonus, NeighbourBonusTakesTheLowestSlotAlongAndScoresOnlyItself) {
    // efg is longer than the other words, so the score tells what was counted: the bonus brings
    // 30, and the 20 for ab, which dies with it, are not added.
    GameWorld world({QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("efg")});
    world.game.StartGame();
    world.spawn(0, 20);  // Slot 1.
    world.spawn(1, 20);  // Slot 2.
    world.spawn(2, 5);   // Slot 3, the bonus.
    world.game.Fire(QStringLiteral("efg"));
    EXPECT_EQ(world.view.say, QStringLiteral("옆의 동족 하나도 같이 죽음"));
    // Slot 1 went along with slot 3, although slot 2 was spawned right before the bonus.
    EXPECT_EQ(world.view.shown.keys(), QList<int>{2});
    EXPECT_EQ(world.game.score(), 30);
}

TEST(Bonus, ClearBonusEmptiesTheBattleArea) {
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, 20);
    world.spawn(1, 20);
    world.spawn(2, 6);
    world.game.Fire(QStringLiteral("ef"));
    EXPECT_EQ(world.view.say, QStringLiteral("화면의 모든 동족을 죽임"));
    EXPECT_TRUE(world.view.shown.isEmpty());
    // Only the shot ef pays; points for the two invaders cleared with it would have made it 60.
    EXPECT_EQ(world.game.score(), 20);
}

TEST(Bonus, FourSlowBonusShotsStopAnInvader) {
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, 20);
    // A hit halves the speed to a whole number, starting from 10: five becomes 2 and one becomes
    // 0, so the fourth hit stops the invader.
    const int expected[] = {5, 2, 1, 0};
    for (int speed : expected) {
        // Shooting the bonus frees its slot again, so the next one goes to slot 2 and slot 1
        // remains the invader under watch.
        world.spawn(1, 8);
        world.game.Fire(QStringLiteral("cd"));
        EXPECT_EQ(world.view.say, QStringLiteral("동족을 느려지게 만듦"));
        EXPECT_EQ(world.game.invader(1).fallSpeed, speed);
    }
    const int top = world.view.shown.value(1).top;
    // At speed 10 an invader lands in its 27th tick, so 100 ticks would show the slightest
    // movement that is left.
    for (int i = 0; i < 100; ++i) world.tickWithoutSpawn();
    EXPECT_EQ(world.view.shown.value(1).top, top);
    EXPECT_EQ(world.game.life(), 10);
}

TEST(Bonus, ShieldBonusAtFullShieldCountsWhileTheGaugeStaysFull) {
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, 20);  // Slot 1, will land.
    world.spawn(1, 9);   // Slot 2, the bonus.
    // Forgets what was drawn at the start, so that has_value shows whether the hit draws the gauge
    // again.
    world.view.shieldDrawn.reset();
    world.game.Fire(QStringLiteral("cd"));
    EXPECT_EQ(world.view.say, QStringLiteral("보호막 증가"));
    // The engine counts past 10, while the gauge ends there.
    EXPECT_EQ(world.game.life(), 11);
    EXPECT_FALSE(world.view.shieldDrawn.has_value());  // The gauge still shows 10.
    while (world.view.shown.contains(1)) world.tickWithoutSpawn();
    // The landing uses up the extra point, 11 - 1 = 10, and the gauge is drawn with that value.
    EXPECT_EQ(world.game.life(), 10);
    EXPECT_EQ(world.view.shieldDrawn, 10);
}

// --- Landings -------------------------------------------------------------------------------

struct WizardCase {
    const char* name;
    int kindN;
    int lifeAfter;
    // Speed and power of the ordinary invader that is still falling; they start at 10 and 1.
    int otherSpeed;
    int otherPower;
    // Empty when the landing puts nothing on the message line.
    const char* say;
};
void PrintTo(const WizardCase& c, std::ostream* os) { *os << c.name; }

// Both wizards have power 1, yet the power wizard takes two points, 10 - 2 = 8: it raises the
// power of the live invaders, its own included, before its landing is counted. The speed wizard
// takes one point and brings the other's speed from 10 to 20. The strong invader takes two by
// itself and leaves the other unchanged.
const WizardCase kWizardCases[] = {
    {"speed_wizard", 3, 9, 20, 1, "동족 속도 증가"},
    {"power_wizard", 4, 8, 10, 2, "동족 파워 증가"},
    {"strong", 2, 8, 10, 1, ""},
    {"normal", 20, 9, 10, 1, ""},
};

class Landing : public testing::TestWithParam<WizardCase> {};

TEST_P(Landing, WizardsStrengthenTheirKinWhenTheyLand) {
    const WizardCase& c = GetParam();
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, c.kindN);  // Slot 1.
    world.spawn(1, 20);       // Slot 2, an ordinary invader behind it.
    int ticks = 0;
    // The limit of 100 ticks keeps the loop finite if slot 1 should not empty; the ASSERT below
    // then stops the test.
    while (world.view.shown.contains(1) && ticks < 100) {
        world.tickWithoutSpawn();
        ++ticks;
    }
    ASSERT_FALSE(world.view.shown.contains(1));
    EXPECT_TRUE(world.game.running());
    EXPECT_EQ(world.game.life(), c.lifeAfter);
    EXPECT_EQ(world.view.shieldDrawn, c.lifeAfter);
    // Slot 2 was spawned a tick later and falls no faster, so it is still in the air when slot 1
    // lands and can show what the landing did to it.
    EXPECT_EQ(world.game.invader(2).fallSpeed, c.otherSpeed);
    EXPECT_EQ(world.game.invader(2).hitPower, c.otherPower);
    EXPECT_EQ(world.view.say, QString::fromUtf8(c.say));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Landing, testing::ValuesIn(kWizardCases));

TEST(Landing, AnInvaderLandsOnceItsTopPassesTheBottom) {
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, 20);  // Speed 10: top 10 after its first tick.
    // 10 + 25 x 10 = 260 is still short of the bottom at 263, so the invader stays for one more
    // tick.
    for (int i = 0; i < 25; ++i) world.tickWithoutSpawn();
    EXPECT_EQ(world.view.shown.value(1).top, 260);
    world.tickWithoutSpawn();  // 270 > 263.
    EXPECT_FALSE(world.view.shown.contains(1));
    EXPECT_EQ(world.game.life(), 9);
}

// Lets one ordinary invader land.
void landOne(GameWorld& world) {
    world.spawn(0, 20);
    // Runs until the battle area is empty, so call it with no other invader there: others would
    // have to land too and would cost more than one point.
    for (int i = 0; i < 100 && world.game.liveCount() > 0; ++i) world.tickWithoutSpawn();
}

TEST(Shield, ZeroKeepsTheGameRunningAndTheNextLandingEndsIt) {
    GameWorld world;
    world.game.StartGame();
    world.game.Fire(QStringLiteral("x"));  // A miss: the score stays 0.
    // Ten landings of power 1 bring the shield from 10 to 0. The game ends below zero, not at it.
    for (int i = 0; i < 10; ++i) landOne(world);
    EXPECT_EQ(world.game.life(), 0);
    EXPECT_EQ(world.view.shieldDrawn, 0);
    EXPECT_TRUE(world.game.running());
    EXPECT_TRUE(world.view.tables.isEmpty());

    // The eleventh landing gives -1, and the table is opened although the score is 0.
    landOne(world);
    EXPECT_FALSE(world.game.running());
    ASSERT_EQ(world.view.tables.size(), 1);
    EXPECT_EQ(world.view.tables[0].life, -1);
}

TEST(Shield, LandingsAfterTheLastAreNotCounted) {
    GameWorld world;
    world.game.StartGame();
    // Brings the shield to 0, so that the next landing ends the game.
    for (int i = 0; i < 10; ++i) landOne(world);
    // Two invaders land in the same tick: the first ends the game, the second is not counted.
    world.spawn(0, 20);  // Speed 10: lands in its 27th tick (270).
    for (int i = 0; i < 12; ++i) world.tickWithoutSpawn();
    world.spawn(1, 1);  // Fast, speed 20: lands in its 14th tick (280), the same one.
    for (int i = 0; i < 12; ++i) world.tickWithoutSpawn();
    ASSERT_EQ(world.game.liveCount(), 2);
    EXPECT_EQ(world.view.shown.value(world.slotOf(QStringLiteral("ab"))).top, 260);
    EXPECT_EQ(world.view.shown.value(world.slotOf(QStringLiteral("cd"))).top, 260);
    world.tickWithoutSpawn();
    // One table and a full shield: had the second landing been counted after the reset, the shield
    // would be 9.
    EXPECT_EQ(world.view.tables.size(), 1);
    EXPECT_EQ(world.game.life(), 10);
    EXPECT_TRUE(world.view.shown.isEmpty());
}

// --- Levels ---------------------------------------------------------------------------------

struct StepCase {
    const char* name;
    int level;
    int wordLength;  // Points: 10 per character.
    bool steps;
    int levelAfter;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// A hundred characters make 1000 points, just enough for a step; 99 make 990 and fall short. Level
// 10 has none above it, so the same 1000 points change nothing there.
const StepCase kStepCases[] = {
    {"level_9_at_1000_goes_to_10", 9, 100, true, 10},
    {"level_1_at_1000_goes_to_2", 1, 100, true, 2},
    {"level_1_at_990_stays", 1, 99, false, 1},
    {"level_10_at_1000_stays", 10, 100, false, 10},
};

class LevelStep : public testing::TestWithParam<StepCase> {};

TEST_P(LevelStep, A1000PointLevelLeadsToTheNext) {
    const StepCase& c = GetParam();
    const QString word(c.wordLength, u'x');
    GameWorld world({word});
    // Also starts the game, at the level under test. The single shot then brings all the points at
    // once.
    world.game.ChooseLevel(c.level);
    world.spawn(0, 20);
    world.game.Fire(word);
    EXPECT_EQ(world.game.level(), c.levelAfter);
    EXPECT_EQ(world.game.score(), 10 * c.wordLength);
    EXPECT_TRUE(world.game.running());
    EXPECT_EQ(world.view.timerPeriod, game::levelPace(c.levelAfter).tickPeriodMs);
    if (c.steps) {
        ASSERT_EQ(world.view.messages.size(), 1);
        EXPECT_EQ(world.view.messages[0].first, GameMessage::NextLevel);
        EXPECT_EQ(world.view.messages[0].second, QStringLiteral("다음 단계로 넘어갑니다."));
        EXPECT_EQ(world.view.selectedLevel, c.levelAfter);
        // The points of the level begin again at 0, while the score keeps its 1000.
        EXPECT_EQ(world.game.levelPoints(), 0);
        EXPECT_TRUE(world.view.inputEnabled);
    } else {
        EXPECT_TRUE(world.view.messages.isEmpty());
        EXPECT_EQ(world.game.levelPoints(), 10 * c.wordLength);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, LevelStep, testing::ValuesIn(kStepCases));

TEST(LevelStep, TheGameWaitsWhileTheMessageIsShown) {
    const QString word(100, u'x');
    GameWorld world({word});
    world.game.StartGame();
    world.spawn(0, 20);
    // Both start as true, so the test also fails if no message is shown.
    bool timerDuringMessage = true;
    bool inputDuringMessage = true;
    // Called from within Fire while the message is open. Once Fire has returned the timer is
    // running again, so the pause has to be recorded here.
    world.view.onMessage = [&](GameMessage) {
        timerDuringMessage = world.view.timerPeriod.has_value();
        inputDuringMessage = world.view.inputEnabled;
    };
    world.game.Fire(word);
    EXPECT_FALSE(timerDuringMessage);
    EXPECT_FALSE(inputDuringMessage);
    EXPECT_EQ(world.view.timerPeriod, 400);  // Level 2 runs afterwards.
}

TEST(Level, ChoosingALevelDuringAGameKeepsScoreAndShield) {
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, 20);
    world.game.Fire(QStringLiteral("ab"));
    // The shot has emptied the battle area, so landOne costs exactly one point of the shield, 10
    // to 9.
    landOne(world);
    world.game.ChooseLevel(5);
    EXPECT_EQ(world.game.score(), 20);
    EXPECT_EQ(world.game.life(), 9);
    EXPECT_EQ(world.view.timerPeriod, 160);
    EXPECT_FLOAT_EQ(world.game.spawnInterval(), 1.5f);
}

// StartGame is called with one invader shot and one still falling: the 20 points go, the invader
// stays.
TEST(Level, StartingAgainDuringAGameResetsOnlyTheScore) {
    GameWorld world;
    world.game.StartGame();
    world.spawn(0, 20);
    world.spawn(1, 20);
    world.game.Fire(QStringLiteral("ab"));
    world.game.StartGame();
    EXPECT_EQ(world.game.score(), 0);
    EXPECT_EQ(world.view.score, 0);
    EXPECT_EQ(world.game.liveCount(), 1);
    EXPECT_TRUE(world.game.running());
}

// --- Limits ---------------------------------------------------------------------------------

TEST(Limits, TheScoreStopsAt32767) {
    const QString word(2000, u'x');  // 20000 points a shot.
    GameWorld world({word});
    // Level 10 has no next level, so the points of the level are not set back and can reach the
    // same limit as the score.
    world.game.ChooseLevel(10);
    world.spawn(0, 20);
    world.game.Fire(word);
    world.spawn(0, 20);
    // 20000 + 20000 would be 40000, over the 16-bit maximum; the sum is held at 32767 instead of
    // wrapping to a negative number.
    world.game.Fire(word);
    EXPECT_EQ(world.game.score(), 32767);
    EXPECT_EQ(world.game.levelPoints(), 32767);
    world.spawn(0, 20);
    world.game.Fire(word);
    EXPECT_EQ(world.game.score(), 32767);
}

// Spawns an invader with word index `index` and stops it with four slow-bonus shots.
void spawnStopped(GameWorld& world, int index, int slowIndex) {
    world.spawn(index, 20);
    // A hit on a slow bonus halves the speed of the new invader: 10, 5, 2, 1, 0. Those stopped
    // before stay at 0. The bonus needs a free slot of its own beside the invader.
    for (int i = 0; i < 4; ++i) {
        world.spawn(slowIndex, 8);
        world.game.Fire(QStringLiteral("slow"));
    }
}

TEST(Limits, The51stInvaderDoesNotReplaceALiveOne) {
    QStringList words;
    for (int i = 0; i < 50; ++i) words << QStringLiteral("w%1").arg(i);
    words << QStringLiteral("slow");
    GameWorld world(words);
    world.game.ChooseLevel(10);  // 1000 points per level would not change anything here.
    // Stopped invaders do not land, so the slots can fill up. At full speed the first would be
    // gone after 27 ticks, long before the fiftieth is spawned.
    for (int i = 0; i < 50; ++i) spawnStopped(world, i, 50);
    ASSERT_EQ(world.game.liveCount(), 50);

    // A 51st spawn finds every slot taken and is skipped.
    world.scriptSpawn(50, 20);
    world.clock.advance(3000);
    world.game.GameTick();
    EXPECT_EQ(world.game.liveCount(), 50);
    for (int i = 0; i < 50; ++i) {
        // slotOf gives 0 for a word that has no slot, as slots count from 1.
        EXPECT_EQ(world.slotOf(QStringLiteral("w%1").arg(i)) != 0, true) << i;
    }

    // Once one is shot, the next spawn takes its slot.
    const int freed = world.slotOf(QStringLiteral("w7"));
    world.game.Fire(QStringLiteral("w7"));
    world.clock.advance(3000);
    world.game.GameTick();  // The draws scripted above.
    EXPECT_EQ(world.game.liveCount(), 50);
    EXPECT_EQ(world.view.shown.value(freed).word, QStringLiteral("slow"));
}

// --- Messages and the end of a game -------------------------------------------------------

TEST(Say, TheMessageLineClearsAfterFiveSeconds) {
    // No words, so no spawn can interfere while the ticks work on the message line.
    GameWorld world(QStringList{});
    world.clock.set(10'000);
    world.game.StartGame();
    world.game.Fire(QStringLiteral("zz"));
    // Shot at 10000, tick at 15000: at exactly five seconds the text stays, and one millisecond
    // later, at 15001, it goes.
    world.clock.advance(5000);
    world.game.GameTick();
    EXPECT_FALSE(world.view.say.isEmpty());
    world.clock.advance(1);
    world.game.GameTick();
    EXPECT_TRUE(world.view.say.isEmpty());
}

TEST(GameOver, LeavingDuringAGameEndsItWithTheScoreTable) {
    GameWorld world;
    world.game.ChooseLevel(3);
    world.spawn(0, 20);
    world.spawn(1, 20);
    world.game.Fire(QStringLiteral("ab"));
    // Drops the events of play, so that the list holds just what leaving brings about.
    world.view.events.clear();

    world.game.Form_Deactivate();
    const QStringList expected = {
        QStringLiteral("message:현재 진행중인 게임을 종료합니다."),
        QStringLiteral("burst"),
        QStringLiteral("space"),
        QStringLiteral("message:게임이 끝났습니다.\n\n점수 : 20"),
        QStringLiteral("table"),
    };
    EXPECT_EQ(world.view.events, expected);
    ASSERT_EQ(world.view.tables.size(), 1);
    EXPECT_EQ(world.view.tables[0].score, 20);
    EXPECT_EQ(world.view.tables[0].level, 3);
    // Leaving puts the shield below zero as a last landing would, so the table gets -1 although
    // nothing has landed.
    EXPECT_EQ(world.view.tables[0].life, -1);
    EXPECT_TRUE(world.view.sounds.contains(QStringLiteral("sndGameDie")));

    // Reset: full shield, score 0, empty battle area, idle with the input box disabled.
    EXPECT_FALSE(world.game.running());
    EXPECT_FALSE(world.view.timerPeriod.has_value());
    EXPECT_EQ(world.game.life(), 10);
    EXPECT_EQ(world.view.shieldDrawn, 10);
    EXPECT_FALSE(world.view.bombBurst);
    EXPECT_EQ(world.game.score(), 0);
    EXPECT_EQ(world.view.score, 0);
    EXPECT_TRUE(world.view.shown.isEmpty());
    EXPECT_FALSE(world.view.inputEnabled);
    EXPECT_TRUE(world.view.scoreButtonEnabled);
    // The chosen level survives the reset; only a newly loaded game begins at level 1.
    EXPECT_EQ(world.game.level(), 3);
}

TEST(GameOver, TheBombIsBurstWhileTheScoreTableIsOpen) {
    GameWorld world;
    world.game.StartGame();
    bool burstDuringTable = false;
    // Runs while the table is open. The reset that follows puts the bomb back, so its state has to
    // be kept here.
    world.view.onScoreTable = [&] { burstDuringTable = world.view.bombBurst; };
    world.game.Form_Deactivate();
    EXPECT_TRUE(burstDuringTable);
}

// Without a running game there is nothing to end: no message, no table, and the shield is left
// alone.
TEST(GameOver, LeavingWhileIdleDoesNothing) {
    GameWorld world;
    world.game.Form_Deactivate();
    EXPECT_TRUE(world.view.messages.isEmpty());
    EXPECT_TRUE(world.view.tables.isEmpty());
    EXPECT_EQ(world.game.life(), 10);
}

}  // namespace
