#pragma once

#include <QColor>
#include <QFocusFrame>

class QWidget;

namespace widgets {

// The mark of the control that has the keyboard focus, in every window of the program: a 2 px
// ring in the program's blue just outside the control, edged in white on both sides, so that
// the focus is easy to find on a white pane, a yellow list and the blue start picture alike.
// The ring is a frame over the window,
// shaped to the ring alone: a control that repaints itself (a typing box at every key) does not
// repaint the mark. Being a focus frame, it is no part of what a screen reader reads.
class FocusMark final : public QFocusFrame {
    Q_OBJECT

public:
    static inline const QColor kColour{33, 106, 180};
    static constexpr int kWidth = 2;  // The blue ring.
    static constexpr int kEdge = 1;   // The white line on each side of it.
    // How far the mark reaches out of the control.
    static constexpr int kMargin = kWidth + 2 * kEdge;

    // Makes the mark follow the focus for the whole application; later calls do nothing.
    static void install();

    // The control draws a mark of its own, fit for where it sits (the picture buttons on the
    // blue tool bar): the ring leaves it alone.
    static void drawnByControl(QWidget* control);

    // The control the mark is around now, nullptr while it shows none.
    static QWidget* markedControl();

    explicit FocusMark(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace widgets
