/*
 * Turns a learner's key record into a place in the typing course. Fixed character strings become
 * key lists once, and a Course treats the first `unlocked` keys of its language's list as the
 * learner's keys. It scores these against the target time per key; the lowest score picks the key
 * to drill, and advance() adds a key once they all pass. The only thing a Course changes is the
 * CourseState it was given, so that state and the record must outlive it.
 */
#include "learning/engine/Course.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace learning {

namespace {

// Counted from DATA/Kor*.kvd, Kor*.kvl, Eng*.kvd and Eng*.kvl as delivered (keysByFrequency).
const char16_t kKoreanOrder[] =
    u"ㅁㄴㅇㄹㅓㅏㅣ"
    u"ㄱㅡㅗㄷㅜㅅㅈㅂㅎㅐㅕㅔㅊㅆㄲㅌㅍㄸㅛㅑㅖㅉㅋㅃㅠㅒ";
// All 26 letters. The first seven must stay the home row, since unlockOrderFrom copies the first
// kHomeRowKeys entries unchanged.
const char16_t kEnglishOrder[] =
    u"asdfjkl"
    u"etonrihucmwgypbvzxq";

std::vector<KeyId> keysOf(QStringView characters) {
    std::vector<KeyId> keys;
    for (QChar c : characters) keys.push_back(keyOfCharacter(c));
    return keys;
}

// The lists are built on first use and live until the program ends, so the spans handed out by
// unlockOrder stay valid.
const std::vector<KeyId>& order(Language language) {
    static const std::vector<KeyId> korean = keysOf(QStringView(kKoreanOrder));
    static const std::vector<KeyId> english = keysOf(QStringView(kEnglishOrder));
    return language == Language::Korean ? korean : english;
}

}  // namespace

std::span<const KeyId> unlockOrder(Language language) { return order(language); }

QList<KeyId> keysByFrequency(const QStringList& texts, Language language) {
    std::array<quint64, kKeyCount> counts{};
    std::vector<KeyId> keys;
    for (const QString& text : texts) {
        keys.clear();
        if (language == Language::Korean) {
            // Jamo keys only: the Latin letters of a Korean text are English keys.
            for (QChar c : text) {
                if (languageOfCharacter(c, Language::English) == Language::Korean)
                    appendKeysOf(QStringView(&c, 1), keys);
            }
        } else {
            for (QChar c : text) {
                // The limit of 128 keeps accented letters out, which isLetter alone would accept.
                // Lower-casing makes A and a count as one key.
                if (c.unicode() < 128 && c.isLetter()) keys.push_back(keyOfCharacter(c.toLower()));
            }
        }
        for (KeyId key : keys) ++counts[key];
    }
    QList<KeyId> layout;
    for (KeyId key : layoutKeys(language)) layout.append(key);
    // A stable sort over the layout's own order settles ties; keys the texts never type stay in
    // the list, at the end.
    std::stable_sort(layout.begin(), layout.end(),
                     [&](KeyId a, KeyId b) { return counts[a] > counts[b]; });
    return layout;
}

QList<KeyId> unlockOrderFrom(const QList<KeyId>& byFrequency, Language language) {
    const std::span<const KeyId> fixed = unlockOrder(language);
    QList<KeyId> result(fixed.begin(), fixed.begin() + kHomeRowKeys);
    for (KeyId key : byFrequency) {
        // Skips the home-row keys already placed, however high they rank, and any repeats.
        if (!result.contains(key)) result.append(key);
    }
    return result;
}

bool isConfident(const KeyStats& stats, double targetMs) {
    // Without a timed press the mean says nothing about speed, so such a key can't be confident.
    if (stats.presses < kConfidentPresses || stats.timed == 0) return false;
    if (stats.recentAccuracy().value_or(0) < kConfidentAccuracy) return false;
    return double(stats.meanMs) <= targetMs;
}

double confidenceOf(const KeyStats& stats, double targetMs) {
    if (isConfident(stats, targetMs)) return 1.0;
    // With a 300 ms target, 10 presses at full accuracy and a 600 ms mean give 0.5 * 1 * 0.5 =
    // 0.25.
    const double count = std::min(1.0, double(stats.presses) / double(kConfidentPresses));
    const double accuracy = std::min(1.0, stats.recentAccuracy().value_or(0) / kConfidentAccuracy);
    const double speed =
        stats.timed == 0 || stats.meanMs <= 0 ? 0.0 : std::min(1.0, targetMs / stats.meanMs);
    // Short of confident, never quite 1.
    return std::min(count * accuracy * speed, 0.999);
}

Course::Course(Language language, const KeyRecord& record, CourseState& state)
    : language_(language), record_(record), state_(state) {
    const int all = int(unlockOrder(language).size());
    // Corrects the caller's state in place: 0 becomes 7, and a count past the list becomes its
    // length. The indexing below relies on this range.
    state_.unlocked = std::clamp(state_.unlocked, kHomeRowKeys, all);
}

int targetSpeedOf(const CourseState& state, Language language) {
    if (state.targetSpeed < kMinTargetSpeed || state.targetSpeed > kMaxTargetSpeed)
        return defaultTargetSpeed(language);
    return state.targetSpeed;
}

int Course::targetSpeed() const { return targetSpeedOf(state_, language_); }

std::span<const KeyId> Course::unlockedKeys() const {
    return unlockOrder(language_).first(size_t(state_.unlocked));
}

quint64 Course::unlockedMask() const {
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. Seven unlocked keys
    // give 127.
    return state_.unlocked >= 64 ? ~quint64(0) : (quint64(1) << state_.unlocked) - 1;
}

std::optional<KeyId> Course::nextKey() const {
    const std::span<const KeyId> all = unlockOrder(language_);
    if (size_t(state_.unlocked) >= all.size()) return std::nullopt;
    return all[size_t(state_.unlocked)];
}

int Course::focusIndex() const {
    const std::span<const KeyId> keys = unlockedKeys();
    const double target = targetMs();
    int best = 0;
    // Above any real confidence, so the first key is always taken as the starting best.
    double bestConfidence = 2.0;
    double bestSlowness = -1.0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const KeyStats& stats = record_.stats(language_, keys[i]);
        const double confidence = confidenceOf(stats, target);
        const double slowness = stats.timed == 0 ? 1e9 : stats.meanMs / target;
        // Slowness decides only between confident keys: at a 300 ms target, a mean of 270 (0.9)
        // beats 240 (0.8). Strict comparisons leave ties with the earlier key.
        if (confidence < bestConfidence ||
            (confidence == bestConfidence && confidence >= 1.0 && slowness > bestSlowness)) {
            best = int(i);
            bestConfidence = confidence;
            bestSlowness = slowness;
        }
    }
    return best;
}

KeyId Course::focusKey() const { return unlockedKeys()[size_t(focusIndex())]; }

QList<KeyProgress> Course::progress() const {
    QList<KeyProgress> list;
    const double target = targetMs();
    for (KeyId key : unlockedKeys()) {
        const KeyStats& stats = record_.stats(language_, key);
        list.append({key, confidenceOf(stats, target), isConfident(stats, target)});
    }
    return list;
}

bool Course::allUnlockedConfident() const {
    const double target = targetMs();
    // Both calls return a view of the same static list, so begin and end belong to one range.
    return std::all_of(unlockedKeys().begin(), unlockedKeys().end(), [&](KeyId key) {
        return isConfident(record_.stats(language_, key), target);
    });
}

bool Course::finished() const { return !nextKey() && allUnlockedConfident(); }

std::optional<KeyId> Course::advance() {
    const std::optional<KeyId> next = nextKey();
    if (!next || !allUnlockedConfident()) return std::nullopt;
    // nextKey() found a key at this index, so the count can't pass the list's end.
    ++state_.unlocked;
    return next;
}

QString newKeyText(KeyId key, Language language) {
    return QCoreApplication::translate("learning::Course", "새 글쇠: %1")
        .arg(keyLabel(key, language));
}

}  // namespace learning
