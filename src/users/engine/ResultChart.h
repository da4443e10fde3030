#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/SettingsStore.h"

namespace users {

// The progress chart's geometry in twips (15 to a pixel), the screen's unit. The chart is drawn
// over the "Result" background, whose two plot areas these numbers match: the speed area runs
// from y 420 (400 strokes per minute) to 1995 (0), the accuracy area from 2580 (100 %) to 4155
// (0 %); entry 0 lies at x 900 and the fourteen entries share 7500 twips.
namespace chart {
constexpr int kTwipsPerPixel = 15;
constexpr int kEntries = 14;  // The days of the store's history.
constexpr int kLeft = 900;
constexpr int kSpan = 7500;
constexpr int kSpeedBase = 1995;
constexpr int kSpeedTop = 420;
constexpr int kSpeedScale = 400;  // Strokes per minute at the top line.
constexpr int kAccuracyBase = 4155;
constexpr int kAccuracyTop = 2580;
constexpr int kAccuracyScale = 100;  // Percent at the top line.
constexpr int kAreaHeight = 1575;
constexpr int kLabelOffset = 30;  // The value is written 2 px right of and below its point.
}  // namespace chart

// One day of a user's history as stored: std::nullopt for a key that is missing.
struct DayTexts {
    std::optional<QString> speed;
    std::optional<QString> accuracy;
};

struct ChartPoint {
    int x = 0;  // Twips from the screen's left edge.
    int y = 0;  // Twips from the screen's top edge.
    qint32 value = 0;

    // The value as written beside the point: a blank where a minus sign would stand, then the
    // whole number ("523" is written " 523", though it is drawn on the top line).
    QString label() const;
    int labelX() const { return x + chart::kLabelOffset; }
    int labelY() const { return y + chart::kLabelOffset; }
    bool operator==(const ChartPoint&) const = default;
};

// The points of both lines; consecutive points of a line are joined by a dotted segment.
struct ChartPlot {
    QList<ChartPoint> speed;
    QList<ChartPoint> accuracy;
    bool isEmpty() const { return speed.isEmpty(); }
};

// Where entry 0..13 lies: 900 + 7500 * entry / 14, rounded to a whole twip (halves to even).
int entryX(int entry);
// Where a speed (strokes per minute, >= 0) lies; speeds above 400 lie on the top line.
int speedY(qint32 speed);
// Where an accuracy (percent, >= 0) lies; values above 100 lie on the top line.
int accuracyY(qint32 accuracy);

// The points for up to fourteen days, oldest first. A day's value is its text read as a number
// and rounded (halves to even). The chart ends at the first day without a speed (a missing key,
// an empty text or a negative number); a day with a speed but no accuracy keeps its speed point
// and ends the chart there. Days after the fourteenth are ignored.
ChartPlot plotDays(const QList<DayTexts>& days);

// The history of user userNo as the store holds it, oldest first (at most fourteen days).
QList<DayTexts> readHistory(const core::SettingsStore& store, qint16 userNo);

}  // namespace users
