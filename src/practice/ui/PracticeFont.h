#pragma once

#include <QFont>
#include <QString>

class QLineEdit;

namespace practice {

// The font of the example, the check line and the input boxes of the text practice screens.
// NanumGothicCoding is preferred: there a Hangul syllable is exactly two Latin cells wide. Where
// it is missing, the font chosen is the best one present for Korean, preferring one with that
// exact 2:1 ratio, then one with fixed-pitch Latin cells. The choice is made once and kept.
QString practiceFontFamily();

// True when the chosen font draws a syllable exactly two Latin cells wide.
bool practiceFontHasExactCells();

// The chosen family at the given pixel size.
QFont practiceFont(int pixelSize);

// Where a one-line box starts drawing its text, in pixels from its own left edge, so that an
// example label can be placed at the same column.
int textOffsetOf(const QLineEdit* box);

}  // namespace practice
