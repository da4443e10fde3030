#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "game/engine/ScoreTable.h"

class QLabel;
class QPushButton;

namespace core {
class SettingsStore;
}

namespace game {

// What the game tells the score table when it opens it.
struct GameResult {
    QString player;  // The current user's name.
    qint16 score = 0;
    qint16 level = 1;
    qint16 life = 0;  // 0 or below: the game has just ended and the result may enter the table.
};

// The ten best games of all users, shown modally at the end of every game and from the game's
// score button. Closing it writes all ten rows back to the store, read again first, so that rows
// another running copy of the program entered meanwhile are kept.
class frmGameScore : public QDialog {
    Q_OBJECT

public:
    frmGameScore(core::SettingsStore& store, const GameResult& result, QWidget* parent = nullptr);

    // Shows the table modally over parent and returns once it is closed. Tests install a handler
    // that is given the open table instead of a modal loop; it should close it. An empty handler
    // restores the modal loop. Returns false when the table could not be written.
    using ShowHandler = std::function<void(frmGameScore&)>;
    static bool showModal(core::SettingsStore& store, const GameResult& result, QWidget* parent);
    static void setShowHandler(ShowHandler handler);

    const ScoreTable& table() const { return table_; }
    // The rank the result took, 0 when it did not enter.
    int enteredRank() const { return enteredRank_; }
    // Whether the table was written when the dialog closed.
    bool saved() const { return saved_; }

    // Cells, for the program and its tests: row r (1 to 10), column 0 rank, 1 name, 2 score,
    // 3 level.
    QLabel* cell(int rank, int column) const { return cells_[rank - 1][column]; }
    QPushButton* cmdOK = nullptr;

    void done(int result) override;

private:
    void showRows();

    core::SettingsStore& store_;
    ScoreTable table_;
    std::optional<ScoreEntry> result_;  // The game just ended, entered when the dialog closes.
    int enteredRank_ = 0;
    bool written_ = false;
    bool saved_ = false;
    std::array<std::array<QLabel*, 4>, ScoreTable::kRows> cells_{};
};

}  // namespace game
