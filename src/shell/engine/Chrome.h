#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>

// The arithmetic of the main window's own chrome: snapping, size limits, centring a pane, the
// spread of the pane buttons and the miniature shrink. Everything is in pixels; the window's
// historic rules were written in twips (15 to a pixel), and each constant below names its twips.
namespace shell::chrome {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kSnapDistance = 20;          // 300 twips.
inline constexpr QSize kMinimumWindow{670, 450};  // 10050 x 6750 twips.
inline constexpr QSize kPaneSize{576, 329};       // 8640 x 4935 twips.
inline constexpr int kMiniatureSize = 32;         // 480 twips.
inline constexpr int kMiniatureSteps = 9;

// Where a dropped window goes. window is its outer geometry, workArea the screen's available
// geometry. Within 20 px of the left edge it goes to the edge, else within 20 px of the right edge
// it goes flush right; the same for top and bottom, except that the top test compares with 20 px
// from the screen's origin, not from the work area's top. All comparisons are strict. An empty
// work area (the screen cannot tell) leaves the window where it is.
QPoint snapToWorkArea(const QRect& window, const QRect& workArea);

// One step of the size limits: a window lower than 450 px gets the height 450; otherwise a window
// narrower than 670 px gets the width 670; otherwise nothing (std::nullopt). Height goes first,
// and only one dimension changes per step; the next resize runs the next step.
std::optional<QSize> sizeLimitStep(const QSize& window);

// Top-left of a pane centred in a work area of the given size: half the spare room on each axis,
// worked out in whole twips with halves to the even neighbour, and 0 when there is no spare room.
QPoint centredPanePosition(const QSize& workArea);

// The picture buttons along the top: one per pane and the exit button.
inline constexpr int kPaneButtonCount = 10;

struct ButtonSpread {
    std::array<int, kPaneButtonCount> buttonLeft{};
    std::array<int, kPaneButtonCount> captionLeft{};
};

// The pane buttons, spread evenly between 20 px and the user name's left edge: button i at
// 20 + i * (userNameLeft - 20) / kPaneButtonCount, its caption centred under it and 2 px right.
// captionWidths are the captions' own widths; buttonWidth is 36.
ButtonSpread spreadPaneButtons(int userNameLeft,
                               const std::array<int, kPaneButtonCount>& captionWidths,
                               int buttonWidth = 36);

// The nine intermediate geometries of the shrink into miniature mode, largest first: for
// f = 0.9, 0.8, ..., 0.1 (single precision, lowered by 0.1 each step) the window moves from its
// normal place towards miniPos and shrinks from innerSize towards 32 x 32. The last move, to
// miniPos at 32 x 32, is not part of the list.
QList<QRect> miniatureShrinkSteps(const QRect& normal, const QPoint& miniPos,
                                  const QSize& innerSize);

}  // namespace shell::chrome
