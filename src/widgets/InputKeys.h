#pragma once

#include <QRect>
#include <QString>

class QKeyEvent;
class QPainter;

// What the program's typing boxes share: which keys switch the input mode, which keys type
// nothing, and the 한 / A mark that shows the mode.
namespace widgets {

// The Hangul key, AltGr, the right Alt key (by its X11 and Wayland scan code) and Shift+Space.
bool isInputModeKey(const QKeyEvent& event);

// Keys that change no text by themselves and must not end a syllable (Shift comes before every
// shifted jamo).
bool isModifierOnlyKey(int key);

// The event's modifiers without the keypad and group-switch flags.
Qt::KeyboardModifiers plainModifiers(const QKeyEvent& event);

// The mark's two texts.
inline const QString kHangulMark = QStringLiteral("한");
inline const QString kLatinMark = QStringLiteral("A");

// Draws the mark into rect with the painter's font: a rounded tag, blue for Hangul, grey for
// Latin.
void paintModeMark(QPainter& painter, const QRect& rect, bool hangul);

}  // namespace widgets
