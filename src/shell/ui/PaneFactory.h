#pragma once

#include <array>
#include <functional>

class QWidget;

namespace shell {

class Pane;
class PaneHost;

// Creates the pane of one button. Returns nullptr when the pane cannot be made (it then simply
// does not appear). The application gives the main window the real screens; the shell itself
// knows none of them.
using PaneFactory = std::function<Pane*(PaneHost& host, QWidget* parent)>;

// A factory for every pane, by button index (PaneId); the exit button has none.
inline constexpr size_t kPaneFactoryCount = 9;
using PaneFactories = std::array<PaneFactory, kPaneFactoryCount>;

}  // namespace shell
