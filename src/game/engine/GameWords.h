#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace game {

// The most words a game word file gives; lines after the 500th are ignored.
inline constexpr int kMaxGameWords = 500;

// The game's word file of a language: the data folder's tag + "GAME.kvd" ("KorGAME.kvd").
QString gameWordPath(const QString& dataPath, const QString& langTag);

// Reads the word file of a language: its first 500 lines, each one word exactly as stored
// (blanks kept, an empty line an empty word). Nothing when the file does not exist or cannot be
// read; an empty list for an empty file.
std::optional<QStringList> readGameWords(const QString& dataPath, const QString& langTag);

}  // namespace game
