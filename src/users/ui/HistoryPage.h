#pragma once

#include <QList>
#include <QWidget>

#include "learning/engine/Progress.h"

class QLabel;
class QPushButton;
class QTableView;

namespace learning {
class LearnerSession;
}

namespace shell {
class PaneHost;
}

namespace users {

class HistoryModel;

// A page of the progress pane: every level and page the current learner finished, newest first,
// with its date, speed and accuracy, and a button that saves them as CSV.
class HistoryPage : public QWidget {
    Q_OBJECT

public:
    HistoryPage(shell::PaneHost& host, learning::LearnerSession& learners,
                QWidget* parent = nullptr);

    // Reads the current learner's results anew.
    void refresh();
    // Asks where to save the results and writes them there as CSV (atomically).
    void exportCsv();

    const QList<learning::ResultEntry>& entries() const { return entries_; }
    // The main window's helper line while the page is shown.
    static QString helperText();

    QLabel* lblSummary = nullptr;
    QTableView* lstHistory = nullptr;
    QPushButton* cmdExport = nullptr;

private:
    shell::PaneHost& host_;
    learning::LearnerSession& learners_;
    HistoryModel* model_ = nullptr;
    QList<learning::ResultEntry> entries_;
};

}  // namespace users
