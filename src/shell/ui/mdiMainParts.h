#pragma once

// Pieces the main window's source files share: its measures, colours and small drawing helpers.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPointer>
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
// The focus mark of the tool bar's controls: the helper line's green, which stands out on the
// blue pane and the black title strip alike.
const QColor kToolBarFocus(128, 255, 128);
constexpr int kToolBarFocusWidth = 2;

// A plain QWidget draws no background of its own. The auto-fill flag makes Qt paint the palette's
// Window colour before the paint event, so both settings are needed.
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

// Sized in pixels, not points, so that text keeps its proportion to the fixed pixel layout
// whatever the screen's DPI.
inline QFont pixelFont(const QString& family, int pixelSize, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The user's name at the right of the tool bar. It is a button too: Tab and the tool bar's arrows
// reach it, and Enter or Space on it changes the user (as a double-click does, which the window
// watches). Its focus mark is drawn by the pane behind it, around the name.
class UserNameLabel final : public QLabel {
    Q_OBJECT

public:
    explicit UserNameLabel(QWidget* parent);
    // As Enter on the name; the accessible press action comes here.
    void press() { emit activated(); }

signals:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The top pane picPans: blue, with the eight-line bevel along its edges (the title strip covers
// its top lines), and the focus mark of the user's name.
class BevelPane final : public QWidget {
public:
    explicit BevelPane(QWidget* parent) : QWidget(parent) {}

    // The child whose focus the pane marks around it, 3 px out.
    void markFocusOf(QWidget* child) { focusMarked_ = child; }
    QRect focusMarkRect() const {
        return focusMarked_ ? focusMarked_->geometry().adjusted(-3, -3, 3, 3) : QRect();
    }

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
        if (focusMarked_ && focusMarked_->hasFocus()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(kToolBarFocus, kToolBarFocusWidth));
            const qreal half = kToolBarFocusWidth / 2.0;
            painter.drawRoundedRect(QRectF(focusMarkRect()).adjusted(half, half, -half, -half), 3,
                                    3);
        }
    }

private:
    QPointer<QWidget> focusMarked_;
};

}  // namespace shell::mainwindow
