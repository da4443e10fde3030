#pragma once

// A recording screen stand-in for the invader game, with a clock and random draws under the
// test's control.

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/Clock.h"
#include "core/Random.h"
#include "game/engine/InvaderGame.h"

namespace testing_support {

struct ScoreTableLook {
    qint16 score;
    qint16 level;
    qint16 life;
};

class RecordingView final : public game::GameView {
public:
    QMap<int, game::Invader> shown;  // Invaders on screen by slot.
    QStringList events;              // Calls worth ordering: messages, sounds, table, reset.
    QString say;
    qint16 score = -1;
    std::optional<qint16> shieldDrawn;
    bool bombBurst = false;
    bool inputEnabled = false;
    int inputClears = 0;
    bool scoreButtonEnabled = false;
    int selectedLevel = 0;
    std::optional<int> timerPeriod;  // Running timer's period.
    QStringList sounds;
    QList<QPair<game::GameMessage, QString>> messages;
    QList<ScoreTableLook> tables;
    const game::InvaderGame* game = nullptr;
    std::function<void()> onScoreTable;
    std::function<void(game::GameMessage)> onMessage;

    void showInvader(int slot, const game::Invader& invader) override {
        shown.insert(slot, invader);
    }
    void updateInvader(int slot, const game::Invader& invader) override {
        shown.insert(slot, invader);
    }
    void removeInvader(int slot) override { shown.remove(slot); }
    int wordWidth(const QString& word) const override { return 10 * int(word.size()); }
    void showSay(const QString& text) override { say = text; }
    void showScore(qint16 value) override { score = value; }
    void drawShield(qint16 life) override { shieldDrawn = life; }
    void burstBomb() override {
        bombBurst = true;
        events << QStringLiteral("burst");
    }
    void restoreBomb() override { bombBurst = false; }
    void setInputEnabled(bool enabled) override { inputEnabled = enabled; }
    void focusInput() override {}
    void clearInput() override { ++inputClears; }
    void typeSpaceIntoInput() override { events << QStringLiteral("space"); }
    void setScoreButtonEnabled(bool enabled) override { scoreButtonEnabled = enabled; }
    void selectLevel(int level) override { selectedLevel = level; }
    void startTimer(int periodMs) override { timerPeriod = periodMs; }
    void stopTimer() override { timerPeriod.reset(); }
    void playSound(const QString& name) override { sounds << name; }
    void showMessage(game::GameMessage message, const QString& text) override {
        messages.append({message, text});
        events << QStringLiteral("message:") + text;
        if (onMessage) onMessage(message);
    }
    void showScoreTable() override {
        tables.append({game->score(), game->level(), game->life()});
        events << QStringLiteral("table");
        if (onScoreTable) onScoreTable();
    }
};

// Draw n of the kind table as a random unit: n = rounded(50 r + 1).
inline double kindDraw(int n) { return (n - 1) / 50.0; }

struct GameWorld {
    core::FakeClock clock{0};
    core::ScriptedRandom random{};
    RecordingView view;
    game::InvaderGame game{
        view,
        clock,
        random,
        {QStringLiteral("케로반"), QStringLiteral("자리연습"), QStringLiteral("단문연습"),
         QStringLiteral(" 장문연습 "), QStringLiteral("타자게임"), QStringLiteral("학습상황"),
         QStringLiteral("한글타자")}};

    explicit GameWorld(QStringList words = {QStringLiteral("ab"), QStringLiteral("cd"),
                                            QStringLiteral("ef")},
                       bool korean = false) {
        view.game = &game;
        game.setWords(std::move(words), korean);
        game.Load();
    }

    // The draws of one English spawn: the word at index of the list, the left position, the
    // kind's row n.
    void scriptSpawn(int wordIndex, int kindN, double left = 0.5) {
        const int count = int(game.words().size());
        random.push(count > 1 ? double(wordIndex) / (count - 1) : 0.0);
        random.push(left);
        random.push(kindDraw(kindN));
    }

    // Lets the spawn interval pass and runs one tick that spawns the scripted invader.
    void spawn(int wordIndex, int kindN) {
        scriptSpawn(wordIndex, kindN);
        clock.advance(3000);
        game.GameTick();
    }

    // A tick without a spawn (the interval has not passed since the last one).
    void tickWithoutSpawn() { game.GameTick(); }

    int slotOf(const QString& word) const {
        for (auto it = view.shown.cbegin(); it != view.shown.cend(); ++it) {
            if (it->word == word) return it.key();
        }
        return 0;
    }
};

}  // namespace testing_support
