#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "keyboard/engine/KeyDrill.h"
#include "learning/engine/Keys.h"

// Turning what a practice screen sees at a key press into judged presses for the key record.
//
// How a screen drives the key record and the course (it holds no rules of its own):
//   - At start, for the current learner: LearnerRecord record(recordFilePath(
//     defaultRecordFolder(), ensureRecordId(store, userNo, random))); show loadMessage() of
//     record.load() when it is not empty.
//   - Text practice: TextPressJudge::beginLine() with each new line; from the input box's key
//     filter keyDown(event->key(), clock.nowMs()); from its typedTextChanged textChanged(typed,
//     box->cursorPosition()), and a press it returns goes to record.keys().press(press,
//     QDate::currentDate().toJulianDay()). The key drill: judgeDrillPress() with a PressTiming.
//   - After each line (and when the pane is left), record.save(): show saveFailureMessage() on
//     SaveResult::Failed only; the next save tries again.
//   - The adaptive pane: Course over record.keys() and record.file().course.of(language); lines
//     from LineBuilder::buildLine(course.unlockedMask(), course.focusIndex(), ...); after each line
//     course.advance() (show newKeyText() for a key it returns) and the bars from progress().
//     The word stock is WordStock::load(), run off the GUI thread the first time the pane opens.
//   - The heat map and the statistics page: heatValue(), keyDescription(), weakestKeys(),
//     topConfusions() with confusionText(), dayStats() for the trend; the export statsCsv().
//   - Deleting a learner: removeRecordOf() before users::deleteUserAndRenumber(); resetting the
//     record: record.resetKeys() and record.save().
namespace learning {

// One press of a key where a key was expected.
struct JudgedPress {
    Language language = Language::Korean;  // the record it counts in
    KeyId expected = kNoKey;
    KeyId pressed = kNoKey;  // kNoKey: a key that types nothing the board knows
    // Milliseconds since the previous press of the line; nullopt for the first press of a line.
    std::optional<int> intervalMs;
    bool right() const { return expected == pressed; }
};

// The time between presses. The first press after restart() is not timed.
class PressTiming {
public:
    // A new line (or drill level): the next press is the first.
    void restart() { last_.reset(); }
    // A press at nowMs (a monotonic clock): the milliseconds since the previous one (at most
    // INT_MAX), or nullopt for the first. A clock that went back gives 0.
    std::optional<int> press(qint64 nowMs);

private:
    std::optional<qint64> last_;
};

// A press in the key drill: the target key and Shift against the key pressed with its modifiers,
// in the drill's language.
JudgedPress judgeDrillPress(Language language, qint16 targetKey, keyboard::ShiftNeed shift,
                            qint16 pressedCode, keyboard::ModifierMask modifiers,
                            std::optional<int> intervalMs);

// The expected and the typed key of the key that was typed last, found by comparing the key
// sequence of the typed text with the key sequence of the target line: both come from the
// two-set tables, so it is the same however the syllables were composed. A key belongs to the
// character before the caret, the character being typed (the last of the text while a syllable
// is composed): its position in the target's keys is the key offset of that character's
// position in the target, plus the keys the typed character takes, less one. So 앉 typed for the
// target 안자 puts its ㅈ on the ㅈ of 자, and 안자 then puts its ㅏ on the ㅏ. One exception: a
// lone jamo after a character that holds only the first keys of its target character (고ㅓ for
// 과) is the key that was to finish that character. A key left out (ㄱㄴ for 가나) is judged
// where it was to come; the keys after it are judged at their own places again, so one slip
// does not make the rest of the line wrong.
class TargetKeys {
public:
    TargetKeys() = default;
    TargetKeys(QStringView target, Language practice);

    struct Aligned {
        Language language;
        KeyId expected;
        KeyId pressed;
    };
    // The key typed last in typed, caret being where the caret stands (the end when negative).
    // nullopt when there is no character before the caret, when it takes no key, or when its
    // key lies past the target's last key or on a target character no key types.
    std::optional<Aligned> lastKey(QStringView typed, qsizetype caret = -1) const;

    // The key to press next, found the same way: the target's key after the keys of the character
    // before the caret (the first key with the caret at the start), or the blank that ends the
    // line once every key is typed. nullopt past the target's end.
    struct Next {
        Language language;
        KeyId key;
    };
    std::optional<Next> nextKey(QStringView typed, qsizetype caret = -1) const;

    qsizetype keyCount() const { return qsizetype(keys_.size()); }

private:
    std::vector<KeyId> keys_;
    std::vector<Language> languages_;  // of each key
    std::vector<qsizetype> starts_;    // key offset of each target character, and the total
    std::vector<bool> keyless_;        // per target character: no key types it
    Language practice_ = Language::Korean;
};

// Judges the key presses in a practice input box against the line to type. The screen calls
// keyDown() from the box's key filter with each key press, and textChanged() with the box's text
// after every change. A typing key followed by a change of the text is a judged press; Backspace
// and Delete are corrections, not presses; modifier keys alone, navigation and function keys are
// neither (they do not restart the interval either). A change without a key before it (the
// program emptied the box) judges nothing.
class TextPressJudge {
public:
    // A new line: its keys are worked out, the next press is not timed.
    void beginLine(QStringView target, Language practice);

    // A key press seen before the box handles it: qtKey is the Qt::Key of the event, nowMs a
    // monotonic clock.
    void keyDown(int qtKey, qint64 nowMs);

    // The box's text after a change (the committed text and the syllable being composed) with the
    // caret position (the end when negative). Returns the press the change judged, if any.
    std::optional<JudgedPress> textChanged(QStringView typed, qsizetype caret = -1);

    const TargetKeys& target() const { return target_; }

private:
    TargetKeys target_;
    PressTiming timing_;
    bool pending_ = false;
    std::optional<int> pendingInterval_;
};

}  // namespace learning
