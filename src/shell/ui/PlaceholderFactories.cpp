/*
 * Builds one factory per table row, each making a PlaceholderPane with that row's name and title.
 */
#include "shell/ui/PaneFactory.h"
#include "shell/ui/PlaceholderPane.h"

namespace shell {

std::array<PaneFactory, 8> placeholderPaneFactories() {
    // Rows follow PaneId order, from Ready (0) to AddSel (7).
    static const char* const kNames[8][2] = {
        {"frmReady", "시작하기 전에"}, {"frmKeyboard", "키보드익히기"}, {"frmShort", "단문연습"},
        {"frmLong", "장문연습"},       {"frmGame", "타자게임"},         {"frmResult", "학습상황"},
        {"frmUser", "사용자설정"},     {"frmAddSel", "추가하기"},
    };
    std::array<PaneFactory, 8> factories;
    for (int i = 0; i < 8; ++i) {
        const QString name = QString::fromUtf8(kNames[i][0]);
        const QString title = QString::fromUtf8(kNames[i][1]);
        // Captured by value: both strings go out of scope with each pass, before the factory is
        // called.
        factories[i] = [name, title](PaneHost& host, QWidget* parent) -> Pane* {
            return new PlaceholderPane(host, name, title, parent);
        };
    }
    return factories;
}

}  // namespace shell
