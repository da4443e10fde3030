#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/SettingsStore.h"
#include "learning/engine/KeyRecord.h"
#include "learning/engine/Keys.h"
#include "learning/engine/LearnerFile.h"

// What a learner's own file keeps of their progress beside the key record: where they were in
// each practice pane, the result of every finished level and page with the best of each, the
// sentences they added in the editor, the accuracy a level must reach before the next one, and
// the days of the 14-day chart. Each lives in a section of its own (LearnerFile::setSection):
//
//     [Places]
//     Korean.Drill 3
//     Korean.Short 4
//     Korean.Long Kor05.kvl 2
//     [LevelGate]
//     Accuracy 90
//     [History]
//     2024-03-15T10:22:05 Short Korean 3 0 72100 212 15 85 기본자리 단문 연습
//     [Best]
//     Short Korean 3 0 212 97
//     [MySentences]
//     Korean 8 가는 말이 고와야 오는 말이 곱다
//     [ChartDays]
//     2024-03-15
//
// A line that does not read as written here is skipped, never a reason to refuse the file.
namespace learning {

// A title or sentence as a line of the file holds it: line ends become blanks, and what a
// learner file cannot hold (NUL, lone surrogates, U+FFFD, which marks bytes that did not decode)
// becomes "?".
QString asLine(const QString& text);

// ---- Where the learner was ----

// The panes whose level is kept: the key drill and short practice.
enum class LevelPane { Drill, Short };

// The long text being typed: its file's name without folder ("Kor05.kvl") and the page shown,
// from 1.
struct LongPlace {
    QString file;
    int page = 1;
    bool operator==(const LongPlace&) const = default;
};

// The level list position last started in the pane in the language; nullopt when none is kept.
std::optional<int> levelPlace(const LearnerFile& file, Language language, LevelPane pane);
void setLevelPlace(LearnerFile& file, Language language, LevelPane pane, int level);

// The long text the learner left unfinished in the language; nullopt when none (never opened, or
// finished). clearLongPlace forgets it.
std::optional<LongPlace> longPlace(const LearnerFile& file, Language language);
void setLongPlace(LearnerFile& file, Language language, const LongPlace& place);
void clearLongPlace(LearnerFile& file, Language language);

// ---- The level gate ----

// The accuracy in percent a short-practice or drill level must reach before the next level
// starts; 0 (the default) lets every finished level lead on. Kept from kMinGate to 100.
inline constexpr int kMinGate = 50;
inline constexpr int kDefaultGate = 90;
int levelGate(const LearnerFile& file);
// percent 0 turns the gate off; other values are kept within kMinGate..100.
void setLevelGate(LearnerFile& file, int percent);

enum class GateDecision { Advance, Repeat };
// A finished level with right and wrong strokes (or presses): Repeat when the gate is on and
// right / (right + wrong) is below it; a level with nothing counted always advances.
GateDecision judgeLevel(int gatePercent, qint64 right, qint64 wrong);
// What the learner is told when a level runs again: "정확도 85%: 90%에 못 미쳐 이 단계를 다시
// 합니다."
QString repeatText(int accuracyPercent, int gatePercent);

// ---- Figures of a finished level or page ----

// Lines typed in one level or on one page, added up. Strokes are keys (a syllable is two to five),
// characters those of the example; only right ones count for the speeds.
struct Tally {
    qint64 rightStrokes = 0;
    qint64 wrongStrokes = 0;
    qint64 rightChars = 0;
    qint64 ms = 0;  // Typing time, from each line's first key to its end.
    int lines = 0;

    void addLine(qint64 right, qint64 wrong, qint64 chars, double seconds);
    bool isEmpty() const { return lines == 0; }
};

enum class ResultKind { ShortLevel, LongPage };

// One finished level or page, as the history keeps it.
struct ResultEntry {
    QDateTime when;  // Local time, whole seconds.
    ResultKind kind = ResultKind::ShortLevel;
    Language language = Language::Korean;
    // What was practised: the level list position for a level ("3"), the text's file name for a
    // page ("Kor05.kvl"). No blanks.
    QString item;
    int page = 0;   // The page, from 1; 0 for a level.
    QString title;  // What the learner reads: the level's caption or the text's title.
    Tally tally;

    // Strokes per minute ("타/분") and characters per minute, rounded half to even; 0 without
    // typing time.
    int strokesPerMinute() const;
    int charsPerMinute() const;
    // Right strokes among all strokes, in whole percent rounded down (as the status panel shows
    // it); 100 when nothing was counted.
    int accuracyPercent() const;
    bool operator==(const ResultEntry& other) const;
};

// The best result of one level or page: the highest speed and the highest accuracy reached, each
// on its own.
struct Best {
    int strokesPerMinute = 0;
    int accuracyPercent = 0;
    bool operator==(const Best&) const = default;
};

// The results kept: a year at least. Older entries than this are dropped, and beyond the count
// the oldest go first (a year of sixty levels a day fits).
inline constexpr int kHistoryKeptDays = 400;
inline constexpr int kMaxHistoryEntries = 25000;

// The results kept, newest first.
QList<ResultEntry> history(const LearnerFile& file);
// The best kept for the level or page of entry; nullopt before its first result.
std::optional<Best> bestFor(const LearnerFile& file, const ResultEntry& entry);

// What adding a result found: the best for its level or page with it, and whether it raised it.
struct Added {
    Best best;
    bool fasterThanBefore = false;  // A first result counts as neither.
    bool moreAccurateThanBefore = false;
};
// Adds a finished level or page to the history (dropping what is older than kHistoryKeptDays
// before entry.when) and to its best.
Added addResult(LearnerFile& file, const ResultEntry& entry);

// The keys missed most in a level: the key record's miss counts at the level's start, then the
// difference at its end.
struct MissSnapshot {
    std::array<std::array<quint32, kKeyCount>, kLanguageCount> misses{};
    quint64 presses = 0;  // Both languages.
};
MissSnapshot snapshotMisses(const KeyRecord& record);
struct KeyMiss {
    Language language = Language::Korean;
    KeyId key = kNoKey;
    quint32 count = 0;
    bool operator==(const KeyMiss&) const = default;
};
// The keys with the most misses since the snapshot, most first (ties in language, then key
// order), at most n.
QList<KeyMiss> mostMissedSince(const KeyRecord& record, const MissSnapshot& before, int n = 3);
// Whether any press reached the record since the snapshot (the screen feeds it).
bool pressesSince(const KeyRecord& record, const MissSnapshot& before);

// The result as the learner reads it, in parts that a screen lays out as it has room:
//   "기본자리 단문 연습: 1분 12초, 212타/분 (85자/분), 정확도 96%" (a page: "2쪽: …"),
//   "최고 230타/분, 98%" ("새 최고 기록 …" when this result raised it), when there is a best,
//   "많이 틀린 글쇠 ㄹ 4, ㅓ 3, ㅂ 2" ("틀린 글쇠 없음" when none was missed), when the key record
//   was fed during the level (missed: what mostMissedSince found; keysCounted: pressesSince),
//   then what follows, when given ("다음 단계로 넘어갑니다.").
QStringList resultParts(const ResultEntry& entry, const std::optional<Added>& added,
                        const QList<KeyMiss>& missed, bool keysCounted,
                        const QString& next = QString());

// A duration as the learner reads it: "45초", "1분 12초", "1시간 2분".
QString durationText(qint64 ms);

// The history as CSV for a spreadsheet, newest first: a header line, then date (yyyy-MM-dd), time
// (HH:mm:ss), practice ("short", "long"), language, title, page (empty for a level), seconds,
// strokes per minute, characters per minute, accuracy in percent. Fields with a comma, a quote or
// a line end are quoted (RFC 4180); lines end with CR LF.
QString historyCsv(const QList<ResultEntry>& entries);

// ---- The sentences the learner added ----

// Records a sentence (or word) the learner added to short-practice level `level` in the editor.
// An empty text and one already recorded for the language are not added again.
void addMySentence(LearnerFile& file, Language language, int level, const QString& text);
// The learner's sentences of the language, in the order they were added.
QStringList mySentences(const LearnerFile& file, Language language);

// ---- The days of the 14-day chart ----

// After the day's record was folded into the store's 14-day history: the newest entry belongs to
// the store's "SDate". Keeps that day beside the learner's other days, so that each entry's day
// is known (the store keeps only the newest). Call it after every fold of the record.
void noteChartDay(LearnerFile& file, const core::SettingsStore& store, qint16 userNo);
// The same with the history's length and its newest day given.
void noteChartDay(LearnerFile& file, int entries, const QDate& newest);
// The day of each of the store's `entries` history entries, oldest first; an invalid date for an
// entry written before the days were kept.
QList<QDate> chartDays(const LearnerFile& file, int entries);

}  // namespace learning
