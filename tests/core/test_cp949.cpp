#include <gtest/gtest.h>

#include "core/Cp949.h"

namespace cp = core::cp949;

namespace {

TEST(Cp949, TableComesFromIconv) {
    // KS X 1001 plus the Unified Hangul Code extension: 8822 extra syllables and the symbols.
    EXPECT_GT(cp::mappedDoubleByteCount(), 17000);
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
