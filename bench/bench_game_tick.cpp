/*
 * Measures what one timer tick of the game screen costs, painting included. Each benchmark builds
 * its own fixture, which writes a word list into a temporary folder, puts a fake clock, queued
 * random draws and an in-memory store into the host's state, and only then creates and shows the
 * screen. Ticks are sent by hand as timer events, so a scenario steers what appears through the
 * draws and moves time through the fake clock. One scenario fills the field before timing starts;
 * the other queues a spawn on each timed iteration and stops the timing while it shoots.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <deque>

#include "core/Clock.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "game/ui/frmGame.h"
#include "practice/engine/PracticeFiles.h"
#include "shell/engine/AppState.h"
#include "shell/ui/PaneHost.h"
#include "widgets/PracticeInput.h"

// One tick of the game screen at level 10 (80 ms period), screen updates included (offscreen).
// Goal: under 0.2 ms per tick with 50 invaders on screen.

namespace {

class BenchHost final : public shell::PaneHost {
public:
    shell::AppState appState;
    shell::AppState& state() override { return appState; }
    void setHelperSay(const QString&) override {}
    QString helperSay() const override { return {}; }
    void ShowSpeed(qint16) override {}
    void ShowAccuracy(float) override {}
    QString lblToolText(int) const override { return {}; }
    void imgSelPan_Click(qint16) override {}
    bool bFirstTime() const override { return false; }
    void PlaySnd(const QString&) override {}
    bool GetUserInfo() override { return false; }
    void GotUserInfo() override {}
    void SaveDayRecord() override {}
};

// Draws given in order, then 0.5.
class QueuedRandom final : public core::Random {
public:
    std::deque<double> draws;
    double unit() override {
        // front() on an empty deque is undefined, so the fallback has to come first.
        if (draws.empty()) return 0.5;
        const double u = draws.front();
        draws.pop_front();
        return u;
    }
};

// Members are destroyed in reverse order: the screen goes before the host, store, random source
// and clock it was given, and the folder goes last.
struct GameBench {
    QTemporaryDir dir;
    core::FakeClock clock{1'000'000};
    QueuedRandom random;
    core::MemorySettingsStore store;
    BenchHost host;
    std::unique_ptr<game::frmGame> screen;
    // Must match the number of lines the constructor writes, because spawn() scales its word draw
    // by it.
    static constexpr int kWords = 51;  // "w0" .. "w49", then "slow".

    GameBench() {
        for (int i = 0; i < 50; ++i) {
            practice::appendLine(practice::dataFilePath(dir.path(), QStringLiteral("EngGAME.kvd")),
                                 QStringLiteral("w%1").arg(i));
        }
        practice::appendLine(practice::dataFilePath(dir.path(), QStringLiteral("EngGAME.kvd")),
                             QStringLiteral("slow"));
        shell::AppState& state = host.appState;
        state.DataPath = dir.path();
        state.IsKorean = false;
        state.clock = &clock;
        state.random = &random;
        state.store = &store;
        screen = std::make_unique<game::frmGame>(host);
        screen->show();
        screen->FormActivate();
        screen->lstLevel->setCurrentRow(0);  // Level 10.
        QApplication::processEvents();
    }

    void tick() {
        QTimerEvent event(screen->tmZergQeen->timerId());
        QApplication::sendEvent(screen->tmZergQeen, &event);
        QApplication::processEvents();  // Paints what moved.
    }

    // The next spawn: word index, left position, kind row n.
    void spawn(int word, int kindN, double left) {
        // The order of the three draws matters. Word 25 queues 25/50 = 0.5, word 50 queues 1.0,
        // and kind 8 queues 7/50 = 0.14.
        random.draws.push_back(double(word) / (kWords - 1));
        random.draws.push_back(left);
        random.draws.push_back((kindN - 1) / 50.0);
        clock.advance(600);
        tick();
    }

    void fire(const QString& word) {
        screen->txtFire->setText(word);
        // sendEvent delivers before it returns, so the event can live on the stack and the shot is
        // handled by the time fire() ends.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(screen->txtFire, &press);
    }
};

// 50 blinking invaders held in place by slow bonuses: every tick re-fonts and resizes all 50.
void BM_GameTick50Blinking(benchmark::State& state) {
    GameBench bench;
    for (int i = 0; i < 50; ++i) {
        bench.spawn(i, 2 + i % 5, (i % 10) / 10.0);  // Strong and the wizards and bonuses.
        for (int s = 0; s < 4; ++s) {
            // Word 50 is "slow", shot as soon as it has appeared, so it should not be among the 50
            // counted below.
            bench.spawn(50, 8, 0.9);
            bench.fire(QStringLiteral("slow"));
        }
    }
    // A different count would time a different load. SkipWithError does not leave the function,
    // hence the return.
    if (bench.screen->engine().liveCount() != 50) {
        state.SkipWithError("could not fill the battle area");
        return;
    }
    for (auto _ : state) bench.tick();
}
BENCHMARK(BM_GameTick50Blinking)->Unit(benchmark::kMicrosecond);

// A running level-10 game: a spawn every tick, invaders moving and landing.
void BM_GameTickSpawningAndMoving(benchmark::State& state) {
    GameBench bench;
    int i = 0;
    for (auto _ : state) {
        bench.random.draws.push_back(double(i % 50) / (GameBench::kWords - 1));
        bench.random.draws.push_back((i % 10) / 10.0);
        // By the formula in spawn(), 0.02 is kind 2, queued on every seventh tick.
        bench.random.draws.push_back(i % 7 == 0 ? 0.02 : 0.5);
        bench.clock.advance(600);
        bench.tick();
        if (bench.screen->engine().life() < 2) {
            state.PauseTiming();  // Keep the shield up: shoot what is on screen.
            for (int slot = 1; slot <= 50; ++slot) {
                if (bench.screen->engine().invader(slot).live) {
                    bench.fire(bench.screen->engine().invader(slot).word);
                }
            }
            state.ResumeTiming();
        }
        ++i;
    }
}
BENCHMARK(BM_GameTickSpawningAndMoving)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
