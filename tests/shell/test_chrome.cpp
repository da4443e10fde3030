/*
 * Checks window geometry: snapping a dropped window, holding a minimum size, centring a pane,
 * spreading ten buttons and shrinking a window to a miniature. The first three are driven by
 * tables, each row passing through a parameterised test into one call and one comparison; the
 * others are plain tests with worked numbers. The functions under test return plain values and the
 * tests share nothing but constants, so their order does not matter. The snap and centre limits
 * are counted in twips, 15 to the pixel, which is why rows sit just beside a limit or a rounding.
 */
#include <gtest/gtest.h>

#include "shell/engine/Chrome.h"

using namespace shell::chrome;

namespace {

// A 1280 x 800 screen: the work area is what the task bars leave.
const QRect kFullScreen(0, 0, 1280, 800);
// The bar takes 40 px off the height here and below. Only this area also starts at y = 40, which
// lets a row tell the screen's top from the work area's top.
const QRect kTaskBarAtTop(0, 40, 1280, 760);
const QRect kTaskBarAtBottom(0, 0, 1280, 760);
// On the full screen this window is flush right at x = 1280 - 670 = 610 and flush bottom at y =
// 800 - 450 = 350.
const QSize kWindow(670, 450);

struct SnapCase {
    const char* name;
    QRect workArea;
    QPoint dropped;
    QPoint expected;
};

// 300 twips are 20 px; the comparisons are strict.
const SnapCase kSnapCases[] = {
    {"10 px from the left edge snaps", kFullScreen, {10, 100}, {0, 100}},
    {"30 px from the left edge stays", kFullScreen, {30, 100}, {30, 100}},
    {"19 px from the left snaps", kFullScreen, {19, 100}, {0, 100}},
    {"exactly 20 px from the left stays", kFullScreen, {20, 100}, {20, 100}},
    {"left of the screen comes back", kFullScreen, {-50, 100}, {0, 100}},
    {"10 px from the right edge snaps flush", kFullScreen, {1280 - 670 - 10, 100}, {610, 100}},
    {"exactly 20 px from the right stays", kFullScreen, {1280 - 670 - 20, 100}, {590, 100}},
    {"past the right edge comes back", kFullScreen, {700, 100}, {610, 100}},
    {"near the top snaps to the top", kFullScreen, {100, 5}, {100, 0}},
    {"near the bottom snaps flush", kFullScreen, {100, 800 - 450 - 5}, {100, 350}},
    {"20 px above the bottom stays", kFullScreen, {100, 800 - 450 - 20}, {100, 330}},
    {"both corners at once", kFullScreen, {3, 4}, {0, 0}},
    // With the task bar at the top the top test still counts from the screen's top (20 px), not
    // from the work area: 250 twips (16 px) moves up to the work area's edge, 350 twips (23 px)
    // stays.
    {"task bar at top, 16 px moves to the work area", kTaskBarAtTop, {100, 16}, {100, 40}},
    {"task bar at top, 23 px stays", kTaskBarAtTop, {100, 23}, {100, 23}},
    {"task bar at bottom, bottom edge is the bar", kTaskBarAtBottom, {100, 300}, {100, 310}},
    {"work area offset to the right", QRect(100, 0, 1180, 800), {110, 200}, {100, 200}},
    {"unknown work area leaves the window", QRect(), {3, 4}, {3, 4}},
};

class SnapTest : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, MovesTheDroppedWindow) {
    const SnapCase& c = GetParam();
    // With the bar at the bottom, a drop at y = 300 puts the lower edge at 750, 10 px short of
    // 760, so the window moves down to 310.
    const QPoint snapped = snapToWorkArea(QRect(c.dropped, kWindow), c.workArea);
    EXPECT_EQ(snapped, c.expected) << c.name;
}

// GoogleTest numbers these instances, so a row's own name reaches the output only through the
// message in the test.
INSTANTIATE_TEST_SUITE_P(Rules, SnapTest, testing::ValuesIn(kSnapCases));

struct SizeCase {
    const char* name;
    QSize window;
    // The size to set next, or nullopt when the window already meets the minimum.
    std::optional<QSize> step;
};

const SizeCase kSizeCases[] = {
    {"400 px high goes back to 450", {800, 400}, QSize(800, 450)},
    {"too low and too narrow: height first", {500, 300}, QSize(500, 450)},
    {"then the width", {500, 450}, QSize(670, 450)},
    {"one pixel narrow", {669, 600}, QSize(670, 600)},
    {"exactly the minimum", {670, 450}, std::nullopt},
    {"larger", {1000, 700}, std::nullopt},
};

class SizeLimitTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeLimitTest, OneDimensionPerStep) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(sizeLimitStep(c.window), c.step) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rules, SizeLimitTest, testing::ValuesIn(kSizeCases));

// 100 x 100 becomes 100 x 450, then 670 x 450, and the third call returns nullopt, which ends the
// loop. A step that handed back an unchanged size would keep this test running for ever.
TEST(SizeLimit, RepeatedStepsReachTheMinimum) {
    QSize size(100, 100);
    int steps = 0;
    while (const auto next = sizeLimitStep(size)) {
        size = *next;
        ++steps;
    }
    EXPECT_EQ(size, QSize(670, 450));
    EXPECT_EQ(steps, 2);
}

struct CentreCase {
    const char* name;
    QSize workArea;
    QPoint expected;
};

// The spare room is halved in twips and rounded to whole twips (halves to even), then to pixels.
const CentreCase kCentreCases[] = {
    {"smallest window", {662, 337}, {43, 4}},
    {"exactly a pane", {576, 329}, {0, 0}},
    {"narrower than a pane", {500, 300}, {0, 0}},
    {"large", {1000, 600}, {212, 135}},      // 135.5 px = 2032.5 twips -> 2032 -> 135.47 px.
    {"half a pixel", {577, 330}, {1, 1}},    // 7.5 twips -> 8 twips -> 0.53 px.
    {"one and a half", {579, 331}, {1, 1}},  // 22.5 twips -> 22 twips -> 1.47 px.
};

class CentreTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentreTest, HalfTheSpareRoom) {
    const CentreCase& c = GetParam();
    // A 662 x 337 area leaves 86 x 8 px around the 576 x 329 pane, half of which is 43 and 4. An
    // area smaller than the pane gives 0, not a negative position.
    EXPECT_EQ(centredPanePosition(c.workArea), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rules, CentreTest, testing::ValuesIn(kCentreCases));

TEST(ButtonSpread, EvenlyLeftOfTheUserName) {
    std::array<int, 10> captions{};
    captions.fill(36);  // Captions as wide as a button: c = 0.
    const ButtonSpread spread = spreadPaneButtons(560, captions);
    // a = 540, so the ten buttons stand 54 px apart from 20 px.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(spread.buttonLeft[static_cast<size_t>(i)], 20 + 54 * i);
        // Equal widths make the centring term (36 - 36) / 2 = 0; the 2 px that remain are a fixed
        // shift of the caption.
        EXPECT_EQ(spread.captionLeft[static_cast<size_t>(i)], 22 + 54 * i);
    }
}

// The halved difference keeps its sign: a 22 px caption starts to the right of its button's edge,
// a 56 px one to the left. 14.9 has to become 15, where cutting off the fraction would give 14.
TEST(ButtonSpread, CaptionsCentredUnderTheirButtons) {
    const std::array<int, 10> captions = {22, 56, 46, 46, 22, 46, 56, 46, 46, 22};
    const ButtonSpread spread = spreadPaneButtons(49, captions);  // a = 29: steps of 2.9 px.
    EXPECT_EQ(spread.buttonLeft[0], 20);
    EXPECT_EQ(spread.buttonLeft[9], 46);   // 20 + 9 * 29 / 10 = 46.1.
    EXPECT_EQ(spread.captionLeft[0], 29);  // 20 + (36 - 22) / 2 + 2.
    EXPECT_EQ(spread.captionLeft[1], 15);  // 22.9 + (36 - 56) / 2 + 2 = 14.9.
}

// The corner moves in proportion, 300 * 0.9 = 270, but the size does not shrink towards zero. The
// numbers fit an end size of 32 x 32: 32 + 0.9 * 638 = 606.2 and 32 + 0.1 * 638 = 95.8.
TEST(Miniature, NineStepsTowardsTheCorner) {
    const QRect normal(300, 200, 670, 450);
    const QList<QRect> steps = miniatureShrinkSteps(normal, QPoint(0, 0), QSize(670, 450));
    // Has to stop the test on failure, because first() and last() need a list that is not empty.
    ASSERT_EQ(steps.size(), 9);
    EXPECT_EQ(steps.first(), QRect(270, 180, 606, 408));  // f = 0.9.
    EXPECT_EQ(steps.last(), QRect(30, 20, 96, 74));       // f = 0.1.
    for (qsizetype i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i].width(), steps[i - 1].width());
        EXPECT_LT(steps[i].x(), steps[i - 1].x());
    }
}

// The target lies to the right and below, so x grows while the window shrinks: 0.9 * 100 + 0.1 *
// 1000 = 190 at first, 0.1 * 100 + 0.9 * 1000 = 910 at last.
TEST(Miniature, TowardsTheLastMiniaturePlace) {
    const QRect normal(100, 100, 700, 500);
    const QList<QRect> steps = miniatureShrinkSteps(normal, QPoint(1000, 600), QSize(700, 500));
    ASSERT_EQ(steps.size(), 9);
    EXPECT_EQ(steps.first().topLeft(), QPoint(190, 150));
    EXPECT_EQ(steps.last().topLeft(), QPoint(910, 550));
}

}  // namespace
