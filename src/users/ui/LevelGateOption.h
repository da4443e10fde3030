#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace learning {
class LearnerSession;
}

namespace shell {
class PaneHost;
}

namespace users {

// The current learner's level gate on the options panel: whether the next short-practice or drill
// level waits until a level's accuracy reaches a figure, and that figure. Kept in the learner's
// own file as soon as it changes.
class LevelGateOption : public QWidget {
    Q_OBJECT

public:
    LevelGateOption(shell::PaneHost& host, learning::LearnerSession& learners,
                    QWidget* parent = nullptr);

    // Shows the current learner's gate.
    void load();

    QCheckBox* chkGate = nullptr;
    QSpinBox* spnGate = nullptr;
    QLabel* lblGate = nullptr;

private:
    void save();

    shell::PaneHost& host_;
    learning::LearnerSession& learners_;
    bool loading_ = false;
};

}  // namespace users
