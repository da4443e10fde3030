#pragma once

#include <QStringList>
#include <array>
#include <memory>

#include "game/engine/InvaderGame.h"
#include "shell/ui/Pane.h"
#include "widgets/LevelList.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace widgets {
class PracticeInput;
}

namespace game {

class BattleArea;
class InvaderLabel;
class ShieldGauge;

// The typing game's screen: the battle area with its invaders, the level list, the score, the
// shield gauge with its bomb and a message line. It wires clicks, keys and timer ticks to the
// game and draws what the game tells it.
class frmGame : public shell::Pane, private GameView {
    Q_OBJECT

public:
    explicit frmGame(shell::PaneHost& host, QWidget* parent = nullptr);
    ~frmGame() override;

    void FormActivate() override;
    void Form_Deactivate() override;
    void SetLevel(qint16 level) override;

    const InvaderGame& engine() const { return *game_; }
    // The label of a slot's invader; nullptr while the slot is empty.
    const InvaderLabel* lblZerg(int slot) const;
    // Where the bomb's left edge stands in the gauge (the fuse ends there).
    int bombLeft() const;
    bool bombBurst() const { return bombBurst_; }

    // Controls, for the program and its tests.
    QWidget* picBattleArea = nullptr;
    QWidget* picLife = nullptr;
    QLabel* imgBomb = nullptr;
    QProgressBar* pbLife = nullptr;
    QLabel* lblCont = nullptr;
    QLabel* lblLife = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblSay = nullptr;
    widgets::LevelList* lstLevel = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* Command1 = nullptr;
    widgets::PracticeInput* txtFire = nullptr;
    QTimer* tmZergQeen = nullptr;

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadWords();
    void LoadPictures();
    void levelClick(int row);
    void fireChanged(const QString& typed);
    void clearFire();
    void placeBomb(float x);
    // Gives the battle area the words on screen as its description, for screen readers.
    void tellWords();

    // GameView.
    void showInvader(int slot, const Invader& invader) override;
    void updateInvader(int slot, const Invader& invader) override;
    void removeInvader(int slot) override;
    int wordWidth(const QString& word) const override;
    void showSay(const QString& text) override;
    void showScore(qint16 score) override;
    void drawShield(qint16 life) override;
    void burstBomb() override;
    void restoreBomb() override;
    void setInputEnabled(bool enabled) override;
    void focusInput() override;
    void clearInput() override;
    void typeSpaceIntoInput() override;
    void setScoreButtonEnabled(bool enabled) override;
    void selectLevel(int level) override;
    void startTimer(int periodMs) override;
    void stopTimer() override;
    void playSound(const QString& name) override;
    void showMessage(GameMessage message, const QString& text) override;
    void showScoreTable() override;

    std::unique_ptr<InvaderGame> game_;
    BattleArea* battle_ = nullptr;
    ShieldGauge* gauge_ = nullptr;
    QFont invaderFont_;
    bool bombBurst_ = false;
    bool programChange_ = false;  // The program, not the player, is changing txtFire.
    int rowChangedByPress_ = -1;  // A mouse press changed the level; its click is not another.
};

}  // namespace game
