/*
 * Runs a modal dialog over the user list in the shared store and hands back the choice in bOK,
 * gUserName and gUserNum. The code depends on one rule: list row r shows user number r + 1, so the
 * number is worked out from the row and every change to the store must be matched in the list.
 * Adding and deleting change the store at once, so Cancel does not undo them. Mouse, Enter and the
 * OK button all end in cmdOK_Click, which reads the row afresh; Cancel, Esc and the close button
 * end in cmdCancel_Click.
 */
#include "users/ui/frmUserSel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "learning/engine/LearnerFile.h"
#include "shell/engine/AppState.h"
#include "shell/engine/ShellText.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"
#include "users/engine/UserList.h"

namespace users {

using shell::Messages;
using shell::MsgAnswer;
using shell::MsgButtons;
using shell::MsgIcon;

namespace {

// Given to the prompt and checked again on its answer. The message in cmdAddUser_Click spells out
// the 8 itself, so the two must change together.
constexpr int kMaxNameLength = 8;

QPushButton* makeButton(const QString& text, const QRect& geometry, QWidget* parent,
                        const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The order matters: the controls exist and are connected before loadUsers, which selects a row
// and may hide cmdCancel. trackedUser_ starts as a copy of CurUserNo, and deletions adjust the
// copy, not the shared state.
frmUserSel::frmUserSel(shell::AppState& state, QWidget* parent, QString recordFolder)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      recordFolder_(std::move(recordFolder)),
      trackedUser_(state.CurUserNo) {
    setObjectName(QStringLiteral("frmUserSel"));
    setWindowTitle(tr("사용자 선택"));
    setFixedSize(173, 251);
    setModal(true);

    lstUser = new QListWidget(this);
    lstUser->setObjectName(QStringLiteral("lstUser"));
    lstUser->setAccessibleName(tr("사용자 목록"));
    lstUser->setGeometry(4, 4, 165, 194);
    lstUser->setSelectionMode(QAbstractItemView::SingleSelection);
    lstUser->installEventFilter(this);

    cmdAddUser = makeButton(tr("사용자 추가(&A)"), {2, 204, 97, 21}, this, "cmdAddUser");
    cmdCancel = makeButton(tr("취소(&C)"), {102, 204, 67, 21}, this, "cmdCancel");
    cmdDelUser = makeButton(tr("사용자 삭제(&D)"), {2, 228, 97, 21}, this, "cmdDelUser");
    cmdOK = makeButton(tr("확인(&O)"), {102, 228, 67, 21}, this, "cmdOK");

    connect(cmdAddUser, &QPushButton::clicked, this, &frmUserSel::cmdAddUser_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmUserSel::cmdCancel_Click);
    connect(cmdDelUser, &QPushButton::clicked, this, &frmUserSel::cmdDelUser_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmUserSel::cmdOK_Click);
    connect(lstUser, &QListWidget::itemSelectionChanged, this, &frmUserSel::selectionChanged);
    // A click on a row that is already selected changes no selection, so the click itself also
    // refreshes the result.
    connect(lstUser, &QListWidget::itemClicked, this, &frmUserSel::selectionChanged);
    // The row the list draws as current (the first one, once the list takes the focus with
    // nothing chosen) is the selected one, so that what looks chosen is what OK, Delete and
    // Enter act on.
    connect(lstUser, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no row is current, and item(-1) would be null.
        if (row >= 0 && !lstUser->item(row)->isSelected()) lstUser->item(row)->setSelected(true);
    });
    connect(lstUser, &QListWidget::itemDoubleClicked, this, &frmUserSel::chooseCurrentRow);

    loadUsers();

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Half the dialog's size is taken off the screen's centre: with the centre at (959, 539)
        // and rect().center() at (86, 125), the top left corner goes to (873, 414).
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmUserSel::loadUsers() {
    bOK = false;
    // 0 stands for no match, as user numbers start at 1; the first user with the current name
    // wins.
    qint16 matched = 0;
    for (const UserEntry& user : readContiguousUsers(*state_.store)) {
        lstUser->addItem(user.name);
        if (matched == 0 && user.name == state_.CurUserName) matched = user.number;
    }
    if (matched > 0) {
        lstUser->setCurrentRow(matched - 1);
    } else if (state_.CurUserName.isEmpty()) {
        // With no current user there is nothing to go back to, so the button goes; keyPressEvent
        // reads its hidden state to block Esc as well.
        cmdCancel->hide();
    }
}

void frmUserSel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    lstUser->setFocus();
}

// Both tests are needed: a list can have a current row that is not selected.
bool frmUserSel::hasSelection() const {
    return lstUser->currentRow() >= 0 && !lstUser->selectedItems().isEmpty();
}

// An emptied selection leaves the last name and number in place, so bOK tells whether they were
// confirmed.
void frmUserSel::selectionChanged() {
    if (!hasSelection()) return;
    gUserName = lstUser->currentItem()->text();
    gUserNum = static_cast<qint16>(lstUser->currentRow() + 1);
}

bool frmUserSel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstUser && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrentRow();
            // The key is used up here, so neither the list nor the dialog handles Enter a second
            // time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUserSel::chooseCurrentRow() {
    const int row = lstUser->currentRow();
    if (row < 0) return;
    // cmdOK_Click does nothing without a selection, so the current row is selected first.
    lstUser->item(row)->setSelected(true);
    cmdOK_Click();
}

void frmUserSel::cmdAddUser_Click() {
    // Only users 1 to 8 are ever read again, so a ninth would be stored where nobody finds it.
    if (lstUser->count() >= kMaxUsers) {
        Messages::show(this, tr("사용자는 8명까지 등록할 수 있습니다."), MsgIcon::Information);
        return;
    }
    QString name;
    // While the list is empty the prompt comes back until a name is given; cancelling it counts as
    // an empty name. Once there are users, an empty answer ends the loop and adds nobody.
    for (;;) {
        name = Messages::prompt(this, state_.inputMode, tr("사용자 이름을 입력하십시오"),
                                shell::kProgramTitle, kMaxNameLength)
                   .value_or(QString());
        // Back from the prompt, the dialog takes the keys again (its Alt shortcuts need that).
        activateWindow();
        if (!(lstUser->count() == 0 && name.isEmpty())) break;
    }
    if (shell::characterCount(name) > kMaxNameLength) {
        Messages::show(this, tr("이름은 8글자 까지만 입력이 가능합니다"), MsgIcon::Information);
        return;
    }
    if (name.isEmpty()) {
        lstUser->setFocus();
        return;
    }
    // Compares with the names on show, exact to the letter; addUser can still answer Taken when
    // the store holds more than the list.
    for (int row = 0; row < lstUser->count(); ++row) {
        if (lstUser->item(row)->text() == name) {
            Messages::show(this, tr("이미 등록된 이름이므로 추가할 수 없습니다"),
                           MsgIcon::Critical);
            lstUser->setFocus();
            return;
        }
    }
    const AddedUser added = addUser(*state_.store, name, state_.IsKorean);
    // A failed write is reported but does not end the method: the list and the outcome are still
    // handled below.
    if (!added.written) shell::ShowSaveFailure(state_, this);
    // Another running copy of the program may have added users meanwhile; the list shows the
    // store's users, so that each row stays its user's number.
    showUsers();
    switch (added.outcome) {
        case AddUserOutcome::Taken:
            Messages::show(this, tr("이미 등록된 이름이므로 추가할 수 없습니다"),
                           MsgIcon::Critical);
            break;
        case AddUserOutcome::Full:
            Messages::show(this, tr("사용자는 8명까지 등록할 수 있습니다."), MsgIcon::Information);
            break;
        case AddUserOutcome::Added:
            lstUser->setCurrentRow(added.number - 1);
            // Qt selects the new row before making it current, so the selection signal can still
            // meet the old current row; this call reads the final one.
            selectionChanged();
            break;
    }
    lstUser->setFocus();
}

void frmUserSel::showUsers() {
    // Clearing and refilling would otherwise send selection signals halfway through.
    const QSignalBlocker blocker(lstUser);
    lstUser->clear();
    for (const UserEntry& user : readContiguousUsers(*state_.store)) lstUser->addItem(user.name);
}

void frmUserSel::cmdDelUser_Click() {
    if (lstUser->count() == 0) return;
    const QString title = tr("삭제 확인");
    if (!hasSelection()) {
        Messages::show(this, tr("삭제할 사용자가 선택되지 않았습니다."), MsgIcon::None,
                       MsgButtons::Ok, title);
        return;
    }
    const int row = lstUser->currentRow();
    const QString name = lstUser->item(row)->text();
    if (Messages::show(this, tr("%1의 정보를 삭제합니다").arg(name), MsgIcon::None,
                       MsgButtons::OkCancel, title) != MsgAnswer::Ok) {
        return;
    }
    const auto number = static_cast<qint16>(row + 1);
    // The learner's own file goes first, while their number still finds it.
    if (!recordFolder_.isEmpty()) learning::removeRecordOf(*state_.store, number, recordFolder_);
    deleteUserAndRenumber(*state_.store, number);
    shell::SaveStore(state_, this);
    // Follows the renumbering. After user 2 is deleted, a tracked 3 becomes 2, a tracked 2 becomes
    // 0 and a tracked 1 stays.
    if (trackedUser_ == number) {
        trackedUser_ = 0;
    } else if (trackedUser_ > number) {
        --trackedUser_;
    }

    // The selection becomes empty; gUserName and gUserNum keep their last values.
    const QSignalBlocker blocker(lstUser);
    // takeItem gives up ownership, so the item must be deleted here. The rows below move up by
    // one, in step with the renumbered users.
    delete lstUser->takeItem(row);
    lstUser->setCurrentRow(-1);
    lstUser->clearSelection();
}

void frmUserSel::cmdOK_Click() {
    if (!hasSelection()) return;
    gUserName = lstUser->currentItem()->text();
    gUserNum = static_cast<qint16>(lstUser->currentRow() + 1);
    bOK = true;
    accept();
}

void frmUserSel::cmdCancel_Click() {
    bOK = false;
    // Calls the base class by name, since this class's reject() leads back here and would recurse
    // without end.
    QDialog::reject();
}

// QDialog sends Esc and the window's close button through reject(), so both clear bOK as the
// Cancel button does.
void frmUserSel::reject() { cmdCancel_Click(); }

void frmUserSel::keyPressEvent(QKeyEvent* event) {
    // Esc works as the Cancel button, so not while that is hidden (no user chosen yet); the
    // window's close button still cancels.
    if (event->key() == Qt::Key_Escape && cmdCancel->isHidden()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace users
