#pragma once

// Pieces the main window's source files share: its measures, colours and small drawing helpers.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSize>
#include <QWidget>

namespace shell::mainwindow {

constexpr int kSizingBorder = 4;
constexpr int kTopPaneHeight = 74;  // 1110 twips.
constexpr int kTitleHeight = 21;    // 315 twips.
constexpr int kHelperHeight = 31;   // 465 twips.
constexpr int kPaneButtonSize = 36;
constexpr int kCaptionGap = 4;  // At least this between two captions of the pane buttons.
constexpr int kWinButtonSize = 16;
constexpr int kWinButtonGap = 3;  // 45 twips.
constexpr int kMiniatureRestoreLeft = 596;

const QColor kPaneBlue(33, 106, 180);
const QColor kWorkAreaGrey(247, 247, 247);
const QColor kHelperGreen(128, 255, 128);
const QColor kBorderColour(21, 68, 114);

inline void fillBackground(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

inline void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

inline QFont pixelFont(const QString& family, int pixelSize, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The top pane picPans: blue, with the eight-line bevel along its edges (the title strip covers
// its top lines).
class BevelPane final : public QWidget {
public:
    explicit BevelPane(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kPaneBlue);
        const int w = width() - 1;
        const int h = height();
        const int t = kTitleHeight;
        struct Line {
            int x1, y1, x2, y2;
            QColor colour;
        };
        const Line lines[] = {
            {0, t, w, t, QColor(130, 171, 213)},
            {0, t, 0, h, QColor(130, 171, 213)},
            {1, 1, w - 1, 1, QColor(94, 148, 201)},
            {1, 1, 1, h - 1, QColor(94, 148, 201)},
            {w - 2, 2, w - 2, h - 1, QColor(21, 68, 114)},
            {2, h - 2, w - 2, h - 2, QColor(21, 68, 114)},
            {w - 1, 1, w - 1, h, QColor(8, 27, 45)},
            {1, h - 1, w - 1, h - 1, QColor(8, 27, 45)},
        };
        for (const Line& line : lines) {
            painter.setPen(line.colour);
            painter.drawLine(line.x1, line.y1, line.x2, line.y2);
        }
    }
};

}  // namespace shell::mainwindow
