#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <optional>

namespace shell::scale {

// The sizes the learner can choose for the whole window, in per cent of its designed size. Every
// picture has a drawing for each of them, so nothing is blurred by the scaling.
inline const QList<int> kSteps{100, 125, 150, 175, 200};

// The largest step at which the main window (670 x 450 px at 100 %) takes at most two thirds of
// the height of a screen of screenPx native pixels and fits its width; 100 for a small or
// unknown (empty) screen.
int fittingStep(QSize screenPx);

// A stored or typed size: "auto" (any letter case) or empty is the automatic choice (nullopt);
// a step ("150" or "150%") is itself; anything else is the automatic choice too.
std::optional<int> parseStep(const QString& text);

// The text stored for a choice: "auto" or the step's number.
QString stepText(std::optional<int> step);

// The size of this run: the command line's choice when it made one (commandLine holds the
// argument of --scale, empty without one), else the stored option, each resolved against the
// screen when automatic.
int chooseStep(const QString& commandLine, const QString& stored, QSize screenPx);

// The value of QT_SCALE_FACTOR for a step ("1.5"); empty for 100 %.
QByteArray scaleFactorText(int step);

// The value of --scale from the program's arguments ("--scale 150", "--scale=150"); empty when
// there is none.
QString scaleArgument(const QStringList& arguments);

}  // namespace shell::scale
