/*
 * Turns stored text into numbers and keeps results inside fixed integer widths, with a fallback
 * value in place of an error. Text passes through leadingNumber() and then roundHalfEven() when an
 * integer is wanted: "94.5%" becomes 94.5, then 94.
 */
#include "core/LegacyNumbers.h"

#include <cmath>
#include <limits>

namespace core {

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
    qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    bool digits = false;
    bool point = false;
    while (i < n) {
        QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            // A second point ends the number, so "1.2.3" reads 1.2.
            point = true;
        } else {
            break;
        }
        ++i;
    }
    // A lone sign or point has no digits and reads 0.
    if (!digits) return 0.0;
    bool ok = false;
    double v = text.mid(start, i - start).toDouble(&ok);
    if (!ok || !std::isfinite(v)) return 0.0;
    return v;
}

qint32 roundHalfEven(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kMax = std::numeric_limits<qint32>::max();
    constexpr double kMin = std::numeric_limits<qint32>::min();
    // The limits are tested before the cast because converting an out-of-range double to an
    // integer is undefined.
    if (value >= kMax) return std::numeric_limits<qint32>::max();
    if (value <= kMin) return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(
        std::nearbyint(value));  // Default rounding mode: to nearest, ties to even.
}

qint16 addSkippingOverflow(qint16 counter, qint32 amount) {
    // Added in 32 bits so the excess is visible: 32760 + 10 gives 32770, and the counter stays
    // 32760.
    qint32 sum = static_cast<qint32>(counter) + amount;
    if (sum > std::numeric_limits<qint16>::max() || sum < std::numeric_limits<qint16>::min())
        return counter;
    return static_cast<qint16>(sum);
}

qint16 clampToInt16(qint64 value) {
    if (value > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
    if (value < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(value);
}

QString plainDecimal(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written "0.3".
    return QString::number(value, 'g', 15);
}

}  // namespace core
