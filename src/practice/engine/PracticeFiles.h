#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace practice {

// Practice files live in the data folder, are code page 949 text and end every line with CR LF.
// A reader ends a line at CR LF or at a lone CR; a lone LF stays part of its line; the last line
// may lack its end; an empty file has no lines. Characters that are not valid CP949 read as
// U+FFFD and NUL bytes as U+0000; nothing makes a reader fail once the file is open.

// How many entries each line-list reader takes, from the first line of its file.
inline constexpr int kShortPracticeLineLimit = 2424;  // tag + N ".kvd", tag + "WS.kvl", "Prov.kvl"
inline constexpr int kGameWordLineLimit = 500;        // tag + "GAME.kvd"

// Longest entry a line-list reader keeps, in UTF-16 units. Entries are words and sentences of a
// few dozen characters; the rest of a longer line is dropped, so a 2424-line reader holds at most
// about 20 MB whatever the file.
inline constexpr qsizetype kMaxLineListEntryChars = 4096;

// Longest long text LoadText returns, in UTF-16 units (16 MB in memory). A paragraph that crosses
// the limit is cut there and still ends with CR LF; the rest of the file is not read.
inline constexpr qsizetype kMaxLongTextChars = 8 * 1024 * 1024;

// File names in the data folder. tag is the language tag, "Kor" or "Eng".
QString levelFileName(const QString& tag, int level);  // "Kor3.kvd"
QString sayingsFileName(const QString& tag);           // "KorWS.kvl"
QString proverbsFileName(const QString& tag);          // "KorProv.kvl"
QString gameWordFileName(const QString& tag);          // "KorGAME.kvd"

// dataPath + "/" + fileName; a trailing separator of dataPath is not doubled.
QString dataFilePath(const QString& dataPath, const QString& fileName);

// Whether a practice file can be read: it exists, is not a folder and opens for reading.
bool isReadableFile(const QString& path);

// What a practice file is needed for.
enum class PracticeUse { ShortPractice, LongPractice, WordGame };

// The message box a screen shows, with the critical icon and an OK button, when a practice file
// it needs is missing, cannot be read or holds nothing to practise.
struct MissingFileMessage {
    QString text;   // "단문 연습에 필요한 파일이 없습니다." for short practice.
    QString title;  // "치명적인 오류".
};
MissingFileMessage missingFileMessage(PracticeUse use);

// The first `limit` lines of a line-list file, each exactly as stored (blanks kept, an empty line
// is an empty entry), each cut at kMaxLineListEntryChars. The file is read only as far as needed.
// Nothing when the file is missing or cannot be opened; an empty list for an empty file.
std::optional<QStringList> readLineList(const QString& path, int limit);

// A long text as the long-text practice pages it: every non-empty line with its blanks (U+0020
// only, not tabs) removed from both ends, followed by CR LF; empty lines are dropped, a line of
// blanks only becomes an empty paragraph (CR LF alone). At most kMaxLongTextChars.
// Nothing when the file is missing or cannot be opened (the caller keeps its old text).
std::optional<QString> LoadText(const QString& path);

// The text without blanks (U+0020 only; tabs stay) at either end, as long-text paragraphs and
// short-practice examples are shown.
QStringView withoutOuterBlanks(QStringView text);

enum class WriteResult {
    Ok,
    Unencodable,  // The text holds a character code page 949 cannot hold; nothing was written.
    Failed,       // The file could not be opened, written or replaced; it was left as it was.
};

// Appends text + CR LF to a line-list file, creating the file when it is missing. text is one
// entry and should hold no CR. When the file's last line lacks its line end, one is written first
// so that the new entry does not run into the last stored one. The file is replaced as a whole,
// atomically, so that a program killed while saving leaves the old file (a folder that takes no
// new files gets the entry appended in place).
WriteResult appendLine(const QString& path, const QString& text);

// Writes a long-text file: the lines of body (broken at CR LF, CR, LF, U+2028 or U+2029, as an
// edit box may give them) joined by CR LF and followed by CR LF. An older file of that name is
// replaced as a whole, atomically: a failure leaves the older file (or no file) in place.
WriteResult writeLongText(const QString& path, const QString& body);

// Writes a new long-text file as writeLongText does, but never over another: the complete file
// is put in place only where no file of that name exists, also one that appeared while it was
// being written. Failed, with nothing changed, when one does.
WriteResult writeNewLongText(const QString& path, const QString& body);

}  // namespace practice
