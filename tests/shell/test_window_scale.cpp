/*
 * Pins down how the window's scale step is chosen. A text from the command line comes before the
 * stored option, and an automatic choice leaves it to the screen's size. The checks take that path
 * in pieces: screen to step, text to step, the choice between the sources, then the argument list
 * and the factor text.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "shell/engine/WindowScale.h"

namespace {

using shell::scale::chooseStep;
using shell::scale::fittingStep;
using shell::scale::parseStep;

// At 1920 x 1013 two thirds of the height are 675.3 px, so 150 % (675 px) fits; at 1012 they are
// 674.7 px and the step falls to 125. An empty size, or a screen too small even for 100 %, still
// gives 100.
struct FitCase {
    QSize screen;
    int step;
};

// The window is 670 x 450 px at 100 %; it may take two thirds of the screen's height and its
// whole width.
const FitCase kFitCases[] = {
    {{}, 100},
    {{800, 600}, 100},
    {{1366, 768}, 100},
    {{1280, 900}, 125},
    {{1920, 1012}, 125},
    {{1920, 1013}, 150},
    {{1920, 1080}, 150},
    {{1920, 1200}, 175},
    {{2560, 1350}, 200},
    {{2560, 1440}, 200},
    {{3840, 2160}, 200},
    // Narrow screens: the width decides.
    {{1000, 2000}, 125},
    {{1024, 1440}, 150},
    {{1340, 2160}, 200},
    {{1339, 2160}, 175},
};

class FittingStep : public testing::TestWithParam<FitCase> {};

TEST_P(FittingStep, IsTheLargestThatTakesTwoThirdsOfTheScreen) {
    EXPECT_EQ(fittingStep(GetParam().screen), GetParam().step);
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
    const QSize small(1366, 768);
    const QSize fullHd(1920, 1080);
    EXPECT_EQ(chooseStep(QStringLiteral("200"), QStringLiteral("125"), small), 200);
    // An empty argument counts as not given, so the stored 125 holds although this screen alone
    // would give 200.
    EXPECT_EQ(chooseStep(QString(), QStringLiteral("125"), QSize(3840, 2160)), 125);
    // "auto" on the command line is a choice of its own: it overrides the stored 200.
    EXPECT_EQ(chooseStep(QStringLiteral("auto"), QStringLiteral("200"), small), 100);
    EXPECT_EQ(chooseStep(QString(), QStringLiteral("auto"), fullHd), 150);
    EXPECT_EQ(chooseStep(QString(), QString(), fullHd), 150);
}

TEST(ScaleOption, ArgumentAndFactor) {
    using shell::scale::scaleArgument;
    EXPECT_EQ(scaleArgument({"kerovan", "--scale", "150"}), QStringLiteral("150"));
    EXPECT_EQ(scaleArgument({"kerovan", "--scale=175"}), QStringLiteral("175"));
    EXPECT_EQ(scaleArgument({"kerovan", "--other"}), QString());
    // The program's own name is never taken for an argument.
    EXPECT_EQ(scaleArgument({"--scale=150"}), QString());
    // 100 % needs no factor, hence the empty text.
    EXPECT_EQ(shell::scale::scaleFactorText(100), QByteArray());
    EXPECT_EQ(shell::scale::scaleFactorText(125), QByteArray("1.25"));
    EXPECT_EQ(shell::scale::scaleFactorText(200), QByteArray("2"));
}

}  // namespace
