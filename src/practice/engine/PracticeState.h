#pragma once

#include "practice/engine/LineMatcher.h"
#include "practice/engine/LongCatalogue.h"

namespace practice {

// What the text practice screens and the content editor share for the whole run. The application
// owns the one instance and hands it to those screens; everything runs on the user-interface
// thread, so nothing here is locked.
struct PracticeState {
    // The long-text catalogue (KorLongTexts, EngLongTexts, at most 20 per language), loaded at
    // the start and extended by the content editor.
    LongCatalogue LongTexts;

    // The line timer both text practice screens share (only one of them is active at a time).
    LineTimer lineTimer;
};

}  // namespace practice
