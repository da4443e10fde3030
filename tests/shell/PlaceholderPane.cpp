/*
 * Sets the pane's object name and shadow once at construction, and hands the kept title to its
 * host on each activation.
 */
#include "shell/PlaceholderPane.h"

#include "shell/ui/Helpers.h"

namespace shell {

PlaceholderPane::PlaceholderPane(PaneHost& host, const QString& name, const QString& title,
                                 QWidget* parent)
    : Pane(host, parent), title_(title) {
    setObjectName(name);
    DrawShadow(this, false);
}

void PlaceholderPane::FormActivate() { host().setHelperSay(title_); }

}  // namespace shell
