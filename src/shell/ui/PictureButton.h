#pragma once

#include <QWidget>
#include <QString>

namespace shell {

// A picture that behaves like a button: it shows a named bitmap resource at its own size and
// reports presses, clicks, double-clicks and every mouse move (mouse tracking is on).
class PictureButton : public QWidget {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    // Shows the bitmap resource name ("Button3P"), drawn sharp at the screen's pixel ratio.
    void setPicture(const QString& name);
    QString picture() const { return picture_; }

signals:
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);
    // A left-button press and release inside the picture.
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:

    QString picture_;
    bool pressedInside_ = false;
};

}  // namespace shell
