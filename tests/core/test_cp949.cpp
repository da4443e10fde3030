/*
 * Checks the CP949 conversions of core::cp949 against the machine's iconv library and against
 * fixed examples. One test walks the double-byte range and the 16-bit code units outside ASCII and
 * the surrogates, asking iconv for the expected answer in both directions. The rest pin down
 * single results: width, known codes, a round trip, refusal to encode and replacement of
 * undecodable bytes. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <memory>

#include "core/Cp949.h"

namespace cp = core::cp949;

namespace {

TEST(Cp949, TableComesFromIconv) {
    // KS X 1001 plus the Unified Hangul Code extension: 8822 extra syllables and the symbols.
    EXPECT_GT(cp::mappedDoubleByteCount(), 17000);
}

// The tables compiled into the program against this machine's iconv, both ways.
TEST(Cp949, CompiledTablesAgreeWithIconv) {
    iconv_t toUnicode = iconv_open("UTF-16LE", "CP949");
    iconv_t toCp949 = iconv_open("CP949", "UTF-16LE");
    ASSERT_NE(toUnicode, reinterpret_cast<iconv_t>(-1));
    ASSERT_NE(toCp949, reinterpret_cast<iconv_t>(-1));
    std::unique_ptr<void, int (*)(iconv_t)> guard1(toUnicode, iconv_close);
    std::unique_ptr<void, int (*)(iconv_t)> guard2(toCp949, iconv_close);
    // Returns an empty array when iconv fails or leaves input over. Eight bytes of output are
    // ample, as two input bytes give at most two UTF-16 units.
    auto convert = [](iconv_t cd, const char* in, size_t inSize) -> QByteArray {
        char out[8];
        char* inp = const_cast<char*>(in);
        char* outp = out;
        size_t inLeft = inSize;
        size_t outLeft = sizeof out;
        // Null buffers put the descriptor back into its initial state, so a failed pair cannot
        // affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
            return {};
        return QByteArray(out, qsizetype(sizeof out - outLeft));
    };
    int mapped = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x41; trail <= 0xFE; ++trail) {
            const char bytes[2] = {char(lead), char(trail)};
            const QByteArray utf16 = convert(toUnicode, bytes, 2);
            const QString decoded = cp::decode(QByteArray(bytes, 2));
            // | binds tighter than &&, so the right side is the code unit, low byte first: B0 A1
            // gives 00 AC, hence 0xAC00. A pair that yields two characters gives four bytes and
            // fails the size test.
            if (utf16.size() == 2 && quint8(utf16[0]) | quint8(utf16[1]) << 8) {
                const char16_t u = char16_t(quint8(utf16[0]) | quint8(utf16[1]) << 8);
                if (u < 0x80) continue;
                ++mapped;
                ASSERT_EQ(decoded, QString(QChar(u))) << std::hex << lead << trail;
            } else {
                // Only the first character is compared, since decode may keep the trail byte as a
                // character of its own: C9 41 becomes U+FFFD and A.
                ASSERT_EQ(decoded.at(0), QChar(0xFFFD)) << std::hex << lead << trail;
            }
        }
    }
    EXPECT_EQ(mapped, cp::mappedDoubleByteCount());
    for (int u = 0x80; u <= 0xFFFF; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        // Low byte first, as UTF-16LE wants it: U+AC00 is passed as 00 AC.
        const char in[2] = {char(u & 0xFF), char(u >> 8)};
        const QByteArray code = convert(toCp949, in, 2);
        // Codes are held lead byte first, so B0 A1 becomes 0xB0A1. A failed conversion or a
        // one-byte result expects 0.
        const quint16 expected =
            code.size() == 2 ? quint16(quint8(code[0]) << 8 | quint8(code[1])) : 0;
        ASSERT_EQ(cp::codeOf(QChar(char16_t(u))), expected) << std::hex << u;
    }
}

struct WidthCase {
    const char* name;
    char16_t c;
    bool doubleByte;
};
const WidthCase kWidthCases[] = {
    {"latin", u'a', false},
    {"blank", u' ', false},
    {"syllable", u'가', true},
    {"extension", u'똠', true},
    {"jamo", u'ㄱ', true},
    {"hanja", u'漢', true},
    {"fullwidth_low_line", u'＿', true},
    {"middle_dot", u'·', true},
    {"not_in_cp949", u'☃', false},  // Cannot be encoded: counts as single-byte.
    {"thai", u'ก', false},
};

class Width : public testing::TestWithParam<WidthCase> {};
TEST_P(Width, ByCp949Encoding) {
    EXPECT_EQ(cp::isDoubleByte(QChar(GetParam().c)), GetParam().doubleByte);
}
INSTANTIATE_TEST_SUITE_P(Chars, Width, testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cp949, KnownCodes) {
    EXPECT_EQ(cp::codeOf(QChar(u'가')), 0xB0A1);
    EXPECT_EQ(cp::codeOf(QChar(u'힝')), 0xC8FE);
    EXPECT_EQ(cp::codeOf(QChar(u'A')), 0x41);
}

TEST(Cp949, RoundTrip) {
    QString text = QStringLiteral("가나다 ABC 똠뷁\r\n漢字·€");
    auto bytes = cp::encode(text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(cp::decode(*bytes), text);
    EXPECT_EQ(bytes->left(2), QByteArray("\xB0\xA1"));
}

TEST(Cp949, EncodingRefusesWhatItCannotHold) {
    qsizetype bad = -1;
    EXPECT_FALSE(cp::encode(QStringLiteral("ab☃c"), &bad).has_value());
    // The index counts from 0: a, b, then the refused character at 2.
    EXPECT_EQ(bad, 2);
    EXPECT_FALSE(cp::encode(QString::fromUtf16(u"x\U0001F600")).has_value());
}

TEST(Cp949, UndecodableBytesBecomeReplacementCharacters) {
    // A stray lead byte at the end, a lead byte before ASCII, and 0xFF.
    QByteArray bytes("A\xB0", 2);
    EXPECT_EQ(cp::decode(bytes), QStringLiteral("A\uFFFD"));
    EXPECT_EQ(cp::decode(QByteArray("\xC9"
                                    "A",
                                    2)),
              QStringLiteral("\uFFFDA"));
    // C9 A0 is a whole pair without a mapping, so both bytes go into one replacement character; an
    // ASCII trail byte, as above, survives instead.
    EXPECT_EQ(cp::decode(QByteArray("\xC9\xA0"
                                    "C",
                                    3)),
              QStringLiteral("\uFFFDC"));
    EXPECT_EQ(cp::decode(QByteArray("\xFF"
                                    "B",
                                    2)),
              QStringLiteral("\uFFFDB"));
    QByteArray withNul("a\0b", 3);
    EXPECT_EQ(cp::decode(withNul).size(), 3);
}

}  // namespace
