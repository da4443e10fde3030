#include "users/ui/frmResult.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QTabBar>

#include "learning/engine/Progress.h"
#include "learning/ui/CurrentLearner.h"
#include "learning/ui/KeyStatsPage.h"
#include "shell/engine/AppState.h"
#include "shell/engine/InterfaceLanguage.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/ScreenReader.h"
#include "users/ui/HistoryPage.h"
#include "users/ui/PageTabs.h"

namespace users {

namespace {

const char* const kHelperText = QT_TRANSLATE_NOOP(
    "users::frmResult",
    "단문과 장문에서 입력한 문장을 대상으로 타자의 속도와 정확도를 보여주어 자신의 발전도를 확인해 "
    "볼 수 있습니다. (최대 14일 간의 기록 보관)");

constexpr qreal kPointPixels = 3;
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

// The day of entry `entry` as a screen reader tells it: "3월 15일", with the year when it is not
// this year's; a day the store does not know by the chart's own day number, "2번째 날".
QString spokenDay(const QDate& date, int entry, const QDate& today) {
    if (!date.isValid())
        return QCoreApplication::translate("users::frmResult", "%1번째 날").arg(entry + 1);
    if (shell::language::current() == shell::language::Interface::English) {
        // "March 15", "March 15, 2026": the month's name, as English says a date.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        return english.toString(date, date.year() == today.year() ? QStringLiteral("MMMM d")
                                                                  : QStringLiteral("MMMM d, yyyy"));
    }
    const QString day = QStringLiteral("%1월 %2일").arg(date.month()).arg(date.day());
    if (date.year() == today.year()) return day;
    return QStringLiteral("%1년 ").arg(date.year()) + day;
}

}  // namespace

QString spokenChart(const ChartPlot& plot, const QList<QDate>& dates, const QDate& today) {
    if (plot.isEmpty()) return QCoreApplication::translate("users::frmResult", "기록이 없습니다");
    QStringList spoken{QCoreApplication::translate("users::frmResult", "%n일 기록.", nullptr,
                                                   int(plot.speed.size()))};
    for (qsizetype i = 0; i < plot.speed.size(); ++i) {
        QString day = QCoreApplication::translate("users::frmResult", "%1: 속도 분당 %2타")
                          .arg(spokenDay(dates.value(i), int(i), today))
                          .arg(plot.speed.at(i).value);
        if (i < plot.accuracy.size()) {
            day += QCoreApplication::translate("users::frmResult", ", 정확도 %1%")
                       .arg(plot.accuracy.at(i).value);
        }
        spoken << day + QLatin1Char('.');
    }
    return spoken.join(QLatin1Char(' '));
}

frmResult::frmResult(shell::PaneHost& host, QWidget* parent, learning::LearnerSession* learners)
    : shell::Pane(host, parent), learners_(learners) {
    setObjectName(QStringLiteral("frmResult"));
    setAccessibleName(tr("학습상황"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    tabs_ = new PageTabs(this, tr("14일 기록"));
    connect(tabs_, &QTabBar::currentChanged, this, [this] {
        update();
        // The helper line explains the page shown.
        if (tabs_->currentPage() == keyStats_ && keyStats_) {
            this->host().setHelperSay(learning::KeyStatsPage::helperText());
        } else if (tabs_->currentPage() == history_ && history_) {
            history_->refresh();
            this->host().setHelperSay(HistoryPage::helperText());
        } else if (tabs_->currentIndex() == 0) {
            this->host().setHelperSay(kHelperText);
        }
    });
    if (learners) {
        keyStats_ = new learning::KeyStatsPage(learners, host.state());
        tabs_->addPage(tr("글쇠 통계"), keyStats_);
        history_ = new HistoryPage(host, *learners, this);
        tabs_->addPage(tr("기록"), history_);
    }
}

QColor frmResult::foreColor() { return QColor(0, 0, 192); }

void frmResult::FormActivate() {
    host().setHelperSay(tr(kHelperText));
    host().PlaySnd(QStringLiteral("sndStatus"));
    plot_ = {};
    host().SaveDayRecord();
    const shell::AppState& state = host().state();
    QList<DayTexts> days;
    if (state.store) days = readHistory(*state.store, state.CurUserNo);
    plot_ = plotDays(days);
    dates_.clear();
    if (learning::LearnerRecord* record =
            learning::currentRecord(learners_, host().state(), this)) {
        // The fold above may have begun a new day's entry: its day is kept beside the others.
        learning::noteChartDay(record->file(), *state.store, state.CurUserNo);
        // By the entries stored: the chart may end before the newest of them.
        dates_ = learning::chartDays(record->file(), int(days.size()));
        learning::saveCurrentRecord(learners_, host().state(), this);
    }
    if (history_) history_->refresh();
    // A screen reader reads the chart as its values, day by day from the oldest, each with its
    // day; the chart tells them anew when it has the focus as it opens.
    const QString spoken = spokenChart(plot_, dates_, state.today ? state.today() : QDate());
    if (hasFocus()) {
        shell::tellDescription(this, spoken);
    } else {
        setAccessibleDescription(spoken);
    }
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
    // The background carries the chart's captions, in the interface's language.
    const QString background = shell::language::current() == shell::language::Interface::English
                                   ? QStringLiteral("ResultEn")
                                   : QStringLiteral("Result");
    painter.drawPixmap(0, 0, shell::pixmap(background, size(), devicePixelRatioF()));
    if (tabs_->currentIndex() != 0) {
        // Another page lies over the chart; the strip of the tabs above it stays plain.
        const QRect area = PageTabs::pageArea();
        painter.fillRect(QRect(area.left(), 1, area.width(), area.top() - 1), Qt::white);
        return;
    }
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
