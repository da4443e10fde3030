/*
 * Judges what was typed in the options panel without touching the store or a widget. correctRecur
 * turns text into a usable count; decideRename checks a name against the users passed in, and
 * renameMessage words its refusals. Carrying out the result is left to the caller.
 */
#include "users/engine/UserOptions.h"

#include <QCoreApplication>
#include <cmath>

#include "core/LegacyNumbers.h"
#include "shell/engine/ShellText.h"
#include "shell/engine/StoreLayout.h"

namespace users {

namespace {

// A whole text that reads as a finite decimal number ("12", " 2.5 ", "-3", "1e2"). A leading
// number followed by anything else ("3x") is not a number here.
std::optional<double> wholeNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

RecurCorrection correctRecur(const QString& text, qint16 current) {
    qint16 count = current;
    if (const std::optional<double> number = wholeNumber(text)) {
        // The range is tested before rounding: "0.6" would round to 1 but is refused and keeps
        // current. It also keeps the cast to qint16 from overflowing.
        if (*number >= 1 && *number <= shell::store::kMaxRecur) {
            count = static_cast<qint16>(core::roundHalfEven(*number));
        }
    } else {
        count = 1;
    }
    return {count, QString::number(count)};
}

RenameOutcome decideRename(const RenameRequest& request, const QList<UserEntry>& users) {
    // First, so that leaving the box untouched never brings up a message.
    if (request.typed == request.currentName) return RenameOutcome::Unchanged;
    // Precedes the checks of the name, because the text was typed for the remembered user and must
    // not be judged or written for another.
    if (request.currentUser != request.rememberedUser) return RenameOutcome::OtherUser;
    if (request.currentUser < 1 || request.currentUser > kMaxUsers) return RenameOutcome::NoUser;
    if (request.typed.isEmpty()) return RenameOutcome::RefusedEmpty;
    if (shell::characterCount(request.typed) > shell::store::kMaxNameLength) {
        return RenameOutcome::RefusedTooLong;
    }
    for (const UserEntry& user : users) {
        // The user's own entry is skipped, as it is no duplicate.
        if (user.number != request.currentUser && user.name == request.typed) {
            return RenameOutcome::RefusedTaken;
        }
    }
    return RenameOutcome::Rename;
}

QString renameMessage(RenameOutcome outcome) {
    switch (outcome) {
        case RenameOutcome::RefusedEmpty:
            return QCoreApplication::translate("users::UserOptions", "사용자 이름을 입력하십시오");
        case RenameOutcome::RefusedTaken:
            return QCoreApplication::translate("users::UserOptions",
                                               "이미 등록된 이름이므로 추가할 수 없습니다");
        case RenameOutcome::RefusedTooLong:
            return QCoreApplication::translate("users::UserOptions",
                                               "이름은 8글자 까지만 입력이 가능합니다");
        case RenameOutcome::Unchanged:
        case RenameOutcome::OtherUser:
        case RenameOutcome::NoUser:
        case RenameOutcome::Rename:
            break;
    }
    return {};
}

}  // namespace users
