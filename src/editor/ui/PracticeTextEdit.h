#pragma once

#include <QPlainTextEdit>

#include "hangul/HangulComposer.h"
#include "widgets/InputMode.h"

namespace editor {

// The several-line counterpart of widgets::PracticeInput, for the body of a long text: the same
// built-in two-set composer and the same shared input mode, in a plain-text box with a vertical
// scroll bar.
//
// In Hangul mode letter keys compose jamo into syllables at the caret, and the text always holds
// the syllable being composed; Backspace takes back its last jamo. As in the one-line box, a key
// types what the two-set board has at its place, whatever the desktop's layout. Any other key
// (Enter, Space, digits, arrows), a mouse press, losing the focus and a change of mode end the
// syllable first. The Hangul key, Shift+Space and the right Alt key switch the mode of every box.
// Tab moves the focus on. System input methods are kept out, as in the one-line box.
class PracticeTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PracticeTextEdit(widgets::InputMode& mode, QWidget* parent = nullptr);
    ~PracticeTextEdit() override;

    bool hangulMode() const { return mode_.hangul(); }
    // Called by name through QMetaObject::invokeMethod(box, "setHangulMode", Q_ARG(bool, on)).
    Q_INVOKABLE void setHangulMode(bool on) { mode_.setHangul(on); }

    bool isComposing() const { return preeditLength_ > 0; }
    // Ends the syllable being composed, keeping it in the text.
    void commitComposition();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void composeKey(char key);
    void showComposition();
    void onContentsChange();
    void onModeChanged();
    void placeMark();

    widgets::InputMode& mode_;
    int modeListener_ = 0;
    hangul::HangulComposer composer_;
    int composeStart_ = 0;  // Document position of the syllable being composed.
    int preeditLength_ = 0;
    bool ownEdit_ = false;  // The composer, not the program, is changing the text.
    QWidget* mark_ = nullptr;
};

}  // namespace editor
