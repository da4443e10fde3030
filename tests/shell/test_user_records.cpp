/*
 * Checks how a finished course is folded into a user's day-by-day history, how today's running
 * average is picked up again, and how a user's section is reset. SaveDayRecord takes the texts
 * shown on the panel, updates the TodayAverages passed to it and writes a rounded copy to a
 * numbered Speed and Accur entry. The stored SDate decides whether that entry is the newest one or
 * a new one, and restoreTodayAverages uses the same date to decide whether to continue from the
 * newest entry or from 0. Most tests use an in-memory store, and the last one repeats the sequence
 * through an INI file that is closed and reopened.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <ostream>
#include <utility>
#include <vector>

#include "core/IniSettingsStore.h"
#include "core/SettingsStore.h"
#include "shell/engine/UserRecords.h"

namespace {

using Keys = std::vector<std::pair<QString, QString>>;

// A fixed day keeps the results independent of the clock; the tables' "2024-05-06" has to stay
// equal to it for the same-day cases to work.
const QDate kToday(2024, 5, 6);
const QString kSection = QStringLiteral("user1");

// Writes in list order, so a key that appears twice ends with its later value.
void fill(core::SettingsStore& store, const Keys& keys) {
    for (const auto& [key, text] : keys) store.setValue(kSection, key, text);
}

// Speed0..SpeedN-1 = firstSpeed + i, Accur0..AccurN-1 = firstAccuracy + i.
Keys history(int entries, int firstSpeed, int firstAccuracy) {
    // The newest entry is the last one: history(3, 100, 80) ends with Speed2 = 102 and Accur2 =
    // 82.
    Keys keys;
    for (int i = 0; i < entries; ++i) {
        keys.emplace_back(QStringLiteral("Speed%1").arg(i), QString::number(firstSpeed + i));
        keys.emplace_back(QStringLiteral("Accur%1").arg(i), QString::number(firstAccuracy + i));
    }
    return keys;
}

// Takes the left list by value so it can be extended and returned without changing the caller's; a
// case can then add SDate to a generated history.
Keys operator+(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One call of SaveDayRecord: the section before it, the averages and panel texts handed in, then
// the section and averages after it. The averages are given separately from the stored entries, so
// a case must keep the two in step itself where that matters.
struct DayRecordCase {
    const char* name;
    Keys stored;
    shell::TodayAverages today;
    const char* speedShown;
    const char* accuracyShown;
    Keys expected;  // Keys of user1 after the call ("" = empty or absent).
    shell::TodayAverages todayAfter;
};

const DayRecordCase kDayRecordCases[] = {
    {"first_record",
     {},
     {"0", "0"},
     "213",
     "96%",
     {{"Speed0", "213"}, {"Accur0", "96"}, {"SDate", "2024-05-06"}, {"Speed1", ""}},
     {"213", "96"}},
    {"second_record_same_day_averages",
     history(1, 200, 90) + Keys{{"SDate", "2024-05-06"}},
     {"200", "90"},
     "213",
     "96%",
     // (200 + 213) / 2 = 206.5, stored rounded to the even neighbour.
     {{"Speed0", "206"}, {"Accur0", "93"}, {"Speed1", ""}, {"SDate", "2024-05-06"}},
     {"206.5", "93"}},
    {"same_day_overwrites_the_newest_of_three",
     history(3, 100, 80) + Keys{{"SDate", "2024-05-06"}},
     {"102", "82"},
     "202",
     "92",
     {{"Speed0", "100"}, {"Speed1", "101"}, {"Speed2", "152"}, {"Accur2", "87"}, {"Speed3", ""}},
     {"152", "87"}},
    {"later_day_with_three_entries_writes_entry_3",
     history(3, 100, 80) + Keys{{"SDate", "2024-05-05"}},
     {"0", "0"},
     "213",
     "96%",
     {{"Speed0", "100"},
      {"Speed1", "101"},
      {"Speed2", "102"},
      {"Accur2", "82"},
      {"Speed3", "213"},
      {"Accur3", "96"},
      {"SDate", "2024-05-06"}},
     {"213", "96"}},
    {"later_day_with_fourteen_entries_shifts",
     history(14, 100, 80) + Keys{{"SDate", "2024-04-01"}},
     {"0", "0"},
     "213",
     "96%",
     {{"Speed0", "101"},
      {"Accur0", "81"},
      {"Speed12", "113"},
      {"Accur12", "93"},
      {"Speed13", "213"},
      {"Accur13", "96"},
      {"SDate", "2024-05-06"}},
     {"213", "96"}},
    {"same_day_with_fourteen_entries_does_not_shift",
     history(14, 100, 80) + Keys{{"SDate", "2024-05-06"}},
     {"113", "93"},
     "113",
     "93",
     {{"Speed0", "100"}, {"Speed12", "112"}, {"Speed13", "113"}, {"Accur13", "93"}},
     {"113", "93"}},
    {"unreadable_date_counts_as_another_day",
     history(1, 100, 80) + Keys{{"SDate", "6th of May"}},
     {"0", "0"},
     "213",
     "96",
     {{"Speed0", "100"}, {"Speed1", "213"}, {"Accur1", "96"}, {"SDate", "2024-05-06"}},
     {"213", "96"}},
    {"empty_date_starts_at_entry_0",
     history(2, 100, 80) + Keys{{"SDate", ""}},
     {"0", "0"},
     "213",
     "96",
     {{"Speed0", "213"}, {"Speed1", "101"}},
     {"213", "96"}},
    {"today_without_entries_writes_entry_0",
     {{"SDate", "2024-05-06"}},
     {"0", "0"},
     "213",
     "96",
     {{"Speed0", "213"}, {"Accur0", "96"}},
     {"213", "96"}},
    {"half_rounds_down_to_even",
     {},
     {"92", "92"},
     "93",
     "93%",
     {{"Speed0", "92"}, {"Accur0", "92"}},
     {"92.5", "92.5"}},
    {"half_rounds_up_to_even",
     {},
     {"93", "93"},
     "94",
     "94%",
     {{"Speed0", "94"}, {"Accur0", "94"}},
     {"93.5", "93.5"}},
    {"unreadable_accuracy_reads_0",
     {},
     {"0", "0"},
     "213",
     "--",
     {{"Speed0", "213"}, {"Accur0", "0"}},
     {"213", "0"}},
};

// Found by googletest through the argument's namespace, so a failing case is reported by its name
// and not as a dump of bytes.
void PrintTo(const DayRecordCase& c, std::ostream* os) { *os << c.name; }

class SaveDayRecordTable : public testing::TestWithParam<DayRecordCase> {};

TEST_P(SaveDayRecordTable, WritesTheRightEntry) {
    const DayRecordCase& c = GetParam();
    core::MemorySettingsStore store;
    fill(store, c.stored);
    // A copy, because the call changes the averages in place and the table is const.
    shell::TodayAverages today = c.today;
    shell::SaveDayRecord(store, 1, QStringLiteral("00:03:10"), QString::fromUtf8(c.speedShown),
                         QString::fromUtf8(c.accuracyShown), today, kToday);
    // Only the listed keys are compared, so a case has to name a neighbouring entry, such as an
    // empty Speed1, to show that it was not written.
    for (const auto& [key, text] : c.expected) {
        EXPECT_EQ(store.value(kSection, key), text) << key.toStdString();
    }
    EXPECT_EQ(today.speed, c.todayAfter.speed);
    EXPECT_EQ(today.accuracy, c.todayAfter.accuracy);
}
// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SaveDayRecordTable, testing::ValuesIn(kDayRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Panel texts with the course time, the speed or both empty, each of which means there is no
// finished course to record.
struct NoRecordCase {
    const char* name;
    const char* courseTime;
    const char* speed;
};
const NoRecordCase kNoRecordCases[] = {
    {"no_course_time", "", "213"}, {"no_speed", "00:03:10", ""}, {"neither", "", ""}};

void PrintTo(const NoRecordCase& c, std::ostream* os) { *os << c.name; }

class SaveDayRecordNothingShown : public testing::TestWithParam<NoRecordCase> {};

TEST_P(SaveDayRecordNothingShown, ChangesNothing) {
    core::MemorySettingsStore store;
    // The date is an earlier day, so a call that did record would add Speed2 and move SDate; both
    // are checked below.
    fill(store, history(2, 100, 80) + Keys{{"SDate", "2024-05-05"}});
    // The count catches keys added under names that the later checks don't look at.
    const qsizetype keysBefore = store.size();
    shell::TodayAverages today{QStringLiteral("150"), QStringLiteral("90")};
    shell::SaveDayRecord(store, 1, QString::fromUtf8(GetParam().courseTime),
                         QString::fromUtf8(GetParam().speed), QStringLiteral("96%"), today, kToday);
    EXPECT_EQ(store.size(), keysBefore);
    EXPECT_EQ(store.value(kSection, QStringLiteral("Speed2")), QString());
    EXPECT_EQ(store.value(kSection, QStringLiteral("SDate")), QStringLiteral("2024-05-05"));
    EXPECT_EQ(today.speed, QStringLiteral("150"));
    EXPECT_EQ(today.accuracy, QStringLiteral("90"));
}
INSTANTIATE_TEST_SUITE_P(Panels, SaveDayRecordNothingShown, testing::ValuesIn(kNoRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveDayRecord, ASpeedOf0IsReplacedByTheNextValueNotAveraged) {
    core::MemorySettingsStore store;
    shell::TodayAverages today{QStringLiteral("0"), QStringLiteral("0")};
    // A speed of "0" is still a shown value, unlike an empty text, so this call writes entry 0 and
    // today's date.
    shell::SaveDayRecord(store, 1, QStringLiteral("00:00:05"), QStringLiteral("0"),
                         QStringLiteral("0%"), today, kToday);
    EXPECT_EQ(store.value(kSection, QStringLiteral("Speed0")), QStringLiteral("0"));
    EXPECT_EQ(store.value(kSection, QStringLiteral("Accur0")), QStringLiteral("0"));
    // The date is now today, so entry 0 is written again. The average is still 0, which stands for
    // no value yet, so 150 replaces it; averaging would have given 75.
    shell::SaveDayRecord(store, 1, QStringLiteral("00:01:05"), QStringLiteral("150"),
                         QStringLiteral("90%"), today, kToday);
    EXPECT_EQ(store.value(kSection, QStringLiteral("Speed0")), QStringLiteral("150"));
    EXPECT_EQ(store.value(kSection, QStringLiteral("Accur0")), QStringLiteral("90"));
    EXPECT_EQ(store.value(kSection, QStringLiteral("Speed1")), QString());
    EXPECT_EQ(today.speed, QStringLiteral("150"));
}

TEST(SaveDayRecord, EachCallFoldsTheShownValueInAgain) {
    core::MemorySettingsStore store;
    shell::TodayAverages today{QStringLiteral("100"), QStringLiteral("80")};
    // Today's date with no entries makes the first call write entry 0, and the later calls find
    // that entry as the newest.
    store.setValue(kSection, QStringLiteral("SDate"), QStringLiteral("2024-05-06"));
    for (int call = 0; call < 3; ++call) {
        shell::SaveDayRecord(store, 1, QStringLiteral("00:01:00"), QStringLiteral("200"),
                             QStringLiteral("96%"), today, kToday);
    }
    // 100 -> 150 -> 175 -> 187.5.
    EXPECT_EQ(today.speed, QStringLiteral("187.5"));
    // The running average keeps its fraction between calls, and only the stored copy is rounded:
    // 187.5 lies between 187 and 188 and goes to the even one.
    EXPECT_EQ(store.value(kSection, QStringLiteral("Speed0")), QStringLiteral("188"));
}

TEST(SaveDayRecord, WritesTheGivenUsersSectionOnly) {
    core::MemorySettingsStore store;
    shell::TodayAverages today{QStringLiteral("0"), QStringLiteral("0")};
    shell::SaveDayRecord(store, 3, QStringLiteral("00:01:00"), QStringLiteral("200"),
                         QStringLiteral("96%"), today, kToday);
    EXPECT_EQ(store.value(QStringLiteral("User3"), QStringLiteral("Speed0")),
              QStringLiteral("200"));
    // Section user1 must stay untouched when user 3 is saved.
    EXPECT_FALSE(store.contains(kSection, QStringLiteral("Speed0")));
}

struct RestoreCase {
    const char* name;
    Keys stored;
    shell::TodayAverages expected;
};
// Only an SDate equal to today continues an average, taken from the highest numbered entry: 102
// and 82 for three entries, 113 and 93 for fourteen. Trailing characters such as the space in "206
// " or the percent sign in "93%" are dropped when the number is read.
const RestoreCase kRestoreCases[] = {
    {"today_takes_the_newest_entry",
     history(3, 100, 80) + Keys{{"SDate", "2024-05-06"}},
     {"102", "82"}},
    {"another_day_starts_from_0", history(3, 100, 80) + Keys{{"SDate", "2024-05-05"}}, {"0", "0"}},
    {"no_date", history(3, 100, 80), {"0", "0"}},
    {"unreadable_date", history(3, 100, 80) + Keys{{"SDate", "yesterday"}}, {"0", "0"}},
    {"today_without_entries", {{"SDate", "2024-05-06"}}, {"0", "0"}},
    {"numbers_are_read_from_the_text",
     Keys{{"Speed0", "206 "}, {"Accur0", "93%"}, {"SDate", "2024-05-06"}},
     {"206", "93"}},
    {"full_history", history(14, 100, 80) + Keys{{"SDate", "2024-05-06"}}, {"113", "93"}},
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class RestoreTodayAverages : public testing::TestWithParam<RestoreCase> {};

TEST_P(RestoreTodayAverages, ContinuesOnlyTodaysAverage) {
    core::MemorySettingsStore store;
    fill(store, GetParam().stored);
    const shell::TodayAverages today = shell::restoreTodayAverages(store, 1, kToday);
    EXPECT_EQ(today.speed, GetParam().expected.speed);
    EXPECT_EQ(today.accuracy, GetParam().expected.accuracy);
}
INSTANTIATE_TEST_SUITE_P(Cases, RestoreTodayAverages, testing::ValuesIn(kRestoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UserSection, IsUserFollowedByTheNumber) {
    EXPECT_EQ(shell::userSection(1), QStringLiteral("user1"));
    EXPECT_EQ(shell::userSection(8), QStringLiteral("user8"));
    // The number is used as given, with no range check, so 0 gives a section name too.
    EXPECT_EQ(shell::userSection(0), QStringLiteral("user0"));
}

TEST(InitUserSettings, AFreshSectionGetsTheFiveProfileKeysOnly) {
    core::MemorySettingsStore store;
    shell::InitUserSettings(store, 2, QStringLiteral("가나"), false);
    // The count proves that nothing beyond the five keys checked below is created, SDate included.
    EXPECT_EQ(store.size(), 5);
    EXPECT_EQ(store.value(QStringLiteral("user2"), QStringLiteral("Name")), QStringLiteral("가나"));
    EXPECT_EQ(store.value(QStringLiteral("user2"), QStringLiteral("Level")), QStringLiteral("0"));
    EXPECT_EQ(store.value(QStringLiteral("user2"), QStringLiteral("IsKorean")),
              QStringLiteral("False"));
    EXPECT_TRUE(store.contains(QStringLiteral("user2"), QStringLiteral("Speed")));
    // With "x" as the default, an empty result shows that the key is present and empty; an absent
    // key would return "x".
    EXPECT_EQ(store.value(QStringLiteral("user2"), QStringLiteral("Speed"), QStringLiteral("x")),
              QString());
    EXPECT_EQ(store.value(QStringLiteral("user2"), QStringLiteral("Accur"), QStringLiteral("x")),
              QString());
}

TEST(InitUserSettings, ClearsAnEarlierUsersHistory) {
    core::MemorySettingsStore store;
    // The section is filled to the full fourteen entries so that a reset which stops early leaves
    // a value behind.
    fill(store, history(14, 100, 80) + Keys{{"SDate", "2024-05-06"},
                                            {"SelPan", "3"},
                                            {"SelLevel", "7"},
                                            {"Name", "old"},
                                            {"IsKorean", "False"}});
    shell::InitUserSettings(store, 1, QStringLiteral("new"), true);
    EXPECT_EQ(store.value(kSection, QStringLiteral("Name")), QStringLiteral("new"));
    EXPECT_EQ(store.value(kSection, QStringLiteral("IsKorean")), QStringLiteral("True"));
    // An empty result is accepted whether the key was removed or blanked, since value() gives an
    // empty text in both cases.
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(store.value(kSection, QStringLiteral("Speed%1").arg(i)), QString()) << i;
        EXPECT_EQ(store.value(kSection, QStringLiteral("Accur%1").arg(i)), QString()) << i;
    }
    for (const char* key : {"SDate", "SelPan", "SelLevel"}) {
        EXPECT_EQ(store.value(kSection, QString::fromUtf8(key)), QString()) << key;
    }
    // The old SDate was today, so if it survived the reset, the new user could continue the
    // earlier user's average.
    const shell::TodayAverages today = shell::restoreTodayAverages(store, 1, kToday);
    EXPECT_EQ(today.speed, QStringLiteral("0"));
    // The new user's first record starts the history at entry 0.
    shell::TodayAverages fresh{QStringLiteral("0"), QStringLiteral("0")};
    // This would land in a later entry if old entries and their date were still counted.
    shell::SaveDayRecord(store, 1, QStringLiteral("00:01:00"), QStringLiteral("120"),
                         QStringLiteral("88%"), fresh, kToday);
    EXPECT_EQ(store.value(kSection, QStringLiteral("Speed0")), QStringLiteral("120"));
    EXPECT_EQ(store.value(kSection, QStringLiteral("Speed1")), QString());
}

TEST(DayRecordsOnDisk, SurviveAReopenAndContinueTheSameDay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kerovan2.ini"));
    {
        // The inner scope destroys the first store before the second opens the same path, so the
        // values read afterwards come from the file and not from memory.
        core::IniSettingsStore store(path);
        shell::InitUserSettings(store, 1, QStringLiteral("가"), true);
        shell::TodayAverages today{QStringLiteral("0"), QStringLiteral("0")};
        shell::SaveDayRecord(store, 1, QStringLiteral("00:01:00"), QStringLiteral("201"),
                             QStringLiteral("95%"), today, kToday);
        // An assertion, because the rest of the test means nothing if the file was not written.
        ASSERT_TRUE(store.sync());
    }
    core::IniSettingsStore store(path);
    shell::TodayAverages today = shell::restoreTodayAverages(store, 1, kToday);
    EXPECT_EQ(today.speed, QStringLiteral("201"));
    // Continues from the restored 201 and 95: (201 + 220) / 2 = 210.5 is stored as 210, and (95 +
    // 97) / 2 = 96 needs no rounding. The date read back is still today, so Speed1 stays empty.
    shell::SaveDayRecord(store, 1, QStringLiteral("00:02:00"), QStringLiteral("220"),
                         QStringLiteral("97%"), today, kToday);
    EXPECT_EQ(today.speed, QStringLiteral("210.5"));
    EXPECT_EQ(store.value(QStringLiteral("User1"), QStringLiteral("Speed0")),
              QStringLiteral("210"));
    EXPECT_EQ(store.value(QStringLiteral("User1"), QStringLiteral("Accur0")), QStringLiteral("96"));
    EXPECT_EQ(store.value(QStringLiteral("User1"), QStringLiteral("Speed1")), QString());
}

}  // namespace
