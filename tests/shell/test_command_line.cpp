/*
 * Checks how the start of the program is decided from its arguments and environment: run, show
 * help, show the version, or report that there is no display. Each row gives both inputs as plain
 * data, and the environment is handed over as a lookup function, so the test neither reads nor
 * changes the variables of its own process. A single loop feeds the rows to startRequest and
 * compares the answer.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "shell/engine/CommandLine.h"

using shell::StartRequest;

namespace {

TEST(StartRequest, HelpVersionAndTheDisplayFromArgumentsAndEnvironment) {
    struct Case {
        const char* name;
        // Holds the options only, without the program's own name in front.
        QStringList arguments;
        QMap<QString, QString> environment;
        StartRequest request;
    };
    const QString display = QStringLiteral("DISPLAY");
    const QString wayland = QStringLiteral("WAYLAND_DISPLAY");
    const QString platform = QStringLiteral("QT_QPA_PLATFORM");
    // Help and version are answered before a display is looked for. A chosen platform must find
    // its own display, so xcb with only a Wayland display fails, while a list such as wayland;xcb
    // passes if one entry fits. Text after a colon is an option of the platform, not part of its
    // name.
    const Case cases[] = {
        {"an X11 desktop", {}, {{display, QStringLiteral(":0")}}, StartRequest::Run},
        {"a Wayland desktop", {}, {{wayland, QStringLiteral("wayland-0")}}, StartRequest::Run},
        {"no display at all", {}, {}, StartRequest::NoDisplay},
        {"display set but empty", {}, {{display, QString()}}, StartRequest::NoDisplay},
        {"--help without a display", {QStringLiteral("--help")}, {}, StartRequest::Help},
        {"-h", {QStringLiteral("-h")}, {{display, QStringLiteral(":0")}}, StartRequest::Help},
        {"--version without a display", {QStringLiteral("--version")}, {}, StartRequest::Version},
        {"the first of the two wins",
         {QStringLiteral("--version"), QStringLiteral("--help")},
         {},
         StartRequest::Version},
        {"offscreen needs no display",
         {},
         {{platform, QStringLiteral("offscreen")}},
         StartRequest::Run},
        {"a platform with options",
         {},
         {{platform, QStringLiteral("offscreen:fontengine=freetype")}},
         StartRequest::Run},
        {"X11 asked for on Wayland",
         {},
         {{platform, QStringLiteral("xcb")}, {wayland, QStringLiteral("wayland-0")}},
         StartRequest::NoDisplay},
        {"Wayland asked for on X11",
         {},
         {{platform, QStringLiteral("wayland")}, {display, QStringLiteral(":0")}},
         StartRequest::NoDisplay},
        {"a list falls back to X11",
         {},
         {{platform, QStringLiteral("wayland;xcb")}, {display, QStringLiteral(":0")}},
         StartRequest::Run},
        {"-platform offscreen",
         {QStringLiteral("-platform"), QStringLiteral("offscreen")},
         {},
         StartRequest::Run},
        {"the argument before the variable",
         {QStringLiteral("--platform"), QStringLiteral("minimal")},
         {{platform, QStringLiteral("xcb")}},
         StartRequest::Run},
        {"-display names the X11 display",
         {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-display"),
          QStringLiteral(":5")},
         {},
         StartRequest::Run},
        {"-platform without its value", {QStringLiteral("-platform")}, {}, StartRequest::NoDisplay},
        {"other arguments are Qt's",
         {QStringLiteral("-reverse")},
         {{display, QStringLiteral(":0")}},
         StartRequest::Run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A name missing from the map yields a null QString, so an unset variable and one set to
        // nothing look the same to startRequest; both mean no display.
        const auto environment = [&c](const char* name) {
            return c.environment.value(QString::fromLatin1(name));
        };
        EXPECT_EQ(shell::startRequest(c.arguments, environment), c.request);
    }
}

}  // namespace
