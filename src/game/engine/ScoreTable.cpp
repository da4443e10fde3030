#include "game/engine/ScoreTable.h"

#include "core/LegacyNumbers.h"
#include "shell/engine/StoreLayout.h"

namespace game {

namespace {

QString rankSection(int rank) { return shell::store::scoreSection(rank); }

qint16 readSmallInteger(const core::SettingsStore& store, const QString& section,
                        const QString& key) {
    // Missing or unreadable numbers read as 0.
    return core::clampToInt16(core::readInteger(store.value(section, key)));
}

}  // namespace

ScoreTable ScoreTable::read(const core::SettingsStore& store) {
    ScoreTable table;
    for (int rank = 1; rank <= kRows; ++rank) {
        const QString section = rankSection(rank);
        const QString name = store.value(section, shell::store::kName);
        if (name.isEmpty()) break;  // Filled rows come first; the rest stay empty.
        ScoreEntry& entry = table.rows_[rank - 1];
        entry.name = name;
        entry.score = readSmallInteger(store, section, shell::store::kScore);
        entry.level = readSmallInteger(store, section, shell::store::kLevel);
    }
    return table;
}

int ScoreTable::insert(const QString& name, qint16 score, qint16 level) {
    // A row without a name is an empty row and ends the table when it is read again, so a result
    // without a player (no user chosen) would hide every row below it and then erase them at the
    // next write. Such a result is not entered.
    if (name.isEmpty()) return 0;
    for (int index = 0; index < kRows; ++index) {
        if (rows_[index].score < score) {
            rows_.insert(index, ScoreEntry{name, score, level});
            rows_.removeLast();
            return index + 1;
        }
    }
    return 0;
}

void ScoreTable::write(core::SettingsStore& store) const {
    for (int rank = 1; rank <= kRows; ++rank) {
        const QString section = rankSection(rank);
        const ScoreEntry& entry = rows_[rank - 1];
        store.setValue(section, shell::store::kName, entry.name);
        store.setValue(section, shell::store::kScore, QString::number(entry.score));
        store.setValue(section, shell::store::kLevel, QString::number(entry.level));
    }
}

bool ScoreTable::update(core::SettingsStore& store, const std::optional<ScoreEntry>& result) {
    return store.update([&result](core::SettingsStore& current) {
        ScoreTable table = read(current);
        if (result) table.insert(result->name, result->score, result->level);
        table.write(current);
    });
}

}  // namespace game
