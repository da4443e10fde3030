/*
 * Checks how users are deleted, renumbered, added and listed in a settings store that keeps each
 * user in a numbered section. The delete tests write records derived from a seed, run the
 * deletion, then read the sections back to see which record each one holds or whether it was
 * blanked. The add and list tests store little more than names and compare the outcome, the number
 * and the order of the entries. Most tests use a store in memory; those about section case and
 * about two stores sharing a file write a real INI file in a temporary folder and reopen it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "core/IniSettingsStore.h"
#include "core/SettingsStore.h"
#include "shell/engine/UserRecords.h"
#include "users/engine/UserList.h"

namespace {

// User 3 gives "user3". The name is built here rather than taken from the engine, so a change in
// the stored section format makes these tests fail.
QString section(int userNo) { return QStringLiteral("user%1").arg(userNo); }

// A whole record that tells its owner apart in every key: user n holds n + 1 history entries.
struct Record {
    QString name;
    int seed = 0;  // 0: no record at all.
};

// historyKey("Speed", 3) gives "Speed3". The bare keys "Speed" and "Accur" are separate profile
// values, so a digit is what marks a history entry.
QString historyKey(const char* prefix, int entry) {
    return QString::fromUtf8(prefix) + QString::number(entry);
}

// Every value except the name is computed from the seed, so expectRecord can work out the same
// values again without a stored copy. Both functions must change together when a key or formula
// changes.
void writeRecord(core::SettingsStore& store, int userNo, const Record& record) {
    const QString s = section(userNo);
    const int seed = record.seed;
    store.setValue(s, QStringLiteral("Name"), record.name);
    store.setValue(s, QStringLiteral("Level"), QStringLiteral("L%1").arg(seed));
    store.setValue(s, QStringLiteral("Speed"), QStringLiteral("S%1").arg(seed));
    store.setValue(s, QStringLiteral("Accur"), QStringLiteral("A%1").arg(seed));
    // Neighbouring seeds get opposite flags. When the record with seed 3 moves into the section
    // that held seed 2, the flag has to turn from "False" to "True", so a stale one is noticed.
    store.setValue(s, QStringLiteral("IsKorean"),
                   seed % 2 ? QStringLiteral("True") : QStringLiteral("False"));
    // The day is padded to two digits: seed 3 gives "2024-05-03".
    store.setValue(s, QStringLiteral("SDate"),
                   QStringLiteral("2024-05-%1").arg(seed, 2, 10, QLatin1Char('0')));
    // The remainder keeps the value between 0 and 5 while neighbouring seeds still differ: seed 5
    // gives 5, seed 6 gives 0.
    store.setValue(s, QStringLiteral("SelPan"), QString::number(seed % 6));
    store.setValue(s, QStringLiteral("SelLevel"), QString::number(seed + 10));
    // Writes seed + 1 entries, at most 14. Seed 2 writes Speed0 to Speed2 as 200, 201, 202 and
    // Accur0 to Accur2 as 52, 53, 54; seed 13 fills the 14 places; seed 0 still writes one entry,
    // Speed0 = 0 and Accur0 = 50.
    for (int entry = 0; entry <= seed && entry < 14; ++entry) {
        store.setValue(s, historyKey("Speed", entry), QString::number(seed * 100 + entry));
        store.setValue(s, historyKey("Accur", entry), QString::number(50 + seed + entry));
    }
}

// Section userNo holds exactly the record written for `record`.
void expectRecord(const core::SettingsStore& store, int userNo, const Record& record) {
    // The helper is called for several sections in one test, so the trace puts the section and the
    // expected name into each failure message.
    SCOPED_TRACE(QStringLiteral("user%1 holds %2").arg(userNo).arg(record.name).toStdString());
    const QString s = section(userNo);
    const int seed = record.seed;
    EXPECT_EQ(store.value(s, QStringLiteral("Name")), record.name);
    EXPECT_EQ(store.value(s, QStringLiteral("Level")), QStringLiteral("L%1").arg(seed));
    EXPECT_EQ(store.value(s, QStringLiteral("Speed")), QStringLiteral("S%1").arg(seed));
    EXPECT_EQ(store.value(s, QStringLiteral("Accur")), QStringLiteral("A%1").arg(seed));
    EXPECT_EQ(store.value(s, QStringLiteral("IsKorean")),
              seed % 2 ? QStringLiteral("True") : QStringLiteral("False"));
    EXPECT_EQ(store.value(s, QStringLiteral("SDate")),
              QStringLiteral("2024-05-%1").arg(seed, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(store.value(s, QStringLiteral("SelPan")), QString::number(seed % 6));
    EXPECT_EQ(store.value(s, QStringLiteral("SelLevel")), QString::number(seed + 10));
    // Goes through the 14 places and not just the ones written, because entries left over from a
    // longer history are as wrong as missing ones. With seed 2, entries 0 to 2 must hold values
    // and 3 to 13 must read empty.
    for (int entry = 0; entry < 14; ++entry) {
        const bool held = entry <= seed;
        EXPECT_EQ(store.value(s, historyKey("Speed", entry)),
                  held ? QString::number(seed * 100 + entry) : QString())
            << entry;
        EXPECT_EQ(store.value(s, historyKey("Accur", entry)),
                  held ? QString::number(50 + seed + entry) : QString())
            << entry;
    }
}

// A vacated section: the profile keys of an empty section and no history.
void expectCleared(const core::SettingsStore& store, int userNo) {
    SCOPED_TRACE(QStringLiteral("user%1 cleared").arg(userNo).toStdString());
    const QString s = section(userNo);
    // A null QString compares equal to an empty one, so this passes both for a key that is absent
    // and for one stored with an empty value.
    for (const char* key : {"Name", "Level", "Speed", "Accur", "SDate", "SelPan", "SelLevel"}) {
        EXPECT_EQ(store.value(s, QString::fromUtf8(key)), QString()) << key;
    }
    // The flag is the exception among the profile keys: a cleared section holds the text "False",
    // not an empty value.
    EXPECT_EQ(store.value(s, QStringLiteral("IsKorean")), QStringLiteral("False"));
    for (int entry = 0; entry < 14; ++entry) {
        EXPECT_EQ(store.value(s, historyKey("Speed", entry)), QString()) << entry;
        EXPECT_EQ(store.value(s, historyKey("Accur", entry)), QString()) << entry;
    }
    // Nothing left there reads as a day of history.
    EXPECT_EQ(
        shell::restoreTodayAverages(store, static_cast<qint16>(userNo), QDate(2024, 5, 6)).speed,
        QStringLiteral("0"));
}

// Keeps the order of the list and drops the numbers, so tests that care about numbering check
// `number` separately.
std::vector<QString> namesOf(const QList<users::UserEntry>& list) {
    std::vector<QString> names;
    for (const users::UserEntry& user : list) names.push_back(user.name);
    return names;
}

struct DeleteCase {
    const char* name;
    std::vector<Record> stored;  // Users 1, 2, ... (an empty name leaves a gap).
    // Counted from 1 like the sections, whereas `holders` contains indexes into `stored`, counted
    // from 0.
    int deleted;
    std::vector<int> holders;  // After: user n holds stored[holders[n-1]]; -1: cleared.
};
// GoogleTest finds this overload through the type's namespace and prints the case name; without it
// a failing case would be shown as raw bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

// In middle_of_three the holders {0, 2, -1} mean that user 1 keeps stored[0], user 2 now holds
// stored[2] and section 3 is cleared. In the last case a record with 14 history entries is
// replaced by one with a single entry, so Speed1 to Speed13 and Accur1 to Accur13 must vanish from
// section 1.
const DeleteCase kDeleteCases[] = {
    {"middle_of_three", {{"가", 1}, {"나", 2}, {"다", 3}}, 2, {0, 2, -1}},
    {"last_of_three", {{"가", 1}, {"나", 2}, {"다", 3}}, 3, {0, 1, -1}},
    {"first_of_three", {{"가", 1}, {"나", 2}, {"다", 3}}, 1, {1, 2, -1}},
    {"only_user", {{"가", 1}}, 1, {-1}},
    {"first_of_eight",
     {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 7}, {"H", 8}},
     1,
     {1, 2, 3, 4, 5, 6, 7, -1}},
    {"last_of_eight",
     {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 7}, {"H", 8}},
     8,
     {0, 1, 2, 3, 4, 5, 6, -1}},
    {"a_longer_history_is_not_left_behind", {{"가", 13}, {"나", 0}}, 1, {1, -1}},
};

class DeleteUser : public testing::TestWithParam<DeleteCase> {};

// Compares the sections key by key first, then the user list. The holders run without a gap before
// the final -1, so the contiguous list must contain each remaining name in the same order.
TEST_P(DeleteUser, MovesTheLaterRecordsDownAndClearsTheLastSection) {
    const DeleteCase& c = GetParam();
    core::MemorySettingsStore store;
    for (int n = 1; n <= static_cast<int>(c.stored.size()); ++n)
        writeRecord(store, n, c.stored[n - 1]);
    users::deleteUserAndRenumber(store, static_cast<qint16>(c.deleted));
    std::vector<QString> expectedNames;
    for (int n = 1; n <= static_cast<int>(c.holders.size()); ++n) {
        const int holder = c.holders[n - 1];
        // A negative holder has to be handled before `stored` is indexed with it.
        if (holder < 0) {
            expectCleared(store, n);
        } else {
            expectRecord(store, n, c.stored[holder]);
            expectedNames.push_back(c.stored[holder].name);
        }
    }
    EXPECT_EQ(namesOf(users::readContiguousUsers(store)), expectedNames);
}
// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique. The prefix makes the suite "Cases/DeleteUser", which keeps it apart from the plain
// DeleteUser tests below.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteUser, testing::ValuesIn(kDeleteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts from sections filled by InitUserSettings instead of writeRecord, so the deletion is also
// tried on the keys that a newly made user has.
TEST(DeleteUser, AfterDeletingTheMiddleUserTheThirdIsNumberTwo) {
    core::MemorySettingsStore store;
    shell::InitUserSettings(store, 1, QStringLiteral("가"), true);
    shell::InitUserSettings(store, 2, QStringLiteral("나"), true);
    shell::InitUserSettings(store, 3, QStringLiteral("다"), false);
    users::deleteUserAndRenumber(store, 2);
    const QList<users::UserEntry> list = users::readContiguousUsers(store);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].name, QStringLiteral("다"));
    EXPECT_EQ(list[1].number, 2);
    // User 2 was created with the flag set and user 3 without it, so "False" here shows that the
    // flag moved along with the name.
    EXPECT_EQ(store.value(section(2), QStringLiteral("IsKorean")), QStringLiteral("False"));
    EXPECT_EQ(store.value(section(2), QStringLiteral("Level")), QStringLiteral("0"));
    EXPECT_EQ(store.value(section(3), QStringLiteral("IsKorean")), QStringLiteral("False"));
    EXPECT_EQ(store.value(section(3), QStringLiteral("Name")), QString());
}

// User 2 has a name and nothing more. Moving that record to section 1 must replace the full
// profile and history of the deleted user, not just the name.
TEST(DeleteUser, MissingProfileKeysCopyAsEmptyAndFalse) {
    core::MemorySettingsStore store;
    writeRecord(store, 1, {QStringLiteral("가"), 1});
    store.setValue(section(2), QStringLiteral("Name"), QStringLiteral("나"));  // Nothing else.
    users::deleteUserAndRenumber(store, 1);
    EXPECT_EQ(store.value(section(1), QStringLiteral("Name")), QStringLiteral("나"));
    // The fallback "x" would come back if the key were missing, so an empty result means that
    // Level was stored as an empty value.
    EXPECT_EQ(store.value(section(1), QStringLiteral("Level"), QStringLiteral("x")), QString());
    EXPECT_EQ(store.value(section(1), QStringLiteral("IsKorean")), QStringLiteral("False"));
    EXPECT_EQ(store.value(section(1), QStringLiteral("SDate")), QString());
    EXPECT_EQ(store.value(section(1), QStringLiteral("Speed0")), QString());
}

TEST(DeleteUser, ANumberWithoutAUserChangesNothing) {
    core::MemorySettingsStore store;
    writeRecord(store, 1, {QStringLiteral("가"), 1});
    writeRecord(store, 2, {QStringLiteral("나"), 2});
    const qsizetype keys = store.size();
    // Covers the number right after the last user, a higher one that has no user, zero and a
    // negative one.
    for (qint16 number : {qint16(3), qint16(8), qint16(0), qint16(-1)}) {
        users::deleteUserAndRenumber(store, number);
    }
    // An unchanged key count shows that no blank keys were added for the numbers tried; the two
    // record checks below show that the existing values stayed too.
    EXPECT_EQ(store.size(), keys);
    expectRecord(store, 1, {QStringLiteral("가"), 1});
    expectRecord(store, 2, {QStringLiteral("나"), 2});
}

TEST(DeleteUser, AUserBeyondAGapIsNotOverwritten) {
    // Users 1, 2 and 4 (a hand-edited store). Deleting user 1 closes the gap up to user 3 only.
    core::MemorySettingsStore store;
    writeRecord(store, 1, {QStringLiteral("가"), 1});
    writeRecord(store, 2, {QStringLiteral("나"), 2});
    writeRecord(store, 4, {QStringLiteral("라"), 4});
    users::deleteUserAndRenumber(store, 1);
    // The record of user 2 moves down and section 2 becomes the cleared one, while user 4 keeps
    // both number and data.
    expectRecord(store, 1, {QStringLiteral("나"), 2});
    expectCleared(store, 2);
    expectRecord(store, 4, {QStringLiteral("라"), 4});
}

// Each stage opens its own store on the same path, so the deletion and the final checks work from
// what was written to disk. The folder object is declared first and therefore outlives the stores.
TEST(DeleteUser, WorksOnTheFileWhateverTheSectionsCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kerovan2.ini"));
    {
        core::IniSettingsStore store(path);
        writeRecord(store, 1, {QStringLiteral("가"), 1});
        // Written as "User2" but later read as "user2". The two spellings must mean one section,
        // or the record of user 3 would not be found there after the move.
        store.setValue(QStringLiteral("User2"), QStringLiteral("Name"), QStringLiteral("나"));
        writeRecord(store, 3, {QStringLiteral("다"), 3});
        ASSERT_TRUE(store.sync());
    }
    {
        core::IniSettingsStore store(path);
        users::deleteUserAndRenumber(store, 2);
        ASSERT_TRUE(store.sync());
    }
    core::IniSettingsStore store(path);
    expectRecord(store, 1, {QStringLiteral("가"), 1});
    expectRecord(store, 2, {QStringLiteral("다"), 3});
    expectCleared(store, 3);
}

struct AddCase {
    const char* name;
    std::vector<const char*> users;  // Users 1, 2, ...; an empty name leaves a gap.
    const char* added;
    users::AddUserOutcome outcome;
    // The number expected back from addUser, which is also the section that the test then
    // inspects.
    int number;  // 0: nothing added.
};
void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }

// The gap case stores users 1 and 3 with an empty name between them, and the new user gets number
// 2, not 4. "kim" and "Kim" count as different names. With eight names stored, a ninth is refused
// as Full.
const AddCase kAddCases[] = {
    {"first_user", {}, "가", users::AddUserOutcome::Added, 1},
    {"after_three", {"가", "나", "다"}, "라", users::AddUserOutcome::Added, 4},
    {"name_taken", {"가", "나"}, "나", users::AddUserOutcome::Taken, 0},
    {"names_compare_exactly", {"kim"}, "Kim", users::AddUserOutcome::Added, 2},
    {"after_a_gap_the_first_free_number", {"가", "", "다"}, "라", users::AddUserOutcome::Added, 2},
    {"ninth_user", {"1", "2", "3", "4", "5", "6", "7", "8"}, "9", users::AddUserOutcome::Full, 0},
};

class AddUser : public testing::TestWithParam<AddCase> {};

TEST_P(AddUser, TakesTheNextNumberOfTheStoredUsers) {
    const AddCase& c = GetParam();
    core::MemorySettingsStore store;
    for (int n = 1; n <= static_cast<int>(c.users.size()); ++n)
        store.setValue(section(n), QStringLiteral("Name"), QString::fromUtf8(c.users[n - 1]));
    const QString name = QString::fromUtf8(c.added);
    const users::AddedUser added = users::addUser(store, name, false);
    EXPECT_EQ(added.outcome, c.outcome);
    EXPECT_EQ(added.number, c.number);
    // Expected for the Taken and Full cases as well, so `written` does not tell whether a user was
    // added; `outcome` does.
    EXPECT_TRUE(added.written);
    for (int n = 1; n <= static_cast<int>(c.users.size()); ++n) {
        // In the gap case the new user fills a section that was listed with an empty name, so that
        // section is compared with the new name further down.
        if (n == c.number) continue;
        EXPECT_EQ(users::storedUserName(store, n), QString::fromUtf8(c.users[n - 1])) << n;
    }
    if (c.number > 0) {
        EXPECT_EQ(users::storedUserName(store, c.number), name);
        EXPECT_EQ(store.value(section(c.number), QStringLiteral("IsKorean")),
                  QStringLiteral("False"));
        EXPECT_EQ(store.value(section(c.number), QStringLiteral("Level")), QStringLiteral("0"));
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, AddUser, testing::ValuesIn(kAddCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AddingUsers, TwoCopiesOnOneStoreBothKeepTheirNewUser) {
    // Two copies of the program on one home, each with its own store on the one file, both
    // started while only "가" existed.
    QTemporaryDir home;
    // The test does not create the Kerovan2 subfolder itself, so the first sync has to succeed
    // without it having been prepared.
    const QString path = home.filePath(QStringLiteral("Kerovan2/Kerovan2.ini"));
    core::IniSettingsStore first(path);
    core::IniSettingsStore second(path);
    shell::InitUserSettings(first, 1, QStringLiteral("가"), true);
    ASSERT_TRUE(first.sync());
    // Makes the second store read the list while it has one user. If addUser relied on that
    // earlier reading, it would pick number 2 below and overwrite the user added through the first
    // store.
    ASSERT_EQ(users::readContiguousUsers(second).size(), 1);

    EXPECT_EQ(users::addUser(first, QStringLiteral("나"), true).number, 2);
    EXPECT_EQ(users::addUser(second, QStringLiteral("다"), false).number, 3);
    // The name was added through the other store, so finding it taken depends on seeing the
    // current contents of the file.
    EXPECT_EQ(users::addUser(second, QStringLiteral("나"), false).outcome,
              users::AddUserOutcome::Taken);

    // Reads the file through a third store while the first two are still open. The test makes no
    // sync call after adding, so addUser must have brought the new users to the file by itself.
    const core::IniSettingsStore later(path);
    EXPECT_EQ(
        namesOf(users::readContiguousUsers(later)),
        (std::vector<QString>{QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")}));
    EXPECT_EQ(later.value(section(2), QStringLiteral("IsKorean")), QStringLiteral("True"));
    EXPECT_EQ(later.value(section(3), QStringLiteral("IsKorean")), QStringLiteral("False"));
}

TEST(UserLists, ContiguousStopsAtTheFirstEmptyNameNamedSkipsIt) {
    core::MemorySettingsStore store;
    store.setValue(section(1), QStringLiteral("Name"), QStringLiteral("가"));
    store.setValue(section(2), QStringLiteral("Name"), QStringLiteral("나"));
    store.setValue(section(4), QStringLiteral("Name"), QStringLiteral("라"));
    store.setValue(section(8), QStringLiteral("Name"), QStringLiteral("아"));
    store.setValue(section(9), QStringLiteral("Name"), QStringLiteral("자"));  // Never listed.
    const QList<users::UserEntry> contiguous = users::readContiguousUsers(store);
    EXPECT_EQ(namesOf(contiguous),
              (std::vector<QString>{QStringLiteral("가"), QStringLiteral("나")}));
    // An entry carries its section number. In the list of named users below, index 2 is user 4, so
    // a number must not be worked out from the position.
    EXPECT_EQ(contiguous[1].number, 2);
    const QList<users::UserEntry> named = users::readNamedUsers(store);
    EXPECT_EQ(namesOf(named), (std::vector<QString>{QStringLiteral("가"), QStringLiteral("나"),
                                                    QStringLiteral("라"), QStringLiteral("아")}));
    EXPECT_EQ(named[2].number, 4);
    EXPECT_EQ(named[3].number, 8);
}

// Nine names are stored without a gap, so it is the limit that ends both lists and not an empty
// section.
TEST(UserLists, EightUsersAreListed) {
    core::MemorySettingsStore store;
    for (int n = 1; n <= 9; ++n)
        store.setValue(section(n), QStringLiteral("Name"), QString::number(n));
    EXPECT_EQ(users::readContiguousUsers(store).size(), users::kMaxUsers);
    EXPECT_EQ(users::readNamedUsers(store).size(), users::kMaxUsers);
}

TEST(UserLists, NulCharactersAreRemovedFromNames) {
    core::MemorySettingsStore store;
    store.setValue(section(1), QStringLiteral("Name"),
                   QStringLiteral("K") + QChar(0) + QStringLiteral("im") + QChar(0));
    // A string with one NUL character has length 1, so it becomes an empty name only after the
    // removal.
    store.setValue(section(2), QStringLiteral("Name"), QString(QChar(0)));
    store.setValue(section(3), QStringLiteral("Name"), QStringLiteral("Lee"));
    EXPECT_EQ(users::storedUserName(store, 1), QStringLiteral("Kim"));
    EXPECT_EQ(users::storedUserName(store, 2), QString());
    // A name of NULs only is an empty name: the dialog's list ends there.
    EXPECT_EQ(namesOf(users::readContiguousUsers(store)),
              (std::vector<QString>{QStringLiteral("Kim")}));
    // The list of named users passes over section 2 and still finds "Lee" in section 3.
    EXPECT_EQ(users::readNamedUsers(store).size(), 2);
}

TEST(UserLists, NamesKeepTheirSpacesAndCase) {
    core::MemorySettingsStore store;
    // Section and key are written in a different case from the usual "user1" and "Name". The
    // lookup must ignore that, while the value comes back unchanged with its spaces.
    store.setValue(QStringLiteral("User1"), QStringLiteral("NAME"), QStringLiteral(" kim "));
    EXPECT_EQ(users::storedUserName(store, 1), QStringLiteral(" kim "));
}

}  // namespace
