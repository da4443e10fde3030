#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/SettingsStore.h"
#include "game/engine/ScoreTable.h"

namespace {

// Ranks count from 1, so the best result lives in section Score1. It is the same number that row()
// takes and insert() returns.
QString rankSection(int rank) { return QStringLiteral("Score%1").arg(rank); }

// Filled rows named "P<score>", level = rank.
void storeScores(core::SettingsStore& store, const std::vector<int>& scores) {
    // The vector counts from 0 and ranks from 1, hence rank - 1. Scores are stored in the order
    // given, without sorting, so callers list them highest first. {300, 200} writes P300 with
    // level 1 under Score1 and P200 with level 2 under Score2; later ranks get no keys.
    for (int rank = 1; rank <= static_cast<int>(scores.size()); ++rank) {
        const int score = scores[rank - 1];
        store.setValue(rankSection(rank), QStringLiteral("Name"), QStringLiteral("P%1").arg(score));
        store.setValue(rankSection(rank), QStringLiteral("Score"), QString::number(score));
        store.setValue(rankSection(rank), QStringLiteral("Level"), QString::number(rank));
    }
}

// An empty name marks an unused row, so such rows are left out instead of showing up as 0, and a
// short table compares equal to a short list. The loop does not stop at a gap: a filled row after
// an empty one would still be listed.
std::vector<int> scoresOf(const game::ScoreTable& table) {
    std::vector<int> scores;
    for (int rank = 1; rank <= game::ScoreTable::kRows; ++rank) {
        if (!table.row(rank).name.isEmpty()) scores.push_back(table.row(rank).score);
    }
    return scores;
}

// One insertion: the scores stored before it, the score offered, the rank insert() has to return
// and the scores left afterwards. Where rank is 0, after repeats stored.
struct InsertCase {
    const char* name;
    std::vector<int> stored;
    int score;
    int rank;  // 0: not entered.
    std::vector<int> after;
};
// GoogleTest finds this through the namespace of InsertCase and prints the case name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

// The ten-row cases probe the edges of a full table. 800 ties with rank 3 and goes below it to
// rank 4; 100 only ties with the last row and stays out; 101 beats that row and takes rank 10.
// Each result that enters a full table pushes the old 100 off the end.
const InsertCase kInsertCases[] = {
    {"empty_table_takes_rank_1", {}, 5, 1, {5}},
    {"zero_is_never_entered", {}, 0, 0, {}},
    {"zero_not_entered_below_filled_rows", {300, 200}, 0, 0, {300, 200}},
    {"negative_is_not_entered", {}, -5, 0, {}},
    {"equal_score_goes_below",
     {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
     800,
     4,
     {1000, 900, 800, 800, 700, 600, 500, 400, 300, 200}},
    {"best_score_pushes_everyone_down",
     {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
     1001,
     1,
     {1001, 1000, 900, 800, 700, 600, 500, 400, 300, 200}},
    {"lower_than_a_full_table_is_not_entered",
     {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
     100,
     0,
     {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
    {"just_above_rank_10_replaces_it",
     {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
     101,
     10,
     {1000, 900, 800, 700, 600, 500, 400, 300, 200, 101}},
    {"lowest_of_a_short_table_takes_the_first_empty_rank",
     {300, 200, 100},
     50,
     4,
     {300, 200, 100, 50}},
    {"middle_of_a_short_table", {300, 200, 100}, 250, 2, {300, 250, 200, 100}},
};

class ScoreInsert : public testing::TestWithParam<InsertCase> {};

// Only a strictly lower score gives way. Unused rows count as 0, so a positive result can take the
// first of them, while 0 or a negative score finds no row to replace.
TEST_P(ScoreInsert, TakesTheFirstRowWithALowerScore) {
    const InsertCase& c = GetParam();
    core::MemorySettingsStore store;
    storeScores(store, c.stored);
    game::ScoreTable table = game::ScoreTable::read(store);
    // The case keeps its score as int, so it is narrowed here. Case scores have to stay within
    // -32768 to 32767 to arrive unchanged.
    EXPECT_EQ(table.insert(QStringLiteral("Kim"), static_cast<qint16>(c.score), 3), c.rank);
    EXPECT_EQ(scoresOf(table), c.after);
    // Rank 0 is not a row, so name and level are checked only for a result that was entered.
    if (c.rank > 0) {
        EXPECT_EQ(table.row(c.rank).name, QStringLiteral("Kim"));
        EXPECT_EQ(table.row(c.rank).level, 3);
    }
    // What was written is what the next opening reads.
    table.write(store);
    EXPECT_EQ(scoresOf(game::ScoreTable::read(store)), c.after);
}
// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreInsert, testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stored levels equal the old ranks, which shows whether a row moves as a whole. Kim's 800 takes
// rank 4, P700 slides from 4 to 5 still with level 4, and P200 slides from 9 to 10.
TEST(ScoreTable, TheRowsBelowMoveWithTheirNamesAndLevels) {
    core::MemorySettingsStore store;
    storeScores(store, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
    game::ScoreTable table = game::ScoreTable::read(store);
    table.insert(QStringLiteral("Kim"), 800, 9);
    EXPECT_EQ(table.row(3).name, QStringLiteral("P800"));
    EXPECT_EQ(table.row(3).level, 3);
    EXPECT_EQ(table.row(5).name, QStringLiteral("P700"));
    EXPECT_EQ(table.row(5).level, 4);
    EXPECT_EQ(table.row(10).name, QStringLiteral("P200"));
}

// Rows are not merged by name. 30 pushes 10 down to rank 2, then 20 goes between them and takes
// that rank.
TEST(ScoreTable, OneUserMayHoldSeveralRanks) {
    core::MemorySettingsStore store;
    game::ScoreTable table = game::ScoreTable::read(store);
    EXPECT_EQ(table.insert(QStringLiteral("Kim"), 10, 1), 1);
    EXPECT_EQ(table.insert(QStringLiteral("Kim"), 30, 2), 1);
    EXPECT_EQ(table.insert(QStringLiteral("Kim"), 20, 2), 2);
    EXPECT_EQ(scoresOf(table), (std::vector<int>{30, 20, 10}));
}

TEST(ScoreTable, AResultWithoutAPlayerNameIsNotEntered) {
    // An empty name would end the table at that row when it is read again, and the next write
    // would then erase every row below it.
    core::MemorySettingsStore store;
    storeScores(store, {300, 200, 100});
    game::ScoreTable table = game::ScoreTable::read(store);
    // 500 would beat every stored score, so the 0 can only come from the empty name.
    EXPECT_EQ(table.insert(QString(), 500, 4), 0);
    table.write(store);
    EXPECT_EQ(scoresOf(game::ScoreTable::read(store)), (std::vector<int>{300, 200, 100}));
}

TEST(ScoreTable, WritesAllTenRowsEmptyOnesAsBlankAndZero) {
    core::MemorySettingsStore store;
    game::ScoreTable table = game::ScoreTable::read(store);
    table.insert(QStringLiteral("가나"), 1234, 7);
    table.write(store);
    EXPECT_EQ(store.value(QStringLiteral("Score1"), QStringLiteral("Name")),
              QStringLiteral("가나"));
    EXPECT_EQ(store.value(QStringLiteral("Score1"), QStringLiteral("Score")),
              QStringLiteral("1234"));
    EXPECT_EQ(store.value(QStringLiteral("Score1"), QStringLiteral("Level")), QStringLiteral("7"));
    for (int rank = 2; rank <= 10; ++rank) {
        EXPECT_TRUE(store.contains(rankSection(rank), QStringLiteral("Name"))) << rank;
        // The fallback "x" tells a key stored as blank from a missing one, which would give back
        // "x".
        EXPECT_EQ(store.value(rankSection(rank), QStringLiteral("Name"), QStringLiteral("x")),
                  QString());
        EXPECT_EQ(store.value(rankSection(rank), QStringLiteral("Score")), QStringLiteral("0"));
        EXPECT_EQ(store.value(rankSection(rank), QStringLiteral("Level")), QStringLiteral("0"));
    }
    // Ten rows with three keys each; a higher count would mean that write() leaves extra keys
    // behind.
    EXPECT_EQ(store.size(), 30);
}

TEST(ScoreTable, ShowingOnlyWritesTheSameContentsBack) {
    core::MemorySettingsStore store;
    storeScores(store, {300, 200, 100});
    const game::ScoreTable shown = game::ScoreTable::read(store);
    shown.write(store);
    const game::ScoreTable again = game::ScoreTable::read(store);
    for (int rank = 1; rank <= 10; ++rank) {
        EXPECT_EQ(again.row(rank).name, shown.row(rank).name) << rank;
        EXPECT_EQ(again.row(rank).score, shown.row(rank).score) << rank;
        EXPECT_EQ(again.row(rank).level, shown.row(rank).level) << rank;
    }
    // Comparing two reads alone would also pass if both came back empty, so one name is checked in
    // the store itself.
    EXPECT_EQ(store.value(QStringLiteral("Score2"), QStringLiteral("Name")),
              QStringLiteral("P200"));
}

// Only the name at rank 2 is blanked; rank 3 keeps its name, 100 and level 3 in the store. Reading
// still ends after rank 1, so row 3 comes back as 0 and 0.
TEST(ScoreTable, ReadingStopsAtTheFirstEmptyName) {
    core::MemorySettingsStore store;
    storeScores(store, {300, 200, 100});
    store.setValue(rankSection(2), QStringLiteral("Name"), QString());
    const game::ScoreTable table = game::ScoreTable::read(store);
    EXPECT_EQ(scoresOf(table), (std::vector<int>{300}));
    EXPECT_EQ(table.row(3).score, 0);
    EXPECT_EQ(table.row(3).level, 0);
}

TEST(ScoreTable, AnUpdateEntersIntoTheRowsAsTheyAreNow) {
    core::MemorySettingsStore store;
    storeScores(store, {300, 100});       // What the table showed when it opened.
    storeScores(store, {300, 200, 100});  // Another copy of the program entered 200 meanwhile.
    ASSERT_TRUE(game::ScoreTable::update(store, game::ScoreEntry{QStringLiteral("Kim"), 150, 2}));
    EXPECT_EQ(scoresOf(game::ScoreTable::read(store)), (std::vector<int>{300, 200, 150, 100}));
    // Without a result the rows are written back as they are, all ten.
    ASSERT_TRUE(game::ScoreTable::update(store, std::nullopt));
    EXPECT_EQ(scoresOf(game::ScoreTable::read(store)), (std::vector<int>{300, 200, 150, 100}));
    EXPECT_EQ(store.size(), 30);
}

struct NumberCase {
    const char* name;
    const char* score;
    const char* level;
    int readScore;
    int readLevel;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

// Text after the leading number is ignored, and so is a blank before it. Halves go to the even
// neighbour, 2.5 to 2 and 7.5 to 8. Values beyond 16 bits stop at the nearest limit instead of
// wrapping, so 99999 reads as 32767.
const NumberCase kNumberCases[] = {
    {"plain", "120", "3", 120, 3},
    {"not_a_number", "abc", "", 0, 0},
    {"leading_number", "94pts", " 4x", 94, 4},
    {"half_to_even", "2.5", "7.5", 2, 8},
    {"beyond_16_bits", "99999", "-99999", 32767, -32768},
};

class ScoreNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(ScoreNumbers, ReadAsLeadingNumbers) {
    core::MemorySettingsStore store;
    // The three keys are stored under differently cased section names, and one key name is in
    // lower case. They must still be read as one row, so lookups have to ignore case.
    store.setValue(QStringLiteral("score1"), QStringLiteral("name"), QStringLiteral("Kim"));
    store.setValue(QStringLiteral("SCORE1"), QStringLiteral("Score"),
                   QString::fromUtf8(GetParam().score));
    store.setValue(QStringLiteral("Score1"), QStringLiteral("Level"),
                   QString::fromUtf8(GetParam().level));
    const game::ScoreTable table = game::ScoreTable::read(store);
    EXPECT_EQ(table.row(1).name, QStringLiteral("Kim"));
    EXPECT_EQ(table.row(1).score, GetParam().readScore);
    EXPECT_EQ(table.row(1).level, GetParam().readLevel);
}
INSTANTIATE_TEST_SUITE_P(Texts, ScoreNumbers, testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The name alone makes the row count as filled, with score 0, so even a result of 1 goes above it.
TEST(ScoreTable, AMissingScoreReadsAs0) {
    core::MemorySettingsStore store;
    store.setValue(rankSection(1), QStringLiteral("Name"), QStringLiteral("Kim"));
    game::ScoreTable table = game::ScoreTable::read(store);
    EXPECT_EQ(table.row(1).score, 0);
    // A positive result goes above it.
    EXPECT_EQ(table.insert(QStringLiteral("Lee"), 1, 1), 1);
}

}  // namespace
