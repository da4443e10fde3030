#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

class QComboBox;
class QPushButton;

namespace shell {

struct AppState;

// The login name of the operating-system user, empty when it cannot be read.
QString currentLoginName();

// The start-up chooser: the program's picture with the list of users at its lower right. Enter,
// Space or Esc anywhere, a click on the picture, or "확인(Enter)" confirm the selected user;
// "이용자 관리(&U)" (also Enter or Space while it has the focus) leaves the choice to the user
// dialog. On a fresh store it first creates user 1,
// named after the login.
class frmSplash final : public QDialog {
    Q_OBJECT

public:
    enum class Choice {
        None,         // Closed without a choice.
        Confirmed,    // CurUserName / CurUserNo hold the chosen user.
        ManageUsers,  // The learner asked for the user dialog (or no user was selected).
    };

    explicit frmSplash(AppState& state, QWidget* parent = nullptr,
                       const QString& loginName = currentLoginName());

    Choice choice() const { return choice_; }

    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;  // "이용자 관리(&U)"
    QPushButton* Command2 = nullptr;  // "확인(Enter)"

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillList(const QString& loginName);
    bool handleKey(QKeyEvent* event);
    void confirm();
    void manageUsers();

    AppState& state_;
    Choice choice_ = Choice::None;
};

}  // namespace shell
