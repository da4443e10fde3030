#include "users/engine/UserList.h"

#include <QStringList>

#include "shell/engine/UserRecords.h"

namespace users {

namespace {

// Keys moved with a user after the profile keys: the pane and level of the last exit, the date
// of the newest history entry, the name of the learner's own file and the 14 history entries.
QStringList recordKeys() {
    QStringList keys{shell::store::kDate, shell::store::kSelPan, shell::store::kSelLevel,
                     shell::store::kRecordId};
    for (int entry = 0; entry < shell::store::kHistoryDays; ++entry) {
        keys << shell::store::historySpeedKey(entry) << shell::store::historyAccuracyKey(entry);
    }
    return keys;
}

// Copies user `from`'s whole record over user `to`'s.
void copyRecord(core::SettingsStore& store, qint16 from, qint16 to) {
    const QString source = shell::userSection(from);
    const QString target = shell::userSection(to);
    namespace layout = shell::store;
    for (const QString& key : {layout::kName, layout::kLevel, layout::kSpeed, layout::kAccuracy}) {
        store.setValue(target, key, store.value(source, key));
    }
    store.setValue(target, shell::store::kIsKorean,
                   store.value(source, shell::store::kIsKorean, QStringLiteral("False")));
    static const QStringList kRecordKeys = recordKeys();
    for (const QString& key : kRecordKeys) {
        if (store.contains(source, key)) {
            store.setValue(target, key, store.value(source, key));
        } else if (store.contains(target, key)) {
            // Absent and empty read alike; no key is created for nothing.
            store.setValue(target, key, QString());
        }
    }
}

}  // namespace

QString storedUserName(const core::SettingsStore& store, qint16 userNo) {
    return shell::store::readUserName(store, userNo);
}

QList<UserEntry> readContiguousUsers(const core::SettingsStore& store) {
    QList<UserEntry> users;
    for (qint16 number = 1; number <= kMaxUsers; ++number) {
        QString name = storedUserName(store, number);
        if (name.isEmpty()) break;
        users.append({number, name});
    }
    return users;
}

AddedUser addUser(core::SettingsStore& store, const QString& name, bool isKorean) {
    AddedUser added;
    added.written = store.update([&](core::SettingsStore& current) {
        const QList<UserEntry> users = readContiguousUsers(current);
        for (const UserEntry& user : users) {
            if (user.name == name) {
                added.outcome = AddUserOutcome::Taken;
                return;
            }
        }
        if (users.size() >= kMaxUsers) {
            added.outcome = AddUserOutcome::Full;
            return;
        }
        added.number = static_cast<qint16>(users.size() + 1);
        shell::InitUserSettings(current, added.number, name, isKorean);
    });
    return added;
}

void deleteUserAndRenumber(core::SettingsStore& store, qint16 userNo) {
    if (userNo < 1) return;
    // Each user from the deleted one up to the last moves down by one; the section after the
    // last user is empty, so copying it clears the vacated section. The walk ends at the first
    // empty section: a user stored beyond a gap (a hand-edited store) is left as it is rather
    // than overwritten by the empty section before it.
    for (qint16 number = userNo; number <= kMaxUsers; ++number) {
        if (storedUserName(store, number).isEmpty()) break;
        copyRecord(store, static_cast<qint16>(number + 1), number);
    }
}

}  // namespace users
