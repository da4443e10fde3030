/*
 * Works out which key a press was meant to be and which it was, with the time since the press
 * before. A target line is flattened once into a sequence of keys plus the offset where each
 * character starts, and both lookups add the typed character's own key count to such an offset. In
 * text practice beginLine() comes first, then keyDown() stores the interval and marks a press as
 * waiting, and the next textChanged() uses it up.
 */
#include "learning/engine/PressJudge.h"

#include <Qt>
#include <algorithm>
#include <limits>

#include "hangul/JamoKeys.h"

namespace learning {

namespace {

// From ㄱ (0x3131) to ㅣ (0x3163); composed syllables lie far above this range.
bool isLoneJamo(QChar c) { return c.unicode() >= 0x3131 && c.unicode() <= 0x3163; }

}  // namespace

std::optional<int> PressTiming::press(qint64 nowMs) {
    std::optional<int> interval;
    if (last_) {
        const qint64 ms = std::max<qint64>(0, nowMs - *last_);
        interval = int(std::min<qint64>(ms, std::numeric_limits<int>::max()));
    }
    // Stored even when the clock went back, so the next interval counts from the newest press.
    last_ = nowMs;
    return interval;
}

JudgedPress judgeDrillPress(Language language, qint16 targetKey, keyboard::ShiftNeed shift,
                            qint16 pressedCode, keyboard::ModifierMask modifiers,
                            std::optional<int> intervalMs) {
    JudgedPress press;
    press.language = language;
    press.expected = keyIdOf(targetKey, shift != keyboard::ShiftNeed::None);
    press.pressed =
        keyIdOf(pressedCode, (modifiers & keyboard::maskOf(keyboard::Modifier::Shift)) != 0);
    press.intervalMs = intervalMs;
    return press;
}

TargetKeys::TargetKeys(QStringView target, Language practice) : practice_(practice) {
    KeyId keys[hangul::kMaxKeysPerCharacter];
    // One slot more than characters: the closing total lets starts_[i + 1] - starts_[i] give the
    // key count of the last character too.
    starts_.reserve(size_t(target.size()) + 1);
    keyless_.reserve(size_t(target.size()));
    for (QChar c : target) {
        starts_.push_back(qsizetype(keys_.size()));
        const int n = keysOfCharacter(c, keys);
        keyless_.push_back(n == 0);
        const Language language = languageOfCharacter(c, practice);
        for (int i = 0; i < n; ++i) {
            keys_.push_back(keys[i]);
            languages_.push_back(language);
        }
    }
    starts_.push_back(qsizetype(keys_.size()));
}

std::optional<TargetKeys::Aligned> TargetKeys::lastKey(QStringView typed, qsizetype caret) const {
    if (caret < 0 || caret > typed.size()) caret = typed.size();
    if (caret == 0) return std::nullopt;
    const qsizetype at = caret - 1;
    KeyId keys[hangul::kMaxKeysPerCharacter];
    const int n = keysOfCharacter(typed.at(at), keys);
    if (n == 0) return std::nullopt;
    qsizetype position = -1;
    if (at > 0 && n == 1 && isLoneJamo(typed.at(at))) {
        // A lone jamo after a syllable left short of its target (고ㅓ for 과, 달ㄹ for 닭) is
        // the key that was to finish that syllable.
        KeyId before[hangul::kMaxKeysPerCharacter];
        const int m = keysOfCharacter(typed.at(at - 1), before);
        const size_t previous = size_t(at - 1);
        if (m > 0 && previous < keyless_.size() && !keyless_[previous]) {
            const qsizetype start = starts_[previous];
            // For 고ㅓ against 과, 고 gives m = 2 of the 3 keys and both match, so position is 0 + 2
            // and ㅓ is judged against ㅏ.
            const bool short_ = m < starts_[previous + 1] - start &&
                                std::equal(before, before + m, keys_.begin() + start);
            if (short_) position = start + m;
        }
    }
    if (position < 0) {
        if (at >= qsizetype(keyless_.size()) || keyless_[size_t(at)]) return std::nullopt;
        // For 간 typed against 가나, n is 3 and position 0 + 3 - 1 = 2, the ㄴ of 나.
        position = starts_[size_t(at)] + n - 1;
    }
    if (position >= qsizetype(keys_.size())) return std::nullopt;
    return Aligned{languages_[size_t(position)], keys_[size_t(position)], keys[n - 1]};
}

std::optional<TargetKeys::Next> TargetKeys::nextKey(QStringView typed, qsizetype caret) const {
    if (caret < 0 || caret > typed.size()) caret = typed.size();
    qsizetype position = 0;
    if (caret > 0) {
        const size_t at = size_t(caret - 1);
        if (at >= keyless_.size()) return std::nullopt;
        KeyId keys[hangul::kMaxKeysPerCharacter];
        const int n = keysOfCharacter(typed.at(qsizetype(at)), keys);
        // A character no key types stands for its target character whole.
        position = n == 0 || keyless_[at] ? starts_[at + 1] : starts_[at] + n;
    }
    // An empty target gets here at once, so its next key is the blank.
    if (position >= qsizetype(keys_.size()))
        return Next{languageOfCharacter(u' ', practice_), keyOfCharacter(u' ')};
    return Next{languages_[size_t(position)], keys_[size_t(position)]};
}

void TextPressJudge::beginLine(QStringView target, Language practice) {
    target_ = TargetKeys(target, practice);
    timing_.restart();
    pending_ = false;
    pendingInterval_.reset();
}

void TextPressJudge::keyDown(int qtKey, qint64 nowMs) {
    if (qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Delete) {
        // A correction still moves the clock, so the next typing key is timed from it and not from
        // the key before it.
        timing_.press(nowMs);
        pending_ = false;
        return;
    }
    // Qt numbers the keys that type a character below its special keys (Key_Escape and up).
    if (qtKey <= 0 || qtKey >= Qt::Key_Escape) return;
    // A second key before the text changes replaces the waiting interval; the two give one judged
    // press.
    pendingInterval_ = timing_.press(nowMs);
    pending_ = true;
}

std::optional<JudgedPress> TextPressJudge::textChanged(QStringView typed, qsizetype caret) {
    if (!pending_) return std::nullopt;
    // Cleared before the lookup, so a key that lines up with nothing cannot be charged to a later
    // change.
    pending_ = false;
    const std::optional<TargetKeys::Aligned> aligned = target_.lastKey(typed, caret);
    if (!aligned) return std::nullopt;
    JudgedPress press;
    press.language = aligned->language;
    press.expected = aligned->expected;
    press.pressed = aligned->pressed;
    press.intervalMs = pendingInterval_;
    return press;
}

}  // namespace learning
