/*
 * Pins down the small text rules of the shell: how times, accuracy, speed, language and names are
 * shown, when the example question is asked, which web addresses may be opened and how the string
 * table is read. Each test calls plain functions with fixed values and keeps no state between
 * calls. The clock and accuracy cases are tables run row by row, since their edge values matter
 * most.
 */
#include <gtest/gtest.h>

#include "shell/engine/ShellText.h"

using namespace shell;

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kHour = 3600 * kSecond;

struct ElapsedCase {
    // In milliseconds, like kSecond and kHour.
    qint64 ms;
    const char* shown;
};

// Whole days drop out: 49 hours and 5 seconds are two days and 01:00:05. A negative time shows as
// zero and does not wrap back into the previous day.
const ElapsedCase kElapsedCases[] = {
    {0, "00:00:00"},
    {999, "00:00:00"},  // A partial second is not shown yet.
    {kSecond, "00:00:01"},
    {59 * kSecond, "00:00:59"},
    {60 * kSecond, "00:01:00"},
    {kHour - 1, "00:59:59"},
    {23 * kHour + 59 * 60 * kSecond + 59 * kSecond, "23:59:59"},
    {24 * kHour, "00:00:00"},  // Counted as a time of day.
    {25 * kHour, "01:00:00"},
    {49 * kHour + 5 * kSecond, "01:00:05"},
    {-5 * kSecond, "00:00:00"},
};

class ElapsedTest : public testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTest, ShowsHoursMinutesSeconds) {
    EXPECT_EQ(formatElapsed(GetParam().ms), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Clock, ElapsedTest, testing::ValuesIn(kElapsedCases));

struct AccuracyCase {
    float fraction;
    const char* shown;
};

// The first row depends on precision: 0.95f * 100 is about 94.9999988, which rounds to 95 as a
// float. The product has to be formed in a wider type for the floor to give 94.
const AccuracyCase kAccuracyCases[] = {
    {19.0f / 20.0f, "94%"},  // 0.94999999 in single precision.
    {1.0f, "100%"},
    {0.0f, "0%"},
    {0.5f, "50%"},
    {0.999f, "99%"},
    {1.0f / 3.0f, "33%"},
    {0.07f, "7%"},  // 0.07f * 100 = 7.0000005.
};

class AccuracyTest : public testing::TestWithParam<AccuracyCase> {};

TEST_P(AccuracyTest, FloorOfThePercentage) {
    EXPECT_EQ(accuracyText(GetParam().fraction), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Status, AccuracyTest, testing::ValuesIn(kAccuracyCases));

TEST(SpeedText, DigitsWithoutUnit) {
    EXPECT_EQ(speedText(0), QStringLiteral("0"));
    EXPECT_EQ(speedText(123), QStringLiteral("123"));
    EXPECT_EQ(speedText(32767), QStringLiteral("32767"));
}

TEST(LangTag, KoreanOrEnglish) {
    EXPECT_EQ(LangTag(true), QStringLiteral("Kor"));
    EXPECT_EQ(LangTag(false), QStringLiteral("Eng"));
}

TEST(FirstUserName, LoginNameUpTo22Characters) {
    EXPECT_EQ(firstUserName(QStringLiteral("kim")), QStringLiteral("kim"));
    // 22 is the last length accepted. A longer name is not cut but replaced as a whole, just like
    // an empty one.
    EXPECT_EQ(firstUserName(QString(22, QLatin1Char('a'))), QString(22, QLatin1Char('a')));
    EXPECT_EQ(firstUserName(QString(23, QLatin1Char('a'))), QStringLiteral("사용자"));
    EXPECT_EQ(firstUserName(QString()), QStringLiteral("사용자"));
}

TEST(FirstCharacters, CountsCharactersNotUnits) {
    EXPECT_EQ(firstCharacters(QStringLiteral("가나다라마바사아자차"), 8), QStringLiteral("가나다라마바사아"));
    EXPECT_EQ(firstCharacters(QStringLiteral("abc"), 8), QStringLiteral("abc"));
    // A character outside the basic plane is one character of two UTF-16 units.
    const QString wide = QString::fromUcs4(U"\U0001F600abcdefgh", 9);
    // The text has 9 characters in 10 units, and its first two characters take 3 units. Cutting
    // after 2 units would keep only the first character.
    EXPECT_EQ(firstCharacters(wide, 2), QString::fromUcs4(U"\U0001F600a", 2));
    EXPECT_EQ(characterCount(wide), 9);
}

// Numbers its texts from 1 and puts the given one in twelfth place; with a count below 12 it does
// not appear at all.
QList<QString> titles(int count, const QString& twelfth = QString()) {
    QList<QString> list;
    for (int i = 1; i <= count; ++i) list.append(i == 12 ? twelfth : QStringLiteral("글 %1").arg(i));
    return list;
}

TEST(ExampleQuestion, AskedUnlessTheTwelfthKoreanTextIsTheDeliveredOne) {
    EXPECT_TRUE(needsExampleQuestion(titles(0)));
    EXPECT_TRUE(needsExampleQuestion(titles(11)));
    // Only the twelfth place decides, so a list of 20 gives the same answer. Spaces around the
    // text do not matter, a space inside it does.
    EXPECT_FALSE(needsExampleQuestion(titles(12, QStringLiteral("파란남비"))));
    EXPECT_FALSE(needsExampleQuestion(titles(20, QStringLiteral("  파란남비   "))));
    EXPECT_TRUE(needsExampleQuestion(titles(12, QStringLiteral("파란 남비"))));
    EXPECT_TRUE(needsExampleQuestion(titles(12, QStringLiteral("\t파란남비"))));  // Only spaces are removed.
    EXPECT_TRUE(needsExampleQuestion(titles(12, QString())));
}

TEST(WebAddress, OnlyHttpAndHttps) {
    EXPECT_TRUE(isOpenableWebAddress(QUrl(QStringLiteral("https://kerovan.example.org/"))));
    // QUrl stores the scheme in lower case, so capitals make no difference.
    EXPECT_TRUE(isOpenableWebAddress(QUrl(QStringLiteral("HTTP://example.org/more"))));
    EXPECT_FALSE(isOpenableWebAddress(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(isOpenableWebAddress(QUrl(QStringLiteral("/usr/bin/xterm"))));
    EXPECT_FALSE(isOpenableWebAddress(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(isOpenableWebAddress(QUrl(QStringLiteral("ftp://example.org/"))));
    // The scheme fits, but there is no host to open.
    EXPECT_FALSE(isOpenableWebAddress(QUrl(QStringLiteral("https://"))));
    EXPECT_FALSE(isOpenableWebAddress(QUrl()));
}

TEST(StringTable, NumberTabText) {
    const QHash<int, QString> table = parseStringTable(
        QStringLiteral("1\tKerovan으로 연습합니다.\r\n11\t케로반\n\nnot a line\n12 no tab\n7\t\n1\t다시\n"));
    EXPECT_EQ(table.value(1), QStringLiteral("다시"));  // A later line replaces an earlier one.
    EXPECT_EQ(table.value(11), QStringLiteral("케로반"));
    // value gives an empty text for an absent key as well, so contains is what tells the empty
    // entry 7 from none.
    EXPECT_TRUE(table.contains(7));
    EXPECT_EQ(table.value(7), QString());
    EXPECT_FALSE(table.contains(12));
    // Keys 1, 7 and 11: the blank line, the line without a number and the one without a tab add
    // nothing.
    EXPECT_EQ(table.size(), 3);
}

}  // namespace
