#include <gtest/gtest.h>

#include "hangul/clsConvert.h"

namespace {

struct DecomposeCase {
    const char* text;
    qint16 first, second, third;
    qint32 strokes;
    const char* keys;
};

// Codes are the Johab 5-bit jamo codes; strokes count keys without Shift.
const DecomposeCase kDecomposeCases[] = {
    {"가", 2, 3, 1, 2, "ㄱ,ㅏ"},
    {"각", 2, 3, 2, 3, "ㄱ,ㅏ,ㄱ"},
    {"값", 2, 3, 20, 4, "ㄱ,ㅏ,ㅂ,ㅅ"},
    {"와", 13, 14, 1, 3, "ㅇ,ㅗ,ㅏ"},
    {"괜", 2, 15, 5, 4, "ㄱ,ㅗ,ㅐ,ㄴ"},
    {"쌍", 12, 3, 23, 3, "ㅆ,ㅏ,ㅇ"},
    {"의", 13, 28, 1, 3, "ㅇ,ㅡ,ㅣ"},
    {"닭", 5, 3, 10, 4, "ㄷ,ㅏ,ㄹ,ㄱ"},
    {"괆", 2, 14, 11, 5, "ㄱ,ㅗ,ㅏ,ㄹ,ㅁ"},
    {"힝", 20, 29, 23, 3, "ㅎ,ㅣ,ㅇ"},
    {"괩", 2, 15, 19, 4, "ㄱ,ㅗ,ㅐ,ㅂ"},
    {"쏀", 12, 12, 5, 3, "ㅆ,ㅖ,ㄴ"},
    {"닒", 4, 29, 11, 4, "ㄴ,ㅣ,ㄹ,ㅁ"},
    {"얘", 13, 6, 1, 2, "ㅇ,ㅒ"},
    {"읊", 13, 27, 15, 4, "ㅇ,ㅡ,ㄹ,ㅍ"},
    {"까", 3, 3, 1, 2, "ㄲ,ㅏ"},
    {"값A", 2, 3, 20, 4, "ㄱ,ㅏ,ㅂ,ㅅ"},  // Only the first character counts.
    {"가나", 2, 3, 1, 2, "ㄱ,ㅏ"},
    // Not decomposable: outside KS X 1001, lone jamo, Latin, blank, empty, Hanja.
    {"뷁", 0, 0, 0, 0, ""},
    {"똠", 0, 0, 0, 0, ""},
    {"힣", 0, 0, 0, 0, ""},
    {"ㄱ", 0, 0, 0, 0, ""},
    {"A", 0, 0, 0, 0, ""},
    {" ", 0, 0, 0, 0, ""},
    {"", 0, 0, 0, 0, ""},
    {"漢", 0, 0, 0, 0, ""},
    {"A값", 0, 0, 0, 0, ""},
};

class Decompose : public testing::TestWithParam<DecomposeCase> {};

TEST_P(Decompose, GivesJohabCodesStrokesAndKeys) {
    const auto& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    clsConvert convert;
    EXPECT_EQ(convert.GetFirst(text), c.first);
    EXPECT_EQ(convert.GetSecond(text), c.second);
    EXPECT_EQ(convert.GetThird(text), c.third);
    qint16 a = -1, b = -1, d = -1;
    EXPECT_EQ(convert.GetFull(text, a, b, d), c.strokes);
    EXPECT_EQ(a, c.first);
    EXPECT_EQ(b, c.second);
    EXPECT_EQ(d, c.third);
    EXPECT_EQ(convert.CharSequence(text), QString::fromUtf8(c.keys));
}
INSTANTIATE_TEST_SUITE_P(Syllables, Decompose, testing::ValuesIn(kDecomposeCases));

// The set comes from the code page: exactly the 2350 KS X 1001 syllables decompose, each in the
// position its code page 949 code gives, with the codes of its Unicode decomposition.
TEST(clsConvertSet, ExactlyTheKsX1001SyllablesDecompose) {
    clsConvert convert;
    int decomposable = 0;
    int previousFirst = 0;
    for (char16_t u = 0xAC00; u <= 0xD7A3; ++u) {
        QString s(QChar{u});
        qint16 a, b, c;
        qint32 strokes = convert.GetFull(s, a, b, c);
        if (strokes == 0) {
            EXPECT_EQ(a | b | c, 0) << "U+" << std::hex << int(u);
            EXPECT_TRUE(convert.CharSequence(s).isEmpty());
            continue;
        }
        ++decomposable;
        EXPECT_GE(strokes, 2);
        EXPECT_LE(strokes, 5);
        EXPECT_NE(c, 18);
        // Keys listed by CharSequence are exactly the strokes counted.
        EXPECT_EQ(convert.CharSequence(s).count(QLatin1Char(',')) + 1, strokes);
        // Syllables are in Unicode order, so the initial code never falls.
        EXPECT_GE(a, previousFirst);
        previousFirst = a;
    }
    EXPECT_EQ(decomposable, 2350);
}

TEST(clsConvertSet, OnlyTheFiveStrokeSyllableIsGwalm) {
    clsConvert convert;
    QString fives;
    for (char16_t u = 0xAC00; u <= 0xD7A3; ++u) {
        qint16 a, b, c;
        if (convert.GetFull(QString(QChar{u}), a, b, c) == 5) fives += QChar{u};
    }
    EXPECT_EQ(fives, QStringLiteral("괆"));
}

struct StrokeCase {
    const char* name;
    char16_t c;
    int strokes;
};
const StrokeCase kStrokeCases[] = {
    {"letter", u'a', 1},
    {"blank", u' ', 1},
    {"open", u'가', 2},
    {"double_consonant", u'까', 2},
    {"ye", u'얘', 2},
    {"ya", u'야', 2},
    {"double_final", u'닭', 4},
    {"lone_jamo", u'ㄱ', 0},
    {"fullwidth_low_line", u'＿', 0},
    {"hanja", u'漢', 0},
    {"extension_syllable", u'똠', 0},
    {"curly_quote", u'“', 0},
    {"middle_dot", u'·', 0},
    {"not_in_cp949", u'☃', 1},
    {"digit", u'7', 1},
};

class Strokes : public testing::TestWithParam<StrokeCase> {};
TEST_P(Strokes, WeighsByCodePageWidth) {
    EXPECT_EQ(CharStrokes(QChar(GetParam().c)), GetParam().strokes);
}
INSTANTIATE_TEST_SUITE_P(Chars, Strokes, testing::ValuesIn(kStrokeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
