#pragma once

#include <functional>

#include "practice/engine/LineMatcher.h"

class QKeyEvent;

namespace widgets {
class PracticeInput;
}

namespace practice {

// How the practice screens classify a key before the input box handles it.
PracticeKey classifyKey(const QKeyEvent& event);

// Gives a practice box its key handling: every key press goes to the matcher first, which may
// swallow it or turn it into a typed blank (Enter).
// dropKey, when given, is asked first: true drops the key before the matcher sees it. passed,
// when given, sees every key that the box goes on to handle.
void installPracticeKeys(widgets::PracticeInput* box, LineMatcher& matcher,
                         std::function<bool()> dropKey = {},
                         std::function<void(const QKeyEvent&)> passed = {});

}  // namespace practice
