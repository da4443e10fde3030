#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/Clock.h"
#include "core/Random.h"

namespace game {

// The kinds of invader. Codes are single bits, as they were stored and compared.
enum class InvaderKind : qint16 {
    Normal = 0,
    Fast = 1,
    Strong = 2,
    SpeedWizard = 4,
    PowerWizard = 8,
    NeighbourBonus = 16,
    ClearBonus = 32,
    SlowBonus = 128,
    ShieldBonus = 256,
};

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One row of the kind table: what a spawn draw n (1 to 51) makes.
struct KindRow {
    InvaderKind kind = InvaderKind::Normal;
    qint16 fallSpeed = 10;
    qint16 hitPower = 1;
    Rgb colour;
    QString spawnSound;
    QString shotMessage;  // Empty: nothing is said when it is shot.
};

// The row of draw n, 1 to 51 (values outside are taken as the nearest end).
KindRow kindRow(int n);
// What is said when an invader of the kind is shot; empty for Normal.
QString shotMessage(InvaderKind kind);

// Speed and spawn rate of a level, 1 to 10.
struct LevelPace {
    float spawnInterval = 2.3f;  // Least seconds between two spawns.
    int tickPeriodMs = 800;
};
LevelPace levelPace(int level);

// An invader as the screen shows it.
struct Invader {
    bool live = false;
    QString word;
    int left = 0;
    int top = 0;
    qint16 fallSpeed = 10;
    qint16 hitPower = 1;
    InvaderKind kind = InvaderKind::Normal;
    Rgb colour;
    bool bold = false;
};

// Message boxes the game asks for; the screen gives them their titles and icons.
enum class GameMessage {
    NextLevel,   // "다음 단계로 넘어갑니다."
    GameOver,    // "게임이 끝났습니다." and the score
    EndingGame,  // "현재 진행중인 게임을 종료합니다."
};

// What the game asks of its screen. Every call is a plain instruction; the screen decides how it
// looks.
class GameView {
public:
    virtual void showInvader(int slot, const Invader& invader) = 0;    // Created and shown.
    virtual void updateInvader(int slot, const Invader& invader) = 0;  // Moved or blinked.
    virtual void removeInvader(int slot) = 0;
    // The displayed width of a word in the battle area, in pixels.
    virtual int wordWidth(const QString& word) const = 0;

    virtual void showSay(const QString& text) = 0;  // The message line; empty clears it.
    virtual void showScore(qint16 score) = 0;
    virtual void drawShield(qint16 life) = 0;  // Only called with 0 to 10.
    virtual void burstBomb() = 0;
    virtual void restoreBomb() = 0;

    virtual void setInputEnabled(bool enabled) = 0;
    virtual void focusInput() = 0;  // Ignored while it cannot take the focus.
    virtual void clearInput() = 0;
    // Sends the input box a space key and lets pending events run.
    virtual void typeSpaceIntoInput() = 0;
    virtual void setScoreButtonEnabled(bool enabled) = 0;
    // Selects a level's entry in the level list without running the list's own handler.
    virtual void selectLevel(int level) = 0;

    virtual void startTimer(int periodMs) = 0;
    virtual void stopTimer() = 0;

    virtual void playSound(const QString& name) = 0;
    virtual void showMessage(GameMessage message, const QString& text) = 0;  // Modal.
    // The score table, modal; it reads score(), level() and life() of the game.
    virtual void showScoreTable() = 0;

protected:
    ~GameView() = default;
};

// The invader game: words fall as invaders; a typed word shoots the invader carrying it. Ten
// levels, each faster; a shield that landings wear down; special kinds that blink.
class InvaderGame {
public:
    static constexpr int kSlots = 50;
    static constexpr int kBattleWidth = 441;
    static constexpr int kBattleHeight = 263;
    static constexpr int kFullShield = 10;
    static constexpr int kLevelCount = 10;
    static constexpr int kPointsPerLevel = 1000;
    static constexpr double kSayShownSeconds = 5.0;

    // promoWords: the seven promotional words, drawn now and then in Korean practice.
    InvaderGame(GameView& view, const core::Clock& clock, core::Random& random,
                QStringList promoWords);

    // The screen has been built: level 1 chosen, full shield, the game idle.
    void Load();

    // The words of the current language (Words); korean decides about the promotional words.
    void setWords(QStringList words, bool korean);

    // A level was chosen in the level list: the score button is disabled, the level runs and the
    // input box is enabled and focused.
    void ChooseLevel(int level);
    void StartLevel(int level);
    void StartGame();
    void GameTick();
    void Fire(const QString& text);
    // Ends a running game as a loss (the score table included); nothing when idle.
    void Form_Deactivate();

    qint16 score() const { return mScore; }
    qint16 level() const { return mLevel; }
    qint16 life() const { return gLife; }
    qint16 levelPoints() const { return LevelPoints; }
    bool running() const { return running_; }
    int tickPeriodMs() const { return tickPeriodMs_; }
    float spawnInterval() const { return SpawnInterval; }
    const Invader& invader(int slot) const { return slots_.at(slot - 1); }
    int liveCount() const;
    const QStringList& words() const { return Words; }

private:
    void SpawnInvader();
    std::optional<QString> PickWord();
    void AssignKind(int slot);
    void MoveInvaders();
    void CheckLandings();
    void Destroy(int slot);
    void AddScore(int points);
    void Damage(int points);
    void GameOver();
    void ResetGame();
    void ClearInvaders();
    void removeInvader(int slot);
    void Say(const QString& text);
    void runTimer();
    void haltTimer();
    std::optional<int> freeSlotAfter(int slot) const;
    Invader& at(int slot) { return slots_[slot - 1]; }

    GameView& view_;
    const core::Clock& clock_;
    core::Random& random_;
    QStringList PromoWords;
    QStringList Words;
    bool korean_ = true;

    qint16 mScore = 0;
    qint16 mLevel = 1;
    qint16 gLife = kFullShield;
    qint16 LevelPoints = 0;
    float SpawnInterval = 2.3f;
    int tickPeriodMs_ = 800;
    // Monotonic clock readings in seconds; none before the first spawn and while no message is
    // to be cleared.
    std::optional<double> LastSpawnTime;
    std::optional<double> SayTime;
    int NextSlot = 0;
    bool running_ = false;
    std::array<Invader, kSlots> slots_;
};

}  // namespace game
