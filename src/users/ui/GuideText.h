#pragma once

#include <QLabel>
#include <QStringList>

namespace users {

// The body of a guide page: paragraphs of plain text wrapped to the label's width, lines 135 %
// of their height apart and 12 px between paragraphs. A screen reader reads the label's text,
// the paragraphs one after another with an empty line between them.
class GuideText final : public QLabel {
    Q_OBJECT

public:
    explicit GuideText(QWidget* parent = nullptr);

    void setParagraphs(const QStringList& paragraphs);
    const QStringList& paragraphs() const { return paragraphs_; }

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays every paragraph out to width, from the top; painter draws them when given. Returns
    // the height from the top to the last line's foot.
    qreal layOut(int width, QPainter* painter) const;

    QStringList paragraphs_;
};

}  // namespace users
