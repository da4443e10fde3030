#include <gtest/gtest.h>

#include <QStringList>

#include "shell/engine/WindowScale.h"

namespace {

using shell::scale::chooseStep;
using shell::scale::fittingStep;
using shell::scale::parseStep;

struct FitCase {
    int screenHeight;
    int step;
};

// The window is 450 px high at 100 %; it may take two thirds of the screen.
const FitCase kFitCases[] = {
    {0, 100},    {-5, 100},   {600, 100},  {768, 100},  {900, 125},  {1012, 125},
    {1013, 150}, {1080, 150}, {1200, 175}, {1350, 200}, {1440, 200}, {2160, 200},
};

class FittingStep : public testing::TestWithParam<FitCase> {};

TEST_P(FittingStep, IsTheLargestThatTakesTwoThirdsOfTheScreen) {
    EXPECT_EQ(fittingStep(GetParam().screenHeight), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Screens, FittingStep, testing::ValuesIn(kFitCases));

TEST(ScaleOption, StoredTextsReadAsAStepOrAutomatic) {
    EXPECT_EQ(parseStep(QStringLiteral("150")), 150);
    EXPECT_EQ(parseStep(QStringLiteral(" 175% ")), 175);
    EXPECT_EQ(parseStep(QStringLiteral("auto")), std::nullopt);
    EXPECT_EQ(parseStep(QStringLiteral("")), std::nullopt);
    // Not a step: the window would be blurred or cut, so the automatic size serves.
    EXPECT_EQ(parseStep(QStringLiteral("130")), std::nullopt);
    EXPECT_EQ(parseStep(QStringLiteral("300")), std::nullopt);
    EXPECT_EQ(parseStep(QStringLiteral("big")), std::nullopt);
    EXPECT_EQ(shell::scale::stepText(150), QStringLiteral("150"));
    EXPECT_EQ(shell::scale::stepText(std::nullopt), QStringLiteral("auto"));
}

TEST(ScaleOption, TheCommandLineWinsOverTheStoredOption) {
    EXPECT_EQ(chooseStep(QStringLiteral("200"), QStringLiteral("125"), 768), 200);
    EXPECT_EQ(chooseStep(QString(), QStringLiteral("125"), 2160), 125);
    EXPECT_EQ(chooseStep(QStringLiteral("auto"), QStringLiteral("200"), 768), 100);
    EXPECT_EQ(chooseStep(QString(), QStringLiteral("auto"), 1080), 150);
    EXPECT_EQ(chooseStep(QString(), QString(), 1080), 150);
}

TEST(ScaleOption, ArgumentAndFactor) {
    using shell::scale::scaleArgument;
    EXPECT_EQ(scaleArgument({"kerovan", "--scale", "150"}), QStringLiteral("150"));
    EXPECT_EQ(scaleArgument({"kerovan", "--scale=175"}), QStringLiteral("175"));
    EXPECT_EQ(scaleArgument({"kerovan", "--other"}), QString());
    // The program's own name is never taken for an argument.
    EXPECT_EQ(scaleArgument({"--scale=150"}), QString());
    EXPECT_EQ(shell::scale::scaleFactorText(100), QByteArray());
    EXPECT_EQ(shell::scale::scaleFactorText(125), QByteArray("1.25"));
    EXPECT_EQ(shell::scale::scaleFactorText(200), QByteArray("2"));
}

}  // namespace
