/*
 * Settles the window scale and hands it to Qt through the environment, asking the X server for the
 * screen size only when the choice is automatic.
 */
#include "shell/ui/WindowScaleStart.h"

#include <QByteArray>

#include "shell/engine/WindowScale.h"

#if KEROVAN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace shell {

QSize screenSizeBeforeStart() {
#if KEROVAN_HAVE_XCB
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return {};
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    QSize size;
    // xcb_connect returns an object even on failure, so both outcomes go on to xcb_disconnect.
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // With DISPLAY ":0.1" screenNumber is 1, so the second root is measured.
        for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
            if (i == screenNumber) {
                size = QSize(screens.data->width_in_pixels, screens.data->height_in_pixels);
                break;
            }
        }
    }
    xcb_disconnect(connection);
    return size;
#else
    return {};
#endif
}

int applyWindowScale(const QStringList& arguments, const QString& storedScale) {
    const QString asked = scale::scaleArgument(arguments);
    if (asked.isEmpty() && qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return 100;
    const bool automatic = !scale::parseStep(asked.isEmpty() ? storedScale : asked);
    const int step =
        scale::chooseStep(asked, storedScale, automatic ? screenSizeBeforeStart() : QSize());
    const QByteArray factor = scale::scaleFactorText(step);
    // An empty factor must remove an inherited value, or Qt would still apply it; such a value
    // gets this far only when the command line asks for a size.
    if (factor.isEmpty()) {
        qunsetenv("QT_SCALE_FACTOR");
    } else {
        qputenv("QT_SCALE_FACTOR", factor);
    }
    return step;
}

}  // namespace shell
