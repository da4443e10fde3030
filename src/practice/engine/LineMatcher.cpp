#include "practice/engine/LineMatcher.h"

#include <algorithm>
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
    forget();
    timer_.WaitFirstKey = true;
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

bool LineMatcher::judge(const QString& typed, qsizetype k) {
    // Positions past the example are never judged.
    if (k < 1 || k > example_.size() || k > typed.size()) return false;
    const QChar expected = example_.at(k - 1);
    const QChar got = typed.at(k - 1);
    const QChar mark = got == expected ? (isDouble(got) ? kMarkDouble : kMarkSingle) : expected;
    if (k <= check_.size()) {
        check_[k - 1] = mark;
    } else {
        check_.append(mark);
    }
    return got != expected;
}

LineMatcher::Judged LineMatcher::follow(const QString& typed) {
    const qsizetype n = typed.size();
    // Every character followed by another is complete; the last one is complete unless it is a
    // double-byte character, which the input method may still be changing.
    const bool lastDouble = isDouble(typed.at(n - 1));
    const qsizetype complete = std::min(lastDouble ? n - 1 : n, example_.size());
    Judged judged;

    // Marks stand for the characters they were judged on.
    if (n == lastText_.size()) {
        // Characters replaced in place: only their own positions are judged again.
        for (qsizetype k = 1; k <= check_.size(); ++k) {
            if (typed.at(k - 1) == lastText_.at(k - 1)) continue;
            if (k > complete) {
                check_.truncate(k - 1);
                break;
            }
            judged.wrong = judge(typed, k) || judged.wrong;
            judged.last = k;
        }
    } else {
        // Characters inserted or removed: the marks from the first difference on are dropped.
        qsizetype same = 0;
        const qsizetype common = std::min(n, lastText_.size());
        while (same < common && typed.at(same) == lastText_.at(same)) ++same;
        if (check_.size() > same) check_.truncate(same);
    }
    for (qsizetype k = check_.size() + 1; k <= complete; ++k) {
        judged.wrong = judge(typed, k) || judged.wrong;
        judged.last = k;
    }
    composing_ = lastDouble && check_.size() < n;
    lastText_ = typed;
    return judged;
}

void LineMatcher::forget() {
    check_.clear();
    lastText_.clear();
    composing_ = false;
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
        forget();
        return out;
    }
    const bool lastSingle = !isDouble(typed.at(n - 1));
    if (lastSingle && n > len) return score(typed);
    const Judged judged = follow(typed);
    out.wrongKey = judged.wrong;
    // The line ends as soon as its last position is judged on a single-byte character.
    if (lastSingle && judged.last == len && len > 0) {
        ChangeOutcome scored = score(typed);
        scored.wrongKey = out.wrongKey;
        return scored;
    }
    return out;
}

ChangeOutcome LineMatcher::changeShort(const QString& typed) {
    ChangeOutcome out;
    const qsizetype n = typed.size();
    const qsizetype len = example_.size();
    if (n > len && !composing_) return score(typed);
    if (n == 0) {
        forget();
        return out;
    }
    out.wrongKey = follow(typed).wrong;
    // Only a character that completes a syllable typed past the example gets here: that
    // single-byte character ends the sentence.
    if (n > len && !isDouble(typed.at(n - 1))) {
        ChangeOutcome scored = score(typed);
        scored.wrongKey = out.wrongKey;
        return scored;
    }
    return out;
}

ChangeOutcome LineMatcher::score(const QString& typed) {
    ChangeOutcome out;
    out.scored = true;
    LineFigures line;
    const qsizetype n = typed.size();
    for (qsizetype k = 1; k <= example_.size(); ++k) {
        if (k > n) {
            // A character left out costs one stroke whatever its weight.
            wrong_ = core::addSkippingOverflow(wrong_, 1);
            line.wrongStrokes += 1;
            continue;
        }
        const int w = CharStrokes(example_.at(k - 1));
        if (typed.at(k - 1) == example_.at(k - 1)) {
            correct_ = core::addSkippingOverflow(correct_, w);
            timer_.TypedStrokes += w;
            line.rightStrokes += w;
            line.rightChars += 1;
        } else {
            wrong_ = core::addSkippingOverflow(wrong_, w);
            line.wrongStrokes += w;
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
    line.seconds = timer_.TypingSeconds;
    out.line = line;
    lastText_.clear();
    composing_ = false;
    return out;
}

}  // namespace practice
