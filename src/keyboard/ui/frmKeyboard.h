#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <array>

#include "keyboard/engine/KeyCodes.h"
#include "keyboard/engine/KeyDrill.h"
#include "learning/ui/KeyFeed.h"
#include "shell/ui/Pane.h"
#include "widgets/LevelList.h"

class QKeyEvent;
class QLabel;
class QComboBox;
class QListWidget;

namespace learning {
class LearnerSession;
}

namespace keyboard {

class HeatLayer;
class HeatLegend;

// A picture of the program drawn at the widget's own device pixel ratio, so it stays sharp at 2x.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);
    // Shows the picture called name; an empty or unknown name shows nothing.
    void setPicture(const QString& name);
    QString picture() const { return picture_; }
    // The picture is drawn at this size from the box's top-left corner and cut off where the box
    // ends; by default (an empty size) it fills the box.
    void setPictureSize(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    QSize pictureSize_;
};

// One of the two red lines that cross out a wrongly pressed key.
class CrossLine : public QWidget {
    Q_OBJECT

public:
    enum class Direction { LeftTop, RightTop };  // lnLT from the top-left, lnRT from the top-right
    CrossLine(Direction direction, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
};

// The key-position drill: the 58-key board in the practice language, the character to type in a
// key-cap frame, its key in blue, the finger to use marked on the hands and named, the level list
// and the counts of right and wrong keys. Every press and release of the screen, also while the
// level list has the focus, goes to the drill; only the list's browsing keys, and Enter or Space
// on a level browsed to, go to the list. Each judged press also goes to the learner's key record
// (in learners; none kept without).
class frmKeyboard : public shell::Pane {
    Q_OBJECT

public:
    explicit frmKeyboard(shell::PaneHost& host, QWidget* parent = nullptr,
                         learning::LearnerSession* learners = nullptr);
    ~frmKeyboard() override;

    void FormActivate() override;
    void SetLevel(qint16 level) override;
    void Form_Deactivate() override;
    std::optional<qint16> savedLevel() const override { return mLevel(); }
    void selectSavedLevel(int index) override;

    // The index of the current level.
    qint16 mLevel() const { return drill_.mLevel; }

    // SetImeMode reaches the screen through this: the drill asks for Latin input only, so that
    // presses stay plain key presses.
    Q_INVOKABLE void setHangulMode(bool on);

    const KeyDrill& drill() const { return drill_; }

    // What a screen reader is told of the target: the character, the Shift to hold and the
    // finger ("누를 글자 ㅁ, 왼손 새끼손가락으로 누르세요."); empty before the first target. It is
    // the accessible description of the screen and of its level list, told after every judged
    // press and at every new level.
    QString spokenTarget() const;

    // The per-key elements, by key code (nullptr for a code not on the board).
    struct KeyParts {
        PictureBox* imgKey = nullptr;
        QLabel* lblShadow = nullptr;
        QLabel* lblKey = nullptr;
        CrossLine* lnLT = nullptr;
        CrossLine* lnRT = nullptr;
    };
    KeyParts keyParts(qint16 code) const { return keys_.value(code); }

    // Controls, for the program and its tests.
    QLabel* lblChr = nullptr;
    PictureBox* imgChr = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblFault = nullptr;
    QLabel* lblIndicator = nullptr;
    PictureBox* imgHands = nullptr;
    std::array<PictureBox*, 10> imgFinger{};
    widgets::LevelList* lstLevel = nullptr;
    // The heat map of the learner's key record over the board: off, by accuracy or by speed.
    // Shown only where learners keep their own files.
    QLabel* lblHeat = nullptr;
    QComboBox* cboHeat = nullptr;
    HeatLegend* heatLegend = nullptr;
    HeatLayer* heatLayer() const { return heatLayer_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leftByMainWindow() override;

private:
    void BuildKeyboard();
    void setKeyLabels();
    void keyDown(QKeyEvent* event);
    void keyUp(QKeyEvent* event);
    qint16 keyCodeOfEvent(const QKeyEvent* event) const;
    void afterLevelEnd(LevelEnd end);
    void saveRecord();
    void showHeat();
    void showKeyHeat(qint16 code);
    // Draws the drill's state: key pictures, crosses, target, counts, finger.
    void refresh();
    // The target as a screen reader has it (spokenTarget), on the drill area, the level list and
    // its current entry; aloud, it is told at once, also when it is the same as before.
    enum class Telling { Quiet, Aloud };
    void describeTarget(Telling telling);

    KeyDrill drill_;
    learning::KeyFeed feed_;
    int unsavedPresses_ = 0;
    HeatLayer* heatLayer_ = nullptr;
    ScanCodes scanCodes_;
    QHash<qint16, KeyParts> keys_;
    int rowAtPress_ = -1;  // The level list's current row when a mouse button went down on it.
    // The learners' own files: the level each learner was at and their level gate. Without one
    // (nullptr) the pane keeps nothing of a learner.
    learning::LearnerSession* learners_ = nullptr;
    bool placeRestored_ = false;  // The level came from the learner's file, not the store.
};

}  // namespace keyboard
