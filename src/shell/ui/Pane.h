#pragma once

#include <QWidget>
#include <optional>

#include "shell/ui/PaneHost.h"

namespace shell {

// A practice screen shown inside the main window's work area, 576 x 329 px, white with a drop
// shadow (DrawShadow). The main window creates a pane the first time its button is pressed and
// afterwards hides and shows it; each time it shows the pane it calls FormActivate.
class Pane : public QWidget {
    Q_OBJECT

public:
    explicit Pane(PaneHost& host, QWidget* parent = nullptr);

    // Called each time the pane is shown: sets the helper line and starts or resets the pane.
    virtual void FormActivate() = 0;
    // Text, drill and game panes: opens the given level.
    virtual void SetLevel(qint16 level);
    // Called before the main window leaves the pane (the game ends a running game here).
    virtual void Form_Deactivate();

    // The key drill and the short practice: mLevel, the index of the current level, saved when
    // the program closes. Other panes have none.
    virtual std::optional<qint16> savedLevel() const;
    // The key drill and the short practice: selects entry index of the level list lstLevel while
    // the main window loads; an index the list does not have is ignored.
    virtual void selectSavedLevel(int index);

    // The text practice panes' frames for DrawPracticeFrames: 0 the frame of the text to be typed,
    // 1 the frame of the input boxes. nullptr when the pane has none.
    virtual QWidget* picFrame(int index) const;

protected:
    PaneHost& host() const { return host_; }

    // The main window left the pane for another one (it hid the pane itself). Not called when
    // the whole window hides, as it does while leaving miniature mode or closing: the pane then
    // keeps its state. The text practice panes run their deactivation step here.
    virtual void leftByMainWindow();
    void hideEvent(QHideEvent* event) override;

private:
    PaneHost& host_;
};

}  // namespace shell
