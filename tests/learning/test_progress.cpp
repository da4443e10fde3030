/*
 * Checks what is kept in a learner's file between runs (places in the practice, the level gate,
 * result history, own sentences and chart days) and the texts and counts worked out from results
 * and key records. State is changed on a LearnerFile in memory, and where storage matters it goes
 * through reread, so the expectations look at what serializing and parsing leave. One test goes
 * further, with a LearnerSession writing to a temporary folder and a second session reading it
 * while learners are renamed, deleted and added. Cases sit in local tables whose rows run in
 * order, and in several tests a row builds on the state left by the rows before it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/Random.h"
#include "core/SettingsStore.h"
#include "learning/engine/LearnerSession.h"
#include "learning/engine/Progress.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "users/engine/UserList.h"

using learning::Language;
using learning::LearnerFile;
using learning::LevelPane;
using learning::LongPlace;
using learning::ResultEntry;
using learning::ResultKind;

namespace {

// The file as the next run reads it.
LearnerFile reread(const LearnerFile& file) {
    // A failed parse is reported without ending the test, since ASSERT cannot be used in a
    // function that returns a value. The empty file returned instead keeps callers from reading an
    // empty optional, and their own checks then fail too.
    std::optional<LearnerFile> read = learning::parseLearnerFile(learning::serialize(file));
    EXPECT_TRUE(read);
    return read.value_or(LearnerFile{});
}

// Builds an entry for one result. The language keeps its default, which the CSV test expects to be
// written as Korean; a test that needs another sets it afterwards.
ResultEntry result(const char* when, ResultKind kind, const char* item, int page, qint64 ms,
                   qint64 right, qint64 wrong, qint64 chars, const char* title = "글") {
    ResultEntry e;
    e.when = QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate);
    e.kind = kind;
    e.item = QString::fromUtf8(item);
    e.page = page;
    e.title = QString::fromUtf8(title);
    // The order here is not that of the parameters: the time comes before the strokes in the call
    // but after the characters in the tally. All are integers, so a swap would compile unnoticed.
    e.tally = {right, wrong, chars, ms, 1};
    return e;
}

// ---- Places ----

// Every pane and language keeps its own place; a later change replaces only its own.
TEST(Places, EachPaneAndLanguageKeepsItsOwn) {
    LearnerFile file;
    // A fresh file answers with no place at all, not with level 0 or page 0, so a caller can tell
    // "never practised" from a kept place.
    EXPECT_FALSE(learning::levelPlace(file, Language::Korean, LevelPane::Drill));
    EXPECT_FALSE(learning::longPlace(file, Language::Korean));
    learning::setLevelPlace(file, Language::Korean, LevelPane::Drill, 3);
    learning::setLevelPlace(file, Language::Korean, LevelPane::Short, 10);
    learning::setLevelPlace(file, Language::English, LevelPane::Short, 2);
    learning::setLongPlace(file, Language::Korean, {QStringLiteral("Kor05.kvl"), 2});
    learning::setLongPlace(file, Language::English, {QStringLiteral("my text.kvl"), 7});
    // Comes last so that it overwrites the drill level 3 after the other places were written: the
    // table below expects 4 here and the rest as they were.
    learning::setLevelPlace(file, Language::Korean, LevelPane::Drill, 4);

    const LearnerFile read = reread(file);
    struct Row {
        Language language;
        LevelPane pane;
        std::optional<int> level;
    };
    // English drill is never set and must stay empty, although Korean drill and English short
    // practice both have a level.
    const Row rows[] = {
        {Language::Korean, LevelPane::Drill, 4},
        {Language::Korean, LevelPane::Short, 10},
        {Language::English, LevelPane::Drill, std::nullopt},
        {Language::English, LevelPane::Short, 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(learning::levelPlace(read, row.language, row.pane), row.level)
            << int(row.language) << int(row.pane);
    }
    EXPECT_EQ(learning::longPlace(read, Language::Korean),
              (LongPlace{QStringLiteral("Kor05.kvl"), 2}));
    // A name with a blank survives as one word of the line.
    EXPECT_EQ(learning::longPlace(read, Language::English),
              (LongPlace{QStringLiteral("my text.kvl"), 7}));

    // Clearing works per language: the Korean text goes, the English one stays.
    learning::clearLongPlace(file, Language::Korean);
    EXPECT_FALSE(learning::longPlace(reread(file), Language::Korean));
    EXPECT_TRUE(learning::longPlace(reread(file), Language::English));
}

// Lines another program wrote, or a damaged edit: skipped, never a wrong place.
TEST(Places, LinesThatDoNotReadAreNoPlace) {
    // In turn: a level that is no number, a negative one, a missing one, page 0, a missing page,
    // and an empty name between two blanks. Pages count from 1, so 0 is refused just as a missing
    // page is.
    const QStringList bad[] = {
        {QStringLiteral("Korean.Drill x")},        {QStringLiteral("Korean.Drill -1")},
        {QStringLiteral("Korean.Drill")},          {QStringLiteral("Korean.Long Kor05.kvl 0")},
        {QStringLiteral("Korean.Long Kor05.kvl")}, {QStringLiteral("Korean.Long  3")},
    };
    for (const QStringList& lines : bad) {
        LearnerFile file;
        // Asserted because a section that was not stored would leave the file empty, and the
        // checks below would then pass without testing anything.
        ASSERT_TRUE(file.setSection(QStringLiteral("Places"), lines));
        EXPECT_FALSE(learning::levelPlace(file, Language::Korean, LevelPane::Drill))
            << lines[0].toStdString();
        EXPECT_FALSE(learning::longPlace(file, Language::Korean)) << lines[0].toStdString();
    }
}

// Places follow the learner, not the number: through a rename, through the deletion of a learner
// before them (who takes their file along), and a new learner in a freed number starts fresh.
TEST(Places, FollowTheLearnerThroughRenamesAndDeletions) {
    // Declared before the sessions so that it is destroyed after them: its destructor deletes the
    // folder they work in.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("learners"));
    core::MemorySettingsStore store;
    core::SeededRandom random{3};
    shell::InitUserSettings(store, 1, QStringLiteral("가나"), true);
    shell::InitUserSettings(store, 2, QStringLiteral("다라"), true);
    shell::InitUserSettings(store, 3, QStringLiteral("kim"), false);

    // One stage of the story: act changes the store or the session, then shortLevel says what a
    // new session must find at each number. Stages add up, so their order matters.
    struct Step {
        const char* what;
        std::function<void()> act;
        // Per learner number 1..3: the short-practice level expected (-1: none kept, 0: no
        // learner at that number).
        std::array<int, 3> shortLevel;
    };
    // This session lives through all the steps, as in a program that keeps running while learners
    // are renamed and deleted. The checks use a second one that knows only what was saved.
    learning::LearnerSession session(folder);
    // ASSERT_TRUE leaves only this lambda, not the test. It keeps a null record from being used,
    // while the steps after it still run.
    auto place = [&](qint16 number, int level) {
        learning::LearnerRecord* record = session.recordFor(store, number, random);
        ASSERT_TRUE(record);
        learning::setLevelPlace(record->file(), Language::Korean, LevelPane::Short, level);
    };
    const std::vector<Step> steps = {
        {"each learner their own",
         [&] {
             place(1, 2);
             place(2, 5);
             place(3, 7);
         },
         {2, 5, 7}},
        {"a rename",
         [&] { shell::store::writeUserName(store, 2, QStringLiteral("마바")); },
         {2, 5, 7}},
        {"the first deleted, the others move down",
         [&] {
             // Puts the session's places in the files before one of those files is removed.
             session.save(store);
             // Has to come before the renumbering, while number 1 still means the learner being
             // deleted. Afterwards number 1 is the former second learner, and their level 5 would
             // be lost instead.
             ASSERT_TRUE(learning::removeRecordOf(store, 1, folder));
             users::deleteUserAndRenumber(store, 1);
         },
         {5, 7, 0}},
        {"a new learner in the freed number",
         [&] { shell::InitUserSettings(store, 3, QStringLiteral("새사람"), true); },
         {5, 7, -1}},
    };
    for (const Step& step : steps) {
        step.act();
        // Saved after each step, as the session created next sees nothing that is only in memory.
        session.save(store);
        // As the next run finds them.
        learning::LearnerSession later(folder);
        for (qint16 number = 1; number <= 3; ++number) {
            const int expected = step.shortLevel[size_t(number - 1)];
            if (expected == 0) {
                EXPECT_TRUE(shell::store::readUserName(store, number).isEmpty()) << step.what;
                continue;
            }
            // A learner without a place still gets a record, so -1 stands for a record with no
            // level in it. The new learner at number 3 must give -1 and not the 7 that number held
            // before the deletion.
            learning::LearnerRecord* record = later.recordFor(store, number, random);
            ASSERT_TRUE(record) << step.what;
            EXPECT_EQ(learning::levelPlace(record->file(), Language::Korean, LevelPane::Short)
                          .value_or(-1),
                      expected)
                << step.what << ", learner " << number;
        }
    }
}

// ---- The gate ----

TEST(LevelGate, DecidesByTheLevelsAccuracy) {
    struct Row {
        int gate;
        qint64 right, wrong;
        learning::GateDecision decision;
    };
    using learning::GateDecision;
    // The comparison must use the exact share, not a rounded one: 899 of 1000 is 89.9 % and
    // repeats at 90, while 90 of 100 and 1 of 2 meet their figures exactly and advance. With
    // nothing typed there is no share to compute, and the level leads on.
    const Row rows[] = {
        {0, 1, 99, GateDecision::Advance},     // Off: every level leads on.
        {90, 90, 10, GateDecision::Advance},   // Exactly the figure.
        {90, 899, 101, GateDecision::Repeat},  // 89.9 %.
        {90, 0, 0, GateDecision::Advance},     // Nothing counted.
        {100, 99, 1, GateDecision::Repeat},   {100, 5, 0, GateDecision::Advance},
        {50, 1, 1, GateDecision::Advance},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(learning::judgeLevel(row.gate, row.right, row.wrong), row.decision)
            << row.gate << " " << row.right << "/" << row.wrong;
    }
    // The first argument is the accuracy reached, the second the gate it fell short of.
    EXPECT_EQ(learning::repeatText(85, 90),
              QStringLiteral("정확도 85%: 90%에 못 미쳐 이 단계를 다시 합니다."));
}

TEST(LevelGate, IsOffUntilSetAndKeptInItsRange) {
    EXPECT_EQ(learning::levelGate(LearnerFile{}), 0);
    struct Row {
        int set, kept;
    };
    // 0 means off and is kept as it is, and a negative value becomes 0. Any other value is brought
    // into the range from kMinGate to 100, so 20 is raised to the minimum and does not switch the
    // gate off.
    const Row rows[] = {{90, 90}, {0, 0}, {-5, 0}, {20, learning::kMinGate}, {150, 100}};
    for (const Row& row : rows) {
        LearnerFile file;
        learning::setLevelGate(file, row.set);
        EXPECT_EQ(learning::levelGate(reread(file)), row.kept) << row.set;
    }
}

// ---- Figures and history ----

// A level counted by hand: five lines, 212 right and 8 wrong strokes, 85 right characters, typed
// in 12.3 + 11.0 + 14.2 + 10.5 + 12.0 = 60.0 seconds.
TEST(Results, AHandCountedLevel) {
    // addLine takes right strokes, wrong strokes, right characters and seconds; the tally adds the
    // time up in milliseconds.
    learning::Tally tally;
    tally.addLine(40, 2, 16, 12.3);
    tally.addLine(44, 0, 17, 11.0);
    tally.addLine(48, 4, 19, 14.2);
    tally.addLine(38, 0, 16, 10.5);
    tally.addLine(42, 2, 17, 12.0);
    ResultEntry e;
    e.title = QStringLiteral("기본자리 단문 연습");
    e.tally = tally;
    EXPECT_EQ(tally.lines, 5);
    EXPECT_EQ(tally.ms, 60000);
    // Speed counts the right strokes only: 212 in 60 seconds give 212 a minute, where counting the
    // 8 wrong ones would give 220.
    EXPECT_EQ(e.strokesPerMinute(), 212);
    EXPECT_EQ(e.charsPerMinute(), 85);
    EXPECT_EQ(e.accuracyPercent(), 96);  // 212 / 220 = 96.36 %, rounded down as the panel shows.

    // The best speed and accuracy, then whether this result beat the earlier speed and the earlier
    // accuracy. Both flags are false for a first result, and the text below then names the best
    // without calling it new.
    const learning::Added first{{212, 96}, false, false};
    const QList<learning::KeyMiss> missed = {
        {Language::Korean, learning::keyOfCharacter(QChar(u'ㄹ')), 4},
        {Language::Korean, learning::keyOfCharacter(QChar(u'ㅓ')), 3},
    };
    // The parts have a fixed order: the figures, the best, the missed keys, and last the closing
    // sentence passed in.
    EXPECT_EQ(
        learning::resultParts(e, first, missed, true, QStringLiteral("다음 단계로 넘어갑니다.")),
        (QStringList{QStringLiteral("기본자리 단문 연습: 1분, 212타/분 (85자/분), 정확도 96%"),
                     QStringLiteral("최고 212타/분, 96%"),
                     QStringLiteral("많이 틀린 글쇠 ㄹ 4, ㅓ 3"),
                     QStringLiteral("다음 단계로 넘어갑니다.")}));
    // Without a learner file (no best) and without a fed key record: the figures alone.
    EXPECT_EQ(
        learning::resultParts(e, std::nullopt, {}, false),
        QStringList{QStringLiteral("기본자리 단문 연습: 1분, 212타/분 (85자/분), 정확도 96%")});
    // A fed record without a miss says so.
    EXPECT_EQ(learning::resultParts(e, std::nullopt, {}, true).value(1),
              QStringLiteral("틀린 글쇠 없음"));
}

TEST(Results, PagesAreNamedByTheirNumber) {
    // A page is introduced by its number and not by the entry's title. 300 strokes in 95 seconds
    // are 189.5 a minute, shown as 189, and 120 characters are 75.8, shown as 76.
    const ResultEntry e =
        result("2024-03-15T10:00:00", ResultKind::LongPage, "Kor05.kvl", 2, 95'000, 300, 0, 120);
    EXPECT_EQ(learning::resultParts(e, std::nullopt, {}, false).value(0),
              QStringLiteral("2쪽: 1분 35초, 189타/분 (76자/분), 정확도 100%"));
}

TEST(Results, Durations) {
    // Time is rounded to whole seconds before it is split, so 59,600 ms become 60 seconds and read
    // as one minute, not as 60 seconds. Zero parts are left out, and from an hour on the seconds
    // are dropped: 3,725 seconds are 1 hour, 2 minutes and 5 seconds, but only hours and minutes
    // show.
    const std::pair<qint64, const char*> rows[] = {
        {0, "0초"},           {400, "0초"},         {45'000, "45초"},         {59'600, "1분"},
        {72'000, "1분 12초"}, {3'600'000, "1시간"}, {3'725'000, "1시간 2분"},
    };
    for (const auto& [ms, text] : rows) {
        EXPECT_EQ(learning::durationText(ms), QString::fromUtf8(text)) << ms;
    }
}

// The best of each level or page: each figure on its own, raised only by a better one.
TEST(History, KeepsTheBestOfEachLevelAndPage) {
    LearnerFile file;
    struct Row {
        ResultEntry entry;
        learning::Best best;
        bool faster, moreAccurate;
    };
    // Speed and accuracy may come from different results. The second entry is faster (250) but has
    // 250 of 300 right, 83 %, so the best becomes 250 with the earlier 100 %. In the last, 80 of
    // 82 is 97 %, which lifts level 4 from 90 % while its speed stays 90. The first result of a
    // level or page raises no flag, as there was nothing to beat.
    const Row rows[] = {
        {result("2024-03-15T10:00:00", ResultKind::ShortLevel, "3", 0, 60'000, 200, 0, 80),
         {200, 100},
         false,
         false},
        {result("2024-03-15T10:05:00", ResultKind::ShortLevel, "3", 0, 60'000, 250, 50, 95),
         {250, 100},
         true,
         false},
        {result("2024-03-15T10:09:00", ResultKind::ShortLevel, "3", 0, 60'000, 100, 10, 40),
         {250, 100},
         false,
         false},
        // Another level, a page, and another page of the same text each start their own.
        {result("2024-03-15T10:12:00", ResultKind::ShortLevel, "4", 0, 60'000, 90, 10, 40),
         {90, 90},
         false,
         false},
        {result("2024-03-15T10:20:00", ResultKind::LongPage, "Kor05.kvl", 1, 60'000, 150, 0, 60),
         {150, 100},
         false,
         false},
        {result("2024-03-15T10:25:00", ResultKind::LongPage, "Kor05.kvl", 2, 60'000, 120, 0, 50),
         {120, 100},
         false,
         false},
        {result("2024-03-16T09:00:00", ResultKind::ShortLevel, "4", 0, 60'000, 80, 2, 30),
         {90, 97},
         false,
         true},
    };
    for (const Row& row : rows) {
        // The best returned already includes the entry just added; the two flags compare it with
        // the best before.
        const learning::Added added = learning::addResult(file, row.entry);
        EXPECT_EQ(added.best, row.best) << row.entry.when.toString().toStdString();
        EXPECT_EQ(added.fasterThanBefore, row.faster);
        EXPECT_EQ(added.moreAccurateThanBefore, row.moreAccurate);
        // Carrying on with the reread copy makes each later best depend on what the file holds,
        // not on anything left in memory.
        file = reread(file);
        EXPECT_EQ(learning::bestFor(file, row.entry), row.best);
    }
    const QList<ResultEntry> kept = learning::history(file);
    ASSERT_EQ(kept.size(), qsizetype(std::size(rows)));
    // Newest first, each as it was added.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // The history runs newest first and the table oldest first, so with seven rows kept[0] is
        // rows[6]. The whole entry is compared, not just its figures.
        EXPECT_EQ(kept[i], rows[std::size(rows) - 1 - size_t(i)].entry) << i;
    }
}

TEST(History, KeepsAYearAndMoreThenDropsTheOldest) {
    LearnerFile file;
    const QDateTime start(QDate(2023, 1, 1), QTime(12, 0));
    // Adds an entry every five days until the span is longer than the limit: the last one lies
    // more than kHistoryKeptDays after days 0 and 5, so at least those two must go.
    for (int day = 0; day <= learning::kHistoryKeptDays + 10; day += 5) {
        ResultEntry e =
            result("2023-01-01T12:00:00", ResultKind::ShortLevel, "0", 0, 1000, 1, 0, 1);
        // Replaces the date given to result above, which only fills the parameter.
        e.when = start.addDays(day);
        learning::addResult(file, e);
    }
    const QList<ResultEntry> kept = learning::history(reread(file));
    ASSERT_FALSE(kept.isEmpty());
    const QDateTime newest = kept.first().when;
    // The two bounds belong together: the first fails if too much is dropped, the second if old
    // entries stay.
    EXPECT_GE(kept.last().when.daysTo(newest), 365);
    EXPECT_LE(kept.last().when.daysTo(newest), learning::kHistoryKeptDays);
}

TEST(History, DamagedLinesAreSkipped) {
    LearnerFile file;
    learning::addResult(file, result("2024-03-15T10:00:00", ResultKind::ShortLevel, "3", 0, 1000, 5,
                                     0, 5, "기본자리 단문 연습"));
    QStringList lines = file.section(QStringLiteral("History"));
    // Each damaged line fails in one field: here the first figure after item and page, then the
    // date, then the kind of practice. They go in front of the good entry, so reading has to
    // continue past them to find it.
    lines.prepend(QStringLiteral("2024-03-14T10:00:00 Short Korean 3 0 x 1 1 1 t"));
    lines.prepend(QStringLiteral("yesterday Short Korean 3 0 1 1 1 1 t"));
    lines.prepend(QStringLiteral("2024-03-14T10:00:00 Game Korean 3 0 1 1 1 1 t"));
    ASSERT_TRUE(file.setSection(QStringLiteral("History"), lines));
    const QList<ResultEntry> kept = learning::history(reread(file));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].title, QStringLiteral("기본자리 단문 연습"));
}

// A title read from a file that did not decode (U+FFFD), a NUL or a lone surrogate would leave a
// learner file that cannot be read back, and the learner's whole record would be put aside.
TEST(History, TitlesTheFileCannotHoldAreKeptReadable) {
    // The second row passes its length because fromUtf16 would otherwise stop at the NUL. A lone
    // surrogate becomes "?", but the proper pair for U+1F600 is kept. CR and LF each turn into a
    // blank, which is why two blanks stand before the last word.
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("봄\uFFFD이야기"), QStringLiteral("봄?이야기")},
        {QString::fromUtf16(u"a\0b", 3), QStringLiteral("a?b")},
        {QString(QChar(0xD800)) + QStringLiteral("x"), QStringLiteral("?x")},
        {QString::fromUtf16(u"웃음\U0001F600\r\n끝"), QString::fromUtf16(u"웃음\U0001F600  끝")},
    };
    for (const auto& [title, kept] : rows) {
        EXPECT_EQ(learning::asLine(title), kept);
        LearnerFile file;
        // An ordinary entry goes in first: if the odd title made the file unreadable, this one
        // would be lost as well and the count of two below would fail.
        learning::addResult(
            file, result("2024-03-15T10:00:00", ResultKind::LongPage, "x.kvl", 1, 1000, 1, 0, 1));
        ResultEntry e =
            result("2024-03-15T10:01:00", ResultKind::LongPage, "x.kvl", 2, 1000, 1, 0, 1);
        e.title = title;
        learning::addResult(file, e);
        learning::addMySentence(file, Language::Korean, 8, title);
        // Newest first, so index 0 is the entry with the odd title.
        const QList<ResultEntry> read = learning::history(reread(file));
        ASSERT_EQ(read.size(), 2);
        EXPECT_EQ(read[0].title, kept);
        EXPECT_EQ(learning::mySentences(reread(file), Language::Korean).value(0), kept.trimmed());
    }
}

TEST(History, ExportsAsCsv) {
    QList<ResultEntry> entries = {
        result("2024-03-15T10:25:09", ResultKind::LongPage, "Kor05.kvl", 2, 95'400, 300, 3, 120,
               "봄, \"첫\" 이야기"),
        result("2024-03-15T10:00:00", ResultKind::ShortLevel, "3", 0, 60'000, 212, 8, 85,
               "오른손 윗줄 단문 연습"),
    };
    entries[1].language = Language::English;
    // A field with a comma or quotes is put in quotes and its own quotes are doubled. A level has
    // no page, so that column is empty. The first row's 95.4 seconds are written as 95, but the
    // speed uses the full time: 300 strokes give 188.7 a minute, written as 189, where accuracy is
    // cut, 300 of 303 being 99 %.
    EXPECT_EQ(learning::historyCsv(entries),
              QStringLiteral("date,time,practice,language,title,page,seconds,strokes_per_minute,"
                             "chars_per_minute,accuracy_percent\r\n"
                             "2024-03-15,10:25:09,long,Korean,\"봄, \"\"첫\"\" 이야기\",2,95,189,"
                             "75,99\r\n"
                             "2024-03-15,10:00:00,short,English,오른손 윗줄 단문 연습,,60,212,85,"
                             "96\r\n"));
}

// ---- Missed keys ----

TEST(MissedKeys, CountsOnlyWhatTheLevelMissed) {
    learning::KeyRecord record;
    const auto k = [](char16_t c) { return learning::keyOfCharacter(QChar(c)); };
    const auto press = [&](Language language, char16_t expected, char16_t pressed, int times) {
        for (int i = 0; i < times; ++i)
            record.press(language, k(expected), k(pressed), 200, 2460000);
    };
    // Before the level: ㄹ missed often already.
    press(Language::Korean, u'ㄹ', u'ㅎ', 9);
    // Holds the counts as the level begins. Later counts are measured against it, so the nine
    // earlier misses of ㄹ must not show up.
    const learning::MissSnapshot before = learning::snapshotMisses(record);
    EXPECT_FALSE(learning::pressesSince(record, before));
    press(Language::Korean, u'ㄹ', u'ㅎ', 1);
    press(Language::Korean, u'ㅓ', u'ㅏ', 3);
    press(Language::Korean, u'ㅂ', u'ㅈ', 2);
    press(Language::Korean, u'ㅁ', u'ㅁ', 5);
    press(Language::English, u'a', u's', 2);  // A Latin letter in a Korean text.
    EXPECT_TRUE(learning::pressesSince(record, before));
    // ㄹ has ten misses in all but one since the snapshot, so it falls behind the three listed. ㅁ
    // was pressed right five times and is no miss. The counts are kept per language, and the Latin
    // a appears under English.
    const QList<learning::KeyMiss> missed = learning::mostMissedSince(record, before, 3);
    EXPECT_EQ(missed, (QList<learning::KeyMiss>{{Language::Korean, k(u'ㅓ'), 3},
                                                {Language::Korean, k(u'ㅂ'), 2},
                                                {Language::English, k(u'a'), 2}}));
    // A record reset during the level counts from nothing.
    record.reset();
    // After the reset the record holds less than the snapshot does. Plain subtraction would give ㄹ
    // minus nine; the one new miss of ㅁ must come out as 1 and nothing else be listed.
    press(Language::Korean, u'ㅁ', u'ㄴ', 1);
    EXPECT_EQ(learning::mostMissedSince(record, before, 3),
              (QList<learning::KeyMiss>{{Language::Korean, k(u'ㅁ'), 1}}));
}

// ---- The learner's sentences ----

TEST(MySentences, KeptPerLanguageOnceEach) {
    LearnerFile file;
    learning::addMySentence(file, Language::Korean, 8, QStringLiteral("가는 말이 고와야"));
    learning::addMySentence(file, Language::Korean, 2, QStringLiteral("  가방  "));
    learning::addMySentence(file, Language::English, 7, QStringLiteral("no pain no gain"));
    // The same sentence with another number is still a duplicate and is not added again.
    learning::addMySentence(file, Language::Korean, 9, QStringLiteral("가는 말이 고와야"));
    // Nothing is left once the outer blanks are gone, so no sentence is stored.
    learning::addMySentence(file, Language::Korean, 9, QStringLiteral("   "));
    // The line break must not split the sentence in the file: CR and LF become two blanks, and the
    // leading bracket comes back unchanged.
    learning::addMySentence(file, Language::Korean, 9, QStringLiteral("[줄]\r\nend"));
    const LearnerFile read = reread(file);
    EXPECT_EQ(learning::mySentences(read, Language::Korean),
              (QStringList{QStringLiteral("가는 말이 고와야"), QStringLiteral("가방"),
                           QStringLiteral("[줄]  end")}));
    EXPECT_EQ(learning::mySentences(read, Language::English),
              QStringList{QStringLiteral("no pain no gain")});
}

// ---- The chart's days ----

// The store keeps only the newest entry's day; noted after each fold, every entry's day is known.
TEST(ChartDays, EachEntryKeepsItsDay) {
    struct Note {
        int entries;  // The store's history after the fold.
        QDate newest;
        QList<QDate> days;  // Each entry's day, oldest first.
    };
    const QDate d1(2024, 3, 1), d2(2024, 3, 4), d3(2024, 3, 9);
    // Only the newest day is passed in, so older days are known only if noted earlier; an unknown
    // one is a null date. With the count and day both unchanged nothing moves. From 2 to 3 entries
    // d2 is appended. When the count stays at 3 but the day is new, the oldest slot drops out and
    // d1 and d2 move forward.
    const std::vector<Note> notes = {
        {0, {}, {}},
        // Entries written before the days were kept.
        {2, d1, {QDate(), d1}},
        {2, d1, {QDate(), d1}},  // The same day folded again.
        {3, d2, {QDate(), d1, d2}},
        {3, d3, {d1, d2, d3}},  // A new day on a full history that moved up (here of three).
    };
    LearnerFile file;
    for (const Note& note : notes) {
        learning::noteChartDay(file, note.entries, note.newest);
        // The days must survive in the file, as each note builds on those before it.
        file = reread(file);
        EXPECT_EQ(learning::chartDays(file, note.entries), note.days) << note.entries;
    }
    // Fourteen days at most, the newest.
    for (int i = 0; i < 20; ++i) learning::noteChartDay(file, 14, d3.addDays(i + 1));
    const QList<QDate> days = learning::chartDays(file, 14);
    // Twenty days were noted, d3 + 1 to d3 + 20, and the newest fourteen of them start at d3 + 7.
    EXPECT_EQ(days.first(), d3.addDays(7));
    EXPECT_EQ(days.last(), d3.addDays(20));
}

TEST(ChartDays, FromTheStoresHistory) {
    core::MemorySettingsStore store;
    shell::InitUserSettings(store, 1, QStringLiteral("가나"), true);
    shell::TodayAverages today{QStringLiteral("0"), QStringLiteral("0")};
    LearnerFile file;
    const QDate days[] = {QDate(2024, 3, 1), QDate(2024, 3, 1), QDate(2024, 3, 5)};
    for (const QDate& day : days) {
        // The record is saved first, because noteChartDay takes the number of entries and the
        // newest day from the store.
        shell::SaveDayRecord(store, 1, QStringLiteral("00:01:00"), QStringLiteral("200"),
                             QStringLiteral("95%"), today, day);
        learning::noteChartDay(file, store, 1);
    }
    // Three saves on two dates make two entries: the second save on March 1 goes into that day's
    // entry and must not add another day.
    EXPECT_EQ(learning::chartDays(file, 2), (QList<QDate>{QDate(2024, 3, 1), QDate(2024, 3, 5)}));
}

}  // namespace
