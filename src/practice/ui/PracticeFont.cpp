/*
 * Chooses the font family for practice text by measuring installed fonts, and finds where a line
 * edit's text begins. The choice is made on first use and then shared by the functions that report
 * or build the font.
 */
#include "practice/ui/PracticeFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace practice {
namespace {

const QString kPreferredFamily = QStringLiteral("NanumGothicCoding");
constexpr int kProbePixelSize = 16;

struct FontChoice {
    QString family;
    bool exactCells = false;
};

// How well a family suits the marking: 3 exact 2:1 cells, 2 fixed Latin cells, 1 Korean only.
int rank(const QString& family, bool* exactCells) {
    QFont font(family);
    font.setPixelSize(kProbePixelSize);
    // Without this, a fallback font could supply the syllable and the family would be credited
    // with a glyph it lacks.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF metrics(font);
    const QChar syllable(0xAC00);  // 가
    // Returns before writing exactCells, so callers may use that value only for a rank above 0.
    if (!metrics.inFontUcs4(syllable.unicode())) return 0;
    const qreal cell = metrics.horizontalAdvance(QLatin1Char('a'));
    // A narrow "i" and a wide "W" expose proportional fonts. With Latin cells of 8 pixels, a
    // 16-pixel syllable ranks 3 and a 15-pixel one ranks 2.
    const bool fixedLatin = cell > 0 &&
                            std::abs(metrics.horizontalAdvance(QLatin1Char('i')) - cell) < 0.01 &&
                            std::abs(metrics.horizontalAdvance(QLatin1Char('W')) - cell) < 0.01;
    const bool exact =
        fixedLatin && std::abs(metrics.horizontalAdvance(syllable) - 2 * cell) < 0.01;
    *exactCells = exact;
    return exact ? 3 : fixedLatin ? 2 : 1;
}

FontChoice choose() {
    const QStringList families = QFontDatabase::families();
    FontChoice best;
    int bestRank = 0;
    bool exact = false;
    // The preferred family wins with any rank above 0, even if another font would have exact
    // cells.
    if (families.contains(kPreferredFamily) && rank(kPreferredFamily, &exact) > 0) {
        return {kPreferredFamily, exact};
    }
    for (const QString& family : QFontDatabase::families(QFontDatabase::Korean)) {
        const int r = rank(family, &exact);
        // The strict comparison keeps the first family listed among equals.
        if (r > bestRank) {
            bestRank = r;
            best = {family, exact};
        }
    }
    if (bestRank == 0) {
        // No Korean font at all: a fixed-pitch font still keeps Latin marks in their columns;
        // the check line places every mark at its character's measured position anyway.
        best.family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        best.exactCells = false;
    }
    return best;
}

const FontChoice& choice() {
    // Computed at the first call, which needs a running GUI application. Fonts installed later are
    // not considered.
    static const FontChoice chosen = choose();
    return chosen;
}

}  // namespace

QString practiceFontFamily() { return choice().family; }

bool practiceFontHasExactCells() { return choice().exactCells; }

QFont practiceFont(int pixelSize) {
    QFont font(choice().family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::TypeWriter);
    // Kerning would make a character's width depend on its neighbours and upset the columns.
    font.setKerning(false);
    return font;
}

int textOffsetOf(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    // The style works out the contents from this width, so a frameless box must pass 0. Contents
    // starting at x 2 with no text margin give an offset of 4.
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    constexpr int kLineEditMargin = 2;  // QLineEdit's own horizontal margin inside its contents.
    return contents.x() + box->textMargins().left() + kLineEditMargin;
}

}  // namespace practice
