#pragma once

#include "shell/ui/Pane.h"
#include "users/engine/ResultChart.h"

class QPaintEvent;

namespace users {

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

    // The drawing colour, dark blue.
    static QColor foreColor();

protected:
    // The chart is kept as points and drawn in every paint, so it survives repainting.
    void paintEvent(QPaintEvent* event) override;

private:
    ChartPlot plot_;
};

}  // namespace users
