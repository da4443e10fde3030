/*
 * Paints the practice keyboard as a scalable widget with a lit target, heat tints and a key-by-key
 * focus walk, along with an unscaled tint overlay, a colour legend and a picture of the hands. Key
 * positions come from keyTable(); BoardView turns them into widget coordinates in keyRect(), which
 * painting, hit testing, partial repaints and the accessible rectangles share. The setters store
 * state and queue repaints, and the paint events read that state later. The tints and the legend
 * use the same heat painting and colour scale. Screen readers see each key as a child numbered by
 * its keyTable() index.
 */
#include "keyboard/ui/BoardView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <vector>

#include "shell/ui/Pixmaps.h"

namespace keyboard {

namespace {

// As the drill draws its board: labels in the fixed-pitch gothic, 8 px below the cap's top, with
// a light shadow 1 px down and right; the home-row bumps below the labels of F and J.
const QString kFontFamily = QStringLiteral("NanumGothicCoding");
// These sizes are in board pixels; the paint event multiplies them by the current scale.
constexpr int kLabelPixels = 12;
constexpr int kLabelDrop = 8;
const QColor kShadowText(192, 192, 192);
constexpr QSize kBumpSize(10, 3);
constexpr int kBumpTop = 22;

// The focus mark: a blue ring edged in white.
const QColor kFocusBlue(33, 106, 180);

// The smallest rectangle around the keys, computed once: left 3, top 63, 531 by 168 px. Its corner
// is not at 0,0, so code that places keys inside a widget has to subtract it.
const QRect& boardBounds() {
    static const QRect bounds = [] {
        QRect all;
        for (const KeyDef& key : keyTable()) all |= QRect(key.left, key.top, key.width, key.height);
        return all;
    }();
    return bounds;
}

// The index serves as the accessible child number and as the place in the left-to-right walk. -1
// means the code is not on the board, which includes 0, the value for no key.
int indexOfKey(qint16 code) {
    const std::span<const KeyDef> keys = keyTable();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].code == code) return int(i);
    }
    return -1;
}

// Rounds position and size separately, so equal keys get equal pixel sizes wherever they fall.
// From x 10.4 with width 32.4 this gives 10 and 32; rounding both edges would give a width of 33.
QRect snapped(const QRectF& r) {
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}

// One key of the board for assistive technology: its label as name, its figures as description.
class KeyAccessible final : public QAccessibleInterface {
public:
    // Keeps a weak pointer because assistive technology may still hold this object when the view
    // is gone. The methods that use the view test the pointer first.
    KeyAccessible(BoardView* view, qint16 code) : view_(view), code_(code) {}

    bool isValid() const override { return !view_.isNull(); }
    // A key is no QObject, so Qt cannot find this interface through an object; BoardAccessible
    // registers it and reaches it by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!view_) return {};
        switch (t) {
            case QAccessible::Name:
                return KeyLabel(code_, view_->language());
            case QAccessible::Description:
                // value() supplies a default entry for a key that has no heat, so no separate
                // lookup is needed.
                return view_->heat().value(code_).description;
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!view_) return {};
        // Worked out anew on each request, so it follows moves and resizes. Mapping the corner is
        // enough, as the size is the same in screen coordinates.
        const QRect local = snapped(view_->keyRect(code_));
        return QRect(view_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_) {
            s.invalid = true;
            return s;
        }
        s.invisible = !view_->isVisible();
        // Follows setKeysBrowsable through the focus policy: a board that is not browsable reports
        // no key as focusable or focused.
        s.focusable = view_->focusPolicy() != Qt::NoFocus;
        s.focused = s.focusable && view_->hasFocus() && view_->currentKey() == code_;
        return s;
    }

private:
    QPointer<BoardView> view_;
    qint16 code_;
};

// The board: a grouping whose children are its keys, the current one its focus child.
class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardView* view)
        : QAccessibleWidget(view, QAccessible::Grouping), keys_(keyTable().size(), 0) {}
    // The key interfaces live in Qt's accessibility cache under their ids, not in this object, so
    // they must be deleted from there. An id of 0 marks a key that was never asked for.
    ~BoardAccessible() override {
        for (QAccessible::Id id : keys_) {
            if (id) QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return int(keys_.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Created on the first request and then reused, so a key keeps one identity for the screen
        // reader. The list is mutable because Qt calls this as a const method.
        QAccessible::Id& id = keys_[size_t(index)];
        if (!id) {
            id = QAccessible::registerAccessibleInterface(
                new KeyAccessible(view(), keyTable()[size_t(index)].code));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* key) const override {
        for (int i = 0; i < childCount(); ++i) {
            // Keys without an id are passed over: their interface does not exist yet, so it cannot
            // be the one asked about.
            if (keys_[size_t(i)] && QAccessible::accessibleInterface(keys_[size_t(i)]) == key)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        const int at = indexOfKey(view()->currentKey());
        return view()->hasFocus() && at >= 0 ? child(at) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // keyAt() gives 0 for a point in a gap, indexOfKey() turns that into -1, and the result is
        // no child.
        const int at = indexOfKey(view()->keyAt(view()->mapFromGlobal(QPoint(x, y))));
        return at >= 0 ? child(at) : nullptr;
    }

private:
    // The cast holds because the constructor accepts nothing but a BoardView.
    BoardView* view() const { return static_cast<BoardView*>(widget()); }
    mutable std::vector<QAccessible::Id> keys_;
};

// Qt asks its factories with the object's class name and then with those of its base classes.
// Returning nullptr for other names leaves those widgets to the other factories.
QAccessibleInterface* boardAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(BoardView::staticMetaObject.className())) return nullptr;
    auto* view = qobject_cast<BoardView*>(object);
    return view ? new BoardAccessible(view) : nullptr;
}

}  // namespace

// Blends linearly between the two stops around the value; values outside 0 to 1 take the end
// colours. 0.75 lies halfway between the last two stops and gives about (146, 174, 70).
QColor heatColour(double value) {
    struct Stop {
        double at;
        QColor colour;
    };
    static const Stop kStops[] = {
        {0.0, QColor(214, 62, 46)},
        {0.5, QColor(240, 184, 48)},
        {1.0, QColor(52, 164, 92)},
    };
    value = std::clamp(value, 0.0, 1.0);
    for (size_t i = 1; i < std::size(kStops); ++i) {
        // Stops at the first stop not below the value, so exactly 0.5 falls in the first section
        // with t = 1 and yields the middle colour itself.
        if (value > kStops[i].at) continue;
        const double t = (value - kStops[i - 1].at) / (kStops[i].at - kStops[i - 1].at);
        const QColor& a = kStops[i - 1].colour;
        const QColor& b = kStops[i].colour;
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t));
    }
    return kStops[std::size(kStops) - 1].colour;
}

// Draws one key's tint within the cap rectangle and leaves the painter as it found it. The two
// figures are independent: a key can lack the plain one, which gives grey hatching, and still show
// a coloured corner for the shifted one.
void paintKeyHeat(QPainter& painter, const QRectF& cap, const KeyHeat& heat) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Inside the cap's outline and rounded corners, so the cap still reads as a key.
    const QRectF face = cap.adjusted(1.5, 1.5, -1.5, -2.5);
    QPainterPath shape;
    shape.addRoundedRect(face, 3, 3);
    if (heat.plain) {
        QColor tint = heatColour(*heat.plain);
        // Partly transparent, so the cap picture and anything else already drawn there shows
        // through.
        tint.setAlphaF(0.6f);
        painter.fillPath(shape, tint);
    } else {
        painter.fillPath(shape, QColor(150, 150, 150, 40));
        painter.fillPath(shape, QBrush(QColor(120, 120, 120, 90), Qt::BDiagPattern));
    }
    if (heat.shifted) {
        // The shifted key's own figure in the top right corner.
        const qreal side = std::min(face.width(), face.height()) * 0.42;
        // A triangle with legs of 42 % of the face's shorter side. A 32 by 32 cap has a face of 29
        // by 28, so the legs are 11.76 px.
        QPainterPath corner;
        corner.moveTo(face.right() - side, face.top());
        corner.lineTo(face.right(), face.top());
        corner.lineTo(face.right(), face.top() + side);
        corner.closeSubpath();
        // Cut with the face so that the triangle follows the rounded corner instead of sticking
        // out of it.
        painter.fillPath(corner.intersected(shape), heatColour(*heat.shifted));
    }
    painter.restore();
}

HeatLegend::HeatLegend(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
}

void HeatLegend::setEnds(const QString& worst, const QString& best) {
    worst_ = worst;
    best_ = best;
    // What the colours mean, for a screen reader.
    setAccessibleName(tr("색 설명"));
    setAccessibleDescription(tr("빗금: 기록이 적음, 빨강 %1부터 초록 %2까지").arg(worst_, best_));
    // The size hint depends on the widths of both texts, so the layout has to ask for it again as
    // well as repaint.
    updateGeometry();
    update();
}

namespace {
// Shared by the size hint and the paint event. The hint adds up the parts in the order they are
// painted, 90 px plus the three texts, so a change to the painted sequence needs the same change
// there.
constexpr int kSwatch = 12;
constexpr int kBar = 54;
constexpr int kGap = 4;
// Marked here and translated by tr() at each use. The context has to be the class name that tr()
// looks under.
const char* const kFewText = QT_TRANSLATE_NOOP("keyboard::HeatLegend", "적음");
}  // namespace

QSize HeatLegend::sizeHint() const {
    const QFontMetrics m(font());
    const int w = kSwatch + kGap + m.horizontalAdvance(tr(kFewText)) + 3 * kGap +
                  m.horizontalAdvance(worst_) + kGap + kBar + kGap + m.horizontalAdvance(best_);
    return {w, std::max(kSwatch, m.height()) + 2};
}

void HeatLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics m(font());
    const int mid = height() / 2;
    int x = 0;
    // Draws at the running position x and moves x past the text. The box is 1 px wider than the
    // measured text.
    const auto text = [&](const QString& s) {
        painter.setPen(QColor(64, 64, 64));
        painter.drawText(QRect(x, 0, m.horizontalAdvance(s) + 1, height()), Qt::AlignVCenter, s);
        x += m.horizontalAdvance(s);
    };
    KeyHeat few;
    // paintKeyHeat insets its face by 1.5 px left, top and right and 2.5 px at the bottom. The
    // rectangle is enlarged by just that much, so the visible swatch is 12 by 12 px and starts at
    // x.
    paintKeyHeat(painter, QRectF(x - 1.5, mid - kSwatch / 2.0 - 1.5, kSwatch + 3, kSwatch + 4),
                 few);
    x += kSwatch + kGap;
    text(tr(kFewText));
    x += 3 * kGap;
    text(worst_);
    x += kGap;
    QLinearGradient ramp(x, 0, x + kBar, 0);
    // Sampled from heatColour, so the bar shows the same scale as the keys.
    for (double at : {0.0, 0.25, 0.5, 0.75, 1.0}) ramp.setColorAt(at, heatColour(at));
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(ramp);
    // The half-pixel offsets put the 1 px outline on pixel centres, so the frame covers exactly
    // the 54 px of kBar.
    painter.drawRect(QRectF(x + 0.5, mid - 4.5, kBar - 1, 9));
    x += kBar + kGap;
    text(best_);
}

HeatLayer::HeatLayer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("heatLayer"));
    // Clicks and hovering pass through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // The key table's coordinates are taken as the parent's, without scaling, so the parent has to
    // show its board at those pixels.
    setGeometry(boardBounds());
    hide();
}

// An empty map hides the layer; any entry shows it.
void HeatLayer::setHeat(BoardHeat heat) {
    heat_ = std::move(heat);
    setVisible(!heat_.isEmpty());
    update();
}

// Replaces one entry and repaints that cap alone. Visibility stays as the last setHeat left it.
void HeatLayer::setKeyHeat(qint16 code, const KeyHeat& heat) {
    heat_.insert(code, heat);
    updateKey(code);
}

void HeatLayer::setUntinted(QList<qint16> codes) {
    if (codes == untinted_) return;
    // Repaints both the keys that get their tint back and those that lose it. The list is replaced
    // afterwards because the old one is needed here; the queued repaint runs later and reads the
    // new list.
    for (qint16 code : untinted_ + codes) updateKey(code);
    untinted_ = std::move(codes);
}

void HeatLayer::updateKey(qint16 code) {
    if (const KeyDef* key = findKey(code)) update(snapped(capOf(*key)));
}

// From drill-screen to layer coordinates. Backspace at 474, 63 lands at 471, 0 when the layer sits
// at 3, 63.
QRectF HeatLayer::capOf(const KeyDef& key) const {
    return QRectF(key.left - x(), key.top - y(), key.width, key.height);
}

void HeatLayer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const KeyDef& key : keyTable()) {
        const auto heat = heat_.constFind(key.code);
        if (heat == heat_.constEnd() || untinted_.contains(key.code)) continue;
        const QRectF cap = capOf(key);
        if (event->rect().intersects(snapped(cap))) paintKeyHeat(painter, cap, *heat);
    }
}

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    // The static initializer runs once per process, so further boards do not install the factory
    // again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(boardAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setAttribute(Qt::WA_TranslucentBackground);
    // A board takes no focus until setKeysBrowsable turns the key walk on.
    setFocusPolicy(Qt::NoFocus);
}

BoardView::~BoardView() = default;

QSize BoardView::boardSize() { return boardBounds().size(); }

QSize BoardView::sizeHint() const { return boardSize(); }

void BoardView::setLanguage(Language language) {
    if (language == language_) return;
    language_ = language;
    update();
}

void BoardView::setTarget(qint16 code, ShiftNeed shift) {
    // Code 0 stands for no target, and then no Shift key is lit either, whatever shift says.
    if (code == target_ && shift == shift_) return;
    // Only the caps that change are drawn again.
    for (qint16 c : {target_, keys::LeftShift, keys::RightShift, code}) update(snapped(keyRect(c)));
    // Stored after the repaint requests, which need the old target. update() only queues work, so
    // the paint event already sees the new values; for code 0 the rectangle is empty and nothing
    // is queued.
    target_ = code;
    shift_ = shift;
}

void BoardView::setHeat(BoardHeat heat) {
    heat_ = std::move(heat);
    update();
    // The focused key's description comes from the heat, so a screen reader that is on it must be
    // told to read it again.
    if (current_ && hasFocus()) tellAccessibility(QAccessible::DescriptionChanged);
}

void BoardView::setKeysBrowsable(bool on) {
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    // The walk starts on the home row's first key (ㅁ, A).
    if (on && !current_) current_ = 65;
}

// A code that is not on the board or is already current changes nothing and sends no signal, so
// current_ never moves to a key that is not there.
void BoardView::setCurrentKey(qint16 code) {
    if (!findKey(code) || code == current_) return;
    // The 3 px margin covers the focus ring, which is drawn 1 px outside the cap with a pen
    // reaching 2 px further. The old key must be queued before current_ changes, or its ring would
    // stay on screen.
    update(snapped(keyRect(current_)).adjusted(-3, -3, 3, 3));
    current_ = code;
    update(snapped(keyRect(current_)).adjusted(-3, -3, 3, 3));
    // Sent after current_ is set, so a receiver that asks for the current key gets the new one.
    emit currentKeyChanged(code);
    if (hasFocus()) tellAccessibility(QAccessible::Focus);
}

void BoardView::tellAccessibility(int what) {
    const int at = indexOfKey(current_);
    if (at < 0 || !QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::Event(what));
    // The child number must match BoardAccessible's numbering; both use the index in keyTable().
    event.setChild(at);
    QAccessible::updateAccessibility(&event);
}

// The smaller ratio wins, so the whole board fits without distortion. A widget of 1062 by 168 has
// ratios 2 and 1 and draws at scale 1.
qreal BoardView::scale() const {
    const QSize board = boardSize();
    return std::min(qreal(width()) / board.width(), qreal(height()) / board.height());
}

// Centres the drawn board in the space left over: in that same 1062 px wide widget it starts at x
// 265.5.
QPointF BoardView::origin() const {
    const QSizeF drawn = QSizeF(boardSize()) * scale();
    return {(width() - drawn.width()) / 2.0, (height() - drawn.height()) / 2.0};
}

// With scale 2 and no spare space, Q at 54, 97 lands at (54 - 3) * 2 = 102 and (97 - 63) * 2 = 68,
// 64 px square. A code that is not on the board gives an empty rectangle, which callers may pass
// to update() without a check.
QRectF BoardView::keyRect(qint16 code) const {
    const KeyDef* key = findKey(code);
    if (!key) return {};
    const qreal s = scale();
    const QPointF o = origin();
    const QRect& b = boardBounds();
    return {o.x() + (key->left - b.left()) * s, o.y() + (key->top - b.top()) * s, key->width * s,
            key->height * s};
}

// Tests the same rectangles that are painted, so hits follow the scale. The gaps between caps give
// 0.
qint16 BoardView::keyAt(const QPointF& point) const {
    for (const KeyDef& key : keyTable()) {
        if (keyRect(key.code).contains(point)) return key.code;
    }
    return 0;
}

// Text for the tooltip: the heat description where there is one, otherwise the key's label.
QString BoardView::keyText(qint16 code) const {
    const auto found = heat_.constFind(code);
    if (found != heat_.constEnd() && !found->description.isEmpty()) return found->description;
    return KeyLabel(code, language_);
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal s = scale();
    const qreal dpr = devicePixelRatioF();
    QFont labelFont(kFontFamily);
    // Small boards keep labels that can still be read.
    labelFont.setPixelSize(std::max(9, qRound(kLabelPixels * s)));
    painter.setFont(labelFont);
    // 0 matches no key on the board, so a target without Shift lights its own cap alone.
    const qint16 shiftKey = shift_ == ShiftNeed::Left    ? keys::LeftShift
                            : shift_ == ShiftNeed::Right ? keys::RightShift
                                                         : qint16(0);
    // Each key is built up from the bottom: cap, tint, bump, label, focus ring. Drawing the label
    // after the tint keeps the tint from dulling it.
    for (const KeyDef& key : keyTable()) {
        const QRectF r = keyRect(key.code);
        const QRect cap = snapped(r);
        // Widened by the ring's 3 px, so a repaint that touches just the ring still draws its key.
        if (!event->rect().intersects(cap.adjusted(-3, -3, 3, 3))) continue;
        const bool lit = target_ && (key.code == target_ || key.code == shiftKey);
        const QString picture =
            keyPictureName(key.code, lit ? KeyPictureState::Indicated : KeyPictureState::Normal);
        painter.drawPixmap(cap.topLeft(), shell::pixmap(picture, cap.size(), dpr));
        if (const auto heat = heat_.constFind(key.code); heat != heat_.constEnd())
            paintKeyHeat(painter, r, *heat);
        // 70 is F and 74 is J, the keys with a bump. It is centred across the cap, and its place
        // and size follow the scale.
        if (key.code == 70 || key.code == 74) {
            const QSizeF bump = QSizeF(kBumpSize) * s;
            const QRect place = snapped(QRectF(r.x() + (r.width() - bump.width()) / 2,
                                               r.y() + kBumpTop * s, bump.width(), bump.height()));
            painter.drawPixmap(place.topLeft(),
                               shell::pixmap(QStringLiteral("KeyBump"), place.size(), dpr));
        }
        const QString label = KeyLabel(key.code, language_);
        const QRectF labelBox = r.translated(0, kLabelDrop * s);
        painter.setPen(kShadowText);
        painter.drawText(labelBox.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, label);
        painter.setPen(Qt::black);
        painter.drawText(labelBox, Qt::AlignHCenter | Qt::AlignTop, label);
        if (hasFocus() && key.code == current_) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 4));
            // The 4 px white line lies under a 2 px blue one on the same path, which leaves 1 px
            // of white on either side. The bottom edge stays at the cap's, so at scale 1 the ring
            // reaches 2 px down, just short of the next row's caps, which are painted later.
            painter.drawRoundedRect(r.adjusted(-1, -1, 1, 0), 4, 4);
            painter.setPen(QPen(kFocusBlue, 2));
            painter.drawRoundedRect(r.adjusted(-1, -1, 1, 0), 4, 4);
            painter.restore();
        }
    }
}

bool BoardView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const qint16 code = keyAt(help->pos());
        if (code) {
            // The key's rectangle limits the tip: it goes away when the mouse leaves that key.
            QToolTip::showText(help->globalPos(), keyText(code), this, snapped(keyRect(code)));
        } else {
            QToolTip::hideText();
            // An ignored tooltip event goes on to the parent, which may show a tip of its own.
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

// Finds the key that an arrow, Home or End leads to and changes nothing itself. The walk does not
// wrap: at the edge of a row or of the board it returns the key it started from. A starting code
// that is not on the board gives the first key.
qint16 BoardView::neighbour(qint16 from, int qtKey) const {
    const std::span<const KeyDef> keys = keyTable();
    const int at = indexOfKey(from);
    if (at < 0) return keys.front().code;
    const KeyDef& here = keys[size_t(at)];
    switch (qtKey) {
        case Qt::Key_Left:
            // Relies on keyTable() running row by row from the left; the row test keeps the walk
            // from crossing into the previous row.
            return at > 0 && keys[size_t(at - 1)].row == here.row ? keys[size_t(at - 1)].code
                                                                  : from;
        case Qt::Key_Right:
            return size_t(at + 1) < keys.size() && keys[size_t(at + 1)].row == here.row
                       ? keys[size_t(at + 1)].code
                       : from;
        case Qt::Key_Home:
        case Qt::Key_End: {
            qint16 found = from;
            for (const KeyDef& key : keys) {
                if (key.row != here.row) continue;
                found = key.code;
                // Home stops at the row's first key, while End lets the loop run on, so the last
                // match remains.
                if (qtKey == Qt::Key_Home) break;
            }
            return found;
        }
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // The key of the row above or below whose middle lies nearest.
            const int row = here.row + (qtKey == Qt::Key_Up ? -1 : 1);
            // Compared by middles because widths differ. From Space, middle 265, Up reaches N
            // (279, 14 away) rather than B (229, 36 away).
            const int middle = here.left + here.width / 2;
            qint16 found = from;
            int best = std::numeric_limits<int>::max();
            for (const KeyDef& key : keys) {
                if (key.row != row) continue;
                const int distance = std::abs(key.left + key.width / 2 - middle);
                // On equal distances the strict comparison keeps the left key. If there is no such
                // row, nothing matches and the starting key is returned.
                if (distance < best) {
                    best = distance;
                    found = key.code;
                }
            }
            return found;
        }
        default:
            return from;
    }
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    // Keys with Shift, Ctrl or Alt go to the base class, so shortcuts keep working. The keypad
    // flag is tolerated because some platforms set it for ordinary arrow keys.
    if (focusPolicy() == Qt::NoFocus || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            setCurrentKey(neighbour(current_, event->key()));
            // Accepted even when the walk is at an edge and the key does not change, so the press
            // is not passed on to the parent.
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The ring is painted only while the board has focus, so the current key has to be redrawn
    // when focus arrives and again when it leaves.
    update(snapped(keyRect(current_)).adjusted(-3, -3, 3, 3));
    tellAccessibility(QAccessible::Focus);
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(snapped(keyRect(current_)).adjusted(-3, -3, 3, 3));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (focusPolicy() != Qt::NoFocus) {
        // A click in a gap gives 0 and leaves the current key where it is.
        if (const qint16 code = keyAt(event->position())) setCurrentKey(code);
    }
    QWidget::mousePressEvent(event);
}

HandsView::HandsView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("손가락 그림"));
}

// The unscaled size of the picture. The finger places are in these pixels, so the scale in the
// paint event is measured against it.
QSize HandsView::handsSize() { return {239, 111}; }

QSize HandsView::sizeHint() const { return handsSize(); }

void HandsView::setFingers(std::optional<int> finger, std::optional<int> shiftFinger) {
    if (finger == finger_ && shiftFinger == shiftFinger_) return;
    finger_ = finger;
    shiftFinger_ = shiftFinger;
    // The drawing says nothing to a screen reader, so the same information goes into the
    // description: fingers 0 and 9 give "왼손 새끼손가락, Shift 오른손 새끼손가락".
    QString named = finger ? FingerName(*finger) : QString();
    if (shiftFinger) named += QStringLiteral(", Shift ") + FingerName(*shiftFinger);
    setAccessibleDescription(named);
    update();
}

void HandsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal dpr = devicePixelRatioF();
    // The picture scaled to fit the widget, from its top left.
    const qreal s =
        std::min(qreal(width()) / handsSize().width(), qreal(height()) / handsSize().height());
    const QSize drawn = (QSizeF(handsSize()) * s).toSize();
    painter.drawPixmap(0, 0, shell::pixmap(QStringLiteral("Hands"), drawn, dpr));
    const QSize mark = (QSizeF(kFingerSize) * s).toSize();
    for (const std::optional<int>& marked : {finger_, shiftFinger_}) {
        // The range check guards the index into kFingerPlaces. The typing finger and the Shift
        // finger get the same mark.
        if (!marked || *marked < 0 || *marked > 9) continue;
        // Place and mark use the picture's own scale, so the mark stays on its finger at other
        // sizes.
        const QPointF at = QPointF(kFingerPlaces[*marked]) * s;
        painter.drawPixmap(at.toPoint(), shell::pixmap(QStringLiteral("FingerMark"), mark, dpr));
    }
}

}  // namespace keyboard
