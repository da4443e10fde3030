/*
 * Works out positions and sizes for the main window and its parts as plain arithmetic: each
 * function takes geometry in pixels and returns new geometry, moving nothing and keeping no state.
 * The caller applies the result. Fractions go through core::roundHalfEven before they become
 * pixels.
 */
#include "shell/engine/Chrome.h"

#include "core/LegacyNumbers.h"

namespace shell::chrome {

// A window hanging over the left or right edge is pulled back too, as the tests have no outer
// limit. In an area from 0 to 1920, a window 700 px wide stays at x 1200, since 1900 is not above
// 1900, but x 1201 becomes 1220.
QPoint snapToWorkArea(const QRect& window, const QRect& workArea) {
    QPoint pos = window.topLeft();
    if (workArea.isEmpty()) return pos;
    // Exclusive right and bottom edges, as the snapping rules count them.
    const int areaRight = workArea.x() + workArea.width();
    const int areaBottom = workArea.y() + workArea.height();
    if (window.x() < workArea.x() + kSnapDistance) {
        pos.setX(workArea.x());
    } else if (window.x() + window.width() > areaRight - kSnapDistance) {
        pos.setX(areaRight - window.width());
    }
    if (window.y() < kSnapDistance) {
        pos.setY(workArea.y());
    } else if (window.y() + window.height() > areaBottom - kSnapDistance) {
        pos.setY(areaBottom - window.height());
    }
    return pos;
}

// A 600 x 400 window takes two steps, 600 x 450 and then 670 x 450.
std::optional<QSize> sizeLimitStep(const QSize& window) {
    if (window.height() < kMinimumWindow.height()) {
        return QSize(window.width(), kMinimumWindow.height());
    }
    if (window.width() < kMinimumWindow.width()) {
        return QSize(kMinimumWindow.width(), window.height());
    }
    return std::nullopt;
}

namespace {

// Half the spare room of one axis: computed in twips, rounded to whole twips (halves to even),
// then converted to the nearest pixel (a whole twip never lies exactly between two pixels).
int centredOffset(int area, int pane) {
    // A spare 5 px makes 37.5 twips, rounded to 38 and so to 3 px; a spare 3 px makes 22.5, then
    // 22 and 1 px.
    const double spareTwips = static_cast<double>(area - pane) * kTwipsPerPixel / 2.0;
    const qint32 twips = core::roundHalfEven(spareTwips);
    if (twips <= 0) return 0;
    return core::roundHalfEven(static_cast<double>(twips) / kTwipsPerPixel);
}

}  // namespace

QPoint centredPanePosition(const QSize& workArea) {
    return {centredOffset(workArea.width(), kPaneSize.width()),
            centredOffset(workArea.height(), kPaneSize.height())};
}

ButtonSpread spreadPaneButtons(int userNameLeft,
                               const std::array<int, kPaneButtonCount>& captionWidths,
                               int buttonWidth) {
    ButtonSpread spread;
    const double a = userNameLeft - 20;
    for (int i = kPaneButtonCount - 1; i >= 0; --i) {
        const double x = 20.0 + i * a / double(kPaneButtonCount);
        // Negative for a caption wider than its button: 50 px over 36 gives -7, so the caption
        // starts 5 px left of the button.
        const double c = (buttonWidth - captionWidths[static_cast<size_t>(i)]) / 2.0;
        spread.buttonLeft[static_cast<size_t>(i)] = core::roundHalfEven(x);
        spread.captionLeft[static_cast<size_t>(i)] = core::roundHalfEven(x + c + 2.0);
    }
    return spread;
}

QList<QRect> miniatureShrinkSteps(const QRect& normal, const QPoint& miniPos,
                                  const QSize& innerSize) {
    QList<QRect> steps;
    const float mw = kMiniatureSize;
    const float mh = kMiniatureSize;
    float f = 0.9f;
    for (int step = 0; step < kMiniatureSteps; ++step) {
        const float left = miniPos.x() + (normal.x() - miniPos.x()) * f;
        const float top = miniPos.y() + (normal.y() - miniPos.y()) * f;
        const float width = mw + (innerSize.width() - mw) * f;
        const float height = mh + (innerSize.height() - mh) * f;
        steps.append(QRect(core::roundHalfEven(left), core::roundHalfEven(top),
                           core::roundHalfEven(width), core::roundHalfEven(height)));
        // Repeated subtraction carries the single-precision error along, which can decide how a
        // value near a half rounds.
        f -= 0.1f;
    }
    return steps;
}

}  // namespace shell::chrome
