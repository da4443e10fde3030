#pragma once

#include <Qt>
#include <QtGlobal>

#include "keyboard/engine/KeyDrill.h"

namespace keyboard {

// Where a key event's native scan code comes from.
enum class ScanCodes {
    None,  // the platform gives none (the offscreen platform, synthetic events)
    Xkb,   // X11 and Wayland: the xkb key code, the Linux input code + 8
};

// The drill's key code (Windows virtual-key numbering) of a pressed or released key. The
// physical key decides, through the native scan code, so Shift+1 is still key 49 and the same key
// gives the same code under any layout or input method state. Without a scan code that names a
// known key the Qt key value decides (Qt::Key_Exclam is key 49 as well). A key that neither
// names gives 255, a code that is on no board.
qint16 keyCodeOf(quint32 nativeScanCode, int qtKey, ScanCodes scanCodes);

// The modifier mask of an event: 1 Shift, 2 Ctrl, 4 Alt; other modifiers are left out.
ModifierMask modifierMaskOf(Qt::KeyboardModifiers modifiers);

}  // namespace keyboard
