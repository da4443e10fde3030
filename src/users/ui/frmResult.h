#pragma once

#include <QDate>
#include <QList>

#include "shell/ui/Pane.h"
#include "users/engine/ResultChart.h"

class QPaintEvent;
class QTabBar;

namespace learning {
class LearnerSession;
}

namespace users {

class HistoryPage;

// The progress chart: the current user's speed and accuracy over the last fourteen practice
// days, two dotted lines over the "Result" background with the value beside each point.
class frmResult : public shell::Pane {
    Q_OBJECT

public:
    explicit frmResult(shell::PaneHost& host, QWidget* parent = nullptr);

    // Folds today's results into the history, then draws the chart anew from the store.
    void FormActivate() override;

    // The points drawn now.
    const ChartPlot& plot() const { return plot_; }
    // The day of each entry drawn, oldest first (an invalid date where it is not known), written
    // under its day number.
    const QList<QDate>& chartDates() const { return dates_; }

    // The learners' own files: the days of the chart's entries, and the page of every finished
    // level and page. Without one (nullptr) the pane shows the chart alone.
    void setLearnerSession(learning::LearnerSession* session);

    // Adds a page to the pane: a tab of the switcher above the chart shows it over the chart. The
    // chart is the first page; the switcher shows once there is a second.
    void addPage(const QString& name, QWidget* page);
    QTabBar* tabPages = nullptr;
    HistoryPage* history() const { return history_; }

    // The drawing colour, dark blue.
    static QColor foreColor();

protected:
    // The chart is kept as points and drawn in every paint, so it survives repainting.
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(int index);

    ChartPlot plot_;
    QList<QDate> dates_;
    learning::LearnerSession* learners_ = nullptr;
    QList<QWidget*> pages_{nullptr};  // By tab; the chart has none.
    HistoryPage* history_ = nullptr;
};

}  // namespace users
