#pragma once

#include <array>
#include <functional>

class QWidget;

namespace shell {

class Pane;
class PaneHost;

// Creates the pane of one button. Returns nullptr when the pane cannot be made (it then simply
// does not appear).
using PaneFactory = std::function<Pane*(PaneHost& host, QWidget* parent)>;

// One factory per pane, by button index. Each screen replaces its own line in PaneFactory.cpp.
Pane* createFrmReady(PaneHost& host, QWidget* parent);     // 0 준비
Pane* createFrmKeyboard(PaneHost& host, QWidget* parent);  // 1 키보드연습
Pane* createFrmShort(PaneHost& host, QWidget* parent);     // 2 단문연습
Pane* createFrmLong(PaneHost& host, QWidget* parent);      // 3 장문연습
Pane* createFrmGame(PaneHost& host, QWidget* parent);      // 4 게임
Pane* createFrmResult(PaneHost& host, QWidget* parent);    // 5 학습상황
Pane* createFrmUser(PaneHost& host, QWidget* parent);      // 6 사용자설정
Pane* createFrmAddSel(PaneHost& host, QWidget* parent);    // 7 추가하기

// The eight factories in button order.
std::array<PaneFactory, 8> defaultPaneFactories();

}  // namespace shell
