#pragma once

#include <QList>
#include <QString>

#include "core/SettingsStore.h"
#include "shell/engine/StoreLayout.h"

namespace users {

constexpr int kMaxUsers = shell::store::kMaxUsers;

using shell::store::readNamedUsers;
using shell::store::UserEntry;

// "Name" of user n with NUL characters removed, cut to its first 8 characters.
QString storedUserName(const core::SettingsStore& store, qint16 userNo);

// The user dialog's list: users 1 to 8 in number order, stopping at the first empty name.
QList<UserEntry> readContiguousUsers(const core::SettingsStore& store);

// What adding a user found in the store.
enum class AddUserOutcome {
    Added,
    Taken,  // A user of that name exists (names compare exactly); nothing added.
    Full,   // kMaxUsers users exist; nothing added.
};
struct AddedUser {
    AddUserOutcome outcome = AddUserOutcome::Added;
    qint16 number = 0;     // The new user's number, once added.
    bool written = false;  // Whether the store could be written.
};

// Adds a user as one step of the store (SettingsStore::update): the users are read as they are
// now, so a user another running copy of the program added meanwhile is neither overwritten nor
// doubled. The new user takes the number after the last of readContiguousUsers and gets the
// defaults of shell::InitUserSettings. The name is taken as it is; its length is the caller's.
AddedUser addUser(core::SettingsStore& store, const QString& name, bool isKorean);

// Deletes user userNo and closes the gap: every later user's whole record (the profile keys
// "Name", "Level", "Speed", "Accur", "IsKorean", and "SDate", "SelPan", "SelLevel", "RecordId" and
// the 14 history entries) moves down by one number, and the vacated last section is cleared (its
// name empty, "IsKorean" "False").
void deleteUserAndRenumber(core::SettingsStore& store, qint16 userNo);

}  // namespace users
