#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "keyboard/ui/frmKeyboard.h"
#include "practice/PracticeScreenFixture.h"
#include "shell/AccessibleChecks.h"

// The key drill as a screen reader reads it: the board stays a picture, while the drill area
// tells the character to type, the Shift to hold and the finger, anew with every target.

using a11y_testing::Tab;
using keyboard::frmKeyboard;
using testing_support::PracticeWorld;

namespace {

struct Drill {
    // The source goes into appState before the pane is built. The pane is declared last, so it is
    // destroyed first, while the world and the source it was given still exist.
    explicit Drill(std::initializer_list<double> draws = {0.0}) : random(draws) {
        world.host.appState.random = &random;
        pane = std::make_unique<frmKeyboard>(world.host);
        pane->show();
        pane->FormActivate();
    }
    core::ScriptedRandom random;
    PracticeWorld world;
    std::unique_ptr<frmKeyboard> pane;
};

}  // namespace

class KeyboardAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAsRead_data();
    void controlsAsRead();
    void targetIsToldAsItChanges();
    void levelListIsTheKeyboardStop();
};

void KeyboardAccessibilityTest::controlsAsRead_data() {
    a11y_testing::addControlColumns();
    const QString first = QStringLiteral("누를 글자 ㅁ, 왼손 새끼손가락으로 누르세요.");
    QTest::newRow("drill area") << "frmKeyboard" << QAccessible::Client
                                << QStringLiteral("키보드 익히기") << first << Tab::Skips
                                << QString();
    // The focus is on the level list while the keys are judged: it reads the target too.
    QTest::newRow("level list") << "lstLevel" << QAccessible::List << QStringLiteral("단계")
                                << first << Tab::Reaches << QString();
    QTest::newRow("target") << "lblChr" << QAccessible::StaticText << QStringLiteral("ㅁ")
                            << QStringLiteral("누를 글자") << Tab::Skips << QString();
    QTest::newRow("finger") << "lblIndicator" << QAccessible::StaticText
                            << QStringLiteral("왼손 새끼손가락으로 누르세요.")
                            << QStringLiteral("손가락 안내") << Tab::Skips << QString();
    QTest::newRow("right keys") << "lblScore" << QAccessible::StaticText << QStringLiteral("0")
                                << QStringLiteral("옳은 글쇠") << Tab::Skips << QString();
    QTest::newRow("wrong keys") << "lblFault" << QAccessible::StaticText << QStringLiteral("0")
                                << QStringLiteral("틀린 글쇠") << Tab::Skips << QString();
    QTest::newRow("hands") << "imgHands" << QAccessible::Client << QStringLiteral("손가락 그림")
                           << QStringLiteral("왼손 새끼손가락") << Tab::Skips << QString();
}

void KeyboardAccessibilityTest::controlsAsRead() {
    Drill drill;
    a11y_testing::verifyControl(drill.pane.get());
}

void KeyboardAccessibilityTest::targetIsToldAsItChanges() {
    Drill drill{0.0, 0.0};
    frmKeyboard& pane = *drill.pane;
    const QString first = QStringLiteral("누를 글자 ㅒ, 왼쪽 Shift와 함께 오른손 약지로 누르세요.");
    const QString second =
        QStringLiteral("누를 글자 ㅖ, 왼쪽 Shift와 함께 오른손 새끼손가락으로 누르세요.");
    a11y_testing::ToldRecorder told;
    pane.lstLevel->setCurrentRow(7);  // ㅒㅖ, held with the left Shift
    QCOMPARE(a11y_testing::descriptionOf(&pane), first);
    QCOMPARE(a11y_testing::nameOf(pane.lblChr), QStringLiteral("ㅒ"));
    // A new level tells its first target.
    QCOMPARE(told.toldTo(pane.lstLevel), QStringList{first});
    told.clear();

    // Shift alone is no press to judge: nothing is told.
    QTest::keyClick(pane.lstLevel, Qt::Key_Shift);
    QCOMPARE(told.count(), 0);

    // A wrong press changes the count, not the target, and the target is told again.
    QTest::keyClick(pane.lstLevel, Qt::Key_O);
    QCOMPARE(a11y_testing::nameOf(pane.lblFault), QStringLiteral("1"));
    QCOMPARE(a11y_testing::descriptionOf(&pane), first);
    QCOMPARE(told.toldTo(pane.lstLevel), QStringList{first});
    QCOMPARE(a11y_testing::descriptionOf(pane.imgHands),
             QStringLiteral("오른손 약지, Shift 왼손 새끼손가락"));

    // The right press brings the next target, told at once, on the list and on the drill area
    // (whichever has the focus).
    QTest::keyClick(pane.lstLevel, Qt::Key_O, Qt::ShiftModifier);
    QCOMPARE(a11y_testing::descriptionOf(&pane), second);
    QCOMPARE(told.toldTo(pane.lstLevel), (QStringList{first, second}));
    QCOMPARE(told.toldTo(&pane), (QStringList{first, second}));
    QCOMPARE(a11y_testing::descriptionOf(pane.imgHands),
             QStringLiteral("오른손 새끼손가락, Shift 왼손 새끼손가락"));
    QCOMPARE(a11y_testing::nameOf(pane.lblScore), QStringLiteral("1"));
    // Another level tells its first target.
    pane.lstLevel->setCurrentRow(6);
    QCOMPARE(told.toldTo(pane.lstLevel).last(), a11y_testing::descriptionOf(&pane));
    QCOMPARE(a11y_testing::descriptionOf(pane.lstLevel), a11y_testing::descriptionOf(&pane));

    // In English the targets read the same way.
    drill.world.host.appState.IsKorean = false;
    pane.FormActivate();
    QCOMPARE(a11y_testing::descriptionOf(&pane), QStringLiteral("누를 글자 ") +
                                                     pane.lblChr->text() + QStringLiteral(", ") +
                                                     pane.lblIndicator->text());
    QVERIFY(pane.lblChr->text().at(0).isLetter());
}

void KeyboardAccessibilityTest::levelListIsTheKeyboardStop() {
    Drill drill;
    frmKeyboard& pane = *drill.pane;
    pane.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    pane.FormActivate();
    QCOMPARE(QApplication::focusWidget(), pane.lstLevel);
    // The arrow keys browse the levels there, Enter chooses one, and the drill is told the new
    // target.
    QTest::keyClick(pane.lstLevel, Qt::Key_Down);
    QCOMPARE(pane.mLevel(), qint16(0));
    QTest::keyClick(pane.lstLevel, Qt::Key_Return);
    QCOMPARE(pane.mLevel(), qint16(1));
    QCOMPARE(a11y_testing::descriptionOf(&pane).left(6), QStringLiteral("누를 글자 "));
    QCOMPARE(QApplication::focusWidget(), pane.lstLevel);
}

QTEST_MAIN(KeyboardAccessibilityTest)
#include "test_keyboard_accessibility.moc"
