/*
 * Gives panes do-nothing defaults, so a subclass overrides just the hooks it needs; hideEvent()
 * turns a hide of the pane itself into a leftByMainWindow() call.
 */
#include "shell/ui/Pane.h"

#include <QHideEvent>

#include "shell/engine/Chrome.h"
#include "shell/ui/ScreenReader.h"

namespace shell {

Pane::Pane(PaneHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    // Runs for every pane, but a function-local static registers the accessibility factory just
    // once.
    installReaderSupport();
    setFixedSize(chrome::kPaneSize);
}

void Pane::SetLevel(qint16 level) { Q_UNUSED(level); }

void Pane::Form_Deactivate() {}

std::optional<qint16> Pane::savedLevel() const { return std::nullopt; }

void Pane::selectSavedLevel(int index) { Q_UNUSED(index); }

void Pane::leftByMainWindow() {}

void Pane::hideEvent(QHideEvent* event) {
    // isHidden() holds only when this pane was hidden, not when its window was.
    if (!event->spontaneous() && isHidden()) leftByMainWindow();
    QWidget::hideEvent(event);
}

QWidget* Pane::picFrame(int index) const {
    Q_UNUSED(index);
    return nullptr;
}

}  // namespace shell
