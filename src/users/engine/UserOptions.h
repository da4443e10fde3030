#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include "users/engine/UserList.h"

namespace users {

// The repetition count box after a change of its text: the count the program now uses and the
// text the box must show.
struct RecurCorrection {
    qint16 count = 1;
    QString boxText;
    bool operator==(const RecurCorrection&) const = default;
};

// A number from 1 to 9999 becomes the count, rounded (halves to even: "2.5" gives 2); any other
// number leaves the count at current. A text that is not a number (also an empty box) gives 1.
// The box always shows the count that results, in decimal.
RecurCorrection correctRecur(const QString& text, qint16 current);

// What the options panel does with the name box when it is left.
enum class RenameOutcome {
    Unchanged,       // The box holds the current name; nothing to do.
    OtherUser,       // The current user changed while the panel was open; the edit is dropped.
    NoUser,          // No user is current; there is no record to rename.
    Rename,          // The name is written.
    RefusedEmpty,    // An empty name would end the user list at this user.
    RefusedTaken,    // Another user already has the name (names compare exactly).
    RefusedTooLong,  // More than eight characters (counted in code points).
};

struct RenameRequest {
    QString typed;              // The text of the name box.
    QString currentName;        // CurUserName.
    qint16 currentUser = 0;     // CurUserNo now.
    qint16 rememberedUser = 0;  // CurUserNo when the panel was activated.
};

// Decides a rename against the users of the store (users 1 to 8 that have a name).
RenameOutcome decideRename(const RenameRequest& request, const QList<UserEntry>& users);

// The message shown for a refused name; empty for the other outcomes.
QString renameMessage(RenameOutcome outcome);

}  // namespace users
