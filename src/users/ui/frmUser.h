#pragma once

#include <QAbstractButton>
#include <QString>
#include <array>

#include "shell/ui/Pane.h"

class QCheckBox;
class QComboBox;
class QCloseEvent;
class QLabel;
class QPushButton;

namespace learning {
class LearnerSession;
}

namespace widgets {
class PracticeInput;
}

namespace users {

class LevelGateOption;

// A round language button: shows one of the pictures "Kor", "KorD", "KorP", "Eng", "EngD",
// "EngP" and acts as a button (mouse, Space, screen readers).
class LanguagePicture : public QAbstractButton {
    Q_OBJECT

public:
    explicit LanguagePicture(QWidget* parent = nullptr);
    void setPicture(const QString& name);
    QString picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
};

// The options panel: the current user's name, the status panel's speed and accuracy, and the
// options shared by all users (practice language, repetition count, sound). It is made anew
// each time it opens and closed when it is left; closing writes a changed name.
class frmUser : public shell::Pane {
    Q_OBJECT

public:
    enum class Language : int { Korean = 0, English = 1 };

    explicit frmUser(shell::PaneHost& host, QWidget* parent = nullptr);

    void FormActivate() override;

    // The learners' own files: the options kept per learner (the level gate). Without one
    // (nullptr) the panel shows the program's options alone.
    void setLearnerSession(learning::LearnerSession* session);
    // The level gate, once a session is given.
    LevelGateOption* gateOption = nullptr;

    // Controls, for the program and its tests.
    widgets::PracticeInput* txtUserName = nullptr;
    QLabel* lblSpeed = nullptr;
    QLabel* lblAccu = nullptr;
    std::array<LanguagePicture*, 2> imgLang{};
    QLabel* lblRecur = nullptr;
    widgets::PracticeInput* txtRecur = nullptr;
    QLabel* lblSound = nullptr;
    QCheckBox* chkSound = nullptr;
    QLabel* lblScale = nullptr;
    // The window's size: "자동 (…%)", then each step; applied at the next start.
    QComboBox* cboScale = nullptr;
    QLabel* imgKerovan = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdAbout = nullptr;

    // CurUserNo when the panel was activated.
    qint16 rememberedUser() const { return RememberedUser; }

protected:
    void leftByMainWindow() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLanguagePictures();
    void languageReleased(Language language);
    void recurChanged(const QString& text);
    void soundClicked();
    void showScaleChoice();
    void scaleChosen(int index);
    void saveNameChange();

    qint16 RememberedUser = 0;
    bool correctingRecur_ = false;
};

}  // namespace users
