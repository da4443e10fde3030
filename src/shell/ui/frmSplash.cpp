#include "shell/ui/frmSplash.h"

#include <pwd.h>
#include <unistd.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "shell/engine/AppState.h"
#include "shell/engine/ShellText.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/ScreenReader.h"
#include "widgets/FocusMark.h"

namespace shell {

// The account entry of the running user id wins; USER and then LOGNAME are read only when that
// entry gives no name.
QString currentLoginName() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) {
        return QString::fromLocal8Bit(entry->pw_name);
    }
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty()) name = qEnvironmentVariable("LOGNAME");
    return name;
}

frmSplash::frmSplash(AppState& state, QWidget* parent, const QString& loginName)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), state_(state) {
    setObjectName(QStringLiteral("frmSplash"));
    // No title bar shows it, but a screen reader names the window by it.
    setWindowTitle(tr("Kerovan 시작"));
    setModal(true);
    setFixedSize(397, 275);
    // The chooser is the program's first window: the focus is marked from here on.
    widgets::FocusMark::install();

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    // On Linux a screen reader names a drop-down list by its chosen entry and says nothing when
    // it changes; the description tells what the list is and whom it has chosen, anew each time
    // the learner chooses another.
    Combo1->setAccessibleDescription(tr("이용자 선택"));
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        const QString name = Combo1->currentText();
        const QString chosen = name.isEmpty() ? tr("이용자 선택") : tr("이용자 선택: %1").arg(name);
        if (Combo1->hasFocus()) {
            tellDescription(Combo1, chosen);
        } else {
            Combo1->setAccessibleDescription(chosen);
        }
    });
    Combo1->setGeometry(269, 207, 121, 20);

    Command2 = new QPushButton(tr("확인(Enter)"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(268, 227, 120, 20);
    Command2->setDefault(true);

    Command1 = new QPushButton(tr("이용자 관리(&U)"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(268, 250, 120, 20);
    Command1->setAutoDefault(false);

    connect(Command2, &QPushButton::clicked, this, &frmSplash::confirm);
    connect(Command1, &QPushButton::clicked, this, &frmSplash::manageUsers);
    for (QWidget* child : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Command1),
                           static_cast<QWidget*>(Command2)}) {
        child->installEventFilter(this);
    }

    fillList(loginName);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmSplash::fillList(const QString& loginName) {
    core::SettingsStore& store = *state_.store;
    Combo1->clear();
    for (const store::UserEntry& user : store::readNamedUsers(store)) {
        Combo1->addItem(user.name, static_cast<int>(user.number));
    }
    Combo1->setCurrentIndex(-1);
    if (Combo1->count() == 0) {
        const QString name = firstUserName(loginName);
        InitUserSettings(store, 1, name, state_.IsKorean);
        Combo1->addItem(name, 1);
        Combo1->setCurrentIndex(0);
    }
    const QString lastName = store::readRememberedUser(store, Combo1->itemText(0));
    for (int c = 0; c < store::kMaxUsers; ++c) {
        const QString entry = c < Combo1->count() ? Combo1->itemText(c) : QString();
        if (!lastName.isEmpty() && entry == lastName) {
            Combo1->setCurrentIndex(c);
            break;
        }
    }
}

void frmSplash::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Combo1->setFocus();
}

void frmSplash::paintEvent(QPaintEvent*) {
    // Drawn afresh at each paint and not kept: once painted, the picture is in the window's own
    // backing store, and the chooser repaints only when its list opens or closes.
    QPainter painter(this);
    painter.drawPixmap(rect(),
                       uncachedPixmap(QStringLiteral("Kerovan"), size(), devicePixelRatioF()));
}

bool frmSplash::handleKey(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            // Alt and Ctrl combinations are left to Qt, so that shortcuts still work.
            if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
            confirm();
            return true;
        default:
            return false;
    }
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event)) QDialog::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    // The window sees the keys before its controls; but Enter and Space on a focused
    // "이용자 관리" press it, as on any button.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           key->key() == Qt::Key_Space;
        if (watched == Command1 && press &&
            !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            manageUsers();
            return true;
        }
        if (handleKey(key)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    confirm();
}

void frmSplash::confirm() {
    // The first choice stands: a further key or click after it changes neither the state nor the
    // result.
    if (choice_ != Choice::None) return;
    const int selected = Combo1->currentIndex();
    // With nobody selected, CurUserName and CurUserNo stay untouched and choice_ is still None, so
    // manageUsers() passes its own guard.
    if (selected < 0 || Combo1->currentText().isEmpty()) {
        manageUsers();
        return;
    }
    state_.CurUserName = Combo1->currentText();
    state_.CurUserNo = static_cast<qint16>(Combo1->itemData(selected).toInt());
    choice_ = Choice::Confirmed;
    accept();
}

void frmSplash::manageUsers() {
    if (choice_ != Choice::None) return;
    choice_ = Choice::ManageUsers;
    accept();
}

}  // namespace shell
