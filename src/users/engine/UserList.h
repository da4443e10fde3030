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

// Deletes user userNo and closes the gap: every later user's whole record (the profile keys
// "Name", "Level", "Speed", "Accur", "IsKorean", and "SDate", "SelPan", "SelLevel", "RecordId" and
// the 14 history entries) moves down by one number, and the vacated last section is cleared (its
// name empty, "IsKorean" "False").
void deleteUserAndRenumber(core::SettingsStore& store, qint16 userNo);

}  // namespace users
