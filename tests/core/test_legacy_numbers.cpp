/*
 * Checks four number helpers: reading a number from the front of a text, rounding halves to the
 * even neighbour, adding under a 16-bit limit, and printing a value without needless zeros. The
 * first two run once per table row, the others on literal values.
 */
#include <gtest/gtest.h>

#include "core/LegacyNumbers.h"

namespace {

struct NumberCase {
    const char* text;
    double value;
};
const NumberCase kNumberCases[] = {
    {"94%", 94},    {"abc", 0}, {"", 0},          {"  12", 12}, {"-2.5x", -2.5}, {"+7", 7},
    {"1.2.3", 1.2}, {"  ", 0},  {"123.5", 123.5}, {"-", 0},     {".5", 0.5},     {"3 4", 3},
};

class LeadingNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumber, ReadsTheLeadingNumberOnly) {
    EXPECT_DOUBLE_EQ(core::leadingNumber(QString::fromUtf8(GetParam().text)), GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumber, testing::ValuesIn(kNumberCases));

struct RoundCase {
    double value;
    qint32 rounded;
};
// 92.5 goes down to 92 and 93.5 up to 94, each to its even neighbour; 1e12 doesn't fit a qint32
// and must give the largest one.
const RoundCase kRoundCases[] = {{2.5, 2},    {3.5, 4},  {92.5, 92}, {93.5, 94},        {-2.5, -2},
                                 {2.4999, 2}, {2.51, 3}, {0, 0},     {1e12, 2147483647}};

class RoundHalfEven : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, HalvesGoToEven) {
    EXPECT_EQ(core::roundHalfEven(GetParam().value), GetParam().rounded);
}
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEven, testing::ValuesIn(kRoundCases));

TEST(Counter16, AnAdditionPastTheLimitIsSkipped) {
    EXPECT_EQ(core::addSkippingOverflow(32760, 7), 32767);
    EXPECT_EQ(core::addSkippingOverflow(32767, 1), 32767);
    // 32765 + 5 would be 32770, past 32767, so the old value stays instead of being raised to the
    // limit.
    EXPECT_EQ(core::addSkippingOverflow(32765, 5), 32765);
    EXPECT_EQ(core::addSkippingOverflow(10, 0), 10);
}

TEST(PlainDecimal, KeepsHalvesAndDropsTrailingZeros) {
    EXPECT_EQ(core::plainDecimal(123.5), QStringLiteral("123.5"));
    EXPECT_EQ(core::plainDecimal(94), QStringLiteral("94"));
    EXPECT_EQ(core::plainDecimal(0), QStringLiteral("0"));
}

}  // namespace
