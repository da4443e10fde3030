#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "core/Random.h"
#include "keyboard/engine/KeyboardModel.h"

namespace keyboard {

// What the board shows: the picture of every key and whether its red cross is visible.
class Board {
public:
    Board();

    // Loads the picture of the state into the key; Wrong and WrongShift also show its cross,
    // the other states leave the cross as it is. A code that names no key, or a state outside
    // the five, changes nothing.
    void SetKeyPicture(qint16 code, KeyPictureState state);
    // Hides every cross.
    void hideCrosses();

    // The picture resource a key shows ("KEY98P"); empty for a code not on the board.
    QString picture(qint16 code) const;
    bool crossShown(qint16 code) const;

private:
    struct KeyLook {
        QString picture;
        bool cross = false;
    };
    QHash<qint16, KeyLook> keys_;
};

// The modifier keys held with a press, as a mask: 1 Shift, 2 Ctrl, 4 Alt.
enum class Modifier : int { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };
using ModifierMask = int;
inline constexpr ModifierMask maskOf(Modifier m) { return static_cast<int>(m); }

// How a press was judged.
enum class PressResult {
    Ignored,         // Shift, Ctrl or Alt alone
    InputMethodOff,  // the input method was composing: it is to be switched to Latin input
    Right,
    Wrong,       // another key than the target
    WrongShift,  // the target key with the wrong Shift state
};

// What NextKey found when the level's right presses were all made.
enum class LevelEnd {
    None,      // a new target is shown
    Next,      // "다음 단계로 넘어갑니다.": the next level of the list is to be started
    Finished,  // "키보드 익히기가 끝났습니다.": the last level is done; the target stays
};

struct PressOutcome {
    PressResult result = PressResult::Ignored;
    LevelEnd levelEnd = LevelEnd::None;
};

// The key-position drill: one target character at a time out of the current level's key set,
// judged press by press. Right and wrong presses are counted for the whole run (never reset);
// after 2 x keys x repetitions right presses the level is over.
class KeyDrill {
public:
    // recurCount gives the repetition count each time a level end is decided.
    KeyDrill(core::Random& random, std::function<qint16()> recurCount);

    // Fills the character tables for the language (nine levels in Korean, seven in English).
    void BuildKeyTables(Language language);
    const KeyTables& tables() const { return tables_; }
    int levelCount() const { return int(tables_.LevelKeys.size()); }

    // Starts a level (0 to levelCount() - 1): the old target and both Shift keys go back to
    // normal, the crosses are hidden, and the first target is chosen. A level the list does not
    // have changes nothing.
    LevelEnd SetLevel(qint16 level);

    // The first step of a press: the key shows its pressed cap. The screen shows that at once,
    // before it asks for the judgement.
    void showPressed(qint16 code);
    // Judges a press of key code with the modifier mask. Shift, Ctrl and Alt alone are ignored.
    PressOutcome KeyPress(qint16 code, ModifierMask modifiers);
    // A key was released: a key other than the target shows its normal cap (a wrong key keeps
    // its cross), the target shows blue again.
    void KeyRelease(qint16 code);
    // The pane was left: the wrongly pressed keys get their normal caps (crosses stay until the
    // next level starts).
    void Deactivate();

    // Hides every red cross of the board and empties WrongKeys.
    void ClearMarks();

    const Board& board() const { return board_; }
    qint16 mLevel = 0;
    qint16 score() const { return score_; }
    qint16 faults() const { return faults_; }
    qint16 levelCorrect() const { return levelCorrect_; }
    // Wrong presses in the current level.
    qint16 levelFaults() const { return levelFaults_; }
    qint16 targetKey() const { return targetKey_; }
    ShiftNeed needShift() const { return needShift_; }
    // The character shown in the key-cap frame; empty before the first target.
    QString targetChar() const { return targetChar_; }
    qint16 prevDrillCode() const { return prevDrillCode_; }
    // The finger whose marker is shown; nullopt before the first target.
    std::optional<int> shownFinger() const;
    // The little finger of the other hand that holds Shift for the target: 0 for the left Shift,
    // 9 for the right; nullopt for a target without Shift.
    std::optional<int> shiftFinger() const;
    // The finger instruction: the finger's name + "로 누르세요."; "손가락 안내" before the first
    // target.
    QString indicatorText() const;
    // Keys pressed wrongly since the last right press, in press order, repeats kept.
    const QList<qint16>& WrongKeys() const { return wrongKeys_; }

private:
    LevelEnd NextKey();
    int drawPosition(const QString& keySet);

    core::Random& random_;
    std::function<qint16()> recurCount_;
    KeyTables tables_;
    Board board_;
    qint16 score_ = 0;
    qint16 faults_ = 0;
    qint16 levelCorrect_ = 0;
    qint16 levelFaults_ = 0;
    qint16 targetKey_ = 0;
    ShiftNeed needShift_ = ShiftNeed::None;
    QString targetChar_;
    qint16 prevDrillCode_ = 0;
    int currentFinger_ = 0;
    bool fingerChosen_ = false;
    QList<qint16> wrongKeys_;
};

}  // namespace keyboard
