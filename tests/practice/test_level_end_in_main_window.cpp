// The end of a short-practice level as a learner meets it in the main window from the program's
// start: the real message box, answered by Enter, and typing going on in the next level. The
// window keeps that box for the next level's end.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/Program.h"
#include "practice/engine/ShortSession.h"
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
    void theLevelEndsWithAMessageAndTypingGoesOn();
};

void LevelEndInMainWindowTest::theLevelEndsWithAMessageAndTypingGoesOn() {
    apptest::Program program(false);
    apptest::openByKeyboard(*program.window, kShort);
    auto* pane = program.window->findChild<practice::frmShort*>();
    QVERIFY(pane);
    QCOMPARE(apptest::focused(), pane->txtInput);
    QTest::qWait(practice::ShortSession::kPauseMs + 50);

    QList<QPointer<QMessageBox>> boxes;
    QStringList texts;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || boxes.size() > texts.size()) return;
        boxes << box;
        texts << box->text();
        // Enter answers it.
        QTest::keyClick(box, Qt::Key_Return);
    });
    watch.start(20);

    for (int level = 0; level < 2; ++level) {
        // One repetition of five examples makes a level here.
        for (int line = 0; line < 5; ++line) typeExample(*pane, program.world.clock);
        QTRY_COMPARE(texts.size(), level + 1);
        QCOMPARE(texts.last(),
                 QCoreApplication::translate("practice::frmShort", "다음 단계로 넘어갑니다."));
        QCOMPARE(pane->lstLevel->currentRow(), level + 1);
        QCOMPARE(pane->mLevel, qint16(level + 1));
        // Back in the box (the window's focus, once it is active again), the next level's
        // example to type.
        QTRY_COMPARE(program.window->focusWidget(), pane->txtInput);
        program.window->activateWindow();
        QTRY_COMPARE(apptest::focused(), pane->txtInput);
        QVERIFY(!pane->lblExm->text().isEmpty());
        QVERIFY(pane->txtInput->text().isEmpty());
    }
    // The second level's end showed the box the first one did, kept hidden since.
    QCOMPARE(boxes.size(), 2);
    QVERIFY(boxes[0]);
    QCOMPARE(boxes[1].data(), boxes[0].data());
    QVERIFY(!boxes[0]->isVisible());
}

QTEST_MAIN(LevelEndInMainWindowTest)
#include "test_level_end_in_main_window.moc"
