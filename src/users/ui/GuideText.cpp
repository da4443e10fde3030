/*
 * Draws and measures a guide page's paragraphs with its own line spacing. heightForWidth and
 * paintEvent both go through layOut, so the measured height and the drawn lines follow the same
 * breaks and spacing.
 */
#include "users/ui/GuideText.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace users {

namespace {

// Applied to each line's own height: a 16 px line advances by 21.6 px, cut to 1382/64 = 21.59375.
constexpr qreal kLineSpacing = 1.35;
constexpr qreal kParagraphGap = 12;

}  // namespace

GuideText::GuideText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void GuideText::setParagraphs(const QStringList& paragraphs) {
    paragraphs_ = paragraphs;
    // This text is what QLabel holds, while painting uses paragraphs_, so both must change
    // together.
    setText(paragraphs.join(QStringLiteral("\n\n")));
    update();
}

int GuideText::heightForWidth(int width) const {
    // Rounded up so that a last fraction of a pixel still has room.
    return static_cast<int>(std::ceil(layOut(width, nullptr)));
}

// QLabel's own painting is not called, as it would draw the text a second time.
void GuideText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layOut(contentsRect().width(), &painter);
}

qreal GuideText::layOut(int width, QPainter* painter) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QPointF origin = contentsRect().topLeft();
    qreal y = 0;
    qreal foot = 0;
    for (const QString& paragraph : paragraphs_) {
        QTextLayout layout(paragraph, font(), const_cast<GuideText*>(this));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            // In whole 1/64 px, cut rather than rounded, the way the text engine adds up lines.
            y += std::trunc(line.height() * kLineSpacing * 64) / 64;
        }
        layout.endLayout();
        if (painter) layout.draw(painter, origin);
        // Taken before the gap is added, so no gap counts after the last paragraph; without
        // paragraphs the height is 0.
        foot = y;
        y += kParagraphGap;
    }
    return foot;
}

}  // namespace users
