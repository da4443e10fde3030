#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "learning/engine/KeyRecord.h"
#include "learning/ui/KeyFeed.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace keyboard {
class BoardView;
class HeatLegend;
}  // namespace keyboard

namespace learning {

// The learner's key record at a glance: the heat map over the board, the ten weakest keys with
// their accuracy, mean time and the last fourteen days' accuracy, the most frequent confusions,
// and an export of the whole record as CSV.
class KeyStatsPage : public QWidget {
    Q_OBJECT

public:
    KeyStatsPage(LearnerSession* learners, shell::AppState& state, QWidget* parent = nullptr);

    // The current learner's record, loaded when needed (a damaged file is told over the page),
    // shown anew.
    void activate();
    // Shows the record held as it is now.
    void refresh();

    // Asks where to write the export: the path chosen, empty when cancelled. The program shows a
    // save dialog; tests answer instead. Empty restores the dialog.
    using SaveDialog = std::function<QString(QWidget* parent, const QString& suggested)>;
    static void setSaveDialog(SaveDialog dialog);

    Language language() const;
    HeatKind heatKind() const;

    // What the helper line says while the page is shown.
    static QString helperText();

    // Controls, for the program and its tests.
    QComboBox* cboLanguage = nullptr;
    QLabel* lblHeat = nullptr;
    QComboBox* cboHeat = nullptr;
    keyboard::BoardView* board = nullptr;
    keyboard::HeatLegend* legend = nullptr;
    QLabel* lblKey = nullptr;  // the figures of the key the board's arrows are on
    QLabel* lblWeak = nullptr;
    QTreeWidget* lstWeak = nullptr;
    QLabel* lblWeakEmpty = nullptr;
    QLabel* lblConfusions = nullptr;
    QListWidget* lstConfusions = nullptr;
    QPushButton* cmdExport = nullptr;

private:
    void showKey(qint16 code);
    void exportStats();

    KeyFeed feed_;
    shell::AppState& state_;
};

}  // namespace learning
