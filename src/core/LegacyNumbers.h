#pragma once

#include <QString>
#include <QtGlobal>

namespace core {

// Reads the leading decimal number of a text: leading blanks are skipped, then an optional sign,
// digits and one decimal point are taken; whatever follows is ignored. "94%" reads 94, "abc" and
// "" read 0, " -2.5x" reads -2.5.
double leadingNumber(const QString& text);

// Rounds to the nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 ->
// -2). Values beyond the 32-bit range are clamped to it.
qint32 roundHalfEven(double value);

// leadingNumber followed by roundHalfEven: how stored integers are read.
inline qint32 readInteger(const QString& text) { return roundHalfEven(leadingNumber(text)); }

// Adds to a 16-bit signed counter; an addition that would pass 32767 (or -32768) is skipped and
// the counter keeps its value, so a long run of practice never overflows or stops.
qint16 addSkippingOverflow(qint16 counter, qint32 amount);

// Clamps to the 16-bit signed range.
qint16 clampToInt16(qint64 value);

// Shortest decimal text of a number, as stored for running averages: 123.5 -> "123.5", 94 -> "94".
QString plainDecimal(double value);

}  // namespace core
