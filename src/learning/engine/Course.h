#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

#include "learning/engine/KeyRecord.h"
#include "learning/engine/Keys.h"

// The adaptive course: keys unlock one at a time as the known ones become confident, and the
// lines drill the key furthest from confident.
namespace learning {

// The home row unlocks first, together: ㅁ ㄴ ㅇ ㄹ ㅓ ㅏ ㅣ, or A S D F J K L.
inline constexpr int kHomeRowKeys = 7;

// Every layout key (see layoutKeys) in the order it unlocks: the home row, then the other keys by
// how often they are typed in the program's own texts, most often first. Counted once from the
// delivered texts and fixed here, so that a learner's unlocked keys never change under them when
// texts are added; the tests count the texts again and compare.
std::span<const KeyId> unlockOrder(Language language);

// The keys of the layout by how often the texts type them, most often first; ties in key id
// order. Korean counts the jamo keys of the syllables and jamo, English the letters whatever
// their case.
QList<KeyId> keysByFrequency(const QStringList& texts, Language language);
// The home row, then the rest of byFrequency in its order.
QList<KeyId> unlockOrderFrom(const QList<KeyId>& byFrequency, Language language);

// The target speed, in keystrokes (타) per minute.
inline constexpr int kMinTargetSpeed = 50;
inline constexpr int kMaxTargetSpeed = 800;
inline constexpr int defaultTargetSpeed(Language language) {
    return language == Language::Korean ? 200 : 150;
}
// Milliseconds per key at a speed: 200 타/분 is 300 ms.
inline constexpr double msPerKey(int strokesPerMinute) {
    return 60000.0 / double(strokesPerMinute > 0 ? strokesPerMinute : 1);
}

// A key is confident with at least this many presses ...
inline constexpr quint32 kConfidentPresses = 20;
// ... a recent accuracy of at least this ...
inline constexpr double kConfidentAccuracy = 0.95;
// ... and a smoothed mean time no longer than the target time.

bool isConfident(const KeyStats& stats, double targetMs);
// How close the key is to confident, 0..1, exactly 1 when it is: the product of its press count,
// its recent accuracy and its speed, each as a share of what confidence asks (capped at 1). A key
// never pressed is 0.
double confidenceOf(const KeyStats& stats, double targetMs);

// A learner's place in the course of one language.
struct CourseState {
    int unlocked = kHomeRowKeys;  // the first `unlocked` keys of unlockOrder
    int targetSpeed = 0;          // 타/분; 0 reads as the language's default
    bool operator==(const CourseState&) const = default;
};
// The state's target speed, or the language's default when it holds none in range.
int targetSpeedOf(const CourseState& state, Language language);

struct CourseProgress {
    std::array<CourseState, kLanguageCount> languages{};
    CourseState& of(Language language) { return languages[size_t(languageIndex(language))]; }
    const CourseState& of(Language language) const {
        return languages[size_t(languageIndex(language))];
    }
    bool operator==(const CourseProgress&) const = default;
};

// One unlocked key as the course pane shows it.
struct KeyProgress {
    KeyId key = kNoKey;
    double confidence = 0;  // 0..1
    bool confident = false;
};

// The course of one language over a learner's record. It reads the record and changes only the
// course state it is given.
class Course {
public:
    Course(Language language, const KeyRecord& record, CourseState& state);

    Language language() const { return language_; }
    int targetSpeed() const;
    double targetMs() const { return msPerKey(targetSpeed()); }

    // The unlocked keys in unlock order, and their bit mask (bit i: unlockOrder()[i]).
    std::span<const KeyId> unlockedKeys() const;
    quint64 unlockedMask() const;
    // The key that unlocks next; nullopt when every key is unlocked.
    std::optional<KeyId> nextKey() const;

    // The unlocked key furthest from confident: the lowest confidence, then (all confident) the
    // slowest against the target; ties go to the key unlocked first. Its bit index in
    // unlockedMask() comes with focusIndex().
    KeyId focusKey() const;
    int focusIndex() const;

    QList<KeyProgress> progress() const;
    bool allUnlockedConfident() const;
    // Every key of the layout unlocked and confident.
    bool finished() const;

    // After a line: when every unlocked key is confident, the next key unlocks and is returned
    // (the screen shows "새 글쇠: ㄱ"); otherwise nullopt. One key at a time.
    std::optional<KeyId> advance();

private:
    Language language_;
    const KeyRecord& record_;
    CourseState& state_;
};

// "새 글쇠: ㄱ".
QString newKeyText(KeyId key, Language language);

}  // namespace learning
