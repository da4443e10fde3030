// The line engine of both practice screens with an arbitrary example and an arbitrary sequence
// of keys, clock steps and input texts. After every change:
// - the check line is never longer than the input or the example; while typing, it grows by at
//   most the characters that were added (plus the syllable that was still being composed), so no
//   position is judged twice;
// - every mark stands where it belongs: position k holds a low line or the example's character k,
//   and a position judged by this change is a low line exactly when the input has the example's
//   character there;
// - the counts only grow, the accuracy stays within 0..1 and the speed is never negative.
// When the input changes as typing can change it (a character added, the syllable being composed
// replaced or split, the last character deleted, the box emptied), a line is never scored before
// the input is as long as the example.

#include <algorithm>

#include "FuzzSupport.h"
#include "core/Clock.h"
#include "practice/engine/LineMatcher.h"

using namespace practice;

namespace {

const QChar kMarkSingle = QLatin1Char('_');
const QChar kMarkDouble = QChar(0xFF3F);

bool isMark(QChar c) { return c == kMarkSingle || c == kMarkDouble; }

QChar takeSyllable(FuzzedDataProvider& data) {
    return data.ConsumeBool() ? QChar(data.ConsumeIntegralInRange<char16_t>(0xAC00, 0xD7A3))
                              : QChar(data.ConsumeIntegralInRange<char16_t>(0x3131, 0x3163));
}

bool isHangul(QChar c) {
    return (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) ||
           (c.unicode() >= 0x3131 && c.unicode() <= 0x3163);
}

// The next input text as typing makes it: keys add ASCII, or Hangul that the composer may still
// change while it composes the last syllable; Backspace deletes the last character; the program
// empties the box. `composing` tells whether the last character is still being composed.
QString typedStep(FuzzedDataProvider& data, const QString& typed, const QString& example,
                  bool& composing) {
    QString next = typed;
    auto addAscii = [&](QChar c) {
        next.append(c);
        composing = false;
    };
    auto addHangul = [&](QChar c) {
        next.append(c);
        composing = true;
    };
    switch (data.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:  // The next character of the example, right or wrong by chance.
        case 7:
            if (typed.size() < example.size() && data.ConsumeBool()) {
                const QChar c = example.at(typed.size());
                if (isHangul(c)) {
                    addHangul(c);
                    break;
                }
                if (c.unicode() >= 0x20 && c.unicode() <= 0x7E) {
                    addAscii(c);
                    break;
                }
            }
            addAscii(QChar(data.ConsumeIntegralInRange<char16_t>(0x20, 0x7E)));
            break;
        case 1:
            addAscii(QChar(u' '));
            break;
        case 2:
            addHangul(takeSyllable(data));
            break;
        case 3:  // The composer changes the syllable it composes.
            if (composing && !next.isEmpty()) next.back() = takeSyllable(data);
            break;
        case 4:  // ... or splits it: a final consonant moves on to a new syllable.
            if (composing && !next.isEmpty()) {
                next.back() = takeSyllable(data);
                next.append(takeSyllable(data));
            }
            break;
        case 5:
            if (!next.isEmpty()) next.chop(1);
            composing = false;
            break;
        default:
            next.clear();
            composing = false;
            break;
    }
    return next;
}

PracticeKey takeKey(FuzzedDataProvider& data) {
    return data.PickValueInArray({PracticeKey::Navigation, PracticeKey::Tab, PracticeKey::Enter,
                                  PracticeKey::Paste, PracticeKey::Other});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    FuzzedDataProvider data(raw, size);
    const Screen screen = data.ConsumeBool() ? Screen::Short : Screen::Long;
    const bool asTyped = data.ConsumeBool();
    LineTimer timer;
    core::FakeClock clock(data.ConsumeIntegralInRange<qint64>(0, 1'000'000'000));
    LineMatcher matcher(screen, timer, clock);
    QString example = fuzz::takeText(data, 30);
    matcher.beginLine(example);
    QString typed;
    bool composing = false;
    static const bool trace = qEnvironmentVariableIsSet("KEROVAN_FUZZ_TRACE");

    while (data.remaining_bytes() > 0) {
        const int op = data.ConsumeIntegralInRange<int>(0, 9);
        if (op == 0) {
            matcher.keyDown(takeKey(data));
            continue;
        }
        if (op == 1) {
            clock.advance(data.ConsumeIntegralInRange<qint64>(0, 5000));
            continue;
        }
        if (op == 2) {
            example = fuzz::takeText(data, 30);
            matcher.beginLine(example);
            typed.clear();
            composing = false;
            continue;
        }
        const QString before = matcher.checkLine();
        const QString typedOld = typed;
        const qint16 correctBefore = matcher.correctStrokes();
        const qint16 wrongBefore = matcher.wrongStrokes();
        if (asTyped) {
            matcher.keyDown(PracticeKey::Other);  // Every change comes from a key.
            typed = typedStep(data, typed, example, composing);
        } else if (data.ConsumeBool()) {
            typed = typedStep(data, typed, example, composing);
        } else {
            typed = fuzz::takeText(data, 40);
            composing = false;
        }
        if (asTyped && typed == typedOld) continue;  // A box reports changes only.
        const ChangeOutcome outcome = matcher.textChanged(typed);
        if (trace) {
            std::fprintf(stderr, "%s E=[%s] T=[%s] C=[%s] scored=%d\n",
                         screen == Screen::Short ? "short" : "long", qPrintable(example),
                         qPrintable(typed), qPrintable(matcher.checkLine()), outcome.scored);
        }

        FUZZ_CHECK(matcher.correctStrokes() >= correctBefore);
        FUZZ_CHECK(matcher.wrongStrokes() >= wrongBefore);
        if (outcome.accuracy) FUZZ_CHECK(*outcome.accuracy >= 0.0f && *outcome.accuracy <= 1.0f);
        if (outcome.speed) FUZZ_CHECK(*outcome.speed >= 0);
        if (outcome.scored) {
            if (asTyped) FUZZ_CHECK(typed.size() >= example.size());
            // The screen puts up the next line and empties the box.
            example = fuzz::takeText(data, 30);
            matcher.beginLine(example);
            typed.clear();
            composing = false;
            continue;
        }

        const QString& check = matcher.checkLine();
        FUZZ_CHECK(check.size() <= typed.size());
        FUZZ_CHECK(check.size() <= example.size());
        if (asTyped) {
            const qsizetype added = std::max<qsizetype>(typed.size() - typedOld.size(), 0);
            FUZZ_CHECK(check.size() - before.size() <= added + 1);
        }
        // While typing, the marks of earlier positions stay; a character changed in place (as
        // arbitrary text can do) is judged again.
        const qsizetype kept = std::min({before.size(), typed.size(), check.size()});
        if (asTyped) FUZZ_CHECK(check.first(kept) == before.first(kept));
        for (qsizetype k = 0; k < check.size(); ++k) {
            FUZZ_CHECK(isMark(check[k]) || check[k] == example[k]);
        }
        // Positions judged by this change: after those kept from before.
        for (qsizetype k = std::min(before.size(), typed.size()); k < check.size(); ++k) {
            if (isMark(example[k])) continue;  // A low line in the example reads either way.
            FUZZ_CHECK(isMark(check[k]) == (typed[k] == example[k]));
        }
        // A wrong-key sound stands for a wrong mark that this change made.
        if (outcome.wrongKey) {
            const bool rejudged = !asTyped;
            const qsizetype from = rejudged ? 0 : std::min(before.size(), typed.size());
            bool wrongMark = false;
            for (qsizetype k = from; k < check.size(); ++k)
                wrongMark = wrongMark || !isMark(check[k]) || isMark(example[k]);
            FUZZ_CHECK(wrongMark);
        }
    }
    return 0;
}
