// clsConvert and CharStrokes on arbitrary text: the methods agree with one another, the codes
// stay in their ranges, the key sequence names as many keys as GetFull counts, and a character
// that is not a KS X 1001 syllable yields nothing.

#include "FuzzSupport.h"
#include "core/Cp949.h"
#include "hangul/clsConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    static const clsConvert convert;
    FuzzedDataProvider data(raw, size);
    const QString text = fuzz::takeText(data, 16);
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QString from = text.sliced(i);  // Only the first character counts.
        qint16 first = -1;
        qint16 second = -1;
        qint16 third = -1;
        const qint32 keys = convert.GetFull(from, first, second, third);
        FUZZ_CHECK(first == convert.GetFirst(from));
        FUZZ_CHECK(second == convert.GetSecond(from));
        FUZZ_CHECK(third == convert.GetThird(from));
        const QString sequence = convert.CharSequence(from);
        // The syllables of KS X 1001 are codes B0A1-C8FE of the code page.
        const quint16 code = from.isEmpty() ? 0 : core::cp949::codeOf(from[0]);
        const bool syllable = from.size() > 0 && from[0].unicode() >= 0xAC00 &&
                              from[0].unicode() <= 0xD7A3 && (code >> 8) >= 0xB0 &&
                              (code >> 8) <= 0xC8 && (code & 0xFF) >= 0xA1;
        if (keys == 0) {
            FUZZ_CHECK(first == 0 && second == 0 && third == 0);
            FUZZ_CHECK(sequence.isEmpty());
            FUZZ_CHECK(!syllable);
        } else {
            FUZZ_CHECK(syllable);
            FUZZ_CHECK(keys >= 2 && keys <= 5);
            FUZZ_CHECK(first >= 2 && first <= 20);
            FUZZ_CHECK(second >= 3 && second <= 29);
            FUZZ_CHECK(third >= 1 && third <= 29 && third != 18);
            FUZZ_CHECK(sequence.count(u',') + 1 == keys);
            FUZZ_CHECK(CharStrokes(from[0]) == keys);
        }
        if (!from.isEmpty() && !syllable) {
            const int strokes = CharStrokes(from[0]);
            FUZZ_CHECK(strokes == (core::cp949::isDoubleByte(from[0]) ? 0 : 1));
        }
    }
    return 0;
}
