#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>

#include "learning/engine/Keys.h"
#include "learning/engine/PressJudge.h"

// The key record: per practice language and per key, how often the key was expected, how often
// another key was pressed instead and which, and how long it took.
namespace learning {

// Intervals longer than this are a pause, not typing time: not counted.
inline constexpr int kMaxTimedIntervalMs = 2000;
// Weight of the newest interval in the smoothed mean time (exponential smoothing).
inline constexpr float kTimeSmoothing = 0.1f;
// The recent accuracy is that of the last kRecentPresses presses of the key.
inline constexpr int kRecentPresses = 50;
// Days of per-day figures kept, today included.
inline constexpr int kKeptDays = 60;
// Fewer presses than this make no figure worth showing as good or bad.
inline constexpr quint32 kFewPresses = 20;

// A day is a Julian day number (QDate::toJulianDay()); 0 is no day.
using Day = qint64;
// 9999-12-31: later days are no days.
inline constexpr Day kLastDay = 5373484;

struct KeyStats {
    quint32 presses = 0;  // the key was expected
    quint32 misses = 0;   // ... and another key was pressed
    quint32 timed = 0;    // right presses whose interval counted in meanMs
    float meanMs = 0;     // smoothed interval before a right press; 0 while timed is 0
    // Bit i set: the press i presses before the newest was a miss (bit 0 the newest).
    quint64 recentMisses = 0;
    quint8 recentCount = 0;  // presses the recent bits hold, at most kRecentPresses

    // Share of right presses, 0..1; nullopt before the first press.
    std::optional<double> accuracy() const;
    // The same over the last recentCount presses.
    std::optional<double> recentAccuracy() const;
    std::optional<double> meanTimeMs() const;
    bool operator==(const KeyStats&) const = default;
};

// One key on one day. Right presses only are timed.
struct DayStats {
    quint32 presses = 0;
    quint32 misses = 0;
    quint32 timed = 0;
    quint32 timeSumMs = 0;
    std::optional<double> meanTimeMs() const;
    bool operator==(const DayStats&) const = default;
};

struct WrongKey {
    KeyId key = kNoKey;
    quint32 count = 0;
};

struct Confusion {
    KeyId expected = kNoKey;
    KeyId pressed = kNoKey;
    quint32 count = 0;
};

// The figures of one learner in both languages, held in flat arrays indexed by key id so that a
// press costs no allocation once its language and day have figures. A language holds about 40 KB
// from its first figure on, and 1.5 KB more for each of the days kept; copies are deep.
class KeyRecord {
public:
    KeyRecord();
    KeyRecord(const KeyRecord& other);
    KeyRecord& operator=(const KeyRecord& other);
    KeyRecord(KeyRecord&&) noexcept;
    KeyRecord& operator=(KeyRecord&&) noexcept;
    ~KeyRecord();

    // Counts a press on day. A press without an expected key changes nothing; a wrong press
    // counts the pressed key among those pressed instead (unless it is kNoKey); only right presses
    // with an interval of at most kMaxTimedIntervalMs are timed. A day older than the newest day
    // already counted keeps its per-day figures out (the clock went back) but counts the rest.
    void press(const JudgedPress& press, Day day);
    void press(Language language, KeyId expected, KeyId pressed, std::optional<int> intervalMs,
               Day day);

    const KeyStats& stats(Language language, KeyId key) const;
    // How often pressed was pressed where expected was expected.
    quint32 confusionCount(Language language, KeyId expected, KeyId pressed) const;
    // The keys pressed instead of key, most frequent first (ties in key id order), at most n.
    QList<WrongKey> wrongKeys(Language language, KeyId key, int n = 5) const;
    // The most frequent confusions of the language, at most n.
    QList<Confusion> topConfusions(Language language, int n) const;
    // The key's figures on day; zeros for a day not kept.
    DayStats dayStats(Language language, KeyId key, Day day) const;
    // The newest day with a press in either language; 0 before the first.
    Day newestDay() const;
    // The days kept for the language, oldest first.
    QList<Day> keptDays(Language language) const;
    // Total presses of every key of the language.
    quint64 totalPresses(Language language) const;
    // Grows with every change; a saver compares it.
    quint64 changeCount() const { return changes_; }

    // Forgets everything.
    void reset();

    // For the file reader: sets figures as stored. Out-of-range keys are ignored.
    void setStats(Language language, KeyId key, const KeyStats& stats);
    void setConfusionCount(Language language, KeyId expected, KeyId pressed, quint32 count);
    // Sets a kept day's figures; a day older than kKeptDays before newestDay() is dropped.
    void setDayStats(Language language, KeyId key, Day day, const DayStats& stats);

    bool operator==(const KeyRecord& other) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
    quint64 changes_ = 0;
};

// Figures for a screen to show.

// Which figure a heat map shows.
enum class HeatKind { Accuracy, Speed };

// The key's place on the heat scale, 0 (worst) to 1 (best), or nullopt while it has fewer than
// kFewPresses presses. Accuracy maps 80 % or less to 0 and 100 % to 1; speed maps twice the
// target time or slower to 0 and the target time or faster to 1.
std::optional<double> heatValue(const KeyStats& stats, HeatKind kind, double targetMs);

// The key's figures in words for its tooltip and accessible description:
// "ㅂ: 정확도 82%, 평균 0.41초, 자주 ㅈ(으)로 잘못 누름", or "ㅂ: 아직 기록이 적음" with fewer
// than kFewPresses presses.
QString keyDescription(const KeyRecord& record, Language language, KeyId key);

// "ㅂ 대신 ㅈ: 23번".
QString confusionText(const Confusion& confusion, Language language);

// The keys of the language with at least kFewPresses presses, weakest first: lowest recent
// accuracy, then slowest mean time; at most n.
QList<KeyId> weakestKeys(const KeyRecord& record, Language language, int n);

}  // namespace learning
