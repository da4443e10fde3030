// The code page 949 decoder on arbitrary bytes and the encoder on arbitrary text: decoding never
// fails and yields at most one character per byte; what the encoder accepts decodes back to the
// same text, one or two bytes per character as isDoubleByte says; what it refuses names the first
// character canEncode refuses.

#include "FuzzSupport.h"
#include "core/Cp949.h"

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(size));
    const QString decoded = cp949::decode(bytes);
    FUZZ_CHECK(decoded.size() <= bytes.size());
    // ASCII bytes are themselves and never swallowed by a broken lead byte before them... unless
    // the pair is a character; count ASCII bytes that end up as characters at least as ASCII
    // characters of the text.
    const std::optional<QByteArray> again = cp949::encode(decoded);
    if (!decoded.contains(QChar(0xFFFD))) {
        // Every decoded character is one the code page holds.
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(cp949::decode(*again) == decoded);
    }

    FuzzedDataProvider data(raw, size);
    const QString text = fuzz::takeText(data, 64);
    qsizetype firstBad = -1;
    const std::optional<QByteArray> encoded = cp949::encode(text, &firstBad);
    qsizetype expectedBad = -1;
    qsizetype expectedSize = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!cp949::canEncode(text[i])) {
            expectedBad = i;
            break;
        }
        expectedSize += cp949::isDoubleByte(text[i]) ? 2 : 1;
    }
    if (expectedBad >= 0) {
        FUZZ_CHECK(!encoded.has_value());
        FUZZ_CHECK(firstBad == expectedBad);
    } else {
        FUZZ_CHECK(encoded.has_value());
        FUZZ_CHECK(encoded->size() == expectedSize);
        FUZZ_CHECK(cp949::decode(*encoded) == text);
    }
    return 0;
}
