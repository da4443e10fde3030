#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QPainter;

namespace game {

// One invader on the battle area: its word in the kind's colour on a transparent background,
// with a thin halo so that light and dark words both stand out against the sky. Blinking
// switches between the plain and the bold face; each is drawn once, when first shown, and
// then only copied.
class InvaderLabel {
public:
    InvaderLabel(const QString& word, const QColor& colour, const QFont& font,
                 qreal devicePixelRatio);

    const QString& text() const { return word_; }
    const QColor& colour() const { return colour_; }
    bool bold() const { return bold_; }
    QPoint pos() const { return pos_; }
    int x() const { return pos_.x(); }
    int y() const { return pos_.y(); }
    // Sized for the wider, bold face, so that blinking never changes it.
    QRect geometry() const { return QRect(pos_, size_); }

    void setBold(bool bold) { bold_ = bold; }
    void move(int left, int top) { pos_ = QPoint(left, top); }
    void paint(QPainter& painter) const;

private:
    const QPixmap& face(bool bold) const;

    QString word_;
    QColor colour_;
    QFont font_;
    qreal devicePixelRatio_;
    bool bold_ = false;
    QPoint pos_;
    QSize size_;
    mutable QPixmap faces_[2];
};

// The battle area: the picture GAME with the invaders of the fifty slots drawn over it. All
// invaders are drawn in one pass, so a tick that moves fifty of them repaints once.
class BattleArea final : public QWidget {
public:
    static constexpr int kSlots = 50;

    explicit BattleArea(QWidget* parent = nullptr);

    // The invader of slot (1 to 50), or nullptr while the slot is empty.
    const InvaderLabel* invader(int slot) const;
    InvaderLabel* create(int slot, const QString& word, const QColor& colour, const QFont& font);
    void update(int slot, int left, int top, bool bold);
    void remove(int slot);
    int count() const;
    // The words on screen, for screen readers: the one nearest the ground first.
    QString words() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<std::unique_ptr<InvaderLabel>, kSlots> invaders_;
};

}  // namespace game
