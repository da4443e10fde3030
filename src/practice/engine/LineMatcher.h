#pragma once

#include <QString>
#include <optional>

#include "core/Clock.h"

namespace practice {

// Which practice screen a matcher serves: the two differ in key handling, change handling and
// how a line ends.
enum class Screen { Short, Long };

// Keys as the practice input boxes classify them before the box sees them.
enum class PracticeKey {
    Navigation,  // Page Up, Page Down, End, Home, the four arrows.
    Tab,
    Enter,
    Paste,  // Shift+Insert, Ctrl+V.
    Other,
};

// What the box does with a key after the matcher has seen it.
enum class KeyAction {
    Pass,       // The box handles the key as usual.
    Swallow,    // The key is dropped.
    TypeSpace,  // The key is dropped and a blank is typed in its place (Enter).
};

// The line timer, shared by both practice screens (only one is active at a time).
struct LineTimer {
    bool WaitFirstKey = true;  // The current line's timer has not started.
    qint32 TypedStrokes = 0;   // Strokes of the correctly typed characters of the current line.
    float TypingSeconds = 0;   // Seconds counted for the current line.
};

// The figures of one scored line alone, for the result of a level or page.
struct LineFigures {
    qint32 rightStrokes = 0;  // Strokes of the characters typed right.
    qint32 wrongStrokes = 0;  // Of those typed wrong, and one for each left out.
    qint32 rightChars = 0;    // Characters typed right, blanks included.
    float seconds = 0;        // The line's typing time (TypingSeconds).
};

// What one change of the input text led to.
struct ChangeOutcome {
    bool wrongKey = false;            // A character was judged wrong: play the wrong-key sound.
    bool scored = false;              // The line was scored; the screen takes its next step.
    std::optional<qint16> speed;      // Strokes per minute of the scored line, to show.
    std::optional<float> accuracy;    // Correct share of all strokes scored so far, 0..1, to show.
    std::optional<LineFigures> line;  // Set when the line was scored.
};

// Marks a typed line against its example and scores it in strokes. The screen feeds it the
// example, every key press and every new input text (the committed text followed by any syllable
// still being composed); it keeps the check line, in which each typed position holds "_" (single
// byte) or "＿" (double byte) when right and the example character when wrong, so that a fixed
// pitch font puts every mark under its example character. A Hangul syllable is judged only once
// the next character begins, because until then the input method may still change it. Each
// position is judged once; a character replaced later (typed over, or a selection typed over)
// is judged again at its own position, and the marks after it keep their columns.
class LineMatcher {
public:
    LineMatcher(Screen screen, LineTimer& timer, const core::Clock& clock);

    // Puts up a new example line: empties the check line and resets the per-line state.
    // The line timer waits for the first key again.
    void beginLine(const QString& example);

    // A key pressed in the input box, before the box handles it. Every key that is not
    // swallowed (and Enter, through the blank it types) starts the line timer.
    KeyAction keyDown(PracticeKey key);

    // The input text after a change (by the learner or by the program).
    ChangeOutcome textChanged(const QString& typed);

    const QString& example() const { return example_; }
    const QString& checkLine() const { return check_; }
    qint16 correctStrokes() const { return correct_; }
    qint16 wrongStrokes() const { return wrong_; }
    Screen screen() const { return screen_; }

    // The next key starts the line timer again: after a scored line, at the end of a pass over a
    // text and when the pane is left. beginLine does this as well.
    void waitForFirstKey() { timer_.WaitFirstKey = true; }
    // Forgets the strokes counted for the line (the end of a pass over a text).
    void forgetStrokes() { timer_.TypedStrokes = 0; }
    const LineTimer& timer() const { return timer_; }

private:
    // What following one change judged.
    struct Judged {
        bool wrong = false;  // A newly judged character was wrong.
        qsizetype last = 0;  // The last position judged by this change (1-based), 0 for none.
    };
    ChangeOutcome changeLong(const QString& typed);
    ChangeOutcome changeShort(const QString& typed);
    // Brings the check line up to date with the input text: drops the marks of positions whose
    // character changed and judges every complete position that has no mark yet.
    Judged follow(const QString& typed);
    // Sets the mark of position k (1-based) of the check line; true when it was wrong.
    bool judge(const QString& typed, qsizetype k);
    // Empties the check line and the text it was judged on.
    void forget();
    ChangeOutcome score(const QString& typed);
    void startTimer();

    Screen screen_;
    LineTimer& timer_;
    const core::Clock& clock_;
    QString example_;
    QString check_;
    double startTime_ = 0;  // Seconds; kept in double so a long uptime keeps 1/100 s resolution.
    qint16 correct_ = 0;
    qint16 wrong_ = 0;
    QString lastText_;        // The input text when it was last followed.
    bool composing_ = false;  // Its last character is double-byte and not judged yet.
};

}  // namespace practice
