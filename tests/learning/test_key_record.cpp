/*
 * Checks the record of a learner's key presses and the figures drawn from it. Nearly every test
 * feeds a fresh KeyRecord through press(), giving the language, the key expected, the key pressed,
 * the interval before it if one was measured, and the day. The record is then read back as running
 * totals, as figures per day, or as counts of the keys pressed instead. The later tests pass such
 * a record on to the functions that describe a key, grade it for the heat scale and rank the
 * weakest keys. Days and intervals are plain arguments, so no clock is involved, but the order of
 * the presses matters to the smoothed mean, the recent accuracy and the days kept.
 */
#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <vector>

#include "learning/engine/KeyRecord.h"

using learning::Day;
using learning::KeyId;
using learning::KeyRecord;
using learning::Language;

namespace {

// Takes only the first UTF-16 unit, so pass a single character that one key types. The result is a
// place on the board, not a letter: ㅂ and q give the same key.
KeyId key(const char* character) {
    return learning::keyOfCharacter(QString::fromUtf8(character).at(0));
}

// Days are whole numbers, so kToday + 1 is the next day and the tests can count through them.
constexpr Day kToday = 2460311;  // 2024-01-01

// An empty interval is a press for which no time was measured. A mean of 0 stands for no mean at
// all, as the test reads a missing one as 0.
struct SmoothingCase {
    const char* name;
    std::vector<std::optional<int>> intervals;  // right presses of one key
    double mean;
    quint32 timed;
};

// Each timed interval moves the mean a tenth of the way towards it; the first sets it.
const SmoothingCase kSmoothingCases[] = {
    {"first_sets_the_mean", {400}, 400, 1},
    {"then_a_tenth_of_the_way", {400, 300}, 390, 2},
    {"untimed_first_of_a_line", {std::nullopt, 400, std::nullopt, 300}, 390, 2},
    {"pause_over_two_seconds_left_out", {400, 2001, 300}, 390, 2},
    {"two_seconds_still_counts", {400, 2000}, 560, 2},
    {"only_pauses", {5000, 9000}, 0, 0},
};

// GoogleTest finds this by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const SmoothingCase& c, std::ostream* os) { *os << c.name; }

class Smoothing : public testing::TestWithParam<SmoothingCase> {};

// With 400 then 2000 the mean goes to 400 + (2000 - 400) / 10 = 560. With 400, 2001, 300 the
// middle interval is over the limit, so the mean goes straight from 400 to 400 - 100 / 10 = 390.
TEST_P(Smoothing, MeanOfTheIntervalsBeforeRightPresses) {
    const SmoothingCase& c = GetParam();
    KeyRecord record;
    for (const auto& interval : c.intervals)
        record.press(Language::Korean, key("ㅂ"), key("ㅂ"), interval, kToday);
    const learning::KeyStats& stats = record.stats(Language::Korean, key("ㅂ"));
    // A press without a usable time still counts as a press: the case with only pauses has two
    // presses and none timed.
    EXPECT_EQ(stats.presses, c.intervals.size());
    EXPECT_EQ(stats.timed, c.timed);
    EXPECT_NEAR(stats.meanTimeMs().value_or(0), c.mean, 1e-3);
    // The figures of the day leave out the same intervals as the running ones.
    EXPECT_EQ(record.dayStats(Language::Korean, key("ㅂ"), kToday).timed, c.timed);
}
// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Smoothing, testing::ValuesIn(kSmoothingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The wrong press comes with an interval of 100 ms, which must be ignored. Had it been used, the
// mean would have moved from 300 to 280.
TEST(KeyRecord, AWrongPressCountsAMissAndTheKeyPressedButNoTime) {
    KeyRecord record;
    record.press(Language::Korean, key("ㅂ"), key("ㅂ"), 300, kToday);
    record.press(Language::Korean, key("ㅂ"), key("ㅈ"), 100, kToday);
    const learning::KeyStats& stats = record.stats(Language::Korean, key("ㅂ"));
    EXPECT_EQ(stats.presses, 2u);
    EXPECT_EQ(stats.misses, 1u);
    EXPECT_EQ(stats.timed, 1u);
    EXPECT_EQ(stats.meanMs, 300.0f);
    EXPECT_EQ(record.confusionCount(Language::Korean, key("ㅂ"), key("ㅈ")), 1u);
    // The key pressed instead is not counted as expected itself, nor in the other language.
    EXPECT_EQ(record.stats(Language::Korean, key("ㅈ")).presses, 0u);
    EXPECT_EQ(record.stats(Language::English, key("ㅂ")).presses, 0u);
    // A press without an expected key changes nothing.
    record.press(Language::Korean, learning::kNoKey, key("ㅂ"), 100, kToday);
    // Still the two presses from the start: the one without an expected key is left out of the
    // total too.
    EXPECT_EQ(record.totalPresses(Language::Korean), 2u);
}

// Six different wrong keys compete for five places. ㅁ and ㅃ tie at 1 for the last one, so the
// order of ties decides that ㅃ is dropped. The keys are fed in neither count nor key order, so the
// result cannot come from the order of feeding.
TEST(KeyRecord, TheKeysPressedInsteadMostFrequentFirstFiveAtMost) {
    KeyRecord record;
    // ㅂ was expected; pressed instead: ㅈ 4, ㄷ 4, ㄱ 3, ㅅ 2, ㅁ 1, ㅃ 1.
    const std::vector<std::pair<const char*, int>> wrong = {{"ㅁ", 1}, {"ㄱ", 3}, {"ㅈ", 4},
                                                            {"ㅅ", 2}, {"ㄷ", 4}, {"ㅃ", 1}};
    for (const auto& [k, n] : wrong) {
        for (int i = 0; i < n; ++i)
            record.press(Language::Korean, key("ㅂ"), key(k), std::nullopt, kToday);
    }
    QString got;
    for (const learning::WrongKey& w : record.wrongKeys(Language::Korean, key("ㅂ")))
        got += learning::keyLabel(w.key, Language::Korean) + QString::number(w.count);
    // Ties in key order: ㄷ (E) before ㅈ (W), ㅁ (A) before ㅃ (Shift+Q).
    EXPECT_EQ(got, QStringLiteral("ㄷ4ㅈ4ㄱ3ㅅ2ㅁ1"));
    // ㄷ and ㅈ tie at 4 here as well, and the same rule puts ㄷ first. The text names the expected
    // key before the one pressed.
    const QList<learning::Confusion> top = record.topConfusions(Language::Korean, 1);
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(learning::confusionText(top[0], Language::Korean), QStringLiteral("ㅂ 대신 ㄷ: 4번"));
}

// The ten misses come first, so the last fifty of the 59 presses hold one miss and 49 hits, or
// 0.98, against 49/59 overall. One more hit pushes that last miss out and the recent accuracy
// becomes exactly 1.
TEST(KeyRecord, RecentAccuracyIsThatOfTheLastFiftyPresses) {
    KeyRecord record;
    for (int i = 0; i < 10; ++i) record.press(Language::English, key("a"), key("s"), 200, kToday);
    for (int i = 0; i < 49; ++i) record.press(Language::English, key("a"), key("a"), 200, kToday);
    const learning::KeyStats& stats = record.stats(Language::English, key("a"));
    EXPECT_NEAR(*stats.recentAccuracy(), 49.0 / 50.0, 1e-9);
    EXPECT_NEAR(*stats.accuracy(), 49.0 / 59.0, 1e-9);
    record.press(Language::English, key("a"), key("a"), 200, kToday);
    EXPECT_EQ(*record.stats(Language::English, key("a")).recentAccuracy(), 1.0);
}

// Seventy days are fed, from kToday to kToday + 69. The oldest ten drop out, which leaves kToday +
// 10 as the first day kept, and a dropped day reads as zero presses.
TEST(KeyRecord, SixtyDaysAreKept) {
    KeyRecord record;
    for (Day day = kToday; day < kToday + 70; ++day)
        record.press(Language::Korean, key("ㅁ"), key("ㅁ"), 250, day);
    const QList<Day> kept = record.keptDays(Language::Korean);
    ASSERT_EQ(kept.size(), 60);
    EXPECT_EQ(kept.first(), kToday + 10);
    EXPECT_EQ(kept.last(), kToday + 69);
    EXPECT_EQ(record.dayStats(Language::Korean, key("ㅁ"), kToday + 9).presses, 0u);
    EXPECT_EQ(record.dayStats(Language::Korean, key("ㅁ"), kToday + 10).presses, 1u);
    // A jump ahead leaves only the new day.
    record.press(Language::Korean, key("ㅁ"), key("ㅁ"), 250, kToday + 500);
    // Sixty days ending at kToday + 500 begin at kToday + 441, well after the last day fed above.
    EXPECT_EQ(record.keptDays(Language::Korean), QList<Day>{kToday + 500});
    // A clock set back: the press counts, the day's figures do not change.
    record.press(Language::Korean, key("ㅁ"), key("ㅂ"), 250, kToday + 400);
    EXPECT_EQ(record.stats(Language::Korean, key("ㅁ")).misses, 1u);
    EXPECT_EQ(record.dayStats(Language::Korean, key("ㅁ"), kToday + 400).presses, 0u);
    EXPECT_EQ(record.dayStats(Language::Korean, key("ㅁ"), kToday + 500).misses, 0u);
}

// (200 + 400 + 600) / 3 = 400. The smoothed mean of the same presses would be 200, then 220, then
// 258, so the two cannot be confused. The wrong press counts among the day's presses but its 100
// ms does not enter the mean.
TEST(KeyRecord, TheDayMeanIsTheArithmeticMeanOfItsTimedPresses) {
    KeyRecord record;
    for (int ms : {200, 400, 600}) record.press(Language::Korean, key("ㅁ"), key("ㅁ"), ms, kToday);
    record.press(Language::Korean, key("ㅁ"), key("ㄴ"), 100, kToday);
    const learning::DayStats day = record.dayStats(Language::Korean, key("ㅁ"), kToday);
    EXPECT_EQ(day.presses, 4u);
    EXPECT_EQ(day.misses, 1u);
    EXPECT_EQ(*day.meanTimeMs(), 400.0);
}

TEST(KeyRecord, ResetForgetsEverything) {
    KeyRecord record;
    record.press(Language::Korean, key("ㅁ"), key("ㄴ"), 250, kToday);
    const quint64 before = record.changeCount();
    record.reset();
    EXPECT_TRUE(record == KeyRecord());
    // The count goes on rising through a reset, so whoever compares counts sees the reset as a
    // change.
    EXPECT_GT(record.changeCount(), before);
}

// A language is kept only from its first figure on: the other reads as empty, and a language
// whose figures are all zero is the same as one never practised.
TEST(KeyRecord, ALanguageNotPractisedReadsEmpty) {
    KeyRecord record;
    record.press(Language::Korean, key("ㅁ"), key("ㄴ"), 250, kToday);
    const KeyId a = learning::keyOfCharacter(QLatin1Char('a'));
    EXPECT_EQ(record.totalPresses(Language::English), 0u);
    EXPECT_EQ(record.stats(Language::English, a).presses, 0u);
    EXPECT_EQ(record.confusionCount(Language::English, a, a), 0u);
    EXPECT_TRUE(record.wrongKeys(Language::English, a).isEmpty());
    EXPECT_TRUE(record.topConfusions(Language::English, 5).isEmpty());
    EXPECT_TRUE(record.keptDays(Language::English).isEmpty());
    EXPECT_EQ(record.dayStats(Language::English, a, kToday).presses, 0u);
    // Reading the English figures has added nothing to the Korean ones.
    EXPECT_EQ(record.keptDays(Language::Korean), QList<Day>{kToday});

    KeyRecord zeros;
    zeros.setStats(Language::English, a, {});
    zeros.setConfusionCount(Language::English, a, a, 0);
    EXPECT_TRUE(zeros == KeyRecord());
    zeros.setDayStats(Language::English, a, kToday, {});
    EXPECT_FALSE(zeros == KeyRecord());  // a kept day, if an empty one
}

// Copies are deep, in both languages and every kept day; a moved-from record is empty and usable.
TEST(KeyRecord, CopiesAreDeepAndAMovedFromRecordIsEmpty) {
    // Fed in both languages and on two days, so the comparisons cover each part that a copy has to
    // duplicate.
    KeyRecord record;
    record.press(Language::Korean, key("ㅁ"), key("ㄴ"), 250, kToday - 1);
    record.press(Language::Korean, key("ㅁ"), key("ㅁ"), 250, kToday);
    record.press(Language::English, learning::keyOfCharacter(QLatin1Char('a')),
                 learning::keyOfCharacter(QLatin1Char('s')), 250, kToday);
    KeyRecord copy(record);
    EXPECT_TRUE(copy == record);
    copy.press(Language::Korean, key("ㅁ"), key("ㅂ"), 250, kToday);
    EXPECT_FALSE(copy == record);
    // The press on the copy must leave the original's totals, day figures and confusions as they
    // were.
    EXPECT_EQ(record.stats(Language::Korean, key("ㅁ")).presses, 2u);
    EXPECT_EQ(record.dayStats(Language::Korean, key("ㅁ"), kToday).presses, 1u);
    EXPECT_EQ(record.confusionCount(Language::Korean, key("ㅁ"), key("ㅂ")), 0u);

    KeyRecord assigned;
    // Assigned after its declaration on purpose: written as one statement, this would call the
    // copy constructor again.
    assigned = copy;
    EXPECT_TRUE(assigned == copy);
    // Taken before the move, as copy no longer holds the figures to compare with afterwards.
    const KeyRecord kept(copy);
    KeyRecord moved(std::move(copy));
    EXPECT_TRUE(moved == kept);
    EXPECT_TRUE(copy == KeyRecord());  // NOLINT(bugprone-use-after-move): it is left empty
    copy.press(Language::English, learning::keyOfCharacter(QLatin1Char('a')),
               learning::keyOfCharacter(QLatin1Char('a')), 250, kToday);
    EXPECT_EQ(copy.totalPresses(Language::English), 1u);
}

// The figures in words, as the tooltip and screen readers give them.
TEST(KeyDescription, AccuracyMeanTimeAndTheMostFrequentWrongKey) {
    // 41 right presses of 50 make 82%, and every interval is 410 ms, so the mean is 0.41 s. ㅈ with
    // 6 beats ㄷ with 3 as the wrong key to name.
    KeyRecord record;
    for (int i = 0; i < 41; ++i) record.press(Language::Korean, key("ㅂ"), key("ㅂ"), 410, kToday);
    for (int i = 0; i < 6; ++i) record.press(Language::Korean, key("ㅂ"), key("ㅈ"), 410, kToday);
    for (int i = 0; i < 3; ++i) record.press(Language::Korean, key("ㅂ"), key("ㄷ"), 410, kToday);
    EXPECT_EQ(learning::keyDescription(record, Language::Korean, key("ㅂ")),
              QStringLiteral("ㅂ: 정확도 82%, 평균 0.41초, 자주 ㅈ(으)로 잘못 누름"));
    // 19 presses are one fewer than the smallest heat case below, which does get a value. Below
    // that limit the text says there is too little to go by and the heat value is empty.
    for (int i = 0; i < 19; ++i) record.press(Language::Korean, key("ㅁ"), key("ㅁ"), 300, kToday);
    EXPECT_EQ(learning::keyDescription(record, Language::Korean, key("ㅁ")),
              QStringLiteral("ㅁ: 아직 기록이 적음"));
    EXPECT_FALSE(learning::heatValue(record.stats(Language::Korean, key("ㅁ")),
                                     learning::HeatKind::Accuracy, 300));
}

// For 18 right and 2 wrong at 450 ms, the accuracy of 0.9 lies halfway between 0.8 and 1, and 450
// halfway between 600 and 300, so both values are 0.5. Results beyond either end are held at 0 or
// 1.
struct HeatCase {
    int right;
    int wrong;
    int ms;
    double accuracy;
    std::optional<double> speed;
};

// Target 300 ms: 600 ms or slower is 0, 300 ms or faster 1; 80 % accurate or less is 0.
const HeatCase kHeatCases[] = {
    {20, 0, 300, 1.0, 1.0},  {18, 2, 450, 0.5, 0.5}, {16, 4, 600, 0.0, 0.0},
    {10, 10, 900, 0.0, 0.0}, {30, 0, 150, 1.0, 1.0},
};

class Heat : public testing::TestWithParam<HeatCase> {};

// No case goes over fifty presses, so recent and overall accuracy are the same here. Equal
// intervals keep the mean at the case's own time, and the wrong presses add none.
TEST_P(Heat, ScaleFromWorstToBest) {
    const HeatCase& c = GetParam();
    KeyRecord record;
    for (int i = 0; i < c.right; ++i)
        record.press(Language::Korean, key("ㅁ"), key("ㅁ"), c.ms, kToday);
    for (int i = 0; i < c.wrong; ++i)
        record.press(Language::Korean, key("ㅁ"), key("ㄴ"), c.ms, kToday);
    const auto& stats = record.stats(Language::Korean, key("ㅁ"));
    EXPECT_NEAR(*learning::heatValue(stats, learning::HeatKind::Accuracy, 300), c.accuracy, 1e-9);
    // Both values are read without a check, so each case needs enough presses to be graded and a
    // speed in the table.
    EXPECT_NEAR(*learning::heatValue(stats, learning::HeatKind::Speed, 300), *c.speed, 1e-6);
}
INSTANTIATE_TEST_SUITE_P(Cases, Heat, testing::ValuesIn(kHeatCases));

// ㅇ has 25 of 30 right and comes first. ㄴ and ㅁ are both faultless, so the slower ㄴ at 500 ms goes
// before ㅁ at 200 ms. ㄹ, with 10 of 15, would lead if it were ranked. ㅋ is only ever pressed by
// mistake, never expected, so it does not appear although ten keys are asked for.
TEST(WeakestKeys, LowestRecentAccuracyThenSlowestWithEnoughPresses) {
    KeyRecord record;
    const auto feed = [&](const char* k, int right, int wrong, int ms) {
        for (int i = 0; i < right; ++i) record.press(Language::Korean, key(k), key(k), ms, kToday);
        for (int i = 0; i < wrong; ++i)
            record.press(Language::Korean, key(k), key("ㅋ"), ms, kToday);
    };
    feed("ㅁ", 30, 0, 200);
    feed("ㄴ", 30, 0, 500);
    feed("ㅇ", 25, 5, 200);
    feed("ㄹ", 10, 5, 900);  // too few presses to be ranked
    QString got;
    for (KeyId k : learning::weakestKeys(record, Language::Korean, 10))
        got += learning::keyLabel(k, Language::Korean);
    EXPECT_EQ(got, QStringLiteral("ㅇㄴㅁ"));
}

}  // namespace
