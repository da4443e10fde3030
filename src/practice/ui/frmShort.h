#pragma once

#include <QString>
#include <QStringList>

#include "learning/engine/Progress.h"
#include "learning/ui/KeyFeed.h"
#include "practice/engine/LineMatcher.h"
#include "practice/engine/PracticeState.h"
#include "practice/engine/ShortSession.h"
#include "shell/ui/Pane.h"
#include "widgets/LevelList.h"

class QLabel;
class QTimer;
class QWidget;

namespace learning {
class LearnerSession;
}

namespace widgets {
class PracticeInput;
}

namespace practice {

class CheckLabel;
class ResultPanel;

// Short-sentence practice: one level at a time (keyboard regions, then sayings and proverbs),
// five examples per repetition, each marked while it is typed and scored when it is done. Each
// key typed goes to the learner's key record (in learners; none kept without).
class frmShort : public shell::Pane {
    Q_OBJECT

public:
    frmShort(shell::PaneHost& host, PracticeState& practice, QWidget* parent = nullptr,
             learning::LearnerSession* learners = nullptr);

    void FormActivate() override;
    void Form_Deactivate() override;
    std::optional<qint16> savedLevel() const override { return mLevel; }
    void selectSavedLevel(int index) override;
    QWidget* picFrame(int index) const override;

    // List position of the level whose entries are loaded; -1 when none is.
    qint16 mLevel = -1;

    // Controls, for the program and its tests.
    widgets::LevelList* lstLevel = nullptr;
    QLabel* lblExm = nullptr;
    CheckLabel* lblCheck = nullptr;
    widgets::PracticeInput* txtInput = nullptr;
    // How the last level went, below the input box.
    ResultPanel* picResult = nullptr;

    // Where the example and its check line start, in pixels from the frame's left edge.
    int exampleLeft() const;
    int shownCount() const { return session_.shownCount(); }
    const LineMatcher& matcher() const { return matcher_; }
    const ShortSession& session() const { return session_; }

protected:
    void leftByMainWindow() override;

private:
    void levelChange(int position);
    void LoadSentences();
    void NextSentence();
    void showNextExample();
    void endPause();
    void ScoreSentence(const ChangeOutcome& outcome);
    // The level is done: its result is kept and shown; returns whether the next level may
    // follow (false: the gate has the level run again).
    bool levelDone(ShortSession::Step::Kind kind);
    void restartLevel();
    void layoutLevelList();
    bool isOwnLevel(int position) const;
    bool dropKeyWhilePaused();
    void inputChanged(const QString& typed);
    void scrollStep();
    void placeExample(int left);
    void showExample(const QString& text);
    void clearInput();
    void forgetLineResult();

    QWidget* picFrame_[2] = {nullptr, nullptr};
    QWidget* exampleView_ = nullptr;  // Clips the example inside the frame's border.
    LineMatcher matcher_;
    learning::KeyFeed feed_;
    ShortSession session_;
    QTimer* pauseTimer_ = nullptr;  // Ends the pause before the next example.
    ShortSession::Step pending_;    // The example that the pause leads to.
    QString LevelFile;
    bool programChange_ = false;  // The program, not the learner, is changing the input.
    // The figures of the line just scored, told with the example that follows it.
    bool lineScored_ = false;
    QString lineSpeed_;
    QString lineAccuracy_;

    // The learners' own files: where each learner was, their results and best, their own
    // sentences and their level gate. Without one (nullptr) the pane keeps nothing of a learner.
    learning::LearnerSession* learners_ = nullptr;
    QString levelSaid_;           // The result of the level just ended, told with the next example.
    int standardLevels_ = 0;      // The levels of the language; the learner's own come after.
    bool placeRestored_ = false;  // The level came from the learner's file, not the store.
    learning::Tally tally_;       // The current level's lines.
    learning::MissSnapshot missesAtStart_;
};

}  // namespace practice
