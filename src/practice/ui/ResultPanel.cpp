#include "practice/ui/ResultPanel.h"

#include <QAccessible>
#include <QLabel>
#include <QVBoxLayout>

namespace practice {
namespace {

const QString kJoin = QStringLiteral(" · ");
const QColor kText(0, 128, 128);
const QColor kBack(255, 255, 233);

}  // namespace

ResultPanel::ResultPanel(int rows, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("resultPanel"));
    setAccessibleName(tr("연습 결과"));
    setFrameShape(QFrame::NoFrame);
    QPalette look = palette();
    look.setColor(QPalette::Window, kBack);
    look.setColor(QPalette::WindowText, kText);
    setPalette(look);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 1, 6, 1);
    layout->setSpacing(0);
    QFont small = font();
    small.setPixelSize(11);
    for (int i = 0; i < qMax(1, rows); ++i) {
        auto* row = new QLabel(this);
        row->setObjectName(QStringLiteral("lblResult%1").arg(i));
        row->setTextFormat(Qt::PlainText);
        row->setFont(small);
        row->setPalette(look);
        // The strip is read as one; its rows are only its drawing.
        row->setAccessibleName(QString());
        layout->addWidget(row);
        rows_.append(row);
    }
    layout->addStretch();
}

void ResultPanel::showParts(const QStringList& parts) {
    parts_ = parts;
    // An empty strip leaves the pane's white.
    setAutoFillBackground(!parts.isEmpty());
    layoutRows();
    // Read as sentences: a part without its own full stop gets one.
    QStringList sentences;
    for (const QString& part : parts)
        sentences << (part.endsWith(u'.') ? part : part + QLatin1Char('.'));
    setAccessibleDescription(sentences.join(u' '));
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void ResultPanel::clearParts() { showParts({}); }

void ResultPanel::tellThrough(QWidget* focused) const {
    if (!focused) return;
    focused->setAccessibleDescription(accessibleDescription());
    QAccessibleEvent event(focused, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QStringList ResultPanel::rowTexts() const {
    QStringList texts;
    for (const QLabel* row : rows_) texts << row->text();
    return texts;
}

void ResultPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutRows();
}

void ResultPanel::layoutRows() {
    const int width = contentsRect().width() - 12;
    const QFontMetrics metrics(rows_.first()->font());
    QStringList texts;
    for (const QString& part : parts_) {
        if (!texts.isEmpty() && metrics.horizontalAdvance(texts.last() + kJoin + part) <= width) {
            texts.last() += kJoin + part;
            continue;
        }
        // A part too wide for a row of its own goes on over the next one, at a blank.
        QString rest = part;
        while (metrics.horizontalAdvance(rest) > width) {
            qsizetype cut = rest.size();
            while (cut > 0 && (rest.at(cut - 1) != u' ' ||
                               metrics.horizontalAdvance(rest.left(cut - 1)) > width)) {
                --cut;
            }
            if (cut <= 1) break;
            texts << rest.left(cut - 1);
            rest = rest.mid(cut);
        }
        texts << rest;
    }
    // Rows beyond the strip's go on in the last row; the description still holds them all.
    while (texts.size() > rows_.size()) {
        const QString extra = texts.takeLast();
        texts.last() += kJoin + extra;
    }
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        rows_[i]->setText(texts.value(i));
    }
    setToolTip(parts_.join(u'\n'));
}

}  // namespace practice
