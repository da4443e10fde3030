#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/Random.h"
#include "core/SettingsStore.h"
#include "learning/engine/Course.h"
#include "learning/engine/KeyRecord.h"

// A learner's own file: the key record, the course progress and whatever else a learner keeps
// beside them, in one UTF-8 text file per learner.
//
// The format, version 1:
//
//     Kerovan learner record 1
//     [Keys.Korean]
//     81 120 5 110 212.5 1a 50
//     [Wrong.Korean]
//     81 87 3
//     [Days.Korean]
//     2460311 81 12 1 11 2300
//     [Course]
//     Korean.Unlocked 12
//     Korean.TargetSpeed 200
//     end
//
// The first line names the format and its version. A line "[Name]" starts a section; blank
// lines and lines starting with "#" are ignored. Keys are named by keyToken ("81" for the key
// Q, "S81" for Shift+Q). Keys.<Language>: key, presses, misses, timed presses, smoothed mean
// ms, the recent misses as hexadecimal bits (the newest press in bit 0), the recent press count.
// Wrong.<Language>: expected key, key pressed instead, count. Days.<Language>: Julian day, key,
// presses, misses, timed presses, sum of their ms. Course: "<Language>.Unlocked" and
// "<Language>.TargetSpeed" with a number. Sections of other names are kept as they are, in their
// order, so that other progress can live in the same file and a later program's sections
// survive this one. The last line is "end": a file cut short is seen as damaged.
namespace learning {

inline constexpr int kLearnerFileVersion = 1;
// A learner file larger than this is damaged.
inline constexpr qsizetype kMaxLearnerFileBytes = 16 * 1024 * 1024;

// A section this program does not read itself: its name and its lines as they stand.
struct FileSection {
    QString name;
    QStringList lines;
    bool operator==(const FileSection&) const = default;
};

struct LearnerFile {
    KeyRecord keys;
    CourseProgress course;
    QList<FileSection> otherSections;

    // The lines of another section; empty when absent.
    QStringList section(const QString& name) const;
    // Sets another section's lines, adding it at the end when absent. The names of the sections
    // read here (Keys.*, Wrong.*, Days.*, Course) are refused; returns false for them, for a
    // name that is not letters, digits and dots, and for lines the file could not be read back
    // with (a line end, a section start, "end", NUL, U+FFFD or a lone surrogate).
    bool setSection(const QString& name, const QStringList& lines);

    bool operator==(const LearnerFile&) const = default;
};

// The file's text.
QByteArray serialize(const LearnerFile& file);
// The file read back; nullopt when the text is not a whole file of a known version, or any line
// of a section read here is not as written above (numbers out of range included).
std::optional<LearnerFile> parseLearnerFile(QByteArrayView bytes);

// Writes the file atomically: a new file renamed over the old one once it is whole. false when
// it could not be written whole; the old file then stays as it was.
bool writeWhole(const QString& path, const QByteArray& bytes);

// What reading a learner's file found.
enum class LoadResult {
    NoFile,      // none yet: a fresh record
    Read,        // read whole
    MovedAside,  // damaged or unreadable: renamed to asidePath, a fresh record starts
    NotMoved,    // damaged or unreadable and could not be moved: a fresh record starts, and the
                 // first save writes over it
};
struct LoadReport {
    LoadResult result = LoadResult::NoFile;
    QString asidePath;
};
// The message a screen shows for a report; empty for NoFile and Read.
QString loadMessage(const LoadReport& report);

enum class SaveResult {
    Saved,
    Unchanged,    // nothing to write since the last save
    Failed,       // could not be written; the old file stays whole. Show the message.
    FailedAgain,  // failed as the save before it did; the message was shown already
};
QString saveFailureMessage();

// A learner's file on disk, held in memory while the learner practises. Call load() before
// anything else: the constructor does not touch the disk.
class LearnerRecord {
public:
    explicit LearnerRecord(QString filePath);

    const QString& filePath() const { return path_; }

    // Reads the file. A damaged or unreadable one is renamed aside (the path with ".damaged",
    // or ".damaged-2" and so on when that exists) and the record starts fresh; never a crash.
    LoadReport load();
    // Writes the whole file atomically (a new file renamed over the old one) when it changed
    // since the last successful save. The folder is made when missing. A failure is retried by
    // the next save.
    SaveResult save();

    LearnerFile& file() { return file_; }
    const LearnerFile& file() const { return file_; }
    KeyRecord& keys() { return file_.keys; }
    const KeyRecord& keys() const { return file_.keys; }

    // Forgets the learner's key record (both languages) and their course progress; the next save
    // writes that. The target speeds and other sections stay.
    void resetKeys();

private:
    QString path_;
    LearnerFile file_;
    QByteArray saved_;  // the bytes last written or read
    bool lastSaveFailed_ = false;
};

// Learner files by learner: each learner has a record id of their own, kept in their section of
// the settings store, and their file is named by it, so it follows the learner through renaming
// and renumbering. Deleting a learner deletes their file.

// The learner's record id: the stored one when it is a well-formed id that no learner before
// them (by number) holds too; empty otherwise.
QString recordIdOf(const core::SettingsStore& store, qint16 userNo);
// The learner's record id, made and stored first when there is none (a random UUID).
QString ensureRecordId(core::SettingsStore& store, qint16 userNo, core::Random& random);
// folder/<id>.txt; empty for an empty id.
QString recordFilePath(const QString& folder, const QString& recordId);
// Deletes the learner's file (and nothing else); true when there is none now. Called before the
// learner is deleted from the store.
bool removeRecordOf(const core::SettingsStore& store, qint16 userNo, const QString& folder);
// The program's folder of learner files under its per-user data folder, for example
// ~/.local/share/Kerovan2/learners. Needs the application name to be set.
QString defaultRecordFolder();

}  // namespace learning
