/*
 * Turns a user's stored daily results into the points of the progress chart's two lines.
 * readHistory fetches the texts, plotDays reads them as numbers day by day, and the position
 * functions map each number to twips. Drawing is left to the caller.
 */
#include "users/engine/ResultChart.h"

#include "core/LegacyNumbers.h"
#include "shell/engine/StoreLayout.h"

namespace users {

namespace {

// A day value as the chart reads it; std::nullopt where the chart ends. An empty text is what a
// cleared entry holds, so it ends the chart as a missing key does instead of drawing a zero.
std::optional<qint32> dayValue(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    const qint32 value = core::readInteger(*text);
    if (value < 0) return std::nullopt;
    return value;
}

int roundedTwips(double twips) { return core::roundHalfEven(twips); }

ChartPoint point(int entry, qint32 value, int y) { return {entryX(entry), y, value}; }

}  // namespace

QString ChartPoint::label() const { return QLatin1Char(' ') + QString::number(value); }

int entryX(int entry) {
    // The double keeps the fraction until the rounding: entry 1 lies at 900 + 535.71, rounded to
    // 1436, where whole-number division would give 1435.
    return roundedTwips(chart::kLeft + double(chart::kSpan) * entry / chart::kEntries);
}

int speedY(qint32 speed) {
    if (speed > chart::kSpeedScale) return chart::kSpeedTop;
    // y grows downwards, so the value is subtracted from the base: speed 200 gives 1995 - 787.5 =
    // 1207.5, which rounds to the even 1208.
    return roundedTwips(chart::kSpeedBase -
                        double(speed) * chart::kAreaHeight / chart::kSpeedScale);
}

int accuracyY(qint32 accuracy) {
    if (accuracy > chart::kAccuracyScale) return chart::kAccuracyTop;
    return roundedTwips(chart::kAccuracyBase -
                        double(accuracy) * chart::kAreaHeight / chart::kAccuracyScale);
}

ChartPlot plotDays(const QList<DayTexts>& days) {
    ChartPlot plot;
    const int count = int(qMin<qsizetype>(days.size(), chart::kEntries));
    for (int entry = 0; entry < count; ++entry) {
        const std::optional<qint32> speed = dayValue(days[entry].speed);
        if (!speed) break;
        // Appended before the accuracy is read, so the speed line can be one point longer than the
        // accuracy line. The same index means the same day in both.
        plot.speed.append(point(entry, *speed, speedY(*speed)));
        const std::optional<qint32> accuracy = dayValue(days[entry].accuracy);
        if (!accuracy) break;
        plot.accuracy.append(point(entry, *accuracy, accuracyY(*accuracy)));
    }
    return plot;
}

QList<DayTexts> readHistory(const core::SettingsStore& store, qint16 userNo) {
    QList<DayTexts> days;
    for (const shell::store::HistoryEntry& entry : shell::store::readHistory(store, userNo)) {
        days.append({entry.speed, entry.accuracy});
    }
    return days;
}

}  // namespace users
