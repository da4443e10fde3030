#pragma once

#include <QAbstractButton>
#include <QString>

namespace shell {

// A button drawn as a named bitmap resource at its own size. It is a real button to the keyboard
// and to assistive technology: its caption (text()) is its accessible name, Tab reaches it (a
// click does not take the focus away from a typing box), Space or Enter press it, and a frame
// around the picture shows the focus once the keyboard has moved it.
//
// Besides QAbstractButton's clicked(), it reports the pointer coming over it and going away,
// every mouse press, move and release with the mouse event (mouse tracking is on) and
// double-clicks, which the main window uses for hover looks and dragging.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    // Whether a mouse click counts as a click. The miniature is dragged with the mouse and left by
    // a double-click, so there only the keyboard and assistive technology press it.
    enum class MouseClicks { Count, Ignored };

    explicit PictureButton(QWidget* parent = nullptr);

    // Shows the bitmap resource name ("Button3P"), drawn sharp at the screen's pixel ratio.
    void setPicture(const QString& name);
    QString picture() const { return picture_; }

    void setMouseClicks(MouseClicks clicks) { mouseClicks_ = clicks; }

    QSize sizeHint() const override;

signals:
    // The pointer came over the button or went away from it, out of the window too.
    void pointerEntered();
    void pointerLeft();
    void mousePressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void doubleClicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    MouseClicks mouseClicks_ = MouseClicks::Count;
};

}  // namespace shell
