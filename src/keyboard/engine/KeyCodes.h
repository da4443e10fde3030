#pragma once

#include <Qt>
#include <QtGlobal>

#include "keyboard/engine/KeyDrill.h"
#include "widgets/KeyPositions.h"

namespace keyboard {

// The drill reads keys by their position, as every typing box does in Hangul input.
using widgets::keyCodeOf;
using widgets::ScanCodes;

// The modifier mask of an event: 1 Shift, 2 Ctrl, 4 Alt; other modifiers are left out.
ModifierMask modifierMaskOf(Qt::KeyboardModifiers modifiers);

}  // namespace keyboard
