#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/SettingsStore.h"

// Every section, key and default of the program's settings store, and typed reads and writes of
// its records. Nothing outside this header and its source spells a section or key name.
namespace shell::store {

// Sections.
inline const QString kConfig = QStringLiteral("Config");
inline const QString kCurrentUser = QStringLiteral("CurrentUser");
// "user" followed by the number, 1 to 8 ("user0" while no user is chosen).
QString userSection(qint16 userNo);
// "Score" followed by the rank, 1 to 10.
QString scoreSection(int rank);

// Keys.
inline const QString kSound = QStringLiteral("Sound");        // Config: "ON" or "OFF".
inline const QString kRecur = QStringLiteral("Recur");        // Config: repetitions, 1 to 9999.
inline const QString kHomepage = QStringLiteral("Homepage");  // Config: more example texts.
inline const QString kScale = QStringLiteral("Scale");        // Config: "auto" or 100 to 200.
inline const QString kLanguage = QStringLiteral("Language");  // Config: "auto", "ko" or "en".
inline const QString kName = QStringLiteral("Name");          // CurrentUser, user n, Score n.
inline const QString kLevel = QStringLiteral("Level");        // user n ("0"), Score n.
inline const QString kIsKorean = QStringLiteral("IsKorean");  // user n: "True" or "False".
inline const QString kSpeed = QStringLiteral("Speed");        // user n: empty.
inline const QString kAccuracy = QStringLiteral("Accur");     // user n: empty.
inline const QString kDate = QStringLiteral("SDate");         // user n: newest history day.
// How "SDate" writes its day.
inline const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
inline const QString kSelPan = QStringLiteral("SelPan");      // user n: pane open at exit.
inline const QString kSelLevel = QStringLiteral("SelLevel");  // user n: that pane's level.
inline const QString kScore = QStringLiteral("Score");        // Score n.
inline const QString kRecordId = QStringLiteral("RecordId");  // user n: names the learner file.

// Defaults.
inline const QString kDefaultHomepage = QStringLiteral("https://kerovan.example.org/");
constexpr qint16 kDefaultRecur = 1;
constexpr qint16 kMaxRecur = 9999;

// The 14-day history: entries 0 (oldest) to 13 (newest), keys "Speed0".."Speed13" and
// "Accur0".."Accur13".
constexpr int kHistoryDays = 14;
QString historySpeedKey(int entry);
QString historyAccuracyKey(int entry);

// A user name is at most this many characters (code points, so a character beyond the BMP counts
// once); longer stored names are cut when read.
constexpr int kMaxNameLength = 8;

// The options shared by all users.
struct Options {
    bool soundOn = true;                // "Sound" is exactly "ON".
    qint16 recurCount = kDefaultRecur;  // "Recur"; a stored value outside 1 to 9999 reads as 1.
};
Options readOptions(const core::SettingsStore& store);
void writeOptions(core::SettingsStore& store, const Options& options);

// "Homepage", trimmed; the default when absent.
QString readHomepage(const core::SettingsStore& store);

// The name of the user current at the last exit ("CurrentUser"/"Name"), cut to
// kMaxNameLength; fallback when absent.
QString readRememberedUser(const core::SettingsStore& store, const QString& fallback);
void writeRememberedUser(core::SettingsStore& store, const QString& name);

// "Name" of user n with NUL characters removed, cut to kMaxNameLength.
QString readUserName(const core::SettingsStore& store, qint16 userNo);

// Learners are numbered 1 to kMaxUsers.
constexpr qint16 kMaxUsers = 8;

struct UserEntry {
    qint16 number = 0;  // 1 to 8.
    QString name;
};

// The start-up chooser's list: every user 1 to 8 that has a name, in number order; numbers
// without a name are skipped.
QList<UserEntry> readNamedUsers(const core::SettingsStore& store);
void writeUserName(core::SettingsStore& store, qint16 userNo, const QString& name);

// "IsKorean" of user n: Korean unless the text is exactly "False".
bool readIsKorean(const core::SettingsStore& store, qint16 userNo);
void writeIsKorean(core::SettingsStore& store, qint16 userNo, bool isKorean);

// Where a user left off: the pane (0 to 5; anything else reads as 0) and its level index.
struct SavedPlace {
    qint16 pane = 0;
    qint16 level = 0;
};
SavedPlace readSavedPlace(const core::SettingsStore& store, qint16 userNo);
// Writes "SelPan" when pane is 0 to 5, and "SelLevel" when the pane is 1 or 2 and has a level.
void writeSavedPlace(core::SettingsStore& store, qint16 userNo, qint16 pane,
                     std::optional<qint16> level);

// "RecordId" of user n: the name of the learner's own file, moved with the learner when learners
// are renumbered. Empty when absent.
QString readRecordId(const core::SettingsStore& store, qint16 userNo);
void writeRecordId(core::SettingsStore& store, qint16 userNo, const QString& recordId);

// One day of the history as stored: the speed and the accuracy in percent, as texts.
struct HistoryEntry {
    QString speed;
    QString accuracy;
};
// Entries 0 upward until the first absent or empty speed (at most 14).
QList<HistoryEntry> readHistory(const core::SettingsStore& store, qint16 userNo);

}  // namespace shell::store
