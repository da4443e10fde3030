#pragma once

#include <Qt>
#include <QtGlobal>

// Which key of the board was pressed, whatever the desktop's keyboard layout makes of it, and
// what the two-set Hangul board types there. Two-set jamo sit at fixed key positions: a French,
// German or Dvorak layout moves the Latin letters, never the jamo.
namespace widgets {

// Where a key event's native scan code comes from.
enum class ScanCodes {
    None,  // the platform numbers keys its own way; only the Qt key is read
    Xkb,   // X11 and Wayland: the xkb key code, the Linux input code + 8 (0 when there is none)
};

// The key code (Windows virtual-key numbering) of a pressed or released key. The physical key
// decides, through the native scan code, so Shift+1 is still key 49 and the same key gives the
// same code under any layout or input method state. Without a scan code that names a known key
// the Qt key value decides (Qt::Key_Exclam is key 49 as well). A key that neither names gives
// 255, a code that is on no board.
qint16 keyCodeOf(quint32 nativeScanCode, int qtKey, ScanCodes scanCodes);

// True when the native scan code names a known key, so that keyCodeOf reads the position from it.
bool hasKnownPosition(quint32 nativeScanCode, ScanCodes scanCodes);

// What the two-set board types at a key in Hangul input; its Latin caps are those of the US
// layout. A letter key gives its letter, the composer's key: 'q', or 'Q' with Shift, which the
// composer makes ㅂ and ㅃ. A digit or sign key gives its digit or sign, the upper one with Shift,
// and the space bar a blank. Every other key (Enter, arrows, the keypad, keys the board does not
// have) gives 0.
char boardCharOf(qint16 keyCode, bool shift);

}  // namespace widgets
