#pragma once

#include <QKeyEvent>
#include <QRect>
#include <QString>

#include "widgets/KeyPositions.h"

class QPainter;

// What the program's typing boxes share: which keys switch the input mode, which keys type
// nothing, what a key types in Hangul input, and the 한 / A mark that shows the mode.
namespace widgets {

// The Hangul key, AltGr, the right Alt key (by its X11 and Wayland scan code) and Shift+Space.
bool isInputModeKey(const QKeyEvent& event);

// Keys that change no text by themselves and must not end a syllable (Shift comes before every
// shifted jamo).
bool isModifierOnlyKey(int key);

// The event's modifiers without the keypad and group-switch flags.
Qt::KeyboardModifiers plainModifiers(const QKeyEvent& event);

// How this platform numbers native scan codes: X11 and Wayland give xkb key codes, the offscreen
// platform and synthetic events give none (0), and only Windows and macOS number keys their own
// way.
ScanCodes platformScanCodes();

// What a press types in Hangul input, chosen by the key's position and Shift (never by Caps Lock
// or the desktop's layout): see boardCharOf. The position comes from the native scan code.
// Without one, a letter key is known by its Qt key, and any other key gives 0: it types its own
// text. Only for presses without Ctrl, Alt or Meta.
char hangulBoardCharOf(const QKeyEvent& event);

// A copy of the press that types text instead of its own.
QKeyEvent withText(const QKeyEvent& event, const QString& text);

// The mark's two texts.
inline const QString kHangulMark = QStringLiteral("한");
inline const QString kLatinMark = QStringLiteral("A");

// Draws the mark into rect with the painter's font: a rounded tag, blue for Hangul, grey for
// Latin.
void paintModeMark(QPainter& painter, const QRect& rect, bool hangul);

}  // namespace widgets
