#include "practice/ui/CheckLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>
#include <cmath>

namespace practice {

namespace {
// How far a mark may be painted beyond the cell of its character, in pixels.
constexpr int kMarkOverhang = 3;

const char* const kNoExample = QT_TRANSLATE_NOOP("practice::CheckLabel", "연습할 글 없음");

// The right mark may be the ASCII low line or its full-width form, U+FF3F.
bool isRightMark(QChar mark) { return mark == QLatin1Char('_') || mark == QChar(0xFF3F); }

// The check line to assistive technology: a static text whose name is the spoken account.
class CheckLabelAccessible final : public QAccessibleWidget {
public:
    explicit CheckLabelAccessible(CheckLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<CheckLabel*>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks the installed factories by class name. Null for other classes lets it go on to another
// factory.
QAccessibleInterface* checkLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CheckLabel::staticMetaObject.className())) {
        if (auto* label = qobject_cast<CheckLabel*>(object)) return new CheckLabelAccessible(label);
    }
    return nullptr;
}

}  // namespace

CheckLabel::CheckLabel(QWidget* parent) : QWidget(parent) {
    // A function-local static installs the factory once per process, however many labels are
    // created.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(checkLabelFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The label lies over another widget, so mouse events must pass through to what is below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    layoutExample();
    // Sets the starting account, so that a first text without wrong marks is not announced as a
    // change.
    spoken_ = spokenText();
}

void CheckLabel::setText(const QString& check) {
    if (check == text_) return;
    // Only the marks from the first changed one on are painted again (a keystroke changes the
    // last one), with a little room for a glyph that reaches past its cell.
    qsizetype same = 0;
    const qsizetype shorter = qMin(check.size(), text_.size());
    while (same < shorter && check.at(same) == text_.at(same)) ++same;
    const qsizetype longer = qMax(check.size(), text_.size());
    text_ = check;
    const int left = int(std::floor(characterX(same))) - kMarkOverhang;
    const int right = int(std::ceil(characterX(longer))) + kMarkOverhang;
    update(QRect(left, 0, right - left, height()));
    // Told only when the account changes, not at every right character.
    const QString spoken = spokenText();
    if (spoken != spoken_) {
        spoken_ = spoken;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        emit spokenTextChanged(spoken_);
    }
}

// The marks stay as they are and are merely repainted at the new example's positions. The spoken
// account depends on the marks alone, so it needs no update here.
void CheckLabel::setExample(const QString& example) {
    if (example == example_) return;
    example_ = example;
    layoutExample();
    update();
    nameTypingBox();
}

QString CheckLabel::spokenText() const {
    QStringList wrong;
    for (qsizetype k = 0; k < text_.size(); ++k) {
        const QChar mark = text_.at(k);
        if (isRightMark(mark)) continue;
        const QString shown = mark.isSpace() ? tr("빈칸") : QStringLiteral("'%1'").arg(mark);
        wrong.append(tr("%1번째 글자 %2 틀림").arg(k + 1).arg(shown));
    }
    if (wrong.isEmpty()) return tr("틀린 글자 없음");
    return wrong.join(QStringLiteral(", "));
}

void CheckLabel::setTypingBox(QWidget* box) {
    typingBox_ = box;
    nameTypingBox();
}

void CheckLabel::nameTypingBox() {
    if (typingBox_) typingBox_->setAccessibleName(example_.isEmpty() ? tr(kNoExample) : example_);
}

void CheckLabel::setColor(const QColor& color) {
    color_ = color;
    update();
}

void CheckLabel::layoutExample() {
    layout_ = std::make_unique<QTextLayout>(example_, font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout_->setTextOption(option);
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout_->endLayout();
}

qreal CheckLabel::characterX(qsizetype k) const {
    if (k <= 0) return 0;
    const QTextLine line = layout_->lineAt(0);
    if (!line.isValid()) return 0;
    if (k <= example_.size()) return line.cursorToX(int(k));
    // Marks past the example (the matcher never makes any) go on in Latin cells.
    return line.cursorToX(int(example_.size())) +
           QFontMetricsF(font()).horizontalAdvance(QLatin1Char('_')) * qreal(k - example_.size());
}

void CheckLabel::paintEvent(QPaintEvent* event) {
    if (text_.isEmpty()) return;
    const QRect dirty = event->rect();
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color_);
    const QFontMetricsF metrics(font());
    const QTextLine line = layout_->lineAt(0);
    const qreal baseline = line.isValid() ? line.ascent() : metrics.ascent();
    for (qsizetype k = 0; k < text_.size(); ++k) {
        const qreal left = characterX(k);
        const qreal want = characterX(k + 1) - left;  // Width of the example character.
        if (left + want + kMarkOverhang < dirty.left() || left - kMarkOverhang > dirty.right())
            continue;
        const QString mark(text_.at(k));
        const qreal have = metrics.horizontalAdvance(mark);
        if (have > 0 && want > 0 && std::abs(have - want) > 0.5) {
            // In this font the mark is not as wide as its character: stretch it so that the
            // underline covers the whole character.
            painter.save();
            painter.translate(left, baseline);
            painter.scale(want / have, 1.0);
            painter.drawText(QPointF(0, 0), mark);
            painter.restore();
        } else {
            painter.drawText(QPointF(left, baseline), mark);
        }
    }
}

void CheckLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font makes the stored character positions stale.
    if (event->type() == QEvent::FontChange) {
        layoutExample();
        update();
    }
}

}  // namespace practice
