// The end of a short-practice level as a learner meets it in the main window from the program's
// start: no box to answer, the level's result below the typing box, and typing going on in the
// next level at once.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/Program.h"
#include "practice/engine/ShortSession.h"
#include "practice/ui/ResultPanel.h"
#include "practice/ui/frmShort.h"
#include "widgets/LevelList.h"
#include "widgets/PracticeInput.h"

namespace {

constexpr qint16 kShort = 2;

// Types the example shown (an English level's letters) and Enter, as the learner does.
void typeExample(practice::frmShort& pane, core::FakeClock& clock) {
    const QString example = pane.lblExm->text();
    QVERIFY(!example.isEmpty());
    for (const QChar c : example) {
        clock.advance(150);
        apptest::press(c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode()));
    }
    clock.advance(150);
    apptest::press(Qt::Key_Return);
    // The next example comes after the short pause.
    clock.advance(practice::ShortSession::kPauseMs);
    QTest::qWait(practice::ShortSession::kPauseMs + 50);
}

}  // namespace

class LevelEndInMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theLevelEndsWithItsResultAndTypingGoesOn();
};

void LevelEndInMainWindowTest::theLevelEndsWithItsResultAndTypingGoesOn() {
    apptest::Program program(false);
    apptest::openByKeyboard(*program.window, kShort);
    auto* pane = program.window->findChild<practice::frmShort*>();
    QVERIFY(pane);
    QCOMPARE(apptest::focused(), pane->txtInput);
    QTest::qWait(practice::ShortSession::kPauseMs + 50);

    int boxes = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ++boxes;
        QTest::keyClick(box, Qt::Key_Return);
    });
    watch.start(20);

    for (int level = 0; level < 2; ++level) {
        // One repetition of five examples makes a level here.
        for (int line = 0; line < 5; ++line) typeExample(*pane, program.world.clock);
        QCOMPARE(pane->lstLevel->currentRow(), level + 1);
        QCOMPARE(pane->mLevel, qint16(level + 1));
        QVERIFY(pane->picResult->parts().contains(
            QCoreApplication::translate("practice::frmShort", "다음 단계로 넘어갑니다.")));
        // Still in the box, the next level's example to type.
        QCOMPARE(apptest::focused(), pane->txtInput);
        QVERIFY(!pane->lblExm->text().isEmpty());
        QVERIFY(pane->txtInput->text().isEmpty());
    }
    QCOMPARE(boxes, 0);
}

QTEST_MAIN(LevelEndInMainWindowTest)
#include "test_level_end_in_main_window.moc"
