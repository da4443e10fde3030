/*
 * Maps the shell's options, users, saved places and practice history onto sections and keys of a
 * settings store that the caller passes in. What belongs to one user lies in the section
 * userSection builds from the user's number, so readers and writers must be given the same number.
 * Most checks sit on the reading side, where names are cut and numbers out of range replaced,
 * because the store may be damaged; the writers mostly store what they are given. History is only
 * read here.
 */
#include "shell/engine/StoreLayout.h"

#include "core/LegacyNumbers.h"
#include "shell/engine/ShellText.h"

namespace shell::store {

namespace {

// NULs go first, so that they do not use up places within kMaxNameLength.
QString cutName(QString name) {
    name.remove(QChar(0));
    // A damaged store may hold a name of millions of characters; only the first few are ever
    // shown or compared. Cut by characters, so a character beyond the BMP stays whole.
    return firstCharacters(name, kMaxNameLength);
}

QString boolText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

QString userSection(qint16 userNo) { return QStringLiteral("user") + QString::number(userNo); }

QString scoreSection(int rank) { return QStringLiteral("Score") + QString::number(rank); }

QString historySpeedKey(int entry) { return kSpeed + QString::number(entry); }

QString historyAccuracyKey(int entry) { return kAccuracy + QString::number(entry); }

Options readOptions(const core::SettingsStore& store) {
    Options options;
    // Only the exact text "ON" turns sound on; "on" or "True" reads as off.
    options.soundOn = store.value(kConfig, kSound, QStringLiteral("ON")) == QLatin1String("ON");
    // Zero or fewer repetitions would end every level before its first example, and the value
    // would be written back at exit; the options pane allows 1 to 9999.
    const qint64 recur = core::readInteger(store.value(kConfig, kRecur, QStringLiteral("1")));
    // The range is tested before the cast to qint16: 65537 narrowed first would become 1 and pass,
    // while here it gives kDefaultRecur.
    options.recurCount = recur >= 1 && recur <= kMaxRecur ? qint16(recur) : kDefaultRecur;
    return options;
}

void writeOptions(core::SettingsStore& store, const Options& options) {
    store.setValue(kConfig, kSound, options.soundOn ? QStringLiteral("ON") : QStringLiteral("OFF"));
    store.setValue(kConfig, kRecur, QString::number(options.recurCount));
}

QString readHomepage(const core::SettingsStore& store) {
    return store.value(kConfig, kHomepage, kDefaultHomepage).trimmed();
}

QString readRememberedUser(const core::SettingsStore& store, const QString& fallback) {
    // Asks contains() rather than testing for empty text, so a name stored as empty comes back
    // empty and not as the fallback.
    if (!store.contains(kCurrentUser, kName)) return fallback;
    return cutName(store.value(kCurrentUser, kName));
}

void writeRememberedUser(core::SettingsStore& store, const QString& name) {
    store.setValue(kCurrentUser, kName, name);
}

QString readUserName(const core::SettingsStore& store, qint16 userNo) {
    return cutName(store.value(userSection(userNo), kName));
}

QList<UserEntry> readNamedUsers(const core::SettingsStore& store) {
    QList<UserEntry> users;
    for (qint16 number = 1; number <= kMaxUsers; ++number) {
        QString name = readUserName(store, number);
        // Unused numbers may lie between used ones, so each entry carries its own number; the
        // position in the list does not give it.
        if (!name.isEmpty()) users.append({number, name});
    }
    return users;
}

void writeUserName(core::SettingsStore& store, qint16 userNo, const QString& name) {
    store.setValue(userSection(userNo), kName, name);
}

QString readRecordId(const core::SettingsStore& store, qint16 userNo) {
    return store.value(userSection(userNo), kRecordId);
}

void writeRecordId(core::SettingsStore& store, qint16 userNo, const QString& recordId) {
    store.setValue(userSection(userNo), kRecordId, recordId);
}

bool readIsKorean(const core::SettingsStore& store, qint16 userNo) {
    // The reverse of the sound option: everything but the exact text "False" means Korean, even
    // "false".
    return store.value(userSection(userNo), kIsKorean, QStringLiteral("True")) !=
           QLatin1String("False");
}

void writeIsKorean(core::SettingsStore& store, qint16 userNo, bool isKorean) {
    store.setValue(userSection(userNo), kIsKorean, boolText(isKorean));
}

SavedPlace readSavedPlace(const core::SettingsStore& store, qint16 userNo) {
    const QString section = userSection(userNo);
    SavedPlace place;
    const qint32 pane = core::readInteger(store.value(section, kSelPan, QStringLiteral("0")));
    // Only 0 to 5 are ever stored; anything else opens the guide pages.
    place.pane = pane >= 0 && pane <= 5 ? qint16(pane) : 0;
    // The level is only fitted to qint16 here, not checked against the levels that exist.
    place.level =
        core::clampToInt16(core::readInteger(store.value(section, kSelLevel, QStringLiteral("0"))));
    return place;
}

void writeSavedPlace(core::SettingsStore& store, qint16 userNo, qint16 pane,
                     std::optional<qint16> level) {
    // An unknown pane writes nothing, so the place saved before stays.
    if (pane < 0 || pane > 5) return;
    const QString section = userSection(userNo);
    store.setValue(section, kSelPan, QString::number(pane));
    // Other panes leave the stored level alone: after pane 2 with level 7, saving pane 4 keeps
    // level 7 in the store.
    if ((pane == 1 || pane == 2) && level)
        store.setValue(section, kSelLevel, QString::number(*level));
}

QList<HistoryEntry> readHistory(const core::SettingsStore& store, qint16 userNo) {
    const QString section = userSection(userNo);
    QList<HistoryEntry> history;
    for (int entry = 0; entry < kHistoryDays; ++entry) {
        const QString speed = store.value(section, historySpeedKey(entry));
        // The first entry without a speed ends the history: with 0, 1 and 3 stored, only 0 and 1
        // are returned. An empty accuracy does not end it.
        if (speed.isEmpty()) break;
        history.append({speed, store.value(section, historyAccuracyKey(entry))});
    }
    return history;
}

}  // namespace shell::store
