/*
 * Tests the CSV export of typing statistics in three stages: the CSV text made from key records,
 * the parsing of the command line, and whole export runs. The CSV test fills a record in memory,
 * while the parser cases come from a table. The export runs share a fixture that saves a learner's
 * record to a temporary folder, then check the return code, the output and the error text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "core/Random.h"
#include "core/SettingsStore.h"
#include "learning/engine/LearnerFile.h"
#include "learning/engine/StatsExport.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"

using learning::KeyId;
using learning::Language;

namespace {

// Takes the first UTF-16 unit, so the string must not be empty; the Hangul letters used here fit
// in one unit.
KeyId key(const char* character) {
    return learning::keyOfCharacter(QString::fromUtf8(character).at(0));
}

TEST(StatsCsv, HeaderThenOneRowPerPressedKey) {
    learning::KeyRecord record;
    // Three hits and one miss give 4 presses and (4 - 1) / 4 = 75.0 percent.
    for (int i = 0; i < 3; ++i) record.press(Language::Korean, key("ㅂ"), key("ㅂ"), 400, 1);
    record.press(Language::Korean, key("ㅂ"), key("ㅈ"), 400, 1);
    // A press without a time still counts as a press, but leaves the mean empty.
    record.press(Language::Korean, key("ㅃ"), key("ㅃ"), std::nullopt, 1);
    // The 100 ms of this miss stay out of the mean, so the comma's row has an empty mean_ms.
    record.press(Language::English, key(","), key("."), 100, 1);
    // Pressed after the comma yet listed before it: rows do not follow the order of presses. Both
    // characters need CSV quoting, and the quote itself is doubled.
    record.press(Language::English, key("\""), key("\""), 250, 1);
    EXPECT_EQ(learning::statsCsv(record),
              QStringLiteral(
                  "language,key,presses,misses,accuracy_percent,mean_ms,most_frequent_wrong_key\r\n"
                  "Korean,ㅂ,4,1,75.0,400,ㅈ\r\n"
                  "Korean,ㅃ,1,0,100.0,,\r\n"
                  "English,\"\"\"\",1,0,100.0,250,\r\n"
                  "English,\",\",1,1,0.0,,.\r\n"));
}

// One command line and its expected parse; file and user are compared only when a request comes
// back.
struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    bool request;
    const char* file;
    const char* user;
    bool error;
};

const ArgumentsCase kArgumentsCases[] = {
    {"none", {"kerovan"}, false, "", "", false},
    {"other_options", {"kerovan", "--version"}, false, "", "", false},
    {"stdout", {"kerovan", "--export-stats", "-"}, true, "-", "", false},
    {"user_first",
     {"kerovan", "--user", "나비", "--export-stats", "/tmp/a.csv"},
     true,
     "/tmp/a.csv",
     "나비",
     false},
    {"no_file", {"kerovan", "--export-stats"}, false, "", "", true},
    {"no_user_name", {"kerovan", "--export-stats", "-", "--user"}, false, "", "", true},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes.
void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }

class Arguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, AskForAnExportOrNot) {
    const ArgumentsCase& c = GetParam();
    const learning::ParsedExport parsed = learning::parseExportArguments(c.arguments);
    EXPECT_EQ(parsed.request.has_value(), c.request);
    EXPECT_EQ(!parsed.error.isEmpty(), c.error);
    if (parsed.request) {
        EXPECT_EQ(parsed.request->file, QString::fromUtf8(c.file));
        EXPECT_EQ(parsed.request->user, QString::fromUtf8(c.user));
    }
}
// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Arguments, testing::ValuesIn(kArgumentsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two users, of whom the second, Nabi, is remembered and has a saved record with a single miss: s
// pressed for a. User 1 gets no record, which serves the header-only case.
class Export : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        shell::InitUserSettings(store_, 1, QStringLiteral("가람"), true);
        shell::InitUserSettings(store_, 2, QStringLiteral("Nabi"), false);
        shell::store::writeRememberedUser(store_, QStringLiteral("Nabi"));
        core::SeededRandom random(9);
        learning::LearnerRecord record(
            learning::recordFilePath(folder(), learning::ensureRecordId(store_, 2, random)));
        record.load();
        record.keys().press(Language::English, key("a"), key("s"), 300, 1);
        ASSERT_EQ(record.save(), learning::SaveResult::Saved);
    }
    QString folder() const { return dir_.filePath(QStringLiteral("learners")); }
    // Clears both texts first, so checks after a run see that run's output alone.
    int run(const learning::ExportRequest& request) {
        out_.clear();
        err_.clear();
        QTextStream out(&out_);
        QTextStream err(&err_);
        return learning::exportStats(request, store_, folder(), out, err);
    }

    QTemporaryDir dir_;
    core::MemorySettingsStore store_;
    QString out_;
    QString err_;
};

TEST_F(Export, TheCurrentLearnerToStandardOutput) {
    EXPECT_EQ(run({QStringLiteral("-"), QString()}), 0);
    // The leading line break proves that the row starts a line of its own.
    EXPECT_TRUE(out_.endsWith(QStringLiteral("\r\nEnglish,a,1,1,0.0,,s\r\n")))
        << out_.toStdString();
    EXPECT_TRUE(err_.isEmpty());
}

TEST_F(Export, ALearnerByNameToAFile) {
    const QString path = dir_.filePath(QStringLiteral("out.csv"));
    EXPECT_EQ(run({path, QStringLiteral("nabi")}), 0);  // letter case aside
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("English,a,1,1,0.0,,s\r\n"));
    // A learner who never practised: the header alone.
    EXPECT_EQ(run({QStringLiteral("-"), QStringLiteral("가람")}), 0);
    EXPECT_EQ(out_.count(u'\n'), 1);
}

TEST_F(Export, AnUnknownLearnerOrAnUnwritableFileFails) {
    EXPECT_EQ(run({QStringLiteral("-"), QStringLiteral("누구")}), 1);
    EXPECT_TRUE(out_.isEmpty());
    EXPECT_TRUE(err_.contains(QStringLiteral("누구")));
    // With no remembered name left, a request without a user has nobody to fall back on.
    shell::store::writeRememberedUser(store_, QString());
    EXPECT_EQ(run({QStringLiteral("-"), QString()}), 1);
    EXPECT_FALSE(err_.isEmpty());
    EXPECT_EQ(
        run({dir_.filePath(QStringLiteral("no/such/folder/out.csv")), QStringLiteral("Nabi")}), 1);
    EXPECT_FALSE(err_.isEmpty());
}

TEST_F(Export, ADamagedRecordIsReportedAndLeftAlone) {
    const QString path = learning::recordFilePath(folder(), learning::recordIdOf(store_, 2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("damaged");
    // Closing flushes the bytes to disk before the export reads the record.
    file.close();
    EXPECT_EQ(run({QStringLiteral("-"), QStringLiteral("Nabi")}), 1);
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
