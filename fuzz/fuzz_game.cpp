// The invader game with arbitrary words, levels, clock steps, ticks, shots and random draws. The
// screen it drives always agrees with it: an invader is shown once before it is moved or
// removed, the shown invaders are the live ones, each inside the battle area's width with its
// word from the word list (or the promotional words), the shield is never below 0 and is drawn
// only as 0 to 10, and the score shown is the game's.

#include <set>

#include "FuzzSupport.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "game/engine/InvaderGame.h"

using namespace game;

namespace {

class FuzzRandom final : public core::Random {
public:
    explicit FuzzRandom(FuzzedDataProvider& data) : data_(data) {}
    double unit() override {
        if (data_.remaining_bytes() == 0) return 0.5;
        return data_.ConsumeIntegral<uint16_t>() / 65536.0;
    }

private:
    FuzzedDataProvider& data_;
};

class FuzzView final : public GameView {
public:
    std::set<int> shown;
    std::optional<qint16> score;
    QStringList words;

    void showInvader(int slot, const Invader& invader) override {
        FUZZ_CHECK(slot >= 1 && slot <= InvaderGame::kSlots);
        FUZZ_CHECK(shown.insert(slot).second);
        checkInvader(invader);
    }
    void updateInvader(int slot, const Invader& invader) override {
        FUZZ_CHECK(shown.count(slot) == 1);
        checkInvader(invader);
    }
    void removeInvader(int slot) override { FUZZ_CHECK(shown.erase(slot) == 1); }
    int wordWidth(const QString& word) const override { return 9 * int(word.size()); }
    void showSay(const QString&) override {}
    void showScore(qint16 s) override { score = s; }
    void drawShield(qint16 life) override { FUZZ_CHECK(life >= 0 && life <= 10); }
    void burstBomb() override {}
    void restoreBomb() override {}
    void setInputEnabled(bool) override {}
    void focusInput() override {}
    void clearInput() override {}
    void typeSpaceIntoInput() override {}
    void setScoreButtonEnabled(bool) override {}
    void selectLevel(int level) override { FUZZ_CHECK(level >= 1 && level <= 10); }
    void startTimer(int periodMs) override { FUZZ_CHECK(periodMs > 0); }
    void stopTimer() override {}
    void playSound(const QString& name) override { FUZZ_CHECK(!name.isEmpty()); }
    void showMessage(GameMessage, const QString& text) override { FUZZ_CHECK(!text.isEmpty()); }
    void showScoreTable() override {}

private:
    void checkInvader(const Invader& invader) const {
        FUZZ_CHECK(invader.live);
        FUZZ_CHECK(words.contains(invader.word));
        // Inside the area's width; a word wider than the area is as far left as it goes.
        const int width = wordWidth(invader.word);
        if (width <= InvaderGame::kBattleWidth) {
            FUZZ_CHECK(invader.left >= 0 && invader.left + width <= InvaderGame::kBattleWidth);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    FuzzedDataProvider data(raw, size);
    core::FakeClock clock(data.ConsumeIntegralInRange<qint64>(0, 1'000'000'000));
    FuzzRandom random(data);
    FuzzView view;
    const QStringList promo = {QStringLiteral("케로반"), QStringLiteral("타자"),
                               QStringLiteral("연습"),   QStringLiteral("한글"),
                               QStringLiteral("두벌식"), QStringLiteral("자판"),
                               QStringLiteral("침략자")};
    InvaderGame game(view, clock, random, promo);
    game.Load();
    QStringList words;
    const int count = data.ConsumeIntegralInRange<int>(0, 12);
    for (int i = 0; i < count; ++i) words.append(fuzz::takeText(data, 60));
    const bool korean = data.ConsumeBool();
    view.words = words + promo;
    game.setWords(words, korean);

    while (data.remaining_bytes() > 0) {
        switch (data.ConsumeIntegralInRange<int>(0, 9)) {
            case 0:
                game.ChooseLevel(data.ConsumeIntegralInRange<int>(-2, 12));
                break;
            case 1:
                game.StartGame();
                break;
            case 2:
                game.Form_Deactivate();
                break;
            case 3: {  // A shot at a falling word, or at anything.
                const int slot = data.ConsumeIntegralInRange<int>(1, InvaderGame::kSlots);
                game.Fire(data.ConsumeBool() ? game.invader(slot).word : fuzz::takeText(data, 12));
                break;
            }
            case 4:
                clock.advance(data.ConsumeIntegralInRange<qint64>(0, 10'000));
                break;
            default:
                clock.advance(game.tickPeriodMs());
                game.GameTick();
                break;
        }
        FUZZ_CHECK(game.life() >= 0);  // A shield bonus may take it above 10.
        FUZZ_CHECK(game.level() >= 1 && game.level() <= InvaderGame::kLevelCount);
        FUZZ_CHECK(game.score() >= 0);
        if (view.score) FUZZ_CHECK(*view.score == game.score());
        std::set<int> live;
        for (int slot = 1; slot <= InvaderGame::kSlots; ++slot) {
            if (game.invader(slot).live) live.insert(slot);
        }
        FUZZ_CHECK(live == view.shown);
        FUZZ_CHECK(game.liveCount() == int(live.size()));
    }
    return 0;
}
