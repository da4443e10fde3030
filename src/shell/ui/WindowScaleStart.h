#pragma once

#include <QSize>
#include <QStringList>

namespace shell {

// Sets the size of the whole window for this run, before the application object is made (Qt
// reads QT_SCALE_FACTOR only then): the --scale argument when given, else the stored "Scale"
// option storedScale; an automatic choice is fitted to the screen. A QT_SCALE_FACTOR the desktop
// or the learner set is kept unless the command line asks for a size (the result is then 100).
// Returns the step in use (100 to 200).
int applyWindowScale(const QStringList& arguments, const QString& storedScale);

// The size in native pixels of the screen the program will open on, asked of the X server
// before the application object exists; empty when there is none to ask.
QSize screenSizeBeforeStart();

}  // namespace shell
