#include "practice/engine/LineMatcher.h"

#include <limits>

#include "core/Cp949.h"
#include "core/LegacyNumbers.h"
#include "hangul/clsConvert.h"

namespace practice {
namespace {

const QChar kMarkSingle = QLatin1Char('_');
const QChar kMarkDouble = QChar(0xFF3F);  // Full-width low line: as wide as a syllable.

bool isDouble(QChar c) { return core::cp949::isDoubleByte(c); }

}  // namespace

LineMatcher::LineMatcher(Screen screen, LineTimer& timer, const core::Clock& clock)
    : screen_(screen), timer_(timer), clock_(clock) {}

void LineMatcher::beginLine(const QString& example) {
    example_ = example;
    check_.clear();
    lastLen_ = screen_ == Screen::Short ? 0 : 1;
    composing_ = false;
    timer_.WaitFirstKey = true;
}

void LineMatcher::emptied() {
    // An empty box starts the line over, however it was emptied (a select-all and delete, or
    // the last jamo taken back): nothing is being composed and the next character is judged.
    check_.clear();
    lastLen_ = screen_ == Screen::Short ? 0 : 1;
    composing_ = false;
}

void LineMatcher::startTimer() {
    if (!timer_.WaitFirstKey) return;
    timer_.TypingSeconds = 0;
    timer_.TypedStrokes = 0;
    timer_.WaitFirstKey = false;
    startTime_ = clock_.nowSeconds();
}

KeyAction LineMatcher::keyDown(PracticeKey key) {
    switch (key) {
        case PracticeKey::Navigation:
            return KeyAction::Swallow;
        case PracticeKey::Tab:
            if (screen_ == Screen::Long) return KeyAction::Swallow;
            break;
        case PracticeKey::Paste:
            if (screen_ == Screen::Long) return KeyAction::Swallow;
            break;
        case PracticeKey::Enter:
            // The generated blank is handled like a typed space, which starts the timer.
            startTimer();
            return KeyAction::TypeSpace;
        case PracticeKey::Other:
            break;
    }
    startTimer();
    return KeyAction::Pass;
}

bool LineMatcher::judge(const QString& typed, qsizetype k, bool doubleByte) {
    // Positions past the example are never judged.
    if (k < 1 || k > example_.size()) return false;
    // Every mark stands under its own example character. Text that arrives several characters
    // at once (a paste, a drop) skips positions: they are judged first, each with the width of
    // its typed character. A position judged before is judged again, as after a deletion.
    bool wrong = false;
    check_.truncate(k - 1);
    while (check_.size() < k - 1) {
        const qsizetype j = check_.size() + 1;
        wrong = mark(typed, j, j <= typed.size() && isDouble(typed.at(j - 1))) || wrong;
    }
    return mark(typed, k, doubleByte) || wrong;
}

bool LineMatcher::mark(const QString& typed, qsizetype k, bool doubleByte) {
    const QChar expected = example_.at(k - 1);
    if (k <= typed.size() && typed.at(k - 1) == expected) {
        check_.append(doubleByte ? kMarkDouble : kMarkSingle);
        return false;
    }
    check_.append(expected);
    return true;
}

ChangeOutcome LineMatcher::textChanged(const QString& typed) {
    return screen_ == Screen::Long ? changeLong(typed) : changeShort(typed);
}

ChangeOutcome LineMatcher::changeLong(const QString& typed) {
    ChangeOutcome out;
    if (timer_.WaitFirstKey) return out;
    const qsizetype n = typed.size();
    const qsizetype len = example_.size();
    if (n == 0) {
        emptied();
        return out;
    }
    const QChar x = typed.at(n - 1);
    if (!isDouble(x) && n > len) return score(typed);
    if (n < lastLen_) {
        check_.truncate(n);
        lastLen_ = n;
        composing_ = false;
        if (!check_.isEmpty()) return out;
    }
    if (composing_) {
        if (lastLen_ < n) {
            out.wrongKey = judge(typed, n - 1, true);
            composing_ = false;
        }
        if (composing_) return out;
    }
    if (isDouble(x)) {
        composing_ = true;
        lastLen_ = n;
        return out;
    }
    if (check_.size() < n && n <= len) {
        out.wrongKey = judge(typed, n, false) || out.wrongKey;
        if (n < len) {
            lastLen_ = n;
            return out;
        }
    }
    ChangeOutcome scored = score(typed);
    scored.wrongKey = out.wrongKey;
    return scored;
}

ChangeOutcome LineMatcher::changeShort(const QString& typed) {
    ChangeOutcome out;
    const qsizetype n = typed.size();
    const qsizetype len = example_.size();
    if (n > len && !composing_) return score(typed);
    if (n == 0) {
        emptied();
        return out;
    }
    if (n < lastLen_) {
        check_.truncate(n);
        lastLen_ = n;
        composing_ = false;
        return out;
    }
    if (composing_) {
        if (lastLen_ < n && n > 1) {
            out.wrongKey = judge(typed, n - 1, true);
            composing_ = false;
        }
        if (composing_) return out;
    }
    const QChar x = typed.at(n - 1);
    if (isDouble(x)) {
        composing_ = true;
        lastLen_ = n;
        return out;
    }
    if (n > len || check_.size() >= n) {
        ChangeOutcome scored = score(typed);
        scored.wrongKey = out.wrongKey;
        return scored;
    }
    out.wrongKey = judge(typed, n, false) || out.wrongKey;
    lastLen_ = n;
    return out;
}

ChangeOutcome LineMatcher::score(const QString& typed) {
    ChangeOutcome out;
    out.scored = true;
    const qsizetype n = typed.size();
    for (qsizetype k = 1; k <= example_.size(); ++k) {
        if (k > n) {
            // A character left out costs one stroke whatever its weight.
            wrong_ = core::addSkippingOverflow(wrong_, 1);
            continue;
        }
        const int w = CharStrokes(example_.at(k - 1));
        if (typed.at(k - 1) == example_.at(k - 1)) {
            correct_ = core::addSkippingOverflow(correct_, w);
            timer_.TypedStrokes += w;
        } else {
            wrong_ = core::addSkippingOverflow(wrong_, w);
        }
    }
    startTimer();  // A line scored without any key (an empty example) still gets a timer.
    const double now = clock_.nowSeconds();
    timer_.TypingSeconds = timer_.TypingSeconds + static_cast<float>(now - startTime_);
    startTime_ = now;
    if (timer_.TypingSeconds != 0.0f) {
        const double perMinute = static_cast<double>(timer_.TypedStrokes) /
                                 static_cast<double>(timer_.TypingSeconds) * 60.0;
        out.speed = core::clampToInt16(core::roundHalfEven(perMinute));
    }
    const qint32 total = static_cast<qint32>(correct_) + wrong_;
    if (total != 0) out.accuracy = static_cast<float>(correct_) / static_cast<float>(total);
    lastLen_ = screen_ == Screen::Short ? 0 : 1;
    composing_ = false;
    return out;
}

}  // namespace practice
