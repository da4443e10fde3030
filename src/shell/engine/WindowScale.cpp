/*
 * Settles the window's size step: the command line's text, or else the stored one, is parsed, and
 * the screen decides when that gives no step.
 */
#include "shell/engine/WindowScale.h"

#include <QByteArray>
#include <QStringList>

#include "shell/engine/Chrome.h"

namespace shell::scale {

// On a 1920 x 1080 screen the height test is 1350 × step ≤ 216000, so 150 passes and 175 fails.
int fittingStep(QSize screenPx) {
    int best = kSteps.first();
    for (const int step : kSteps) {
        // In whole pixels: 3 × window height ≤ 2 × screen height, window width ≤ screen width.
        if (3 * chrome::kMinimumWindow.height() * step <= 2 * screenPx.height() * 100 &&
            chrome::kMinimumWindow.width() * step <= screenPx.width() * 100) {
            best = step;
        }
    }
    return best;
}

std::optional<int> parseStep(const QString& text) {
    QString number = text.trimmed();
    if (number.endsWith(QLatin1Char('%'))) number.chop(1);
    bool ok = false;
    const int step = number.trimmed().toInt(&ok);
    if (ok && kSteps.contains(step)) return step;
    return std::nullopt;
}

QString stepText(std::optional<int> step) {
    return step ? QString::number(*step) : QStringLiteral("auto");
}

// A non-empty command line that is no step, such as "auto" or "130", still overrides the stored
// choice and leads to the automatic one.
int chooseStep(const QString& commandLine, const QString& stored, QSize screenPx) {
    const QString& wanted = commandLine.isEmpty() ? stored : commandLine;
    const std::optional<int> step = parseStep(wanted);
    return step ? *step : fittingStep(screenPx);
}

// Three significant digits keep 125 exact, as "1.25".
QByteArray scaleFactorText(int step) {
    if (step == 100) return {};
    return QByteArray::number(step / 100.0, 'g', 3);
}

// The first match wins; a final "--scale" with nothing after it gives empty text.
QString scaleArgument(const QStringList& arguments) {
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--scale")) return arguments.value(i + 1);
        if (argument.startsWith(QLatin1String("--scale="))) return argument.mid(8);
    }
    return {};
}

}  // namespace shell::scale
