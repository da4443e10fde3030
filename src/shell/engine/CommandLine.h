#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The command line, answered before any window system is touched.
namespace shell {

enum class StartRequest {
    Run,        // Start the program.
    Help,       // Print the usage and end.
    Version,    // Print the version and end.
    NoDisplay,  // No window system to show the program on: say so and end.
};

// What the arguments (the program's name left out) and the environment ask for. "-h" or "--help"
// and "--version" are answered whatever else is given, the first of them winning. Every other
// argument is left to Qt, which reads "-platform NAME" and "-display NAME" itself: the X11
// platform ("xcb") needs a display (DISPLAY or "-display"), Wayland needs WAYLAND_DISPLAY, and
// other platforms (such as "offscreen") need neither. The platform is the one "-platform" names,
// else QT_QPA_PLATFORM (a list separated by ";" tries each in turn), else X11 or Wayland.
// environment gives a variable's value, empty when it is not set.
StartRequest startRequest(const QStringList& arguments,
                          const std::function<QString(const char*)>& environment);

// What kerovan --help prints.
QString helpText();
// What kerovan --version prints: "kerovan" and the version.
QString versionText(const QString& version);
// The one line printed when there is no display.
QString noDisplayText();

// Answers the command line of main(): prints the usage or this build's version on standard
// output and gives exit status 0, or the no-display line on standard error and status 1.
// std::nullopt when the program is to start.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace shell
