#pragma once

// Finds texts that a control shows cut: a caption wider than its label, a button's text wider
// than the button, a list or combo entry wider than its row.

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QStyle>
#include <QTreeWidget>
#include <QWidget>

namespace apptest {

// A line of text without its mnemonic marks ("&U" shows as "U", "&&" as "&").
inline QString shownText(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

inline int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(shownText(line)));
    return widest;
}

// "name: text (needs N px, has M px)" for every control under root, root included, that is
// shown and cuts its text.
inline QStringList cutTexts(QWidget* root) {
    QStringList cut;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    auto report = [&cut](const QWidget* w, const QString& text, int needs, int has) {
        if (needs > has) {
            cut << QStringLiteral("%1: %2 (needs %3 px, has %4 px)")
                       .arg(w->objectName().isEmpty()
                                ? QString::fromLatin1(w->metaObject()->className())
                                : w->objectName(),
                            text)
                       .arg(needs)
                       .arg(has);
        }
    };
    for (QWidget* w : widgets) {
        if (!w->isVisible()) continue;
        const QFontMetrics metrics(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
                continue;
            const int has =
                label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            report(label, label->text(), widestLine(metrics, label->text()), has);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            // A button's sizeHint holds its text, icon and the style's margins.
            report(button, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            const int margin =
                list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (int row = 0; row < list->count(); ++row) {
                const QListWidgetItem* item = list->item(row);
                const int has =
                    std::min(list->visualItemRect(item).width(), list->viewport()->width()) -
                    2 * margin;
                report(list, item->text(), widestLine(metrics, item->text()), has);
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            // Each cell's text beside the style's margins, and the header's captions.
            const int margin =
                tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) * 2 + 2;
            for (int column = 0; column < tree->columnCount(); ++column) {
                const int has = tree->columnWidth(column) - margin;
                report(tree, tree->headerItem()->text(column),
                       widestLine(metrics, tree->headerItem()->text(column)), has);
                for (int row = 0; row < tree->topLevelItemCount(); ++row) {
                    const QString text = tree->topLevelItem(row)->text(column);
                    if (!text.isEmpty()) report(tree, text, widestLine(metrics, text), has);
                }
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The combo's own sizeHint fits its widest entry with the arrow beside it.
            report(combo, combo->currentText(), combo->sizeHint().width(), combo->width());
        }
    }
    return cut;
}

}  // namespace apptest
