/*
 * Sorts key presses into the kinds a LineMatcher tells apart and carries out its answer on the
 * box. The filter returns true to keep a key from the box and false to hand it on.
 */
#include "practice/ui/PracticeKeys.h"

#include <QKeyEvent>

#include "widgets/PracticeInput.h"

namespace practice {

PracticeKey classifyKey(const QKeyEvent& event) {
    // Only these four modifiers count, so the keypad bit does not stop Shift+Insert from comparing
    // equal below.
    const Qt::KeyboardModifiers mods =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event.key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            return PracticeKey::Navigation;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:  // Shift+Tab.
            return PracticeKey::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return PracticeKey::Enter;
        case Qt::Key_Insert:
            // The comparison is exact: Ctrl+Shift+Insert is Other, not Paste.
            return mods == Qt::ShiftModifier ? PracticeKey::Paste : PracticeKey::Other;
        case Qt::Key_V:
            return mods == Qt::ControlModifier ? PracticeKey::Paste : PracticeKey::Other;
        default:
            return PracticeKey::Other;
    }
}

void installPracticeKeys(widgets::PracticeInput* box, LineMatcher& matcher,
                         std::function<bool()> dropKey,
                         std::function<void(const QKeyEvent&)> passed) {
    // The matcher is captured by reference and must live as long as keys can reach the box; both
    // callbacks are copied.
    box->setKeyFilter([box, &matcher, dropKey, passed](QKeyEvent* event) {
        if (dropKey && dropKey()) return true;
        switch (matcher.keyDown(classifyKey(*event))) {
            case KeyAction::Pass:
                if (passed) passed(*event);
                return false;
            case KeyAction::Swallow:
                return true;
            case KeyAction::TypeSpace:
                box->typeSpace();
                return true;
        }
        return false;
    });
}

}  // namespace practice
