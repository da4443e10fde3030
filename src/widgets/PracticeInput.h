#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>

#include "hangul/HangulComposer.h"
#include "widgets/InputMode.h"

class QKeyEvent;

namespace widgets {

// The input box of every screen that takes typed text.
//
// It has its own two-set Hangul composer. In Hangul mode letter keys compose jamo into
// syllables, and text() always holds the committed text followed by the syllable being
// composed, so a change handler sees ㄱ, 가, 간, 가나 while r, k, s, k are typed. Shift gives
// the double consonants and ㅒ ㅖ; Caps Lock never changes a jamo. Backspace takes back the last
// jamo of the syllable being composed, then whole characters. Any other key (Space, Enter,
// digits, punctuation, arrows) first ends the syllable and is then handled as by QLineEdit, as
// are a mouse press, losing the focus and a change of mode. A syllable is composed where the
// caret is and the caret stays behind it.
//
// In Hangul mode a key types what the two-set board has at its place (hangulBoardCharOf), under
// any desktop layout: the key a US layout calls q gives ㅂ under a French or Dvorak layout too,
// and digit and sign keys type the board's digits and signs. In alphanumeric mode every key types
// the letter the desktop's layout gives it.
//
// The Hangul key, Shift+Space and the right Alt key switch between Hangul and alphanumeric
// input, as on a Korean desktop. The mode is the InputMode the box is given, shared by all
// boxes. A small 한 or A mark at the right end of the box shows it, and the box's accessible
// description tells it.
//
// A system input method (ibus, fcitx) is kept out: the box answers Qt::ImEnabled false, so the
// input method passes plain keys (the Hangul key and Shift+Space included) and typing is the same
// with or without one. Two composers working on one box would double syllables and keep two
// modes.
class PracticeInput : public QLineEdit {
    Q_OBJECT

public:
    // Returns true to swallow the key; the box then does nothing with it.
    using KeyFilter = std::function<bool(QKeyEvent*)>;

    explicit PracticeInput(InputMode& mode, QWidget* parent = nullptr);
    ~PracticeInput() override;

    // The text as the learner sees it typed; text() already holds the syllable being composed.
    QString typedText() const { return text(); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // True while the built-in composer has a syllable in the box.
    bool isComposing() const { return preeditLength_ > 0; }

    bool hangulMode() const;
    // Switches every box between Hangul and alphanumeric input; ends a syllable being composed.
    // Called by name through QMetaObject::invokeMethod(box, "setHangulMode", Q_ARG(bool, on)).
    Q_INVOKABLE void setHangulMode(bool on);

    // The filter sees every key press before the box does (before composing, mode keys and
    // focus movement by Tab), including the blank sent by typeSpace().
    void setKeyFilter(KeyFilter filter);

    // Types a blank as if the space bar had been pressed: the key filter sees a Space key, the
    // syllable being composed is ended and " " is inserted, so typedTextChanged fires once,
    // with the blank. Screens use it to turn Enter into a blank. A disabled box ignores it.
    void typeSpace();

    // Ends the syllable being composed, keeping it in the text. Changes no text.
    void commitComposition();

    // What a screen reader hears of the box after its name, its accessible description: the
    // screen's note when there is one (the last line's result, the words to shoot), else the input
    // mode ("한글 입력"). A change of mode takes the place of the note. tellNote also tells the
    // screen reader at once; an empty note is never told.
    void setNote(const QString& note);
    void tellNote(const QString& note);
    QString note() const { return note_; }
    // False for a box of figures, whose screen gives it its description: the mode is not told.
    void setModeDescribed(bool described);

signals:
    // Fires after every change of typedText(): typed keys, syllables being composed, and changes
    // by the program (clear(), setText()). This is the change signal the practice screens
    // connect to. A handler may change the box's text again.
    void typedTextChanged(const QString& typed);

    void hangulModeChanged(bool on);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void editByKey(QKeyEvent* event);
    void composeKey(char key);
    void backspaceJamo();
    void showComposition();
    void dropComposition();
    void onTextChanged();
    void onModeChanged(bool hangul);
    void updateDescription();
    void notifyTyped();
    void updateMarkMargin();
    QRect markRect() const;
    QFont markFont() const;

    InputMode& mode_;
    int modeListener_ = 0;
    hangul::HangulComposer composer_;
    KeyFilter keyFilter_;
    // The syllable being composed lies in the text at [composeStart_, composeStart_ +
    // preeditLength_).
    int composeStart_ = 0;
    int preeditLength_ = 0;
    // The text as the last composing step left it; any other text means the program replaced it.
    QString composedText_;
    bool inKeyEdit_ = false;
    QString lastTyped_;
    int markWidth_ = 0;
    QString note_;
    bool modeDescribed_ = true;
};

}  // namespace widgets
