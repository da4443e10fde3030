#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/SettingsStore.h"

namespace game {

struct ScoreEntry {
    QString name;  // Empty: an empty row (score and level 0).
    qint16 score = 0;
    qint16 level = 0;
};

// The game's table of the ten best results, sections "Score1".."Score10" with keys "Name",
// "Score" and "Level".
class ScoreTable {
public:
    static constexpr int kRows = 10;

    // Reads ranks 1 to 10, stopping at the first empty name; unreadable numbers read as 0.
    static ScoreTable read(const core::SettingsStore& store);

    // Inserts a result at the first row whose score is lower, moving the rows below down by one
    // (the old rank 10 drops out). Returns the rank (1-10) taken, or 0 when nothing changed.
    int insert(const QString& name, qint16 score, qint16 level);

    // Writes all ten rows back, empty rows as "", "0", "0".
    void write(core::SettingsStore& store) const;

    // Reads the table, inserts `result` when there is one and writes all ten rows back, as one
    // step of the store (SettingsStore::update): a row that another running copy of the program
    // entered after this one read the table is kept. Returns false when the store could not be
    // written.
    static bool update(core::SettingsStore& store, const std::optional<ScoreEntry>& result);

    const ScoreEntry& row(int rank) const { return rows_.at(rank - 1); }

private:
    QList<ScoreEntry> rows_ = QList<ScoreEntry>(kRows);
};

}  // namespace game
