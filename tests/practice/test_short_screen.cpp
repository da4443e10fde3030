#include <QFontDatabase>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "learning/engine/LearnerSession.h"
#include "learning/engine/Progress.h"
#include "practice/PracticeScreenFixture.h"
#include "practice/ui/CheckLabel.h"
#include "practice/ui/PracticeFont.h"
#include "practice/ui/ResultPanel.h"
#include "practice/ui/frmShort.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "widgets/PracticeInput.h"

using practice::frmShort;
using shell::MsgAnswer;
using shell::MsgButtons;
using shell::MsgIcon;
using testing_support::PracticeWorld;
using testing_support::typeKeys;
using testing_support::writeKoreanLevels;

namespace {

const QString kLevelDone = QStringLiteral("다음 단계로 넘어갑니다.");
const QString kLastLevelQuestion = QStringLiteral(
    "단문연습이 끝났습니다.\r\n\r\n다시 명언에서부터 연습을 하시겠습니까?\r\n"
    "'아니요'를 선택하면 장문연습으로 갑니다.");

}  // namespace

class TestShortScreen : public QObject {
    Q_OBJECT

private slots:
    void practiceFontPutsSyllablesOnTwoCells();
    void wholeLevelWithOneError();
    void levelGateDecides_data();
    void levelGateDecides();
    void lastLevelAsksWhereToGo_data();
    void lastLevelAsksWhereToGo();
    void missingLevelFile();
    void leavingAndComingBackStartsAtTheFirstLevel();
    void hidingTheWholeWindowKeepsTheExample();
    void longExampleSlidesLeft();
    void typedTextStaysUnderTheLongExample_data();
    void typedTextStaysUnderTheLongExample();
    void systemInputMethodIsKeptOut();
    void keysInThePauseAreDropped();
    void typingPastTheEndScoresOnce();
    void levelFileWithoutEntries();
};

void TestShortScreen::practiceFontPutsSyllablesOnTwoCells() {
    // Skipped rather than failed without the font, since the widths below are properties of that
    // one font.
    if (!QFontDatabase::families().contains(QStringLiteral("NanumGothicCoding"))) {
        QSKIP("NanumGothicCoding (fonts-nanum-coding) is not installed");
    }
    QCOMPARE(practice::practiceFontFamily(), QStringLiteral("NanumGothicCoding"));
    QVERIFY(practice::practiceFontHasExactCells());
    const QFontMetricsF metrics(practice::practiceFont(16));
    // Marks line up with a mixed example only if a syllable is exactly two Latin cells wide.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("가")), 2 * metrics.horizontalAdvance(u'a'));
    // The right-mark of a syllable covers it exactly.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("＿")),
             metrics.horizontalAdvance(QStringLiteral("가")));
}

void TestShortScreen::wholeLevelWithOneError() {
    PracticeWorld world;
    writeKoreanLevels(world, {"가나다", "다라"});
    shell::MessageScript messages;
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();

    QCOMPARE(screen.mLevel, qint16(0));
    QCOMPARE(screen.lstLevel->count(), 10);
    QCOMPARE(screen.lstLevel->item(0)->text(), QStringLiteral("기본자리 단문 연습"));
    QCOMPARE(world.host.helper,
             QStringLiteral("키보드의 자리별 낱말과 속담과 명언을 통해서 자판에 익숙해 "
                            "지게 합니다.  입력에 따라 속도와 정확도가 나타납니다."));
    QCOMPARE(screen.lblExm->text(), QStringLiteral("가나다"));
    QVERIFY(screen.txtInput->hangulMode());

    // First example with 나 typed as 아: nothing is judged while a syllable is composed.
    typeKeys(screen.txtInput, "rk", world.clock);
    QCOMPARE(screen.txtInput->typedText(), QStringLiteral("가"));
    QCOMPARE(screen.lblCheck->text(), QString());
    typeKeys(screen.txtInput, "dk", world.clock);
    QCOMPARE(screen.lblCheck->text(), QStringLiteral("＿"));
    QVERIFY(world.host.sounds.isEmpty());
    typeKeys(screen.txtInput, "ek", world.clock);
    QCOMPARE(screen.txtInput->typedText(), QStringLiteral("가아다"));
    QCOMPARE(screen.lblCheck->text(), QStringLiteral("＿나"));
    QCOMPARE(world.host.sounds, QStringList{QStringLiteral("sndWKey")});
    // Enter finishes it: 4 right strokes in the 6 s from the first key; 2 of 6 strokes wrong.
    typeKeys(screen.txtInput, "\n", world.clock);
    QCOMPARE(world.host.speedShown, QStringLiteral("40"));
    QCOMPARE(world.host.accuracyShown, QStringLiteral("66%"));
    QCOMPARE(screen.shownCount(), 2);
    QCOMPARE(screen.txtInput->typedText(), QString());
    QCOMPARE(screen.lblCheck->text(), QString());

    // Four more, right: 6 strokes in 6 s each.
    for (int i = 2; i <= 5; ++i) {
        QCOMPARE(screen.lblExm->text(), QStringLiteral("가나다"));
        typeKeys(screen.txtInput, "rkskek", world.clock);
        QCOMPARE(screen.lblCheck->text(), QStringLiteral("＿＿"));
        QVERIFY(messages.shown.isEmpty());
        typeKeys(screen.txtInput, "\n", world.clock);
        QCOMPARE(world.host.speedShown, QStringLiteral("60"));
    }
    QCOMPARE(world.host.sounds.size(), 1);
    // 28 of 30 strokes right: 93.3 %.
    QCOMPARE(world.host.accuracyShown, QStringLiteral("93%"));

    // Five examples make the level (RecurCount 1): on to the next one at once, no box to close,
    // and the level's own figures below: 28 right strokes and 14 right characters in 30 s,
    // 28 of 30 strokes right.
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(screen.picResult->parts(),
             (QStringList{QStringLiteral("기본자리 단문 연습: 30초, 56타/분 (28자/분), 정확도 93%"),
                          kLevelDone}));
    QCOMPARE(screen.mLevel, qint16(1));
    QCOMPARE(screen.lstLevel->currentRow(), 1);
    QCOMPARE(screen.lblExm->text(), QStringLiteral("다라"));
    QCOMPARE(screen.shownCount(), 1);
    QVERIFY(screen.txtInput->isEnabled());
}

void TestShortScreen::levelGateDecides_data() {
    QTest::addColumn<int>("gate");
    QTest::addColumn<qint16>("levelAfter");
    QTest::addColumn<QString>("told");
    // The level below: 28 of 30 strokes right, 93 %.
    QTest::newRow("off") << 0 << qint16(1) << kLevelDone;
    QTest::newRow("reached") << 90 << qint16(1) << kLevelDone;
    QTest::newRow("missed") << 95 << qint16(0)
                            << QStringLiteral("정확도 93%: 95%에 못 미쳐 이 단계를 다시 합니다.");
}

void TestShortScreen::levelGateDecides() {
    QFETCH(int, gate);
    QFETCH(qint16, levelAfter);
    QFETCH(QString, told);
    PracticeWorld world;
    writeKoreanLevels(world, {"가나다", "다라"});
    shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), true);
    world.host.appState.CurUserNo = 1;
    learning::LearnerSession learners(world.dir.filePath(QStringLiteral("learners")));
    learning::LearnerRecord* record = learners.recordFor(world.store, 1, world.random);
    QVERIFY(record);
    learning::setLevelGate(record->file(), gate);
    shell::MessageScript messages;
    frmShort screen(world.host, world.practice, nullptr, &learners);
    screen.show();
    screen.FormActivate();
    typeKeys(screen.txtInput, "rkdkek\n", world.clock);
    for (int i = 2; i <= 5; ++i) typeKeys(screen.txtInput, "rkskek\n", world.clock);
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(screen.mLevel, levelAfter);
    QCOMPARE(screen.picResult->parts().last(), told);
    // The level runs from its first example again, or the next one starts.
    QCOMPARE(screen.shownCount(), 1);
    QCOMPARE(screen.lblExm->text(),
             levelAfter == 0 ? QStringLiteral("가나다") : QStringLiteral("다라"));
    // The result is kept for the learner, with its best.
    const QList<learning::ResultEntry> kept = learning::history(record->file());
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.at(0).accuracyPercent(), 93);
    QCOMPARE(kept.at(0).when.date(), world.host.appState.today());
}

void TestShortScreen::lastLevelAsksWhereToGo_data() {
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<qint16>("level");
    QTest::addColumn<QList<qint16>>("panesOpened");
    // Row 8 holds the sayings, the first of the two sentence levels. On No, pane 3 is asked for
    // and the level stays 9.
    QTest::newRow("yes: sayings again") << MsgAnswer::Yes << qint16(8) << QList<qint16>{};
    QTest::newRow("no: long practice") << MsgAnswer::No << qint16(9) << QList<qint16>{3};
}

void TestShortScreen::lastLevelAsksWhereToGo() {
    QFETCH(MsgAnswer, answer);
    QFETCH(qint16, level);
    QFETCH(QList<qint16>, panesOpened);

    PracticeWorld world;
    world.host.appState.RecurCount = 2;
    writeKoreanLevels(world, {"가", "가", "가", "가", "가", "가", "가", "가", "나", "마"});
    shell::MessageScript messages;
    messages.answers = {answer};
    frmShort screen(world.host, world.practice);
    // As the main window does, leaving for another pane hides this one.
    world.host.onOpenPane = [&screen](qint16) { screen.hide(); };
    screen.show();
    screen.FormActivate();
    screen.lstLevel->setCurrentRow(9);
    QCOMPARE(screen.mLevel, qint16(9));

    // RecurCount 2: ten proverbs.
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(screen.lblExm->text(), QStringLiteral("마"));
        QCOMPARE(screen.shownCount(), i);
        typeKeys(screen.txtInput, "ak\n", world.clock);
    }
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).text, kLastLevelQuestion);
    QCOMPARE(messages.shown.at(0).buttons, MsgButtons::YesNo);
    QCOMPARE(messages.shown.at(0).icon, MsgIcon::None);
    QCOMPARE(screen.mLevel, level);
    QCOMPARE(world.host.panesOpened, panesOpened);
    if (answer == MsgAnswer::Yes) {
        QCOMPARE(screen.lblExm->text(), QStringLiteral("나"));
        QCOMPARE(screen.shownCount(), 1);
    } else {
        // Left: the example and the box are emptied.
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.lblExm->text(), QString());
        QCOMPARE(screen.shownCount(), 0);
    }
}

void TestShortScreen::missingLevelFile() {
    PracticeWorld world;
    world.writeLines("Kor1.kvd", {"가나"});
    shell::MessageScript messages;
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();

    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).text, QStringLiteral("단문 연습에 필요한 파일이 없습니다."));
    QCOMPARE(messages.shown.at(0).title, QStringLiteral("치명적인 오류"));
    QCOMPARE(messages.shown.at(0).icon, MsgIcon::Critical);
    QCOMPARE(screen.lblExm->text(), QString());

    // A level that has its file, then one that lacks it: the entries before stay in use.
    screen.lstLevel->setCurrentRow(1);
    QCOMPARE(screen.lblExm->text(), QStringLiteral("가나"));
    screen.lstLevel->setCurrentRow(2);
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(screen.mLevel, qint16(2));
    QCOMPARE(screen.lblExm->text(), QStringLiteral("가나"));
}

// The main window hides itself while it leaves miniature mode; its pane stays as it was.
void TestShortScreen::hidingTheWholeWindowKeepsTheExample() {
    PracticeWorld world;
    writeKoreanLevels(world, {"가", "나"});
    shell::MessageScript messages;
    QWidget window;
    auto* screen = new frmShort(world.host, world.practice, &window);
    window.show();
    screen->FormActivate();
    typeKeys(screen->txtInput, "sk\n", world.clock);
    QCOMPARE(screen->shownCount(), 2);
    window.hide();
    window.show();
    QCOMPARE(screen->shownCount(), 2);
    QVERIFY(!screen->lblExm->text().isEmpty());
}

void TestShortScreen::leavingAndComingBackStartsAtTheFirstLevel() {
    PracticeWorld world;
    writeKoreanLevels(world, {"가", "나"});
    shell::MessageScript messages;
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();
    screen.lstLevel->setCurrentRow(1);
    typeKeys(screen.txtInput, "sk\nsk\n", world.clock);
    QCOMPARE(screen.shownCount(), 3);

    // A click on the level already loaded only gives the box the focus.
    const QRect item = screen.lstLevel->visualItemRect(screen.lstLevel->item(1));
    QTest::mouseClick(screen.lstLevel->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(screen.mLevel, qint16(1));
    QCOMPARE(screen.shownCount(), 3);

    typeKeys(screen.txtInput, "s", world.clock);
    screen.hide();
    QCOMPARE(screen.lblExm->text(), QString());
    QCOMPARE(screen.txtInput->typedText(), QString());
    QCOMPARE(screen.shownCount(), 0);
    QCOMPARE(screen.mLevel, qint16(1));

    screen.show();
    screen.FormActivate();
    QCOMPARE(screen.mLevel, qint16(0));
    QCOMPARE(screen.lstLevel->currentRow(), 0);
    QCOMPARE(screen.lblExm->text(), QStringLiteral("가"));
    QCOMPARE(screen.shownCount(), 1);
    QVERIFY(messages.shown.isEmpty());

    // English practice: eight levels, Latin input.
    world.host.appState.IsKorean = false;
    world.writeLines("Eng0.kvd", {"ask"});
    screen.FormActivate();
    QCOMPARE(screen.lstLevel->count(), 8);
    QCOMPARE(screen.lstLevel->item(6)->text(), QStringLiteral("명언으로 단문 연습"));
    QVERIFY(!screen.txtInput->hangulMode());
    QCOMPARE(screen.lblExm->text(), QStringLiteral("ask"));
    typeKeys(screen.txtInput, "asl", world.clock);
    QCOMPARE(screen.lblCheck->text(), QStringLiteral("__k"));
}

void TestShortScreen::longExampleSlidesLeft() {
    PracticeWorld world;
    world.host.appState.IsKorean = false;
    const QString example = QString(70, u'a');
    world.writeLines("Eng0.kvd", {"  " + example + " "});
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();
    // Blanks around an entry are not shown.
    QCOMPARE(screen.lblExm->text(), example);
    QVERIFY(screen.lblExm->width() > 493);
    QCOMPARE(screen.exampleLeft(), 6);

    const QFontMetricsF metrics(screen.lblExm->font());
    for (int typed = 1; typed <= 60; ++typed) {
        typeKeys(screen.txtInput, "a", world.clock);
        const int w = qRound(metrics.horizontalAdvance(QString(typed, u'a')));
        // The typing position stays 300 px from the frame's edge once it got there.
        QCOMPARE(screen.exampleLeft(), w < 301 ? 6 : 300 - w);
        QCOMPARE(screen.lblCheck->pos(), screen.lblExm->pos());
    }
    // Deleting back brings the example home again.
    for (int i = 0; i < 40; ++i) {
        QTest::sendKeyEvent(QTest::Click, screen.txtInput, Qt::Key_Backspace, QStringLiteral("\b"),
                            Qt::NoModifier);
    }
    QCOMPARE(screen.lblCheck->text(), QString(20, u'_'));
    QCOMPARE(screen.exampleLeft(), 6);
}

void TestShortScreen::typedTextStaysUnderTheLongExample_data() {
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("keysPerCharacter");
    QTest::newRow("letters") << false << QString(70, u'a') << QStringLiteral("a");
    // Here a character takes two keys, so the caret is also checked with a syllable still being
    // composed.
    QTest::newRow("syllables") << true << QString(40, u'가') << QStringLiteral("rk");
}

// While a long example slides left, the box shows the typed text slid just as far: the caret
// stays at the end of the marked part of the example, and the box never scrolls on its own.
void TestShortScreen::typedTextStaysUnderTheLongExample() {
    QFETCH(bool, korean);
    QFETCH(QString, example);
    QFETCH(QString, keysPerCharacter);
    PracticeWorld world;
    world.host.appState.IsKorean = korean;
    if (korean) {
        writeKoreanLevels(world, {example});
    } else {
        world.writeLines("Eng0.kvd", {example});
    }
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();
    QCOMPARE(screen.lblExm->text(), example);
    QVERIFY(screen.lblExm->width() > 493);

    const auto caretX = [&screen] {
        screen.txtInput->grab();  // The box works out its own scrolling when it paints.
        const QRect caret = screen.txtInput->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return screen.txtInput->mapToGlobal(caret.center()).x();
    };
    const auto exampleX = [&screen](qsizetype k) {
        return screen.lblCheck->mapToGlobal(QPoint(qRound(screen.lblCheck->characterX(k)), 0)).x();
    };
    QVERIFY(qAbs(caretX() - exampleX(0)) <= 2);
    const qsizetype count = example.size() - 4;
    for (qsizetype typed = 1; typed <= count; ++typed) {
        typeKeys(screen.txtInput, keysPerCharacter, world.clock);
        QCOMPARE(screen.txtInput->text().size(), typed);
        QVERIFY2(qAbs(caretX() - exampleX(typed)) <= 2,
                 qPrintable(QStringLiteral("%1 typed: caret at %2, example at %3")
                                .arg(typed)
                                .arg(caretX())
                                .arg(exampleX(typed))));
    }
    QVERIFY(screen.exampleLeft() < 0);
    // Back at the start, both are home again.
    screen.txtInput->clear();
    QCOMPARE(screen.exampleLeft(), 6);
    QVERIFY(qAbs(caretX() - exampleX(0)) <= 2);
}

void TestShortScreen::systemInputMethodIsKeptOut() {
    PracticeWorld world;
    writeKoreanLevels(world, {"가"});
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();
    QCOMPARE(screen.txtInput->inputMethodQuery(Qt::ImEnabled).toBool(), false);

    // What an input method would send on its own is not typed text: only keys are judged.
    QInputMethodEvent preedit(QStringLiteral("가"), {});
    QApplication::sendEvent(screen.txtInput, &preedit);
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QStringLiteral("가"));
    QApplication::sendEvent(screen.txtInput, &commit);
    QCOMPARE(screen.txtInput->typedText(), QString());
    QCOMPARE(world.host.speedShown, QString());

    typeKeys(screen.txtInput, "rk", world.clock);
    world.clock.advance(2000);
    typeKeys(screen.txtInput, "\n", world.clock);
    QCOMPARE(world.host.accuracyShown, QStringLiteral("100%"));
}

void TestShortScreen::keysInThePauseAreDropped() {
    PracticeWorld world;
    writeKoreanLevels(world, {"가"});
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();

    typeKeys(screen.txtInput, "rk", world.clock);
    typeKeys(screen.txtInput, "\n", world.clock, 0);
    QCOMPARE(screen.shownCount(), 2);
    QVERIFY(screen.session().paused());
    QCOMPARE(screen.txtInput->typedText(), QString());
    // 50 and 150 ms into the 200 ms pause: dropped, nothing judged.
    typeKeys(screen.txtInput, "s", world.clock, 100);
    typeKeys(screen.txtInput, "k", world.clock, 100);
    QCOMPARE(screen.txtInput->typedText(), QString());
    QVERIFY(screen.session().paused());
    // At 200 ms the next example is up and takes the key.
    typeKeys(screen.txtInput, "r", world.clock, 0);
    QVERIFY(!screen.session().paused());
    QCOMPARE(screen.txtInput->typedText(), QStringLiteral("ㄱ"));
    QCOMPARE(screen.lblExm->text(), QStringLiteral("가"));
}

void TestShortScreen::typingPastTheEndScoresOnce() {
    // The keys of 머리말 and four more, fast, with no Space or Enter: a syllable being composed
    // past the end is not yet a finished character, so nothing is scored early; Enter then
    // scores the line once, and keys that follow at once fall into the pause.
    PracticeWorld world;
    writeKoreanLevels(world, {"머리말", "다음"});
    shell::MessageScript messages;
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();
    typeKeys(screen.txtInput, "ajflakfskfk", world.clock, 20);
    QCOMPARE(screen.shownCount(), 1);
    QCOMPARE(world.host.speedShown, QString());
    typeKeys(screen.txtInput, "\n\n\n", world.clock, 20);
    QCOMPARE(screen.shownCount(), 2);
    QCOMPARE(screen.mLevel, qint16(0));
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(!world.host.speedShown.isEmpty());
    QCOMPARE(screen.txtInput->typedText(), QString());
}

void TestShortScreen::levelFileWithoutEntries() {
    PracticeWorld world;
    writeKoreanLevels(world, {" ", "가"});
    world.writeLines("Kor0.kvd", {"", "  "});
    shell::MessageScript messages;
    frmShort screen(world.host, world.practice);
    screen.show();
    screen.FormActivate();

    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).text, QStringLiteral("단문 연습에 필요한 파일이 없습니다."));
    QCOMPARE(screen.lblExm->text(), QString());
    QVERIFY(!screen.txtInput->isEnabled());
    typeKeys(screen.txtInput, "\n\n", world.clock);
    QCOMPARE(world.host.speedShown, QString());
    QCOMPARE(world.host.accuracyShown, QString());
}

// Supplies the main function, which creates the application object that widgets need. The moc file
// is included after it because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestShortScreen)
#include "test_short_screen.moc"
