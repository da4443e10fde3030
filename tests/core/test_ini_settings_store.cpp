/*
 * Holds the INI settings store to its promises: text comes back exactly, section and key names
 * ignore case, damaged files still open, and neither parallel writers nor killed ones lose a
 * finished save. Most tests put bytes or values into a file in a temporary folder, call sync(),
 * and then read through a second store on the same path, so that the compared value came from disk
 * and not from memory. The last group forks real processes, since locks and half-done writes
 * cannot be shown within one. A forked child ends by _exit() or by being killed, so it does not
 * run on into the other tests.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "core/IniSettingsStore.h"
#include "support/KillAtRandom.h"

namespace {

// GoogleTest makes a new fixture for each test and each parameter, so each starts with an empty
// folder. Even the Kerovan2 subfolder is absent until writeFile() or a store creates it.
class IniStoreTest : public testing::Test {
protected:
    // A fatal failure in SetUp() skips the test body, so no test runs with an unusable path.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path() const { return dir_.filePath(QStringLiteral("Kerovan2/Kerovan2.ini")); }

    void writeFile(const QByteArray& bytes) const {
        // Opening a QFile for writing does not create its folder, so that comes first. The file is
        // truncated, and a second call in one test replaces the earlier content.
        QDir().mkpath(dir_.filePath(QStringLiteral("Kerovan2")));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes reach the file when `file` closes on return, before the caller opens a store
        // on it.
        file.write(bytes);
    }

    QByteArray fileBytes() const {
        QFile file(path());
        // A file that cannot be opened and an empty one both give an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // How many section headers the file holds for `section`, whatever their case.
    int sectionHeaders(const QString& section) const {
        // The name is escaped and the match must fill its line, so "user1" counts [user1] and
        // [USER1] but not [user10]. The \s* also takes in the carriage return of a CRLF line.
        const QRegularExpression header(
            QStringLiteral("^\\[%1\\]\\s*$").arg(QRegularExpression::escape(section)),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        int count = 0;
        for (auto it = header.globalMatch(QString::fromUtf8(fileBytes())); it.hasNext(); it.next())
            ++count;
        return count;
    }

    QTemporaryDir dir_;
};

TEST(IniStoreDefaults, LivesInTheUsersConfigFolder) {
    // Just the end of the path is checked, since the part before it depends on the user and the
    // platform.
    EXPECT_TRUE(core::IniSettingsStore::defaultFilePath().endsWith(
        QStringLiteral("/Kerovan2/Kerovan2.ini")));
}

TEST_F(IniStoreTest, APeekReadsOneValueAndWritesNothing) {
    using core::IniSettingsStore;
    const QString missing = path();
    // Without a file, peek() gives the caller's default. It is called without a store object,
    // which could create the folder.
    EXPECT_EQ(IniSettingsStore::peek(missing, "Config", "Scale", "auto"), QStringLiteral("auto"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(missing).absolutePath()));  // Nothing was created.
    // A hand-edited file, in any letter case.
    writeFile("[CONFIG]\nScale=150\nSound=ON\n[user1]\nname=kim\n");
    const QByteArray before = fileBytes();
    EXPECT_EQ(IniSettingsStore::peek(missing, "config", "scale"), QStringLiteral("150"));
    EXPECT_EQ(IniSettingsStore::peek(missing, "User1", "Name"), QStringLiteral("kim"));
    // The section exists but has no such key, so the default is returned.
    EXPECT_EQ(IniSettingsStore::peek(missing, "Config", "Recur", "1"), QStringLiteral("1"));
    // Comparing the raw bytes also rules out a rewrite that keeps the values but changes the
    // spelling of the names.
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(IniStoreTest, AFreshStoreYieldsDefaultsAndCreatesItsFolder) {
    core::IniSettingsStore store(path());
    EXPECT_EQ(store.value(QStringLiteral("Config"), QStringLiteral("Sound"), QStringLiteral("ON")),
              QStringLiteral("ON"));
    // Asking for a value with a default does not store that default.
    EXPECT_FALSE(store.contains(QStringLiteral("Config"), QStringLiteral("Sound")));
    store.setValue(QStringLiteral("Config"), QStringLiteral("Sound"), QStringLiteral("OFF"));
    // The folder did not exist until now, so a true result means that sync() or the constructor
    // has made it.
    EXPECT_TRUE(store.sync());
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(store.filePath(), path());
}

// Texts that QSettings would otherwise turn into lists, escapes or special values.
struct TextCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* name;
    const char* section;
    const char* key;
    const char* text;
};
// QSettings reads a bare 1,2 as a list of two, takes a leading @ as the mark of a typed value, and
// gives the General section a special role. In the variant_looking case the doubled backslashes
// put a backslash and a zero into the text, not NUL bytes.
const TextCase kTextCases[] = {
    {"comma", "user1", "Speed0", "1,2"},
    {"comma_and_spaces", "user1", "Name", " a , b "},
    {"empty", "user1", "Speed", ""},
    {"percent", "Config", "Recur", "94%"},
    {"escaped_looking", "Config", "Odd", "%41%20"},
    {"at_sign", "Score1", "Name", "@ByteArray(x)"},
    {"variant_looking", "Score1", "Level", "@Variant(\\0\\0)"},
    {"semicolon_quote_backslash", "Score2", "Name", "a;b\"c\\d"},
    {"hangul", "user2", "Name", "가나다라마바사아"},
    {"newline", "user2", "Level", "two\nlines"},
    {"general_section", "General", "Key", "g"},
    {"lower_general_section", "general", "Other", "h"},
    {"equals_sign", "user3", "Name", "a=b"},
    {"brackets", "user3", "Level", "[user4]"},
};

class IniStoreText : public IniStoreTest, public testing::WithParamInterface<TextCase> {};

TEST_P(IniStoreText, ComesBackAsTheSameTextAfterReopening) {
    const TextCase& c = GetParam();
    const QString section = QString::fromUtf8(c.section);
    const QString key = QString::fromUtf8(c.key);
    const QString text = QString::fromUtf8(c.text);
    {
        core::IniSettingsStore store(path());
        store.setValue(section, key, text);
        // Checked before sync(), so the value must already be readable from memory. The block then
        // ends to destroy this store before the file is reopened.
        EXPECT_EQ(store.value(section, key), text);
        ASSERT_TRUE(store.sync());
    }
    core::IniSettingsStore reopened(path());
    // The default differs from each text in the table. With an empty default, a lost key would
    // pass as the stored empty text.
    EXPECT_EQ(reopened.value(section, key, QStringLiteral("missing")), text);
    EXPECT_TRUE(reopened.contains(section, key));
}
// Names each run after its table row, so a failure shows "percent" and not an index.
INSTANTIATE_TEST_SUITE_P(Texts, IniStoreText, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniStoreTest, SectionAndKeyNamesIgnoreCaseAndShareOneSection) {
    {
        core::IniSettingsStore store(path());
        store.setValue(QStringLiteral("User3"), QStringLiteral("Name"), QStringLiteral("다"));
        store.setValue(QStringLiteral("user3"), QStringLiteral("SDate"), QStringLiteral("x"));
        // The third spelling of the section and the second of the key still address the same
        // entry: "x" is replaced, not kept beside the date.
        store.setValue(QStringLiteral("USER3"), QStringLiteral("sdate"),
                       QStringLiteral("2024-05-06"));
        EXPECT_EQ(store.value(QStringLiteral("user3"), QStringLiteral("name")),
                  QStringLiteral("다"));
        EXPECT_TRUE(store.contains(QStringLiteral("uSeR3"), QStringLiteral("NAME")));
        ASSERT_TRUE(store.sync());
    }
    // Three spellings were written, and a store that kept them apart would leave up to three
    // headers.
    EXPECT_EQ(sectionHeaders(QStringLiteral("user3")), 1);
    core::IniSettingsStore reopened(path());
    EXPECT_EQ(reopened.value(QStringLiteral("User3"), QStringLiteral("SDate")),
              QStringLiteral("2024-05-06"));
    EXPECT_EQ(reopened.value(QStringLiteral("user3"), QStringLiteral("Name")),
              QStringLiteral("다"));
}

TEST_F(IniStoreTest, AHandWrittenSectionIsFoundInAnyCaseAndNotDoubled) {
    // The three escaped bytes are the UTF-8 form of 다.
    writeFile("[User3]\nName=\xEB\x8B\xA4\nIsKorean=False\nSpeed0=1,2\n");
    {
        core::IniSettingsStore store(path());
        EXPECT_EQ(store.value(QStringLiteral("user3"), QStringLiteral("name")),
                  QStringLiteral("다"));
        EXPECT_EQ(store.value(QStringLiteral("USER3"), QStringLiteral("iskorean")),
                  QStringLiteral("False"));
        // Unquoted, QSettings reads this as a list; the store gives the text as written.
        EXPECT_EQ(store.value(QStringLiteral("user3"), QStringLiteral("Speed0")),
                  QStringLiteral("1,2"));
        // The file spells the section [User3] and the store is asked for user3; the existing key
        // must be replaced and the new one must join it under a single header.
        store.setValue(QStringLiteral("user3"), QStringLiteral("Name"), QStringLiteral("라"));
        store.setValue(QStringLiteral("user3"), QStringLiteral("SDate"),
                       QStringLiteral("2024-05-06"));
        ASSERT_TRUE(store.sync());
    }
    EXPECT_EQ(sectionHeaders(QStringLiteral("user3")), 1);
    core::IniSettingsStore reopened(path());
    EXPECT_EQ(reopened.value(QStringLiteral("User3"), QStringLiteral("Name")),
              QStringLiteral("라"));
    // IsKorean and Speed0 were read but not set, so they must survive the rewrite that the other
    // two keys caused.
    EXPECT_EQ(reopened.value(QStringLiteral("User3"), QStringLiteral("IsKorean")),
              QStringLiteral("False"));
    EXPECT_EQ(reopened.value(QStringLiteral("User3"), QStringLiteral("SDate")),
              QStringLiteral("2024-05-06"));
    EXPECT_EQ(reopened.value(QStringLiteral("User3"), QStringLiteral("Speed0")),
              QStringLiteral("1,2"));
}

TEST_F(IniStoreTest, TwoHandWrittenSpellingsOfOneSectionBecomeOne) {
    // Name stands in both sections with different values, Level only in the first and SDate only
    // in the second. The merge therefore has to settle one conflict and keep one key from each
    // side: B, 0 and the date.
    writeFile("[User3]\nName=A\nLevel=0\n\n[user3]\nname=B\nSDate=2024-05-06\n");
    {
        core::IniSettingsStore store(path());
        // The spelling the store itself writes wins over the other one.
        EXPECT_EQ(store.value(QStringLiteral("User3"), QStringLiteral("Name")),
                  QStringLiteral("B"));
        EXPECT_EQ(store.value(QStringLiteral("User3"), QStringLiteral("Level")),
                  QStringLiteral("0"));
        EXPECT_EQ(store.value(QStringLiteral("User3"), QStringLiteral("SDate")),
                  QStringLiteral("2024-05-06"));
        // A change gives sync() something to write, so that the merged form reaches the file.
        store.setValue(QStringLiteral("User3"), QStringLiteral("Speed0"), QStringLiteral("100"));
        ASSERT_TRUE(store.sync());
    }
    EXPECT_EQ(sectionHeaders(QStringLiteral("user3")), 1);
    core::IniSettingsStore reopened(path());
    EXPECT_EQ(reopened.value(QStringLiteral("user3"), QStringLiteral("Level")),
              QStringLiteral("0"));
    EXPECT_EQ(reopened.value(QStringLiteral("user3"), QStringLiteral("Speed0")),
              QStringLiteral("100"));
}

TEST_F(IniStoreTest, AHandEditMadeWhileRunningIsMergedIntoOneSection) {
    core::IniSettingsStore store(path());
    store.setValue(QStringLiteral("user1"), QStringLiteral("Name"), QStringLiteral("가"));
    // The store's own section has to be on disk before the foreign one is appended, or there would
    // be nothing to merge with.
    ASSERT_TRUE(store.sync());
    // Someone appends a differently spelt section while the program runs; make sure the file's
    // time stamp moves so that the next sync notices.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        // The block closes the file, so the appended lines are written out before the store looks
        // at it again.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("\n[User1]\nLevel=7\n");
    }
    store.setValue(QStringLiteral("user1"), QStringLiteral("SDate"), QStringLiteral("2024-05-06"));
    ASSERT_TRUE(store.sync());
    // The same store is asked, not a reopened one, so the foreign key must have entered its memory
    // as well as the file.
    EXPECT_EQ(store.value(QStringLiteral("USER1"), QStringLiteral("level")), QStringLiteral("7"));
    EXPECT_EQ(sectionHeaders(QStringLiteral("user1")), 1);
}

// Damaged files: each must open without a crash and give what can still be read.
struct DamageCase {
    const char* name;
    // A QByteArray and not a C string, because one case holds NUL bytes and needs an explicit
    // length.
    QByteArray bytes;
    const char* section;
    const char* key;
    // Null means that any reading is accepted and that just opening and writing are tested.
    const char* expected;  // What the key reads as (the default is "none").
};
// The explicit length of nul_bytes is 8 + 10 + 3 + 8 + 9 = 38: the first header line, the name
// line with its NUL, three loose NULs, and the two lines of user2. Without it the array would end
// at the first NUL and user2 would never be written. If the text of that case changes, the number
// must change too.
const DamageCase kDamageCases[] = {
    {"cut_off_line", QByteArray("[user1]\nName=Kim\nLevel=0\nIsKor"), "user1", "Name", "Kim"},
    {"cut_off_value", QByteArray("[user1]\nName=Kim\nSpeed0=12"), "user1", "Speed0", "12"},
    {"missing_bracket", QByteArray("[Config\nSound=OFF\n[user1]\nName=Kim\n"), "user1", "Name",
     "Kim"},
    {"missing_bracket_keeps_its_keys", QByteArray("[Config\nSound=OFF\n"), "Config", "Sound",
     "OFF"},
    {"only_a_bracket", QByteArray("["), "Config", "Sound", "none"},
    {"nul_bytes", QByteArray("[user1]\nName=K\0im\n\0\0\0[user2]\nName=Lee\n", 38), "user2", "Name",
     "Lee"},
    {"invalid_utf8", QByteArray("[user1]\nName=\xff\xfe\xc3\n[user2]\nName=Lee\n"), "user2", "Name",
     "Lee"},
    {"broken_variant", QByteArray("[Score1]\nName=@Variant(\\0\\0\\0\\x7f\\xff\nScore=5\n"),
     "Score1", "Score", "5"},
    {"unterminated_quote", QByteArray("[Score1]\nName=\"abc\nScore=5\n"), "Score1", "Name",
     nullptr},
    {"key_without_value", QByteArray("[Score1]\nName\nScore=5\n"), "Score1", "Score", "5"},
    {"crlf_lines", QByteArray("[user1]\r\nName=Kim\r\n"), "user1", "Name", "Kim"},
    {"utf8_bom", QByteArray("\xEF\xBB\xBF[user1]\nName=Kim\n"), "user1", "Name", "Kim"},
};

class IniStoreDamage : public IniStoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(IniStoreDamage, ReadsWhatItCanAndWritesAgain) {
    const DamageCase& c = GetParam();
    writeFile(c.bytes);
    const QString section = QString::fromUtf8(c.section);
    const QString key = QString::fromUtf8(c.key);
    {
        core::IniSettingsStore store(path());
        const QString read = store.value(section, key, QStringLiteral("none"));
        // Without this check a null would turn into an empty QString, and the test would demand an
        // empty value.
        if (c.expected != nullptr) {
            EXPECT_EQ(read, QString::fromUtf8(c.expected));
        }
        // Makes the store rewrite the damaged file. The second half of the test then shows that
        // this save kept what was readable before it.
        store.setValue(QStringLiteral("Config"), QStringLiteral("Recur"), QStringLiteral("3"));
        EXPECT_TRUE(store.sync());
    }
    core::IniSettingsStore reopened(path());
    EXPECT_EQ(reopened.value(QStringLiteral("Config"), QStringLiteral("Recur")),
              QStringLiteral("3"));
    if (c.expected != nullptr) {
        EXPECT_EQ(reopened.value(section, key, QStringLiteral("none")),
                  QString::fromUtf8(c.expected));
    }
}
INSTANTIATE_TEST_SUITE_P(Files, IniStoreDamage, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniStoreTest, EveryTruncationOfAFileKeepsTheLinesBeforeTheCut) {
    // The file is 65 bytes long, and the three escaped bytes are the UTF-8 form of 가, so two of
    // the cuts fall inside that character.
    const QByteArray whole =
        "[Config]\nSound=OFF\nRecur=2\n[user1]\nName=\xEA\xB0\x80\nSpeed0=123\nAccur0=95\n";
    // Both ends are included: 0 gives an empty file and 65 the whole one, 66 rounds in all.
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        const QByteArray part = whole.left(cut);
        writeFile(part);
        core::IniSettingsStore store(path());
        // Sound is asked for once the line after it is complete, from a cut at 27 on (9 + 10 + 8
        // bytes). Shorter files just have to open.
        if (part.contains("Recur=2\n")) {
            EXPECT_EQ(store.value(QStringLiteral("Config"), QStringLiteral("Sound")),
                      QStringLiteral("OFF"))
                << cut;
        }
        // True for the last cut alone, since this line ends the file.
        if (part.contains("Accur0=95\n")) {
            EXPECT_EQ(store.value(QStringLiteral("user1"), QStringLiteral("Name")),
                      QStringLiteral("가"))
                << cut;
            EXPECT_EQ(store.value(QStringLiteral("user1"), QStringLiteral("Speed0")),
                      QStringLiteral("123"))
                << cut;
        }
    }
}

TEST_F(IniStoreTest, RandomBytesNeverCrashTheStore) {
    // A fixed seed gives the same byte strings in each run, so a failure can be repeated.
    QRandomGenerator random(20240506);
    for (int round = 0; round < 200; ++round) {
        // The upper bound is exclusive: lengths run from 1 to 399.
        QByteArray bytes(random.bounded(1, 400), '\0');
        for (char& byte : bytes) {
            // Mostly structure characters, so the parser meets many half-formed lines.
            static const char kAlphabet[] = "[]=\n\r\"\\%@,;user1Name \xea\xb0\x80\xff";
            // About one byte in four is fully random and the rest come from the alphabet. The - 1
            // leaves out the NUL that ends the literal, which sizeof counts.
            byte = random.bounded(4) == 0 ? static_cast<char>(random.bounded(256))
                                          : kAlphabet[random.bounded(int(sizeof kAlphabet) - 1)];
        }
        writeFile(bytes);
        core::IniSettingsStore store(path());
        // The result is ignored because random bytes may hold any name or none; the call just has
        // to return.
        store.value(QStringLiteral("user1"), QStringLiteral("Name"));
        store.setValue(QStringLiteral("user1"), QStringLiteral("Level"), QStringLiteral("0"));
        EXPECT_TRUE(store.sync());
        // Holds even when the random bytes already contain such a key, because the value set last
        // must win.
        EXPECT_EQ(store.value(QStringLiteral("user1"), QStringLiteral("Level")),
                  QStringLiteral("0"));
    }
}

TEST_F(IniStoreTest, AStoreThatCannotBeWrittenSaysSo) {
    // A folder path under a plain file can never be created, not even by root.
    writeFile("[Config]\nSound=OFF\n");
    core::IniSettingsStore store(path() + QStringLiteral("/inside/Kerovan2.ini"));
    store.setValue(QStringLiteral("Config"), QStringLiteral("Recur"), QStringLiteral("3"));
    EXPECT_FALSE(store.sync());
    // The failed save does not take the value back: the running program goes on with the setting
    // it was given.
    EXPECT_EQ(store.value(QStringLiteral("Config"), QStringLiteral("Recur")), QStringLiteral("3"));
}

// Copies of the program running at once, each in its own process with its own store on the one
// file, each adding itself to one record. Every copy has opened the store before any of them
// adds, as when two programs started in the morning both end a game in the evening. None of the
// additions may be lost: neither to a copy that writes back what it read before the others wrote,
// nor to two copies reading at the same time.
TEST_F(IniStoreTest, UpdatesOfCopiesRunningAtOnceAllSurvive) {
    constexpr int kCopies = 4;
    {
        // Puts an unrelated key in place, which the last line of the test expects to find after
        // the four updates.
        core::IniSettingsStore store(path());
        store.setValue(QStringLiteral("Config"), QStringLiteral("Sound"), QStringLiteral("ON"));
        ASSERT_TRUE(store.sync());
    }
    // Each child writes one byte to `ready` once its store is open. Nothing is ever written to
    // `go`: closing it is the signal.
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A read meets end of file only when no process holds the write end, so a child that
            // kept its own copy would wait for itself forever.
            close(go[1]);
            // Opened before the ready byte is sent, so each copy holds a view of the file from
            // before the first addition.
            core::IniSettingsStore store(path());
            const char byte = 'r';
            if (write(ready[1], &byte, 1) != 1) _exit(2);
            char ignored;
            while (read(go[0], &ignored, 1) > 0) {
            }  // The parent closing its end lets every copy go at once.
            // The old list must be read inside the step. Read outside it, the list could lack
            // names that other copies added in the meantime.
            const bool written = store.update([copy](core::SettingsStore& s) {
                const QString before = s.value(QStringLiteral("Scores"), QStringLiteral("Names"));
                // Long enough that, unlocked, every copy would be inside its step at once.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                s.setValue(QStringLiteral("Scores"), QStringLiteral("Names"),
                           before + QLatin1Char(' ') + QString::number(copy));
            });
            // _exit() skips destructors, so update() itself must have written the file. It also
            // keeps the child from running the rest of the test program. The code tells the parent
            // whether the write succeeded.
            _exit(written ? 0 : 1);
        }
        copies.push_back(child);
    }
    // With the parent's copy closed, the read below meets end of file if the children die early,
    // instead of waiting for a byte that cannot come.
    close(ready[1]);
    close(go[0]);
    // Four bytes mean that four stores are open; not until then may `go` be closed.
    for (int copy = 0; copy < kCopies; ++copy) {
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
    }
    close(go[1]);
    for (const pid_t child : copies) {
        int status = 0;
        // Waiting for each child means that the updates are over before the file is read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    close(ready[0]);

    core::IniSettingsStore store(path());
    // The copies finish in no fixed order, so " 2 0 3 1" is as good as any other. The leading
    // space would give an empty part, which is skipped, and sorting makes the list comparable. A
    // lost or doubled addition changes the joined text.
    QStringList names = store.value(QStringLiteral("Scores"), QStringLiteral("Names"))
                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    names.sort();
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), "0 1 2 3");
    EXPECT_EQ(store.value(QStringLiteral("Config"), QStringLiteral("Sound")), QStringLiteral("ON"));
}

TEST_F(IniStoreTest, AnUpdateThatCannotBeWrittenSaysSo) {
    writeFile("[Config]\nSound=OFF\n");
    core::IniSettingsStore store(path() + QStringLiteral("/inside/Kerovan2.ini"));
    // The step itself succeeds in memory; the result must still be false because the file cannot
    // be written.
    EXPECT_FALSE(store.update([](core::SettingsStore& s) {
        s.setValue(QStringLiteral("Score1"), QStringLiteral("Name"), QStringLiteral("가"));
    }));
}

// A writer process is killed at many moments while it rewrites a large value over and over. The
// file it leaves must always parse and hold either the old value or one complete new value.
QString bigText(int generation) {
    // About 1 MB, so that a write takes long enough to be caught in the middle.
    return QString::number(generation) + QLatin1Char(':') +
           QString(1 << 20, QChar(u'a' + generation % 26)) + QStringLiteral(":end");
}

bool isCompleteBigText(const QString& text) {
    // Reads the number before the colon, builds the full text for it again and compares the two.
    // No colon (-1) and no number before it (0) are both refused.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0) return false;
    bool ok = false;
    const int generation = text.left(colon).toInt(&ok);
    return ok && text == bigText(generation);
}

TEST_F(IniStoreTest, AWriterKilledMidWriteLeavesAReadableFile) {
    {
        core::IniSettingsStore store(path());
        store.setValue(QStringLiteral("user1"), QStringLiteral("Name"), QStringLiteral("가"));
        // Generation 0 is the old value that remains if a child dies before its first save is
        // complete.
        store.setValue(QStringLiteral("Big"), QStringLiteral("Value"), bigText(0));
        ASSERT_TRUE(store.sync());
    }
    const int kDelaysMs[] = {1, 3, 7, 12, 20, 33, 51, 80, 125, 190};
    int generation = 0;
    for (int delay : kDelaysMs) {
        // The first child counts from 1, the second from 1001, and so on.
        const int first = generation + 1;
        generation += 1000;  // Each child writes its own range of generations.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            core::IniSettingsStore store(path());
            // The loop has no end; the parent's kill is what stops the child.
            for (int g = first;; ++g) {
                store.setValue(QStringLiteral("Big"), QStringLiteral("Value"), bigText(g));
                store.sync();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // SIGKILL cannot be caught, so the child runs no destructor and removes no lock or
        // temporary file.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Proves that the child was still at work and had not ended by itself. Waiting for it
        // first also means that nobody writes while the file is read.
        ASSERT_TRUE(WIFSIGNALED(status));

        // Plain QSettings checks the format by itself, so a repair made by the store on opening
        // cannot hide a broken file.
        QSettings raw(path(), QSettings::IniFormat);
        EXPECT_EQ(raw.status(), QSettings::NoError) << "after " << delay << " ms";
        core::IniSettingsStore store(path());
        // Any complete generation passes, since nobody can tell how far the child got.
        EXPECT_TRUE(isCompleteBigText(store.value(QStringLiteral("Big"), QStringLiteral("Value"))))
            << "after " << delay << " ms";
        EXPECT_EQ(store.value(QStringLiteral("user1"), QStringLiteral("Name")),
                  QStringLiteral("가"));
        // The killed writer's lock must not block the next one.
        store.setValue(QStringLiteral("Config"), QStringLiteral("Recur"), QString::number(delay));
        EXPECT_TRUE(store.sync());
    }
    core::IniSettingsStore store(path());
    // The last delay in the list is 190, so the save made after the last kill is the one that
    // counts.
    EXPECT_EQ(store.value(QStringLiteral("Config"), QStringLiteral("Recur")),
              QStringLiteral("190"));
}

// Saves killed at random moments, many times over: each save writes one generation into every
// key, and whatever moment the writer dies at, the store reads back one whole save, the last
// complete one or the one in progress, never a mixture and never an unreadable file.
void saveGeneration(core::IniSettingsStore& store, int generation) {
    // The number goes into four keys in forms that can be built again: 27 gives 가27, 27, "27,1"
    // and "27:" with 65,536 times b. A change here must be made in savedGeneration() too.
    const QString g = QString::number(generation);
    store.setValue(QStringLiteral("user1"), QStringLiteral("Name"), QStringLiteral("가") + g);
    store.setValue(QStringLiteral("user1"), QStringLiteral("Speed0"), g);
    store.setValue(QStringLiteral("Config"), QStringLiteral("Recur"), g + QStringLiteral(",1"));
    // Long enough that a write takes a while.
    store.setValue(QStringLiteral("Big"), QStringLiteral("Value"),
                   g + QLatin1Char(':') + QString(64 * 1024, QChar(u'a' + generation % 26)));
    store.sync();
}

std::optional<int> savedGeneration(const core::IniSettingsStore& store) {
    // Speed0 holds the bare number, so it names the generation that the other three keys are
    // compared with. An unreadable number or a single differing key gives nullopt.
    const QString speed = store.value(QStringLiteral("user1"), QStringLiteral("Speed0"));
    bool ok = false;
    const int generation = speed.toInt(&ok);
    if (!ok) return std::nullopt;
    const QString g = QString::number(generation);
    const bool whole =
        store.value(QStringLiteral("user1"), QStringLiteral("Name")) == QStringLiteral("가") + g &&
        store.value(QStringLiteral("Config"), QStringLiteral("Recur")) ==
            g + QStringLiteral(",1") &&
        store.value(QStringLiteral("Big"), QStringLiteral("Value")) ==
            g + QLatin1Char(':') + QString(64 * 1024, QChar(u'a' + generation % 26));
    return whole ? std::optional<int>(generation) : std::nullopt;
}

TEST_F(IniStoreTest, SavesKilledAtRandomMomentsLeaveOneWholeSave) {
    {
        core::IniSettingsStore store(path());
        // Save 0 gives the first killed writer an older save to fall back on, which is why `last`
        // starts at 0.
        saveGeneration(store, 0);
    }
    // The delays repeat from run to run, though the point a writer has reached when it dies does
    // not.
    QRandomGenerator random(20240611);
    int last = 0;
    for (int i = 0; i < 200; ++i) {
        // The first writer counts from 100000 and the last from 20000000, which fits an int. The
        // ranges do not overlap, so the number found tells which writer saved it.
        const int first = (i + 1) * 100000;  // Each writer saves its own range of generations.
        // From 0 to 24,999 microseconds, so some writers may die before they have saved anything.
        const auto delay = std::chrono::microseconds(random.bounded(25000));
        ASSERT_TRUE(testsupport::runAndKill(delay, [&] {
            // Opened inside the function, so the store belongs to the writer that is killed and
            // not to the test.
            core::IniSettingsStore store(path());
            for (int g = first;; ++g) saveGeneration(store, g);
        }));
        QSettings raw(path(), QSettings::IniFormat);
        ASSERT_EQ(raw.status(), QSettings::NoError) << "kill " << i;
        core::IniSettingsStore store(path());
        const std::optional<int> generation = savedGeneration(store);
        ASSERT_TRUE(generation.has_value()) << "kill " << i << " after " << delay.count() << " us";
        // The old save, or one of the killed writer's.
        EXPECT_TRUE(*generation == last || (*generation >= first && *generation < first + 100000))
            << "kill " << i;
        // Whatever survived is the old save for the next round, whose writer may die before it
        // completes one of its own.
        last = *generation;
    }
}

}  // namespace
