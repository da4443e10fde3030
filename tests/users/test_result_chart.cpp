/*
 * Checks how stored day results become points on the chart. The first tests pin the three scale
 * formulas, the next ones the rule for where each line ends, and the last ones the way from the
 * settings store through readHistory to plotDays. Values arrive as optional texts, and a missing,
 * empty or negative one ends a line, while zero is drawn.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/SettingsStore.h"
#include "shell/engine/UserRecords.h"
#include "users/engine/ResultChart.h"

namespace {

using users::ChartPlot;
using users::ChartPoint;
using users::DayTexts;

// Expected twips worked out by hand from the chart's formulas: x = 900 + 7500 i / 14,
// speed y = 1995 - s * 1575 / 400, accuracy y = 4155 - a * 1575 / 100, halves to even.
struct TwipCase {
    const char* name;
    int value;
    int expectedTwips;
};

// Lets a failed case be reported by its name.
std::ostream& operator<<(std::ostream& os, const TwipCase& c) { return os << c.name; }

class SpeedTwips : public testing::TestWithParam<TwipCase> {};
TEST_P(SpeedTwips, LiesOnTheScale) {
    EXPECT_EQ(users::speedY(GetParam().value), GetParam().expectedTwips);
}
// One unit of speed is 1575 / 400 = 3.9375 twips. For 8 that makes 31.5, so the point lies at
// 1963.5 and goes to the even 1964, while 24 gives 1900.5 and goes down to 1900. From 400 on the
// result stays at 420: 401 would otherwise lie at about 416, above the top line.
const TwipCase kSpeedCases[] = {
    {"zero_on_the_base_line", 0, 1995},
    {"eight_rounds_half_to_even", 8, 1964},         // 1963.5
    {"twenty_four_rounds_half_to_even", 24, 1900},  // 1900.5
    {"hundred", 100, 1601},                         // 1601.25
    {"four_hundred_on_the_top_line", 400, 420},
    {"above_the_scale_on_the_top_line", 523, 420},
    {"just_above", 401, 420},
};
INSTANTIATE_TEST_SUITE_P(Chart, SpeedTwips, testing::ValuesIn(kSpeedCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AccuracyTwips : public testing::TestWithParam<TwipCase> {};
TEST_P(AccuracyTwips, LiesOnTheScale) {
    EXPECT_EQ(users::accuracyY(GetParam().value), GetParam().expectedTwips);
}
// One percent is 15.75 twips. The halves go both ways here too: 4123.5 up to 4124, 4060.5 down to
// 4060. Above 100 the point stays at 4155 - 1575 = 2580.
const TwipCase kAccuracyCases[] = {
    {"zero_on_the_base_line", 0, 4155},
    {"two_rounds_half_to_even", 2, 4124},  // 4123.5
    {"six_rounds_half_to_even", 6, 4060},  // 4060.5
    {"fifty", 50, 3368},                   // 3367.5
    {"hundred_on_the_top_line", 100, 2580},
    {"above_on_the_top_line", 150, 2580},
};
INSTANTIATE_TEST_SUITE_P(Chart, AccuracyTwips, testing::ValuesIn(kAccuracyCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EntryTwips : public testing::TestWithParam<TwipCase> {};
TEST_P(EntryTwips, LiesOnTheDayAxis) {
    EXPECT_EQ(users::entryX(GetParam().value), GetParam().expectedTwips);
}
// The width is divided by 14 while the index ends at 13, so the last day lies one step of about
// 536 twips short of 8400.
const TwipCase kEntryCases[] = {
    {"first_day_at_60_px", 0, 900},
    {"second_day", 1, 1436},  // 1435.71
    {"middle", 7, 4650},
    {"last_day", 13, 7864},  // 7864.29, about 524 px
};
INSTANTIATE_TEST_SUITE_P(Chart, EntryTwips, testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The result is set even for an empty text. A missing entry is written as std::nullopt, so the two
// cases stay apart in the tables.
std::optional<QString> text(const char* s) { return QString::fromUtf8(s); }

TEST(ChartPlot, NoHistoryDrawsNothing) {
    EXPECT_TRUE(users::plotDays({}).isEmpty());
    const QList<DayTexts> cleared(14, DayTexts{text(""), text("")});
    const ChartPlot plot = users::plotDays(cleared);
    EXPECT_TRUE(plot.speed.isEmpty()) << "an entry cleared for a new user is no zero";
    EXPECT_TRUE(plot.accuracy.isEmpty());
}

TEST(ChartPlot, ThreeDaysGiveThreePointsOnEachLine) {
    // 120 lies at 1995 - 472.5 = 1522.5, rounded to the even 1522; 92.5 reads as 92 and 93.5 as
    // 94; 94 % lies at 4155 - 1480.5 = 2674.5, rounded to 2674.
    const ChartPlot plot = users::plotDays({{text("120"), text("88")},
                                            {text("523"), text("100")},
                                            {text("92.5"), text("93.5")},
                                            {std::nullopt, std::nullopt}});
    // The third point shows the order of the steps: 92.5 is first rounded to 92 and then placed,
    // at 1995 - 362.25 = 1632.75, which gives 1633. The fourth day has no values and adds no
    // point.
    const QList<ChartPoint> speed{{900, 1522, 120}, {1436, 420, 523}, {1971, 1633, 92}};
    const QList<ChartPoint> accuracy{{900, 2769, 88}, {1436, 2580, 100}, {1971, 2674, 94}};
    EXPECT_EQ(plot.speed, speed);
    EXPECT_EQ(plot.accuracy, accuracy);
    EXPECT_EQ(plot.speed[1].label(), QStringLiteral(" 523"))
        << "drawn on the top line, written as it is";
    // The label stands 30 twips right of and below its point: 1436 + 30 and 420 + 30. It follows
    // the drawn position, not the value of 523.
    EXPECT_EQ(plot.speed[1].labelX(), 1466);
    EXPECT_EQ(plot.speed[1].labelY(), 450);
}

// The two counts can differ by one, because a day's speed is taken before its accuracy is looked
// at.
struct StopCase {
    const char* name;
    QList<DayTexts> days;
    int speedPoints;
    int accuracyPoints;
};

std::ostream& operator<<(std::ostream& os, const StopCase& c) { return os << c.name; }

class ChartStops : public testing::TestWithParam<StopCase> {};
TEST_P(ChartStops, AtTheFirstMissingValue) {
    const ChartPlot plot = users::plotDays(GetParam().days);
    EXPECT_EQ(plot.speed.size(), GetParam().speedPoints);
    EXPECT_EQ(plot.accuracy.size(), GetParam().accuracyPoints);
}
// A gap ends both lines for good, even when later days are complete. In the second case the speed
// of 110 is already taken when the accuracy turns out to be missing, hence 2 and 1. Of twenty full
// days only the first fourteen are used.
const StopCase kStopCases[] = {
    {"missing_speed",
     {{text("100"), text("90")}, {std::nullopt, text("90")}, {text("100"), text("90")}},
     1,
     1},
    {"missing_accuracy_keeps_the_speed_point",
     {{text("100"), text("90")}, {text("110"), std::nullopt}, {text("100"), text("90")}},
     2,
     1},
    {"negative_speed", {{text("-1"), text("90")}}, 0, 0},
    {"empty_accuracy", {{text("100"), text("")}}, 1, 0},
    {"zero_is_a_value", {{text("0"), text("0")}, {text("0"), text("0")}}, 2, 2},
    {"only_fourteen_days", QList<DayTexts>(20, DayTexts{text("50"), text("50")}), 14, 14},
};
INSTANTIATE_TEST_SUITE_P(Chart, ChartStops, testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartHistory, ReadsTheCurrentUsersEntries) {
    core::MemorySettingsStore store;
    // Section and key are written in another case than in the lines below, yet both speeds must be
    // found: names in the store are matched without regard to case.
    store.setValue(QStringLiteral("User2"), QStringLiteral("speed0"), QStringLiteral("210"));
    store.setValue(QStringLiteral("user2"), QStringLiteral("Accur0"), QStringLiteral("97"));
    store.setValue(QStringLiteral("user2"), QStringLiteral("Speed1"), QStringLiteral("230"));
    // User 2 has no accuracy for entry 1. This value would fill the gap if the users were mixed
    // up, and the accuracy line would get a second point.
    store.setValue(QStringLiteral("user1"), QStringLiteral("Accur1"), QStringLiteral("99"));
    const ChartPlot plot = users::plotDays(users::readHistory(store, 2));
    ASSERT_EQ(plot.speed.size(), 2);
    EXPECT_EQ(plot.speed[1].value, 230);
    EXPECT_EQ(plot.accuracy.size(), 1) << "user 1's entries are not user 2's";
}

TEST(ChartHistory, FollowsTheDayRecord) {
    // The chart shows what SaveDayRecord keeps: a second record on the same day moves that day's
    // point instead of adding one.
    core::MemorySettingsStore store;
    // The same averages object and the same date go to both calls, which is what makes them one
    // day.
    shell::TodayAverages today{QStringLiteral("0"), QStringLiteral("0")};
    const QDate day(2026, 3, 2);
    shell::SaveDayRecord(store, 1, QStringLiteral("00:01:00"), QStringLiteral("200"),
                         QStringLiteral("90%"), today, day);
    shell::SaveDayRecord(store, 1, QStringLiteral("00:02:00"), QStringLiteral("300"),
                         QStringLiteral("100%"), today, day);
    const ChartPlot plot = users::plotDays(users::readHistory(store, 1));
    ASSERT_EQ(plot.speed.size(), 1);
    // Both records count equally: (200 + 300) / 2 = 250 and (90 + 100) / 2 = 95. Weighting by the
    // one and two minutes passed in would give about 267 for the speed.
    EXPECT_EQ(plot.speed[0].value, 250);
    EXPECT_EQ(plot.accuracy[0].value, 95);
}

}  // namespace
