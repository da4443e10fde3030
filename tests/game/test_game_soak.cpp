// A long game: 10 000 timer ticks at level 10 under the offscreen platform, every invader shot by
// typing its word. No crash, no growth of resident memory after a warm-up, and the score and
// shield shown are still the game's.

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>

#include "game/ui/frmGame.h"
#include "practice/PracticeScreenFixture.h"
#include "shell/ui/MessageBoxes.h"
#include "support/Soak.h"
#include "widgets/PracticeInput.h"

using game::frmGame;
using testing_support::PracticeWorld;
using testing_support::typeKeys;

using testing_support::kSanitized;
using testing_support::residentKiB;

namespace {

constexpr int kTicks = 10'000;
constexpr qint64 kGrowthBoundKiB = 2048;

void tick(frmGame& screen) {
    QTimerEvent event(screen.tmZergQeen->timerId());
    QCoreApplication::sendEvent(screen.tmZergQeen, &event);
}

}  // namespace

class TestGameSoak : public QObject {
    Q_OBJECT

private slots:
    void tenThousandTicksAtLevelTen();
};

void TestGameSoak::tenThousandTicksAtLevelTen() {
    PracticeWorld world;
    core::SeededRandom random(7);
    world.host.appState.random = &random;
    world.host.appState.IsKorean = false;
    world.writeLines(QStringLiteral("EngGAME.kvd"),
                     {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("efg")});
    shell::MessageScript messages;
    frmGame screen(world.host);
    screen.show();
    screen.FormActivate();
    QListWidgetItem* ten = screen.lstLevel->item(0);
    QTest::mouseClick(screen.lstLevel->viewport(), Qt::LeftButton, {},
                      screen.lstLevel->visualItemRect(ten).center());
    QCOMPARE(screen.engine().level(), qint16(10));
    QVERIFY(screen.tmZergQeen->isActive());

    qint64 afterWarmUp = -1;
    int shots = 0;
    for (int i = 0; i < kTicks; ++i) {
        world.clock.advance(screen.engine().tickPeriodMs());
        tick(screen);
        // Shoot what is falling, word by word, as a player keeping up would.
        for (int slot = 1; slot <= game::InvaderGame::kSlots; ++slot) {
            if (!screen.engine().invader(slot).live) continue;
            typeKeys(screen.txtFire, screen.engine().invader(slot).word + u'\n', world.clock, 1);
            ++shots;
        }
        if (i == kTicks / 10) afterWarmUp = residentKiB();
    }
    QVERIFY(shots > 100);
    QVERIFY(messages.shown.isEmpty());  // The game never ended.
    QCOMPARE(screen.engine().level(), qint16(10));
    QCOMPARE(screen.lblScore->text(), QString::number(screen.engine().score()));
    // A shield bonus may take the shield above 10; the gauge shows a full one then.
    QCOMPARE(screen.lblLife->text(), QString::number(std::min<int>(
                                         screen.engine().life(), game::InvaderGame::kFullShield)));
    QCOMPARE(screen.engine().liveCount(), 0);

    const qint64 atEnd = residentKiB();
    qInfo("resident memory after warm-up %lld KiB, after %d ticks and %d shots %lld KiB",
          afterWarmUp, kTicks, shots, atEnd);
    if (!kSanitized) {
        QVERIFY2(atEnd - afterWarmUp < kGrowthBoundKiB,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(atEnd - afterWarmUp)));
    }
}

QTEST_MAIN(TestGameSoak)
#include "test_game_soak.moc"
