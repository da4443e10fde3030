#include "users/ui/frmResult.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QTabBar>

#include "learning/engine/Progress.h"
#include "learning/ui/CurrentLearner.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Pixmaps.h"
#include "users/ui/HistoryPage.h"

namespace users {

namespace {

const QString kHelperText = QStringLiteral(
    "단문과 장문에서 입력한 문장을 대상으로 타자의 속도와 정확도를 보여주어 자신의 발전도를 확인해 "
    "볼 수 있습니다. (최대 14일 간의 기록 보관)");

constexpr qreal kPointPixels = 3;
// Where the pages lie over the chart: the white body, their contents below the switcher.
constexpr QRect kPageRect(1, 1, 566, 318);
constexpr int kSwitcherBottom = 26;
// The dates' row, under the accuracy area's day numbers.
constexpr int kDateTop = 297;
const QColor kDateColour(0x33, 0x55, 0x77);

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

frmResult::frmResult(shell::PaneHost& host, QWidget* parent) : shell::Pane(host, parent) {
    setObjectName(QStringLiteral("frmResult"));
    setAccessibleName(QStringLiteral("학습상황"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    tabPages = new QTabBar(this);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    tabPages->setAccessibleName(QStringLiteral("학습상황 보기"));
    tabPages->setDrawBase(false);
    tabPages->setExpanding(false);
    tabPages->setFocusPolicy(Qt::StrongFocus);
    QFont small = tabPages->font();
    small.setPixelSize(11);
    tabPages->setFont(small);
    tabPages->addTab(QStringLiteral("그래프"));
    tabPages->hide();
    connect(tabPages, &QTabBar::currentChanged, this, &frmResult::showPage);
}

void frmResult::setLearnerSession(learning::LearnerSession* session) {
    learners_ = session;
    if (session && !history_) {
        history_ = new HistoryPage(host(), *session, this);
        addPage(QStringLiteral("기록"), history_);
    }
}

void frmResult::addPage(const QString& name, QWidget* page) {
    page->setParent(this);
    page->setGeometry(kPageRect);
    page->setContentsMargins(0, kSwitcherBottom - kPageRect.top(), 0, 0);
    page->hide();
    pages_.append(page);
    tabPages->addTab(name);
    // Over the speed area's top edge, as tabs stand on their page.
    const QSize size = tabPages->sizeHint();
    tabPages->setGeometry(60, qMax(1, kSwitcherBottom + 1 - size.height()), size.width(),
                          qMin(size.height(), kSwitcherBottom));
    tabPages->show();
    tabPages->raise();
}

void frmResult::showPage(int index) {
    for (qsizetype i = 0; i < pages_.size(); ++i) {
        if (QWidget* page = pages_.at(i)) page->setVisible(i == index);
    }
    if (QWidget* page = pages_.value(index)) {
        if (page == history_) history_->refresh();
        page->raise();
    }
    tabPages->raise();
}

QColor frmResult::foreColor() { return QColor(0, 0, 192); }

void frmResult::FormActivate() {
    host().setHelperSay(kHelperText);
    host().PlaySnd(QStringLiteral("sndStatus"));
    plot_ = {};
    host().SaveDayRecord();
    const shell::AppState& state = host().state();
    if (state.store) plot_ = plotDays(readHistory(*state.store, state.CurUserNo));
    dates_.clear();
    if (learning::LearnerRecord* record =
            learning::currentRecord(learners_, host().state(), this)) {
        // The fold above may have begun a new day's entry: its day is kept beside the others.
        learning::noteChartDay(record->file(), *state.store, state.CurUserNo);
        dates_ = learning::chartDays(record->file(), int(plot_.speed.size()));
        learning::saveCurrentRecord(learners_, host().state(), this);
    }
    if (history_) history_->refresh();
    // A screen reader reads the chart as its values, day by day from the oldest.
    setAccessibleDescription(spokenChart(plot_));
    update();
}

void frmResult::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, shell::pixmap(QStringLiteral("Result"), size(), devicePixelRatioF()));
    painter.setFont(font());
    drawSeries(painter, plot_.speed, foreColor());
    drawSeries(painter, plot_.accuracy, foreColor());
    // The day under each day number that has a record.
    QFont small = font();
    small.setPixelSize(9);
    painter.setFont(small);
    painter.setPen(kDateColour);
    for (qsizetype i = 0; i < dates_.size() && i < plot_.speed.size(); ++i) {
        if (!dates_.at(i).isValid()) continue;
        const qreal x = qreal(plot_.speed.at(i).x) / chart::kTwipsPerPixel;
        painter.drawText(QRectF(x - 18, kDateTop, 36, 11), Qt::AlignHCenter | Qt::AlignTop,
                         dates_.at(i).toString(QStringLiteral("M/d")));
    }
}

}  // namespace users
