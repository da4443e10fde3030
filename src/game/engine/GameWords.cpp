/*
 * Locates a language's game word file and reads it through practice's line reader, with the game's
 * word limit held equal to practice's own.
 */
#include "game/engine/GameWords.h"

#include "practice/engine/PracticeFiles.h"

namespace game {

static_assert(kMaxGameWords == practice::kGameWordLineLimit);

QString gameWordPath(const QString& dataPath, const QString& langTag) {
    return practice::dataFilePath(dataPath, practice::gameWordFileName(langTag));
}

std::optional<QStringList> readGameWords(const QString& dataPath, const QString& langTag) {
    return practice::readLineList(gameWordPath(dataPath, langTag), kMaxGameWords);
}

}  // namespace game
