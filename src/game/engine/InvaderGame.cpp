/*
 * Runs a typing game in which words fall down a battle area and are shot by typing them. Each
 * GameTick spawns, moves and lands invaders, while Fire handles typed text between ticks; both
 * work on the same fixed set of slots, numbered from 1. Shots lead through Destroy to AddScore,
 * which may raise the level, and landings lead to Damage, which may end in GameOver and ResetGame.
 * The running_ flag changes together with the view's timer and tells the other methods whether a
 * game is still going on. Drawing, sound and messages go through the view.
 */
#include "game/engine/InvaderGame.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/LegacyNumbers.h"
#include "game/engine/GameWords.h"
#include "practice/engine/ShortLevels.h"
#include "shell/engine/ShellText.h"

namespace game {
namespace {

const QString kWizardSound = QStringLiteral("sndGameWiz");
const QString kAttackSound = QStringLiteral("sndGameAttack");

// Korean practice: two draws in ten give a promotional word.
constexpr int kPromoDrawAbove = 7;

// Widens before multiplying, so repeated doubling stops at the 16-bit limit: 20000 gives 32767,
// not a negative number.
qint16 doubled(qint16 value) { return core::clampToInt16(qint64(value) * 2); }

}  // namespace

QString shotMessage(InvaderKind kind) {
    // Rows 1 to 9 hold every kind once (Normal has no message).
    for (int n = 1; n <= 9; ++n) {
        const KindRow row = kindRow(n);
        if (row.kind == kind) return row.shotMessage;
    }
    return QString();
}

// Rows 1 to 9 are the particular kinds, and 10 to 51 are all plain invaders that differ only in
// colour. The clamp gives a number outside 1 to 51 the nearest row.
KindRow kindRow(int n) {
    n = std::clamp(n, 1, 51);
    switch (n) {
        case 1:
            return {InvaderKind::Fast,
                    20,
                    1,
                    {0, 0, 128},
                    kWizardSound,
                    QCoreApplication::translate("game::InvaderGame", "빠른 침략자 격퇴")};
        case 2:
            return {InvaderKind::Strong,
                    10,
                    2,
                    {0, 128, 0},
                    kWizardSound,
                    QCoreApplication::translate("game::InvaderGame", "파괴력 센 침략자 격퇴")};
        case 3:
            return {InvaderKind::SpeedWizard,
                    20,
                    1,
                    {0, 128, 128},
                    kWizardSound,
                    QCoreApplication::translate("game::InvaderGame",
                                                "동족 속도 증가 마법사 침략자 격퇴")};
        case 4:
            return {InvaderKind::PowerWizard,
                    10,
                    1,
                    {128, 0, 0},
                    kWizardSound,
                    QCoreApplication::translate("game::InvaderGame",
                                                "동족 파괴력 증가 마법사 침략자 격퇴")};
        case 5:
            return {InvaderKind::NeighbourBonus,
                    10,
                    1,
                    {128, 0, 128},
                    kWizardSound,
                    QCoreApplication::translate("game::InvaderGame", "옆의 동족 하나도 같이 죽음")};
        case 6:
            return {InvaderKind::ClearBonus,
                    20,
                    1,
                    {128, 128, 0},
                    kWizardSound,
                    QCoreApplication::translate("game::InvaderGame", "화면의 모든 동족을 죽임")};
        case 7:
            return {InvaderKind::Normal, 10, 1, {192, 192, 192}, kAttackSound, QString()};
        case 8:
            return {InvaderKind::SlowBonus,
                    10,
                    1,
                    {128, 128, 128},
                    kWizardSound,
                    QCoreApplication::translate("game::InvaderGame", "동족을 느려지게 만듦")};
        case 9:
            return {InvaderKind::ShieldBonus,
                    10,
                    1,
                    {0, 0, 255},
                    kWizardSound,
                    QCoreApplication::translate("game::InvaderGame", "보호막 증가")};
        default:
            // Dark blues from 25 (n = 10) to 128 (n = 51).
            return {InvaderKind::Normal, 10,       1, {0, 0, core::roundHalfEven(n * 10 / 4.0)},
                    kAttackSound,        QString()};
    }
}

// Higher levels spawn sooner and tick faster: level 1 gives 2.3 seconds and 800 ms, level 4 gives
// 1.7 seconds and 200 ms. The clamp also keeps the division away from zero.
LevelPace levelPace(int level) {
    level = std::clamp(level, 1, InvaderGame::kLevelCount);
    return {static_cast<float>(2.5 - 0.2 * level), core::roundHalfEven(800.0 / level)};
}

InvaderGame::InvaderGame(GameView& view, const core::Clock& clock, core::Random& random,
                         QStringList promoWords)
    : view_(view), clock_(clock), random_(random), PromoWords(std::move(promoWords)) {}

void InvaderGame::Load() {
    view_.selectLevel(1);
    ChooseLevel(1);
    gLife = kFullShield;
    view_.drawShield(gLife);
    // Must follow ChooseLevel, which starts the timer and disables the score button. Both are
    // undone here, so the game waits with level 1 set.
    haltTimer();
    view_.setScoreButtonEnabled(true);
}

void InvaderGame::setWords(QStringList words, bool korean) {
    Words = std::move(words);
    if (Words.size() > kMaxGameWords) Words.resize(kMaxGameWords);
    korean_ = korean;
}

int InvaderGame::liveCount() const {
    return int(std::count_if(slots_.begin(), slots_.end(),
                             [](const Invader& invader) { return invader.live; }));
}

// Also used to move up a level during a game: the score, the shield and the invaders on screen
// stay as they are, and only the points counted towards the next level start again.
void InvaderGame::ChooseLevel(int level) {
    view_.setScoreButtonEnabled(false);
    StartLevel(level);
    view_.setInputEnabled(true);
    view_.focusInput();
}

void InvaderGame::StartLevel(int level) {
    LevelPoints = 0;
    mLevel = qint16(std::clamp(level, 1, kLevelCount));
    const LevelPace pace = levelPace(mLevel);
    SpawnInterval = pace.spawnInterval;
    tickPeriodMs_ = pace.tickPeriodMs;
    runTimer();
}

// Keeps the pace of the level chosen before. Both counters are zeroed before AddScore(0), which is
// called just to show the new score.
void InvaderGame::StartGame() {
    view_.setScoreButtonEnabled(false);
    runTimer();
    mScore = 0;
    LevelPoints = 0;
    AddScore(0);
    view_.setInputEnabled(true);
    view_.focusInput();
}

void InvaderGame::GameTick() {
    // Spawning comes before moving, so a new invader already falls one step in the tick that
    // creates it.
    SpawnInvader();
    MoveInvaders();
    CheckLandings();
    if (SayTime && clock_.nowSeconds() - *SayTime > kSayShownSeconds) {
        view_.showSay(QString());
        SayTime.reset();
    }
}

// Searches the slots in a circle, starting behind the given one and trying that one last. After
// the highest slot, the modulo leads back to 1.
std::optional<int> InvaderGame::freeSlotAfter(int slot) const {
    for (int step = 1; step <= kSlots; ++step) {
        const int candidate = (slot + step - 1) % kSlots + 1;
        if (!slots_[candidate - 1].live) return candidate;
    }
    return std::nullopt;
}

void InvaderGame::SpawnInvader() {
    const double now = clock_.nowSeconds();
    // With no earlier spawn time the first invader comes at once. The time is set only after a
    // successful spawn, so a full set of slots or a missing word is tried again on the next tick.
    if (LastSpawnTime && !(now - *LastSpawnTime > double(SpawnInterval))) return;
    // A slot whose invader still lives is passed over; with every slot taken nothing spawns, so
    // no invader on screen is ever replaced.
    const std::optional<int> slot = freeSlotAfter(NextSlot);
    if (!slot) return;
    const std::optional<QString> word = PickWord();
    if (!word) return;  // No word to carry.
    NextSlot = *slot;
    Invader& invader = at(NextSlot);
    invader = Invader{};
    invader.live = true;
    invader.word = *word;
    invader.top = 0;
    invader.left =
        core::roundHalfEven(double(kBattleWidth - view_.wordWidth(*word)) * random_.unit());
    // The kind must be set before showInvader, which hands the colour and the other values to the
    // view.
    AssignKind(NextSlot);
    view_.showInvader(NextSlot, invader);
    LastSpawnTime = now;
}

std::optional<QString> InvaderGame::PickWord() {
    if (korean_) {
        const int d = int(std::floor(10 * random_.unit()));
        // Draws of 8 and 9 pass the test. This comes before the check for an empty word list, so
        // Korean practice can still spawn promotional words without one.
        if (d > kPromoDrawAbove) {
            const int k = int(std::floor(7 * random_.unit())) + 1;
            // Trimmed because Fire trims the typed text before comparing. An index past the end of
            // the list gives an empty string from value().
            return practice::trimBlanks(PromoWords.value(k - 1));
        }
    }
    if (Words.isEmpty()) return std::nullopt;
    const int i = core::roundHalfEven(random_.unit() * double(Words.size() - 1));
    return Words.value(std::clamp(i, 0, int(Words.size()) - 1));
}

void InvaderGame::AssignKind(int slot) {
    // A draw of 0.1 gives 6, the ClearBonus row; a draw of 0.5 gives 26, a plain invader.
    const int n = core::roundHalfEven(50 * random_.unit() + 1);
    const KindRow row = kindRow(n);
    Invader& invader = at(slot);
    invader.fallSpeed = row.fallSpeed;
    invader.hitPower = row.hitPower;
    invader.kind = row.kind;
    invader.colour = row.colour;
    view_.playSound(row.spawnSound);
}

void InvaderGame::MoveInvaders() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        Invader& invader = at(slot);
        if (!invader.live) continue;
        // Added in 64 bits and capped, so a speed doubled many times cannot overflow the position.
        invader.top = int(std::min<qint64>(qint64(invader.top) + invader.fallSpeed, 1 << 30));
        // Switching bold on every tick makes the particular kinds flicker.
        if (invader.kind != InvaderKind::Normal) invader.bold = !invader.bold;
        view_.updateInvader(slot, invader);
    }
}

void InvaderGame::CheckLandings() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        Invader& invader = at(slot);
        if (!invader.live || invader.top <= kBattleHeight) continue;
        // The wizard is still live here, so its own values double too: a PowerWizard that lands
        // with power 1 takes 2 from the shield.
        if (invader.kind == InvaderKind::SpeedWizard) {
            Say(QCoreApplication::translate("game::InvaderGame", "동족 속도 증가"));
            for (Invader& other : slots_) {
                if (other.live) other.fallSpeed = doubled(other.fallSpeed);
            }
        } else if (invader.kind == InvaderKind::PowerWizard) {
            Say(QCoreApplication::translate("game::InvaderGame", "동족 파워 증가"));
            for (Invader& other : slots_) {
                if (other.live) other.hitPower = doubled(other.hitPower);
            }
        }
        Damage(invader.hitPower);
        if (!running_) return;  // The game is over and the battle area cleared.
        removeInvader(slot);
    }
}

// Shoots one invader per call. If several carry the same word, the lowest slot goes first,
// whatever its height on screen.
void InvaderGame::Fire(const QString& text) {
    const QString word = practice::trimBlanks(text);
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (at(slot).live && at(slot).word == word) {
            Destroy(slot);
            return;
        }
    }
    view_.playSound(QStringLiteral("sndWKey"));
    Say(QCoreApplication::translate("game::InvaderGame", "그런 침략자는 없음! 잘못된 발사!!"));
}

void InvaderGame::Destroy(int slot) {
    view_.playSound(QStringLiteral("sndVaild"));
    const Invader shot = at(slot);
    const qint64 points = 10 * shell::characterCount(shot.word);
    // Removed before the bonuses run, so NeighbourBonus cannot pick the shot invader itself. It
    // takes the first live slot in number order, and invaders removed by a bonus earn no points.
    removeInvader(slot);
    const QString message = shotMessage(shot.kind);
    if (!message.isEmpty()) Say(message);
    switch (shot.kind) {
        case InvaderKind::NeighbourBonus:
            for (int other = 1; other <= kSlots; ++other) {
                if (at(other).live) {
                    removeInvader(other);
                    break;
                }
            }
            break;
        case InvaderKind::ClearBonus:
            ClearInvaders();
            break;
        case InvaderKind::SlowBonus:
            for (Invader& other : slots_) {
                if (other.live)
                    other.fallSpeed = qint16(core::roundHalfEven(other.fallSpeed / 2.0));
            }
            break;
        case InvaderKind::ShieldBonus:
            // Negative damage adds one to the shield.
            Damage(-1);
            break;
        default:
            break;
    }
    AddScore(int(std::min<qint64>(points, 32767)));
}

void InvaderGame::AddScore(int points) {
    // Scores stop at 32767 instead of wrapping to negative numbers.
    mScore = core::clampToInt16(qint64(mScore) + points);
    view_.showScore(mScore);
    LevelPoints = core::clampToInt16(qint64(LevelPoints) + points);
    if (LevelPoints >= kPointsPerLevel && mLevel < kLevelCount) {
        // Stops the game while the message shows; with running_ false, Form_Deactivate would not
        // end it. ChooseLevel restarts the timer and zeroes LevelPoints, so points above the
        // threshold are not carried over. On the last level this branch is never taken.
        haltTimer();
        view_.clearInput();
        view_.setInputEnabled(false);
        view_.showMessage(
            GameMessage::NextLevel,
            QCoreApplication::translate("game::InvaderGame", "다음 단계로 넘어갑니다."));
        const int next = mLevel + 1;
        view_.selectLevel(next);
        ChooseLevel(next);
    }
}

void InvaderGame::Damage(int points) {
    gLife = core::clampToInt16(qint64(gLife) - points);
    // A shield of 0 still plays on; the next hit of 1 makes it -1 and ends the game.
    if (gLife >= 0) {
        // A shield above 10 counts in full; the gauge keeps showing a full shield.
        if (gLife <= kFullShield) view_.drawShield(gLife);
    } else {
        GameOver();
    }
}

void InvaderGame::GameOver() {
    // Comes first because CheckLandings reads running_ after Damage to see that the game has
    // ended.
    haltTimer();
    view_.burstBomb();
    view_.typeSpaceIntoInput();
    view_.clearInput();
    view_.setInputEnabled(false);
    view_.playSound(QStringLiteral("sndGameDie"));
    view_.showMessage(
        GameMessage::GameOver,
        QCoreApplication::translate("game::InvaderGame", "게임이 끝났습니다.\n\n점수 : %1")
            .arg(mScore));
    view_.setScoreButtonEnabled(true);
    view_.showScoreTable();
    // Last, because it zeroes the score that the message above still needs. The level and its pace
    // remain, and input stays disabled until a level or a new game starts.
    ResetGame();
}

void InvaderGame::ResetGame() {
    view_.restoreBomb();
    gLife = kFullShield;
    view_.drawShield(gLife);
    view_.showScore(0);
    mScore = 0;
    LevelPoints = 0;
    ClearInvaders();
    view_.clearInput();
}

void InvaderGame::Form_Deactivate() {
    if (!running_) return;
    haltTimer();
    view_.showMessage(
        GameMessage::EndingGame,
        QCoreApplication::translate("game::InvaderGame", "현재 진행중인 게임을 종료합니다."));
    // One more than the shield, so it drops to -1 whatever its size and the usual GameOver path
    // runs.
    Damage(int(gLife) + 1);
}

void InvaderGame::ClearInvaders() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (at(slot).live) removeInvader(slot);
    }
}

void InvaderGame::removeInvader(int slot) {
    // Only frees the slot; the old word and values stay until SpawnInvader resets them.
    at(slot).live = false;
    view_.removeInvader(slot);
}

void InvaderGame::Say(const QString& text) {
    view_.showSay(text);
    // A new message restarts the display time, which GameTick checks.
    SayTime = clock_.nowSeconds();
}

void InvaderGame::runTimer() {
    running_ = true;
    view_.startTimer(tickPeriodMs_);
}

void InvaderGame::haltTimer() {
    running_ = false;
    view_.stopTimer();
}

}  // namespace game
