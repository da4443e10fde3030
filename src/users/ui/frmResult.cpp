#include "users/ui/frmResult.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStringList>

#include "learning/ui/KeyStatsPage.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Pixmaps.h"
#include "users/ui/PageTabs.h"

namespace users {

namespace {

const QString kHelperText = QStringLiteral(
    "단문과 장문에서 입력한 문장을 대상으로 타자의 속도와 정확도를 보여주어 자신의 발전도를 확인해 "
    "볼 수 있습니다. (최대 14일 간의 기록 보관)");

constexpr qreal kPointPixels = 3;

QPointF pixels(int xTwips, int yTwips) {
    return {qreal(xTwips) / chart::kTwipsPerPixel, qreal(yTwips) / chart::kTwipsPerPixel};
}

// One line of the chart: dotted segments from point to point, then each point and its value.
void drawSeries(QPainter& painter, const QList<ChartPoint>& points, const QColor& colour) {
    painter.setPen(QPen(colour, 1, Qt::DotLine, Qt::FlatCap));
    for (qsizetype i = 1; i < points.size(); ++i) {
        painter.drawLine(pixels(points[i - 1].x, points[i - 1].y),
                         pixels(points[i].x, points[i].y));
    }
    painter.setPen(QPen(colour, kPointPixels, Qt::SolidLine, Qt::SquareCap));
    for (const ChartPoint& point : points) painter.drawPoint(pixels(point.x, point.y));
    painter.setPen(colour);
    for (const ChartPoint& point : points) {
        const QPointF topLeft = pixels(point.labelX(), point.labelY());
        painter.drawText(QRectF(topLeft, QSizeF(60, 30)), Qt::AlignLeft | Qt::AlignTop,
                         point.label());
    }
}

// "3일 기록: 속도 100, 200, 300 타/분; 정확도 60, 80, 40%". The accuracy line may stop a day
// earlier than the speed line; only the values drawn are told.
QString spokenChart(const ChartPlot& plot) {
    if (plot.isEmpty()) return QStringLiteral("기록이 없습니다");
    const auto values = [](const QList<ChartPoint>& points) {
        QStringList texts;
        for (const ChartPoint& point : points) texts << QString::number(point.value);
        return texts.join(QStringLiteral(", "));
    };
    QString spoken =
        QStringLiteral("%1일 기록: 속도 %2 타/분").arg(plot.speed.size()).arg(values(plot.speed));
    if (!plot.accuracy.isEmpty()) {
        spoken += QStringLiteral("; 정확도 %1%").arg(values(plot.accuracy));
    }
    return spoken;
}

}  // namespace

frmResult::frmResult(shell::PaneHost& host, QWidget* parent, learning::LearnerSession* learners)
    : shell::Pane(host, parent) {
    setObjectName(QStringLiteral("frmResult"));
    setAccessibleName(QStringLiteral("학습상황"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    tabs_ = new PageTabs(this, QStringLiteral("14일 기록"));
    connect(tabs_, &QTabBar::currentChanged, this, [this] {
        update();
        // The helper line explains the page shown.
        if (tabs_->currentPage() == keyStats_ && keyStats_) {
            this->host().setHelperSay(learning::KeyStatsPage::helperText());
        } else if (tabs_->currentIndex() == 0) {
            this->host().setHelperSay(kHelperText);
        }
    });
    if (learners) {
        keyStats_ = new learning::KeyStatsPage(learners, host.state());
        tabs_->addPage(QStringLiteral("글쇠 통계"), keyStats_);
    }
}

QColor frmResult::foreColor() { return QColor(0, 0, 192); }

void frmResult::FormActivate() {
    host().setHelperSay(kHelperText);
    host().PlaySnd(QStringLiteral("sndStatus"));
    plot_ = {};
    host().SaveDayRecord();
    const shell::AppState& state = host().state();
    if (state.store) plot_ = plotDays(readHistory(*state.store, state.CurUserNo));
    // A screen reader reads the chart as its values, day by day from the oldest.
    setAccessibleDescription(spokenChart(plot_));
    update();
    if (keyStats_) keyStats_->activate();
    if (keyStats_ && tabs_->currentPage() == keyStats_)
        host().setHelperSay(learning::KeyStatsPage::helperText());
    if (isVisible()) tabs_->setFocus(Qt::OtherFocusReason);
}

void frmResult::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, shell::pixmap(QStringLiteral("Result"), size(), devicePixelRatioF()));
    if (tabs_->currentIndex() != 0) {
        // Another page lies over the chart; the strip of the tabs above it stays plain.
        const QRect area = PageTabs::pageArea();
        painter.fillRect(QRect(area.left(), 1, area.width(), area.top() - 1), Qt::white);
        return;
    }
    painter.setFont(font());
    drawSeries(painter, plot_.speed, foreColor());
    drawSeries(painter, plot_.accuracy, foreColor());
}

}  // namespace users
