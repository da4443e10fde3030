// The two-set composer with arbitrary key sequences, backspaces, flushes and resets: keys that
// are not letters change nothing, the syllable being composed is at most one character, only
// Hangul comes out, backspace works only while something is being composed, and flush returns
// exactly what was being composed.

#include "FuzzSupport.h"
#include "hangul/HangulComposer.h"

namespace {

bool isHangul(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x3131 && u <= 0x318E);
}

bool allHangul(const QString& text) {
    for (QChar c : text) {
        if (!isHangul(c)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    hangul::HangulComposer composer;
    FuzzedDataProvider data(raw, size);
    while (data.remaining_bytes() > 0) {
        const QString before = composer.preedit();
        switch (data.ConsumeIntegralInRange<int>(0, 15)) {
            case 0: {
                const bool composing = composer.isComposing();
                const bool took = composer.backspace();
                FUZZ_CHECK(took == composing);
                FUZZ_CHECK(composer.committed().isEmpty());
                if (!took) FUZZ_CHECK(composer.preedit() == before);
                break;
            }
            case 1: {
                const QString flushed = composer.flush();
                FUZZ_CHECK(flushed == before);
                FUZZ_CHECK(!composer.isComposing() && composer.committed().isEmpty());
                break;
            }
            case 2:
                composer.reset();
                FUZZ_CHECK(!composer.isComposing() && composer.committed().isEmpty());
                break;
            default: {
                const char key = data.ConsumeIntegral<char>();
                const bool letter = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
                FUZZ_CHECK(hangul::HangulComposer::isJamoKey(key) == letter);
                const bool fed = composer.feed(key);
                FUZZ_CHECK(fed == letter);
                if (!fed) {
                    FUZZ_CHECK(composer.preedit() == before);
                    break;
                }
                // A key adds one jamo: the syllable it completes, if any, and the new one
                // together hold no more than two characters.
                FUZZ_CHECK(composer.committed().size() <= 2);
                FUZZ_CHECK(composer.isComposing());
                break;
            }
        }
        FUZZ_CHECK(composer.preedit().size() <= 1);
        FUZZ_CHECK(allHangul(composer.preedit()));
        FUZZ_CHECK(allHangul(composer.committed()));
    }
    return 0;
}
