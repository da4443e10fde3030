#pragma once

#include <QAbstractButton>
#include <QString>
#include <array>

#include "learning/ui/KeyFeed.h"
#include "shell/ui/Pane.h"

class QCheckBox;
class QComboBox;
class QCloseEvent;
class QLabel;
class QPushButton;
class QSpinBox;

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
// options shared by all users (practice language, repetition count, sound, window size and the
// interface's language). Where learners keep their own files (learners), also the learner's
// target speed of the adaptive course in the practice language, and the reset of their key
// record. It is made anew each time it opens and closed when it is left; closing writes a changed
// name and the learner's file.
class frmUser : public shell::Pane {
    Q_OBJECT

public:
    enum class Language : int { Korean = 0, English = 1 };

    explicit frmUser(shell::PaneHost& host, QWidget* parent = nullptr,
                     learning::LearnerSession* learners = nullptr);

    void FormActivate() override;

    // The level gate, an option kept in each learner's own file; nullptr without learner files.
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
    QLabel* lblLanguage = nullptr;
    // The interface's language: "자동" (the desktop's), "한국어" or "English"; applied at the next
    // start.
    QComboBox* cboLanguage = nullptr;
    QLabel* imgKerovan = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdAbout = nullptr;
    // The learner's target speed in 타/분, for the practice language.
    QLabel* lblTarget = nullptr;
    QSpinBox* spnTarget = nullptr;
    // Forgets the learner's key record, after asking.
    QPushButton* cmdResetKeys = nullptr;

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
    void showLanguageChoice();
    void languageChosen(int index);
    void saveNameChange();
    void showTarget();
    void targetChanged(int speed);
    void resetKeys();

    qint16 RememberedUser = 0;
    bool correctingRecur_ = false;
    learning::KeyFeed feed_;
};

}  // namespace users
