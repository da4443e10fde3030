#pragma once

#include <QAbstractButton>
#include <QString>

namespace editor {

// A picture button of the editor's selection screen: a named bitmap, and its pressed look while
// the mouse button or the space bar holds it down and while `held` is set (the screen holds it
// while the dialog it opened is open). A real button: it takes the focus, Space (and, in the main
// window, Enter) presses it and a screen reader reads its name.
class ItemButton : public QAbstractButton {
    Q_OBJECT

public:
    ItemButton(const QString& picture, const QString& pressedPicture, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    void setHeld(bool held);
    // The bitmap shown now: the pressed one while down or held.
    QString shownPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    QString pressedPicture_;
    bool held_ = false;
};

}  // namespace editor
