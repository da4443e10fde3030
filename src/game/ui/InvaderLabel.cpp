/*
 * Draws the falling words over the battle picture. BattleArea owns one InvaderLabel for each
 * occupied slot; create, update and remove change that state and mark the touched rectangle, and
 * the drawing follows later in paintEvent. A label measures both faces at the start and keeps each
 * as a pixmap once shown, so a move or a blink costs only a copy. Slots count from 1 and the array
 * from 0, and create, update and remove need a slot of 1 to 50.
 */
#include "game/ui/InvaderLabel.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "shell/ui/Pixmaps.h"

namespace game {
namespace {

constexpr int kMargin = 1;  // Room for the halo.

}  // namespace

InvaderLabel::InvaderLabel(const QString& word, const QColor& colour, const QFont& font,
                           qreal devicePixelRatio)
    : word_(word), colour_(colour), font_(font), devicePixelRatio_(devicePixelRatio) {
    for (const bool bold : {false, true}) {
        QFont face = font;
        face.setBold(bold);
        const QFontMetrics metrics(face);
        // size_ starts at -1 by -1 and grows to the larger face in each direction: a word 40 wide
        // plain and 44 bold gets 46 with both margins.
        size_ = size_.expandedTo(QSize(qMax(1, metrics.horizontalAdvance(word) + 2 * kMargin),
                                       metrics.height() + 2 * kMargin));
    }
}

const QPixmap& InvaderLabel::face(bool bold) const {
    // Drawn when first shown: an invader that never blinks never draws its bold face.
    QPixmap& pixmap = faces_[bold ? 1 : 0];
    if (!pixmap.isNull()) return pixmap;
    QFont font = font_;
    font.setBold(bold);
    pixmap = QPixmap(size_ * devicePixelRatio_);
    pixmap.setDevicePixelRatio(devicePixelRatio_);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font);
    // Lightness runs from 0 to 255: (200, 200, 120) has (200 + 120) / 2 = 160 and gets the dark
    // halo.
    const QColor halo =
        colour_.lightness() > 150 ? QColor(40, 44, 60, 170) : QColor(255, 255, 255, 210);
    const QRect box(kMargin, kMargin, size_.width() - 2 * kMargin, size_.height() - 2 * kMargin);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    painter.setPen(halo);
    // One pixel each way still fits the pixmap, because box is inset by kMargin.
    for (const QPoint offset : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        painter.drawText(box.translated(offset), flags, word_);
    }
    painter.setPen(colour_);
    painter.drawText(box, flags, word_);
    return pixmap;
}

void InvaderLabel::paint(QPainter& painter) const { painter.drawPixmap(pos_, face(bold_)); }

// Qt does not clear the background first, so paintEvent has to cover all of it.
BattleArea::BattleArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

const InvaderLabel* BattleArea::invader(int slot) const {
    if (slot < 1 || slot > kSlots) return nullptr;
    return invaders_[slot - 1].get();
}

InvaderLabel* BattleArea::create(int slot, const QString& word, const QColor& colour,
                                 const QFont& font) {
    auto& invader = invaders_[slot - 1];
    // The name is qualified because update of this class hides QWidget's.
    if (invader) QWidget::update(invader->geometry());
    invader = std::make_unique<InvaderLabel>(word, colour, font, devicePixelRatioF());
    return invader.get();
}

void BattleArea::update(int slot, int left, int top, bool bold) {
    InvaderLabel* invader = invaders_[slot - 1].get();
    if (!invader) return;
    const QRect before = invader->geometry();
    if (before.topLeft() == QPoint(left, top) && invader->bold() == bold) return;
    invader->move(left, top);
    invader->setBold(bold);
    // The old place is included, or the word would leave a trail: 18 high and moved from top 100
    // to 110, it repaints 28 rows.
    QWidget::update(before.united(invader->geometry()));
}

void BattleArea::remove(int slot) {
    auto& invader = invaders_[slot - 1];
    if (!invader) return;
    QWidget::update(invader->geometry());
    invader.reset();
}

int BattleArea::count() const {
    int n = 0;
    for (const auto& invader : invaders_) n += invader ? 1 : 0;
    return n;
}

QString BattleArea::words() const {
    std::array<const InvaderLabel*, kSlots> shown{};
    size_t count = 0;
    for (const auto& invader : invaders_) {
        if (invader) shown[count++] = invader.get();
    }
    // The lowest foot first; side by side, the lower slot first.
    std::stable_sort(shown.begin(), shown.begin() + count,
                     [](const InvaderLabel* a, const InvaderLabel* b) {
                         // The labels were gathered by slot and the sort is stable: feet at 60,
                         // 130 and 130 in slots 1 to 3 give the order 2, 3, 1.
                         return a->geometry().bottom() > b->geometry().bottom();
                     });
    QString words;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) words += QStringLiteral(", ");
        words += shown[i]->text();
    }
    return words;
}

void BattleArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawPixmap(rect(), shell::pixmap(QStringLiteral("GAME"), size(), devicePixelRatioF()));
    for (const auto& invader : invaders_) {
        if (invader && invader->geometry().intersects(event->rect())) invader->paint(painter);
    }
}

}  // namespace game
