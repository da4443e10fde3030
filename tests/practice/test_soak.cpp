// A long session: 100 000 keystrokes through the long-text practice screen under the offscreen
// platform, as a learner typing for hours would make. No crash, no growth of resident memory
// after a warm-up, and the status panel still shows the last line's speed and accuracy.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "practice/PracticeScreenFixture.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmLongSel.h"
#include "shell/ui/MessageBoxes.h"
#include "support/Soak.h"
#include "widgets/PracticeInput.h"

using practice::frmLong;
using practice::frmLongSel;
using testing_support::PracticeWorld;

using testing_support::kSanitized;
using testing_support::residentKiB;

namespace {

// Under the sanitizers a keystroke costs many times as much and memory is held back on purpose:
// a tenth of the keys, and no memory bound.
constexpr int kKeystrokes = kSanitized ? 10'000 : 100'000;
constexpr int kWarmUpKeystrokes = kKeystrokes / 10;
constexpr qint64 kGrowthBoundKiB = 2048;

// Confirms the first text in the long-text chooser as soon as it is up.
void confirmChooserWhenShown() {
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<frmLongSel*>(QApplication::activeModalWidget());
        if (!chooser) {
            confirmChooserWhenShown();
            return;
        }
        chooser->lstFile->setCurrentRow(0);
        QTest::mouseClick(chooser->cmdSelect, Qt::LeftButton);
    });
}

// A text longer than the session: words of letters, digits and full stops.
QString longText() {
    QString text;
    for (int paragraph = 0; paragraph < 600; ++paragraph) {
        for (int word = 0; word < 40; ++word) {
            text += QStringLiteral("word%1 ").arg((paragraph * 40 + word) % 97);
            if (word % 9 == 8) text += QStringLiteral("end. ");
        }
        text += u'\n';
    }
    return text;
}

void pressKey(QWidget* box, QChar c) {
    if (c == u' ') {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    } else if (c == u'.') {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Period, QString(c), Qt::NoModifier);
    } else if (c.isDigit()) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c),
                            Qt::NoModifier);
    } else {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(Qt::Key_A + (c.unicode() - 'a')), QString(c),
                            Qt::NoModifier);
    }
}

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void hundredThousandKeystrokesOfLongPractice();
};

void TestSoak::hundredThousandKeystrokesOfLongPractice() {
    PracticeWorld world;
    world.host.appState.IsKorean = false;
    world.addLongText("Eng01", QStringLiteral("Long"), longText());
    shell::MessageScript messages;
    frmLong screen(world.host, world.practice);
    screen.show();
    confirmChooserWhenShown();
    screen.FormActivate();

    constexpr int kStepMs = 100;
    int keys = 0;
    int lines = 0;
    qint64 afterWarmUp = -1;
    QString lastLine;
    while (keys < kKeystrokes) {
        int active = -1;
        for (int i = 0; i < frmLong::kLines; ++i) {
            if (screen.txtInput[i]->isEnabled()) active = i;
        }
        QVERIFY2(active >= 0, "no line open for typing");
        const QString line = screen.lblView[active]->text();
        QVERIFY(!line.isEmpty());
        for (const QChar c : line) {
            pressKey(screen.txtInput[active], c);
            world.clock.advance(kStepMs);
            ++keys;
        }
        lastLine = line;
        ++lines;
        if (afterWarmUp < 0 && keys >= kWarmUpKeystrokes) afterWarmUp = residentKiB();
    }
    QVERIFY(messages.shown.isEmpty());   // The text never ran out.
    QVERIFY(lines > kKeystrokes / 100);  // Lines of about 60 keys: the pages moved on.

    // The last line was typed right, one key every kStepMs from its first key to its last.
    const double seconds = double(lastLine.size() - 1) * kStepMs / 1000.0;
    const int speed = qRound(lastLine.size() / seconds * 60.0);
    QVERIFY2(qAbs(world.host.speedShown.toInt() - speed) <= 1, qPrintable(world.host.speedShown));
    QCOMPARE(world.host.accuracyShown, QStringLiteral("100%"));
    QVERIFY(world.host.sounds.isEmpty());

    const qint64 atEnd = residentKiB();
    qInfo("resident memory after warm-up %lld KiB, after %d keystrokes %lld KiB", afterWarmUp, keys,
          atEnd);
    if (!kSanitized) {
        QVERIFY2(atEnd - afterWarmUp < kGrowthBoundKiB,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(atEnd - afterWarmUp)));
    }
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
