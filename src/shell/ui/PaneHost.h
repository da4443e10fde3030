#pragma once

#include <QString>
#include <QtGlobal>

namespace shell {

struct AppState;

// The ten picture buttons by index: nine panes and the exit button. The numbers of the first
// eight are stored ("SelPan"); later panes take the numbers after them.
enum class PaneId : qint16 {
    Ready = 0,  // 준비: the guide pages.
    Keyboard,   // 키보드연습: the key drill.
    Short,      // 단문연습
    Long,       // 장문연습
    Game,       // 게임
    Result,     // 학습상황: the progress chart.
    User,       // 사용자설정: the options.
    AddSel,     // 추가하기: the content editor.
    Course,     // 맞춤 연습: the adaptive course.
    Exit,       // 종료
};

// What a pane may ask of the main window. mdiMain implements it; panes get a reference when they
// are created and never see the window itself.
class PaneHost {
public:
    // The status fields lblTool(0..7) by index: 0 course time, 1 speed, 2 accuracy, 3 total time,
    // 4 to 7 their captions.
    enum StatusField : int { CourseTime = 0, Speed = 1, Accuracy = 2, TotalTime = 3 };

    virtual AppState& state() = 0;

    // The helper line lblHelperSay along the bottom, where the open pane explains itself.
    virtual void setHelperSay(const QString& text) = 0;
    virtual QString helperSay() const = 0;

    // Writes the speed field ("123") and the accuracy field ("94%", single-precision rule).
    virtual void ShowSpeed(qint16 strokesPerMinute) = 0;
    virtual void ShowAccuracy(float fraction) = 0;
    // The shown text of a status field lblTool(index).
    virtual QString lblToolText(int index) const = 0;

    // Opens pane index (0 to 8; 9, PaneId::Exit, closes the program), as a click on its button
    // does.
    virtual void imgSelPan_Click(qint16 index) = 0;
    void imgSelPan_Click(PaneId pane) { imgSelPan_Click(static_cast<qint16>(pane)); }
    // True while the main window is loading (the saved level is selected after the pane opened).
    virtual bool bFirstTime() const = 0;

    // Plays a sound of the program ("sndKey"); nothing when sound is off or impossible.
    virtual void PlaySnd(const QString& name) = 0;

    // Lets the learner choose a user in the user dialog; true when one was chosen.
    virtual bool GetUserInfo() = 0;
    // Makes CurUserName / CurUserNo of the state the window's current user (language, today's
    // averages, the name shown).
    virtual void GotUserInfo() = 0;
    // Folds the status panel's shown values into the current user's history.
    virtual void SaveDayRecord() = 0;

protected:
    ~PaneHost() = default;
};

}  // namespace shell
