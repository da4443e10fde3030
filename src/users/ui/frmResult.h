#pragma once

#include <QDate>
#include <QList>

#include "shell/ui/Pane.h"
#include "users/engine/ResultChart.h"

class QPaintEvent;

namespace learning {
class LearnerSession;
}

namespace learning {
class KeyStatsPage;
}

namespace users {

class PageTabs;
class HistoryPage;

// The progress chart: the current user's speed and accuracy over the last fourteen practice
// days, two dotted lines over the "Result" background with the value beside each point. Further
// pages beside it, turned by tabs along the top where learners keep their own files (learners):
// the key statistics and the history of finished levels and pages. The date of each day with a
// record is written under its day number.
class frmResult : public shell::Pane {
    Q_OBJECT

public:
    explicit frmResult(shell::PaneHost& host, QWidget* parent = nullptr,
                       learning::LearnerSession* learners = nullptr);

    // Folds today's results into the history, then draws the chart anew from the store.
    void FormActivate() override;

    // The points drawn now.
    const ChartPlot& plot() const { return plot_; }
    // The day of each entry drawn, oldest first (an invalid date where it is not known), written
    // under its day number.
    const QList<QDate>& chartDates() const { return dates_; }

    // The page of every finished level and page; nullptr without learner files.
    HistoryPage* history() const { return history_; }

    // The drawing colour, dark blue.
    static QColor foreColor();

    PageTabs* pages() const { return tabs_; }
    // The key statistics page; nullptr without learner files.
    learning::KeyStatsPage* keyStats() const { return keyStats_; }

protected:
    // The chart is kept as points and drawn in every paint, so it survives repainting.
    void paintEvent(QPaintEvent* event) override;

private:
    ChartPlot plot_;
    PageTabs* tabs_ = nullptr;
    learning::KeyStatsPage* keyStats_ = nullptr;
    learning::LearnerSession* learners_ = nullptr;
    HistoryPage* history_ = nullptr;
    QList<QDate> dates_;
};

// The chart as a screen reader reads it, day by day from the oldest, each day with its date (the
// year only when it is not today's) or, when the store does not know it, its number on the chart:
// "3일 기록. 3월 13일: 속도 분당 100타, 정확도 60%. ...". Only the values drawn are told; the
// accuracy line may stop a day earlier than the speed line.
QString spokenChart(const ChartPlot& plot, const QList<QDate>& dates, const QDate& today);

}  // namespace users
