#pragma once

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "keyboard/engine/KeyDrill.h"
#include "keyboard/engine/KeyboardModel.h"

class QPainter;

namespace keyboard {

// A key's figures as a heat map tints it. The figures themselves and their words come from the
// key record; the board only draws them.
struct KeyHeat {
    // The key's place on the scale, 0 worst to 1 best; nullopt: too few presses to tell, drawn
    // hatched.
    std::optional<double> plain;
    // The same key with Shift, when that is a key of its own with enough presses (ㅃ on ㅂ).
    std::optional<double> shifted;
    // The figures in words, for the key's tooltip and its accessible description.
    QString description;
};
using BoardHeat = QHash<qint16, KeyHeat>;

// The heat scale: red for the worst, through amber, to green for the best.
QColor heatColour(double value);
// Tints one key cap (its rectangle as drawn): the scale's colour over the cap, a grey hatch for a
// key with too few presses, and a corner in the shifted figure's colour.
void paintKeyHeat(QPainter& painter, const QRectF& cap, const KeyHeat& heat);

// The scale beside a heat map: a hatched swatch for "too few presses", then the colours from
// worst to best between two words (for example "80%" and "100%").
class HeatLegend : public QWidget {
    Q_OBJECT

public:
    explicit HeatLegend(QWidget* parent = nullptr);
    void setEnds(const QString& worst, const QString& best);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString worst_;
    QString best_;
};

// A heat map laid over the drill's own key caps: the layer lies over the board in the drill's
// coordinates (its parent's), between the caps and their labels, and is hidden while no heat map
// is shown. It takes no mouse events.
class HeatLayer : public QWidget {
    Q_OBJECT

public:
    explicit HeatLayer(QWidget* parent);
    void setHeat(BoardHeat heat);
    // One key's figures changed.
    void setKeyHeat(qint16 code, const KeyHeat& heat);
    const BoardHeat& heat() const { return heat_; }
    // Keys left untinted, so that their own look shows: the key to press and its Shift.
    void setUntinted(QList<qint16> codes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF capOf(const KeyDef& key) const;
    void updateKey(qint16 code);
    BoardHeat heat_;
    QList<qint16> untinted_;
};

// The drill's 58-key board drawn in one widget, scaled to fit it: the key caps and their labels
// in the practice language, the key to press (and the Shift to hold) in blue, and a heat map
// when one is given. With setKeysBrowsable(true) it takes the focus and the arrow keys walk its
// keys; each key is an accessible child with its label as name and its figures as description.
class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent = nullptr);
    ~BoardView() override;

    // The board's own size, as the drill draws it.
    static QSize boardSize();

    void setLanguage(Language language);
    Language language() const { return language_; }
    // The key to press now, with the Shift to hold; code 0 shows none.
    void setTarget(qint16 code, ShiftNeed shift = ShiftNeed::None);
    qint16 target() const { return target_; }
    // The heat map; empty draws none.
    void setHeat(BoardHeat heat);
    const BoardHeat& heat() const { return heat_; }

    void setKeysBrowsable(bool on);
    // The key the arrow keys are on (0 before the first); the board's accessible focus child.
    qint16 currentKey() const { return current_; }
    void setCurrentKey(qint16 code);

    // A key's cap in the widget's coordinates; empty for a code not on the board.
    QRectF keyRect(qint16 code) const;
    // The key under a point, 0 for none.
    qint16 keyAt(const QPointF& point) const;
    // A key's label and its figures in words, as its tooltip says.
    QString keyText(qint16 code) const;

    QSize sizeHint() const override;

signals:
    void currentKeyChanged(qint16 code);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    qreal scale() const;
    QPointF origin() const;
    qint16 neighbour(qint16 from, int key) const;
    void tellAccessibility(int what);

    Language language_ = Language::Korean;
    qint16 target_ = 0;
    ShiftNeed shift_ = ShiftNeed::None;
    BoardHeat heat_;
    qint16 current_ = 0;
};

// The drill's hands picture with the markers of the fingers to use.
class HandsView : public QWidget {
    Q_OBJECT

public:
    explicit HandsView(QWidget* parent = nullptr);
    // The picture's own size.
    static QSize handsSize();
    // The fingers marked (0 left little finger to 9 right little finger).
    void setFingers(std::optional<int> finger, std::optional<int> shiftFinger = std::nullopt);
    std::optional<int> finger() const { return finger_; }
    std::optional<int> shiftFinger() const { return shiftFinger_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> finger_;
    std::optional<int> shiftFinger_;
};

// Top-left corners of the finger markers on the hands picture (239 x 111), left little finger
// to right.
inline constexpr QPoint kFingerPlaces[10] = {{3, 58},   {19, 37},  {37, 30},  {62, 39},  {84, 68},
                                             {133, 68}, {155, 39}, {181, 31}, {198, 42}, {215, 59}};
inline constexpr QSize kFingerSize(14, 13);

}  // namespace keyboard
