#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace shell {
struct AppState;
}

namespace users {

// The user dialog: lists the users, adds and deletes them, and returns the chosen one in bOK,
// gUserName and gUserNum. Adding and deleting write to the store at once.
class frmUserSel final : public QDialog {
    Q_OBJECT

public:
    // recordFolder: where learners' own files are kept; a deleted learner's goes with them
    // (none when empty).
    explicit frmUserSel(shell::AppState& state, QWidget* parent = nullptr,
                        QString recordFolder = QString());

    // The result, read after the dialog has closed.
    bool bOK = false;
    QString gUserName;
    qint16 gUserNum = 0;

    // The number the run's current user (CurUserNo when the dialog opened) has now, after the
    // deletions made in the dialog renumbered the users; 0 when that user was deleted.
    qint16 currentUserNumberNow() const { return trackedUser_; }

    QListWidget* lstUser = nullptr;
    QPushButton* cmdAddUser = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelUser = nullptr;
    QPushButton* cmdOK = nullptr;

    void cmdAddUser_Click();
    void cmdDelUser_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void loadUsers();
    // Fills the list again from the store, with nothing selected.
    void showUsers();
    void selectionChanged();
    // Enter in the list and a double click: the highlighted (current) row is chosen, as OK does.
    void chooseCurrentRow();
    bool hasSelection() const;

    shell::AppState& state_;
    QString recordFolder_;
    qint16 trackedUser_ = 0;
};

}  // namespace users
