/*
 * Folds Qt's modifier flags into the drill's own bit mask, so Shift and Ctrl held together give 3.
 */
#include "keyboard/engine/KeyCodes.h"

namespace keyboard {

ModifierMask modifierMaskOf(Qt::KeyboardModifiers modifiers) {
    ModifierMask mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= maskOf(Modifier::Shift);
    if (modifiers & Qt::ControlModifier) mask |= maskOf(Modifier::Ctrl);
    if (modifiers & Qt::AltModifier) mask |= maskOf(Modifier::Alt);
    return mask;
}

}  // namespace keyboard
