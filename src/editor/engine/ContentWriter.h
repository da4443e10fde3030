#pragma once

#include <QString>
#include <QStringList>

#include "practice/engine/LongCatalogue.h"

namespace editor {

// What the content editor adds: sentences for short practice, a text for long-text practice or a
// word for the game.
enum class ItemKind : qint16 { ShortSentence = 0, LongText = 1, GameWord = 2 };

// The short-practice levels a sentence can be added to, in list order: ten in Korean practice,
// eight in English (without the two double-consonant and remaining-row levels).
QStringList addLevelCaptions(bool korean);

// What a level of that list takes: a word for a keyboard-row level, a sentence for the last two
// (sayings, then proverbs).
enum class LevelEntry { Word, Sentence };
LevelEntry levelEntry(int position, int levelCount);

// Full path of the file a sentence for list position `position` goes to: tag + position + ".kvd",
// tag + "WS.kvl" for the one before last, tag + "Prov.kvl" for the last.
QString shortTargetPath(const QString& dataPath, const QString& tag, int position, int levelCount);

// Longest sentence the sayings and proverbs levels take, in characters.
inline constexpr int kMaxSentenceChars = 34;

enum class SaveResult {
    Saved,
    TooLong,        // A sentence longer than kMaxSentenceChars; nothing written.
    HasBlank,       // A word with a blank in it; nothing written.
    EmptyTitle,     // A long text without a title; nothing written.
    EmptyBody,      // A long text without a body; nothing written.
    CatalogueFull,  // The language already has its 20 long texts; nothing written.
    WriteFailed,    // A file could not be written, or code page 949 cannot hold the text;
                    // the files are as they were.
};

// Every entry, word, sentence or title, is stored as one line: a line break in the text (CR, LF,
// U+2028, U+2029) counts as a blank.

// Checks an entry for a level without writing it: Saved when it passes.
SaveResult checkShortEntry(LevelEntry entry, const QString& text);

// Checks the entry and appends it as one line to targetPath (created when missing).
SaveResult saveShortEntry(const QString& targetPath, LevelEntry entry, const QString& text);

// Appends a game word (no blank allowed) as one line to tag + "GAME.kvd" in dataPath.
SaveResult saveGameWord(const QString& dataPath, const QString& tag, const QString& word);

struct LongTextSaved {
    SaveResult result = SaveResult::WriteFailed;
    QString code;      // "Kor05" once saved.
    QString fileName;  // code + ".kvl" once saved.
};

// Saves a long text of the language `tag`: it takes the code practice::nextLongTextCode gives,
// count + 1 ("Kor05" when four Korean texts exist) unless a catalogue line or a file already
// holds that number, so no listed text is ever replaced. The text file is written first, complete,
// into place, then the catalogue line code + ":" + title is appended to kvl.lst, and only then
// is the entry added to `catalogue`, so that the chooser offers it at once. A failed step leaves
// the catalogue file, the other texts and `catalogue` as they were.
LongTextSaved saveLongText(practice::LongCatalogue& catalogue, const QString& dataPath,
                           const QString& tag, const QString& title, const QString& body);

// The message the editor shows for a result other than Saved.
QString messageText(SaveResult result);

// The message after a long text was saved: its title followed by " 저장하였습니다!".
QString savedMessage(const QString& title);

// The message after a sentence or a game word was saved: the entry in quotes followed by
// " 저장하였습니다!".
QString savedEntryMessage(const QString& entry);

}  // namespace editor
