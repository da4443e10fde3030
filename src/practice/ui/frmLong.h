#pragma once

#include <QString>
#include <array>

#include "learning/engine/Progress.h"
#include "learning/ui/KeyFeed.h"
#include "practice/engine/LineMatcher.h"
#include "practice/engine/LongSession.h"
#include "practice/engine/PracticeState.h"
#include "shell/ui/Pane.h"

class QLabel;
class QPushButton;

namespace learning {
class LearnerSession;
}

namespace widgets {
class PracticeInput;
}

namespace practice {

class CheckLabel;
class ResultPanel;

// Long-text practice: a text chosen in frmLongSel is typed line by line, five lines to a page,
// each line marked while it is typed and scored when it ends; the end of the text shows the
// results and offers to repeat it as many times as the repetition count says. Each key typed
// goes to the learner's key record (in learners; none kept without).
class frmLong : public shell::Pane {
    Q_OBJECT

public:
    static constexpr int kLines = 5;

    frmLong(shell::PaneHost& host, PracticeState& practice, QWidget* parent = nullptr,
            learning::LearnerSession* learners = nullptr);

    void FormActivate() override;
    void Form_Deactivate() override;
    QWidget* picFrame(int index) const override;

    // Controls, for the program and its tests.
    std::array<QLabel*, kLines> lblView{};
    std::array<CheckLabel*, kLines> lblCheck{};
    std::array<widgets::PracticeInput*, kLines> txtInput{};
    QPushButton* cmdOpen = nullptr;
    // Starts the open text again from its first page.
    QPushButton* cmdRestart = nullptr;
    // How the last page went, beside the buttons.
    ResultPanel* picResult = nullptr;

    QString textFile() const { return TextFile; }
    int repeatsLeft() const { return session_.repeatsLeft(); }
    // The page shown, from 1; 0 when none is.
    int pageNumber() const { return session_.pageNumber(); }
    const LineMatcher& matcher() const { return matcher_; }

protected:
    void leftByMainWindow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseText();
    // Reads TextFile and shows its page `page` (from 1; the last one when it has fewer).
    void LoadText(int page = 1);
    // Opens the text and page the learner left, when the catalogue still has it.
    bool reopenLeftText();
    void restartText();
    // The page's lines are typed: its result is kept and shown.
    void pageDone();
    QString textTitle() const;
    void ShowPage();
    void ScoreLine(int i, const ChangeOutcome& outcome);
    void EndOfText();
    void inputChanged(int i, const QString& typed);
    void startLine(int i);
    void clearInput(int i);
    void clearPage();

    PracticeState& practice_;
    QWidget* picFrame_[2] = {nullptr, nullptr};
    LineMatcher matcher_;
    learning::KeyFeed feed_;
    LongSession session_;
    QString TextFile;
    int currentLine_ = -1;        // The line being typed, whose box is enabled.
    bool programChange_ = false;  // The program, not the learner, is changing an input box.
    QString lineResult_;          // The figures of the line just scored, for the next box.
    // The learners' own files: the text and page each learner left, their results and best.
    // Without one (nullptr) the pane keeps nothing of a learner.
    learning::LearnerSession* learners_ = nullptr;
    learning::Tally tally_;  // The current page's lines.
    learning::MissSnapshot missesAtStart_;
};

}  // namespace practice
