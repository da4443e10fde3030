#include "widgets/FocusMark.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleHintReturnMask>

namespace widgets {

namespace {

constexpr char kOwnMark[] = "kerovanOwnFocusMark";

// The frame's measures: its margin about the control, its place above every sibling, and its
// shape, the ring alone.
class MarkStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) {
            return FocusMark::kMargin;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        switch (hint) {
            case SH_FocusFrame_AboveWidget:
                // Above the siblings too: a control at the edge of its frame keeps its whole ring.
                return 1;
            case SH_FocusFrame_Mask:
                if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(answer); mask && option) {
                    const int m = FocusMark::kMargin;
                    mask->region = QRegion(option->rect) - option->rect.adjusted(m, m, -m, -m);
                }
                return 1;
            default:
                return QProxyStyle::styleHint(hint, option, widget, answer);
        }
    }
};

// The control a focus change marks: the focus widget, or the control it is a part of (the box
// inside an editable drop-down list); nullptr for a window or a control with a mark of its own.
QWidget* controlToMark(QWidget* focus) {
    if (!focus || focus->isWindow()) return nullptr;
    QWidget* control = focus;
    while (control->parentWidget() && !control->parentWidget()->isWindow() &&
           control->parentWidget()->focusProxy() == control) {
        control = control->parentWidget();
    }
    if (control->property(kOwnMark).toBool()) return nullptr;
    return control;
}

class Follower final : public QObject {
public:
    explicit Follower(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now); });
        follow(QApplication::focusWidget());
    }

    QWidget* marked() const { return mark_ && mark_->isVisible() ? mark_->widget() : nullptr; }

private:
    void follow(QWidget* focus) {
        QWidget* control = controlToMark(focus);
        if (!control) {
            if (mark_) mark_->setWidget(nullptr);
            return;
        }
        // The mark lives in a window; it is made again when that window has gone.
        if (!mark_) mark_ = new FocusMark(control->window());
        mark_->setWidget(control);
    }

    QPointer<FocusMark> mark_;
};

// One style for every mark, gone with the application.
QStyle* markStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new MarkStyle;
        style->setParent(qApp);
    }
    return style;
}

QPointer<Follower>& follower() {
    static QPointer<Follower> instance;
    return instance;
}

}  // namespace

FocusMark::FocusMark(QWidget* parent) : QFocusFrame(parent) {
    setObjectName(QStringLiteral("focusMark"));
    setStyle(markStyle());
}

void FocusMark::install() {
    if (follower() || !qApp) return;
    follower() = new Follower(qApp);
}

void FocusMark::drawnByControl(QWidget* control) {
    if (control) control->setProperty(kOwnMark, true);
}

QWidget* FocusMark::markedControl() { return follower() ? follower()->marked() : nullptr; }

void FocusMark::paintEvent(QPaintEvent*) {
    // The frame is shaped to the ring: filling it paints the white edges, the blue goes between.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const qreal inset = kEdge + kWidth / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kColour, kWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 2, 2);
}

}  // namespace widgets
