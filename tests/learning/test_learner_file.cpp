/*
 * Exercises the learner record at three levels: the text format, the file on disk, and the id in
 * the settings store that ties a learner to a file. The format tests serialize a sample and parse
 * it back, then feed the parser a small good text with one damage at a time. The disk tests drive
 * LearnerRecord through load, change and save in temporary folders and look at the files left
 * behind. The id tests use a store in memory and check that an id stays with its learner while the
 * learner's number changes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/Random.h"
#include "core/SettingsStore.h"
#include "learning/engine/LearnerFile.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "users/engine/UserList.h"

using learning::Day;
using learning::KeyId;
using learning::Language;
using learning::LearnerFile;
using learning::LearnerRecord;
using learning::LoadResult;
using learning::SaveResult;

namespace {

// Takes the first UTF-16 unit of the text, so the argument must hold at least one character and
// that character must lie in the basic plane, as the Hangul jamo here do.
KeyId key(const char* character) {
    return learning::keyOfCharacter(QString::fromUtf8(character).at(0));
}

constexpr Day kToday = 2460311;

// Presses of both languages over three days, shifted keys, confusions, an untimed key, the
// course and a section of another part of the program.
LearnerFile sampleFile() {
    LearnerFile file;
    // The periods give uneven counts, so that swapped fields would show: the second key differs
    // from the first in 5 of 30 presses for ㅂ (i = 0, 7, 14, 21, 28) and in 6 of 30 for ㅃ. The ㅂ
    // presses take 250 to 279 ms and fall ten to each of three days.
    for (int i = 0; i < 30; ++i) {
        file.keys.press(Language::Korean, key("ㅂ"), i % 7 == 0 ? key("ㅈ") : key("ㅂ"), 250 + i,
                        kToday - i % 3);
        file.keys.press(Language::Korean, key("ㅃ"), i % 5 == 0 ? key("ㅂ") : key("ㅃ"), 480,
                        kToday);
        // No time is given here, so this key has presses but nothing for a mean time.
        file.keys.press(Language::English, key("A"), key("a"), std::nullopt, kToday);
        file.keys.press(Language::English, key(";"), key(";"), 333, kToday - 2);
    }
    // Unlocked keys first, then the target speed; the round trip through the disk later expects
    // the 220 to outlive a reset.
    file.course.of(Language::Korean) = {12, 220};
    file.course.of(Language::English).unlocked = 9;
    // The empty line and the line starting with # must come back as they are, not be dropped as
    // blank or comment. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(file.setSection(QStringLiteral("Lessons.Korean"),
                                {QStringLiteral("level 3"), QString(), QStringLiteral("# kept")}));
    return file;
}

TEST(LearnerFile, ReadsBackWhatItWrote) {
    const LearnerFile file = sampleFile();
    const QByteArray bytes = learning::serialize(file);
    const std::optional<LearnerFile> read = learning::parseLearnerFile(bytes);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->keys == file.keys);
    EXPECT_EQ(read->course, file.course);
    EXPECT_EQ(read->otherSections, file.otherSections);
    // Writing what was read must give the same bytes, so the output may not depend on how the
    // record was built up.
    EXPECT_EQ(learning::serialize(*read), bytes);
}

TEST(LearnerFile, TheSectionsItReadsItselfAreNotOthers) {
    LearnerFile file;
    // The lines passed are empty, so only the name can be the reason for a refusal: sections with
    // a reader of their own, the word that closes the file, and names that would not make a plain
    // header.
    for (const char* name :
         {"Keys.Korean", "Wrong.English", "Days.Korean", "Course", "end", "Bad name", "", "a[b]"})
        EXPECT_FALSE(file.setSection(QString::fromLatin1(name), {})) << name;
    // Written out, this line would look like the header of a new section, and the line break in
    // the next check would turn one line into two.
    EXPECT_FALSE(file.setSection(QStringLiteral("Notes"), {QStringLiteral("[x]")}));
    EXPECT_FALSE(file.setSection(QStringLiteral("Notes"), {QStringLiteral("a\nb")}));
    // Lines the reader would refuse, so that the whole file would read as damaged.
    for (const QString& line :
         {QString::fromUtf16(u"a\0b", 3), QStringLiteral("a\uFFFD"), QString(QChar(0xDC00))}) {
        // The explicit length 3 keeps the NUL inside the first string. The last string is a lone
        // low surrogate, which has no valid UTF-8 form.
        EXPECT_FALSE(file.setSection(QStringLiteral("Notes"), {line}));
    }
    EXPECT_TRUE(file.setSection(QStringLiteral("Notes"), {QStringLiteral("a")}));
    // Setting a section again replaces its lines and does not append to them.
    EXPECT_TRUE(file.setSection(QStringLiteral("Notes"), {QStringLiteral("b")}));
    EXPECT_EQ(file.section(QStringLiteral("Notes")), QStringList{QStringLiteral("b")});
}

// A whole file, then the same with one change that makes it damaged.
const char kGoodFile[] =
    "Kerovan learner record 1\n"
    "[Keys.Korean]\n"
    "81 20 2 18 250.5 3 20\n"
    "[Wrong.Korean]\n"
    "81 87 2\n"
    "[Days.Korean]\n"
    "2460311 81 20 2 18 4509\n"
    "[Course]\n"
    "Korean.Unlocked 8\n"
    "end\n";

// `from` must occur in kGoodFile, or the text stays good and the test fails. Every occurrence is
// replaced: "81 20 2 18" stands in both the Keys and the Days section, so those cases change both
// lines.
struct DamageCase {
    const char* name;
    const char* from;  // replaced in kGoodFile ...
    const char* to;    // ... by this
};

// The numbers of the good file agree with each other, and most cases break one such tie. Key 81
// has 20 presses, 2 misses and 18 timed presses; 18 times the mean of 250.5 is the day's sum of
// 4509. So 21 misses or 21 timed presses exceed the 20 presses, 1fffff has 21 bits for a count of
// 20, and a sum of 99999 would mean over 5 seconds a press.
const DamageCase kDamageCases[] = {
    {"empty", "", ""},
    {"no_end", "end\n", ""},
    {"cut_short", "Korean.Unlocked 8\nend\n", "Korean.Unl"},
    {"newer_version", "record 1", "record 2"},
    {"not_a_learner_file", "Kerovan learner record 1", "[Config]"},
    {"misses_over_presses", "81 20 2 18", "81 20 21 18"},
    {"timed_over_presses", "81 20 2 18", "81 20 2 21"},
    {"recent_bits_over_count", "3 20\n", "1fffff 20\n"},
    {"mean_not_a_number", "250.5", "nan"},
    {"mean_negative", "250.5", "-3"},
    {"mean_over_two_seconds", "250.5", "2500"},
    {"count_too_big", "81 20 2 18", "81 99999999999 2 18"},
    {"field_missing", "81 87 2\n", "81 87\n"},
    {"field_extra", "81 87 2\n", "81 87 2 0\n"},
    {"unknown_key", "[Wrong.Korean]\n81", "[Wrong.Korean]\n13"},
    {"confusion_with_itself", "81 87 2\n", "81 81 2\n"},
    {"key_twice", "81 20 2 18 250.5 3 20\n", "81 20 2 18 250.5 3 20\n81 1 0 0 0 0 0\n"},
    {"section_twice", "[Course]\n", "[Days.Korean]\n"},
    {"line_before_a_section", "[Keys.Korean]\n", "81 20 2 18 250.5 3 20\n[Keys.Korean]\n"},
    {"day_sum_too_big", "18 4509", "18 99999"},
    {"unlocked_below_home_row", "Unlocked 8", "Unlocked 3"},
    {"unlocked_past_the_layout", "Unlocked 8", "Unlocked 34"},
    {"unknown_course_line", "Korean.Unlocked 8", "Korean.Level 8"},
    {"signed_number", "81 87 2\n", "81 87 +2\n"},
    {"invalid_utf8", "[Course]", "[Course]\n[X\xff]"},
    {"nul_byte", "end\n", "\nend\n"},  // the NUL goes in below
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamageCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

QByteArray damaged(const DamageCase& c) {
    // Handled apart because replacing one piece of the good text cannot leave nothing.
    if (std::string(c.name) == "empty") return {};
    QByteArray bytes(kGoodFile);
    bytes.replace(QByteArray(c.from), QByteArray(c.to));
    // The table holds C strings, which end at a NUL, so the byte is added here with an explicit
    // length of 5. The first replacement has put an empty line before "end"; this one puts the NUL
    // on that line.
    if (std::string(c.name) == "nul_byte") bytes.replace("\nend", QByteArray("\0\nend", 5));
    return bytes;
}

// The damage cases mean something only while the unchanged text is accepted; otherwise each would
// be refused for a reason other than its own.
TEST(LearnerFile, TheGoodFileReads) {
    const std::optional<LearnerFile> file = learning::parseLearnerFile(QByteArray(kGoodFile));
    ASSERT_TRUE(file);
    const auto& stats = file->keys.stats(Language::Korean, learning::keyIdOf(81, false));
    EXPECT_EQ(stats.presses, 20u);
    EXPECT_EQ(stats.meanMs, 250.5f);
    // The recent field 3 has two bits set, two misses among the last 20 presses, which leaves 18 /
    // 20 = 0.9.
    EXPECT_EQ(*stats.recentAccuracy(), 0.9);
    EXPECT_EQ(file->course.of(Language::Korean).unlocked, 8);
    // Windows line ends read the same.
    QByteArray crlf(kGoodFile);
    crlf.replace("\n", "\r\n");
    EXPECT_TRUE(learning::parseLearnerFile(crlf));
}

class Damaged : public testing::TestWithParam<DamageCase> {};

// Runs each case twice, through the parser alone and then through a file. The empty case makes a
// file of no bytes, which must count as damaged and not as NoFile.
TEST_P(Damaged, IsMovedAsideAndAFreshRecordStarts) {
    const QByteArray bytes = damaged(GetParam());
    EXPECT_FALSE(learning::parseLearnerFile(bytes));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("learner.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes, so that the record's own read sees all of them.
    file.close();
    LearnerRecord record(path);
    const learning::LoadReport report = record.load();
    EXPECT_EQ(report.result, LoadResult::MovedAside);
    EXPECT_EQ(report.asidePath, path + QStringLiteral(".damaged"));
    EXPECT_FALSE(QFile::exists(path));
    QFile aside(report.asidePath);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The moved file must hold the bytes unchanged, so that nothing of the learner's is lost by
    // the move.
    EXPECT_EQ(aside.readAll(), bytes);
    EXPECT_TRUE(record.keys() == learning::KeyRecord());
    EXPECT_TRUE(learning::loadMessage(report).contains(report.asidePath));
}
// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Damaged, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LearnerRecord, RoundTripThroughTheDisk) {
    QTemporaryDir dir;
    // The folder does not exist yet.
    const QString path = dir.filePath(QStringLiteral("learners/a.txt"));
    LearnerRecord record(path);
    EXPECT_EQ(record.load().result, LoadResult::NoFile);
    // Nothing to keep: no file is made.
    EXPECT_EQ(record.save(), SaveResult::Unchanged);
    EXPECT_FALSE(QFile::exists(path));
    record.file() = sampleFile();
    // This save also has to make the learners folder.
    EXPECT_EQ(record.save(), SaveResult::Saved);
    // A save with no change since the last one reports Unchanged; the same holds below for a
    // record just loaded.
    EXPECT_EQ(record.save(), SaveResult::Unchanged);

    LearnerRecord again(path);
    EXPECT_EQ(again.load().result, LoadResult::Read);
    EXPECT_TRUE(again.keys() == record.keys());
    EXPECT_EQ(again.file().course, record.file().course);
    EXPECT_EQ(again.file().otherSections, record.file().otherSections);
    EXPECT_EQ(again.save(), SaveResult::Unchanged);

    // Resetting forgets the keys and the course, and keeps the target speeds and the rest.
    again.resetKeys();
    EXPECT_EQ(again.save(), SaveResult::Saved);
    LearnerRecord third(path);
    third.load();
    EXPECT_EQ(third.keys().totalPresses(Language::Korean), 0u);
    // A default course with only the Korean target speed set: the unlocked counts 12 and 9 of the
    // sample must be back at their defaults.
    learning::CourseProgress fresh;
    fresh.of(Language::Korean).targetSpeed = 220;
    EXPECT_EQ(third.file().course, fresh);
    EXPECT_EQ(third.file().section(QStringLiteral("Lessons.Korean")).size(), 3);
}

TEST(LearnerRecord, ASecondDamagedFileIsMovedBesideTheFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    // The folder outlives both rounds, so in the second the name ending in .damaged is already
    // taken and the first moved file must not be overwritten.
    for (int round = 1; round <= 2; ++round) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("damaged");
        file.close();
        LearnerRecord record(path);
        const learning::LoadReport report = record.load();
        EXPECT_EQ(report.result, LoadResult::MovedAside);
        EXPECT_EQ(report.asidePath,
                  path + (round == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-2")));
    }
}

TEST(LearnerRecord, AFileTooLargeToBeALearnerFileIsMovedAsideUnread) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kGoodFile));
    // One byte over the limit. The good text at the start does not help: the size alone is too
    // large for a learner file.
    ASSERT_TRUE(file.resize(learning::kMaxLearnerFileBytes + 1));  // sparse: no disk used
    file.close();
    LearnerRecord record(path);
    const learning::LoadReport report = record.load();
    EXPECT_EQ(report.result, LoadResult::MovedAside);
    EXPECT_EQ(QFileInfo(report.asidePath).size(), learning::kMaxLearnerFileBytes + 1);
}

TEST(LearnerRecord, AnUnreadableFileIsMovedAside) {
    // Permission bits do not stop root from reading, so the file would load normally and the check
    // would fail.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    {
        // A valid file is saved first, so that the missing permissions are the only reason the
        // load can fail.
        LearnerRecord record(path);
        record.load();
        record.file() = sampleFile();
        ASSERT_EQ(record.save(), SaveResult::Saved);
    }
    QFile::setPermissions(path, QFileDevice::Permissions());
    LearnerRecord record(path);
    // Renaming needs rights on the folder and not on the file, so a file that cannot be opened can
    // still be moved.
    EXPECT_EQ(record.load().result, LoadResult::MovedAside);
}

// The file size limit stops the new file's writing, as a full disk does; it holds for root too.
class FileSizeLimit {
public:
    // Exceeding the limit raises SIGXFSZ, which by default ends the process; once ignored, the
    // write fails with an error instead. Only the soft limit is lowered, since an ordinary user
    // could not raise a lowered hard limit again. The limit covers every file the process writes,
    // so keep the object's scope short.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so there is no moment with the low limit
        // and the default action together.
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    sighandler_t previous_;
};

TEST(LearnerRecord, AFailedWriteLeavesTheOldFileWholeAndIsRetried) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    LearnerRecord record(path);
    record.load();
    record.keys().press(Language::Korean, key("ㅁ"), key("ㅁ"), 300, kToday);
    ASSERT_EQ(record.save(), SaveResult::Saved);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();

    record.file() = sampleFile();
    {
        // Room for the old file of one press and 16 bytes more, but not for the much larger
        // sample.
        const FileSizeLimit limit(old.size() + 16);
        EXPECT_EQ(record.save(), SaveResult::Failed);
        // A failure straight after a failure has its own result, so a caller can tell the first
        // from the repeats.
        EXPECT_EQ(record.save(), SaveResult::FailedAgain);
    }
    // Opened anew by path, so that it reads whatever file stands under that name after the failed
    // saves.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    file.close();
    // No partly written file may stay behind in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
    // The next save, with room again, writes it all.
    EXPECT_EQ(record.save(), SaveResult::Saved);
    LearnerRecord again(path);
    EXPECT_EQ(again.load().result, LoadResult::Read);
    EXPECT_TRUE(again.keys() == record.keys());
}

TEST(LearnerRecord, AFolderThatCannotBeMadeFailsTheSave) {
    QTemporaryDir dir;
    // A plain file stands where the record needs a folder, which stops root as well, unlike
    // permissions.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LearnerRecord record(dir.filePath(QStringLiteral("file/a.txt")));
    record.load();
    record.keys().press(Language::Korean, key("ㅁ"), key("ㅁ"), 300, kToday);
    EXPECT_EQ(record.save(), SaveResult::Failed);
    EXPECT_FALSE(learning::saveFailureMessage().isEmpty());
}

// Record ids in the store.

QString section(int n) { return shell::store::userSection(qint16(n)); }

TEST(RecordId, IsMadeOnceAndKept) {
    core::MemorySettingsStore store;
    core::SeededRandom random(7);
    shell::InitUserSettings(store, 1, QStringLiteral("가"), true);
    // Setting up a learner makes no id; that is left to ensureRecordId.
    EXPECT_EQ(learning::recordIdOf(store, 1), QString());
    const QString id = learning::ensureRecordId(store, 1, random);
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(store.value(section(1), QStringLiteral("RecordId")), id);
    EXPECT_EQ(learning::ensureRecordId(store, 1, random), id);
    EXPECT_EQ(learning::recordFilePath(QStringLiteral("/x"), id),
              QStringLiteral("/x/") + id + ".txt");
    // Renaming the learner keeps it.
    shell::store::writeUserName(store, 1, QStringLiteral("나"));
    EXPECT_EQ(learning::recordIdOf(store, 1), id);
}

TEST(RecordId, AMalformedOrBorrowedIdIsNone) {
    core::MemorySettingsStore store;
    core::ScriptedRandom random{0.5};
    const QString id = learning::ensureRecordId(store, 1, random);
    // The id becomes part of a file path, so only the exact form that ensureRecordId writes
    // counts: no path parts, no upper case, no braces.
    for (const QString& bad : {QStringLiteral("../../etc/passwd"), id.toUpper(),
                               QStringLiteral("{") + id + u'}', QStringLiteral("x")}) {
        store.setValue(section(2), QStringLiteral("RecordId"), bad);
        EXPECT_EQ(learning::recordIdOf(store, 2), QString()) << bad.toStdString();
    }
    // A copied id belongs to the first holder; the second gets one of their own.
    store.setValue(section(2), QStringLiteral("RecordId"), id);
    EXPECT_EQ(learning::recordIdOf(store, 2), QString());
    // Two learners with one id would share a file, and removing one learner's record would take
    // the other's too.
    const QString own = learning::ensureRecordId(store, 2, random);
    EXPECT_NE(own, id);
    EXPECT_EQ(learning::recordIdOf(store, 1), id);
}

// Each learner's file follows them when a learner before them is deleted and they move down.
TEST(RecordId, FollowsTheLearnerThroughDeletionAndRenumbering) {
    QTemporaryDir dir;
    core::MemorySettingsStore store;
    core::SeededRandom random(3);
    const QStringList names = {QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")};
    // Learner n gets n presses, so the count read later tells whose file it was.
    for (int n = 1; n <= 3; ++n) {
        shell::InitUserSettings(store, qint16(n), names[n - 1], true);
        LearnerRecord record(learning::recordFilePath(
            dir.path(), learning::ensureRecordId(store, qint16(n), random)));
        record.load();
        for (int i = 0; i < n; ++i)
            record.keys().press(Language::Korean, key("ㅁ"), key("ㅁ"), 300, kToday);
        ASSERT_EQ(record.save(), SaveResult::Saved);
    }
    const QString deleted = learning::recordFilePath(dir.path(), learning::recordIdOf(store, 2));
    // Must come before the renumbering: afterwards number 2 is the former learner 3, and this call
    // would remove their file. The path above is taken early for the same reason.
    ASSERT_TRUE(learning::removeRecordOf(store, 2, dir.path()));
    users::deleteUserAndRenumber(store, 2);
    EXPECT_FALSE(QFile::exists(deleted));

    // Goes from the number through the store to the file each time, as the program would after
    // renumbering.
    const auto pressesOf = [&](int n) {
        LearnerRecord record(
            learning::recordFilePath(dir.path(), learning::recordIdOf(store, qint16(n))));
        record.load();
        return record.keys().totalPresses(Language::Korean);
    };
    EXPECT_EQ(shell::store::readUserName(store, 2), QStringLiteral("다"));
    EXPECT_EQ(pressesOf(1), 1u);
    EXPECT_EQ(pressesOf(2), 3u);
    // Number 3 is free, and a new learner there starts their own record.
    EXPECT_EQ(learning::recordIdOf(store, 3), QString());
    shell::InitUserSettings(store, 3, QStringLiteral("라"), true);
    const QString fresh = learning::ensureRecordId(store, 3, random);
    EXPECT_FALSE(QFile::exists(learning::recordFilePath(dir.path(), fresh)));
    // The files of the first learner and the former third; making an id for the new learner
    // creates no file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(RecordId, ANewLearnerNeverTakesTheIdLeftInTheirSection) {
    core::MemorySettingsStore store;
    core::SeededRandom random(5);
    shell::InitUserSettings(store, 1, QStringLiteral("가"), true);
    const QString id = learning::ensureRecordId(store, 1, random);
    // Setting up a learner over a used section must clear the id, or the newcomer would start with
    // the presses of the one before.
    shell::InitUserSettings(store, 1, QStringLiteral("나"), true);
    EXPECT_EQ(learning::recordIdOf(store, 1), QString());
    EXPECT_NE(learning::ensureRecordId(store, 1, random), id);
}

}  // namespace
