#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "practice/PracticeScreenFixture.h"
#include "practice/ui/CheckLabel.h"
#include "practice/ui/SpokenResult.h"
#include "practice/ui/frmShort.h"
#include "shell/AccessibleChecks.h"
#include "shell/ui/MessageBoxes.h"
#include "widgets/PracticeInput.h"

// The practice screens as a screen reader reads them: the typing box named after its example,
// the input mode in its description, and the check line telling the wrong characters.

using practice::CheckLabel;
using practice::frmShort;
using testing_support::PracticeWorld;
using testing_support::typeKeys;
using testing_support::writeKoreanLevels;

namespace {

QAccessibleInterface* readerOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) { return readerOf(object)->text(QAccessible::Name); }

}  // namespace

class PracticeAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void checkLineTellsTheWrongCharacters_data();
    void checkLineTellsTheWrongCharacters();
    void shortScreenAsRead();
    void lineResultAsTold_data();
    void lineResultAsTold();
    void shortScreenTellsTheLineAndTheNextExample();
};

void PracticeAccessibilityTest::checkLineTellsTheWrongCharacters_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("spoken");
    const QString none = QStringLiteral("틀린 글자 없음");
    QTest::newRow("nothing typed") << QStringLiteral("가나다") << QString() << none;
    QTest::newRow("all right") << QStringLiteral("가나 a") << QStringLiteral("＿＿__") << none;
    QTest::newRow("one wrong syllable") << QStringLiteral("가나다") << QStringLiteral("＿나")
                                        << QStringLiteral("2번째 글자 '나' 틀림");
    QTest::newRow("two wrong letters")
        << QStringLiteral("abcd") << QStringLiteral("_b_d")
        << QStringLiteral("2번째 글자 'b' 틀림, 4번째 글자 'd' 틀림");
    QTest::newRow("wrong blank") << QStringLiteral("가 나") << QStringLiteral("＿ ")
                                 << QStringLiteral("2번째 글자 빈칸 틀림");
    QTest::newRow("first wrong") << QStringLiteral("Kerovan") << QStringLiteral("K")
                                 << QStringLiteral("1번째 글자 'K' 틀림");
}

void PracticeAccessibilityTest::checkLineTellsTheWrongCharacters() {
    QFETCH(QString, example);
    QFETCH(QString, check);
    QFETCH(QString, spoken);
    CheckLabel label;
    label.setExample(example);
    label.setText(check);
    QAccessibleInterface* reader = readerOf(&label);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::StaticText);
    QCOMPARE(reader->text(QAccessible::Name), spoken);
}

void PracticeAccessibilityTest::shortScreenAsRead() {
    PracticeWorld world;
    writeKoreanLevels(world, {"가나다", "다라"});
    shell::MessageScript messages;
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();

    // The box is named after the example above it and tells its input mode.
    QAccessibleInterface* box = readerOf(screen.txtInput);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("가나다"));
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("한글 입력"));
    QCOMPARE(nameOf(screen.lstLevel), QStringLiteral("단계"));
    QCOMPARE(nameOf(screen.lblCheck), QStringLiteral("틀린 글자 없음"));
    QSignalSpy told(screen.lblCheck, &CheckLabel::spokenTextChanged);

    // Right characters change nothing to tell; a wrong one is told at once.
    typeKeys(screen.txtInput, "rkdk", world.clock);
    QCOMPARE(told.count(), 0);
    typeKeys(screen.txtInput, "ek", world.clock);
    QCOMPARE(nameOf(screen.lblCheck), QStringLiteral("2번째 글자 '나' 틀림"));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(), QStringLiteral("2번째 글자 '나' 틀림"));
    // Taken back and typed right: no wrong character any more.
    QTest::keyClick(screen.txtInput, Qt::Key_Backspace);
    QTest::keyClick(screen.txtInput, Qt::Key_Backspace);
    QTest::keyClick(screen.txtInput, Qt::Key_Backspace);
    typeKeys(screen.txtInput, "sk", world.clock);
    QCOMPARE(screen.lblCheck->text(), QStringLiteral("＿"));
    QCOMPARE(nameOf(screen.lblCheck), QStringLiteral("틀린 글자 없음"));
    QCOMPARE(told.count(), 2);

    // The Hangul key changes the description with the mode.
    QTest::sendKeyEvent(QTest::Click, screen.txtInput, Qt::Key_Hangul, QString(), Qt::NoModifier);
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("영문 입력"));

    // The next level's example renames the box.
    screen.lstLevel->setCurrentRow(1);
    QCOMPARE(screen.lblExm->text(), QStringLiteral("다라"));
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("다라"));
}

void PracticeAccessibilityTest::lineResultAsTold_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("all") << "143"
                         << "98%" << QStringLiteral("어림")
                         << QStringLiteral("속도 분당 143타, 정확도 98%. 다음 글: 어림");
    QTest::newRow("no next example")
        << "60"
        << "100%" << QString() << QStringLiteral("속도 분당 60타, 정확도 100%");
    QTest::newRow("no speed shown") << QString() << "50%" << QStringLiteral("a b")
                                    << QStringLiteral("정확도 50%. 다음 글: a b");
    QTest::newRow("nothing shown")
        << QString() << QString() << QStringLiteral("가") << QStringLiteral("다음 글: 가");
}

void PracticeAccessibilityTest::lineResultAsTold() {
    QFETCH(QString, speed);
    QFETCH(QString, accuracy);
    QFETCH(QString, next);
    QFETCH(QString, spoken);
    QCOMPARE(practice::spokenLineResult(speed, accuracy, next), spoken);
}

void PracticeAccessibilityTest::shortScreenTellsTheLineAndTheNextExample() {
    PracticeWorld world;
    writeKoreanLevels(world, {"가나다", "다라"});
    shell::MessageScript messages;
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();
    QCOMPARE(nameOf(&screen), QStringLiteral("단문연습"));
    a11y_testing::ToldRecorder told;
    // Typing tells nothing but the wrong characters; the line's end tells its result and the
    // next example, on the box the learner stays in.
    typeKeys(screen.txtInput, "rkskek", world.clock);
    QCOMPARE(told.count(), 0);
    typeKeys(screen.txtInput, "\n", world.clock);
    const QString spoken = QStringLiteral("속도 분당 60타, 정확도 100%. 다음 글: 가나다");
    QTRY_COMPARE(told.toldTo(screen.txtInput), QStringList{spoken});
    QCOMPARE(readerOf(screen.txtInput)->text(QAccessible::Description), spoken);
    QCOMPARE(nameOf(screen.txtInput), QStringLiteral("가나다"));
    // Another level starts afresh: the box tells its input mode, and nothing is told over the
    // focus that comes to it.
    screen.lstLevel->setCurrentRow(1);
    QCOMPARE(readerOf(screen.txtInput)->text(QAccessible::Description),
             QStringLiteral("한글 입력"));
    QCOMPARE(told.count(), 1);
}

QTEST_MAIN(PracticeAccessibilityTest)
#include "test_practice_accessibility.moc"
