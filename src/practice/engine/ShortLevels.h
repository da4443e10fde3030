#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/Random.h"
#include "practice/engine/PracticeKinds.h"

namespace practice {

// The short-practice levels: keyboard regions (words), then sayings and proverbs.
QStringList shortLevelCaptions(Language language);

// File of the level at list position `position` of a list of `count` levels: the last is
// tag + "Prov.kvl", the one before it tag + "WS.kvl", every other tag + position + ".kvd".
QString shortLevelFileName(int position, int count, const QString& langTag);

// Whether the level is one of the two sentence levels (sayings, proverbs) at the list's end.
bool isSentenceLevel(int position, int count);
inline Kind levelKind(int position, int count) {
    return isSentenceLevel(position, count) ? Kind::Sentence : Kind::Words;
}

// The entries of a short-practice level file: its first kShortPracticeLineLimit lines as
// stored, leaving out those that are empty or hold only blanks (they would show an empty
// example). Nothing when the file is missing or cannot be read, and when it holds no entry at
// all: the screen then shows missingFileMessage(PracticeUse::ShortPractice) and has nothing to
// score.
std::optional<QStringList> readLevelEntries(const QString& path);

// Where the next example comes from.
struct ExampleChoice {
    enum class Source { Entry, PromoWord, PromoSentence };
    Source source = Source::Entry;
    int index = 0;  // Entry position 0..count-1, or promotional text number 1..7.
};

// Draws the next example: in Korean practice one time in five a promotional word (on a
// keyboard-row level) or sentence (on a sentence level); otherwise an entry i = R * (count - 1)
// rounded half to even, so the first and last entries are half as likely as the others.
// Nothing when the level has no entry and no promotional text is drawn.
std::optional<ExampleChoice> chooseExample(core::Random& random, Language language, Kind kind,
                                           int entryCount);

// An entry alone, as chooseExample draws one: i = R * (count - 1) rounded half to even. Nothing
// when there is no entry.
std::optional<ExampleChoice> chooseEntry(core::Random& random, int entryCount);

// The entry after the levels where the learner practises the sentences they added themselves.
QString ownSentencesCaption();

// Removes blanks (spaces only) from both ends, as examples are shown.
QString trimBlanks(const QString& text);

}  // namespace practice
