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

}  // namespace shell
