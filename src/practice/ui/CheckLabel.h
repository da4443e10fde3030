#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <memory>

namespace practice {

// The check line laid over an example label (a plain-text QLabel aligned to its top left, without
// margin or indent, at the same place and in the same font). Its text holds one mark per typed
// character: the low line "_" or "＿" for a right one, the example character itself for a wrong
// one. Each mark is painted at the measured position of its example character, so it falls under
// that character in any font, not only in one where a syllable is exactly two Latin cells wide. The
// background is transparent: the example below shows through. To assistive technology it is a
// static text naming the wrong characters.
class CheckLabel : public QWidget {
    Q_OBJECT

public:
    explicit CheckLabel(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& check);
    // The example the marks belong to (the caption of the label below).
    void setExample(const QString& example);
    QString example() const { return example_; }
    void setColor(const QColor& color);

    // Left edge of character k (0-based) of the example in this widget, in pixels; k may equal
    // the example's length (its right end).
    qreal characterX(qsizetype k) const;
    // Width of the first n characters of the example: how far the marks reach.
    qreal markedWidth() const { return characterX(text_.size()); }

    // What the check line tells a screen reader, its accessible name: each wrong character with
    // its place and the example character ("3번째 글자 '나' 틀림"), or "틀린 글자 없음".
    QString spokenText() const;
    // The typing box whose example this is: it takes the example as its accessible name, kept
    // up to date as the example changes.
    void setTypingBox(QWidget* box);

signals:
    // The spoken account changed; assistive technology has been told (a name change).
    void spokenTextChanged(const QString& spoken);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutExample();
    void nameTypingBox();

    std::unique_ptr<QTextLayout> layout_;  // The example laid out as the label below draws it.
    QString text_;
    QString example_;
    QString spoken_;
    QPointer<QWidget> typingBox_;
    QColor color_ = Qt::red;
};

}  // namespace practice
