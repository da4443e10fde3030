/*
 * Types through the long practice screen and checks what it shows: example lines, check marks,
 * speed, accuracy, messages and accessible names. A typical test adds texts to a PracticeWorld,
 * arms a ChooserAnswer and calls FormActivate; the armed timer answers the chooser from inside
 * that call, and the first page of the text appears. typeKeys then types into the open line and
 * moves the world's clock, from which the speeds follow. The blank at a line's end closes it and
 * opens the next line or page. At the end of the text it brings up messages, which a MessageScript
 * answers in order, so the script has to be ready before that blank.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "practice/PracticeScreenFixture.h"
#include "practice/ui/CheckLabel.h"
#include "practice/ui/PracticeKeys.h"
#include "practice/ui/ResultPanel.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmLongSel.h"
#include "shell/ui/MessageBoxes.h"
#include "widgets/PracticeInput.h"

using practice::frmLong;
using practice::frmLongSel;
using shell::MsgAnswer;
using shell::MsgButtons;
using shell::MsgIcon;
using testing_support::PracticeWorld;
using testing_support::typeKeys;

namespace {

// Answers the next long-text chooser: confirms the title in row `row`, or cancels when row is
// -1. Records the titles it offered and its window title.
struct ChooserAnswer {
    explicit ChooserAnswer(int confirmRow) : row(confirmRow) {}
    int row = -1;
    // Tells whether a chooser was really met; without this check a screen that opened none could
    // pass unnoticed.
    bool seen = false;
    QString windowTitle;
    QStringList titles;
    QStringList buttons;

    // Call this before whatever opens the chooser, since that call does not return until the
    // chooser is answered. The timers hold `this`, so the object must live until poll has found
    // its dialog.
    void arm() {
        seen = false;
        QTimer::singleShot(0, [this] { poll(); });
    }

private:
    // Runs inside the chooser's own event loop. It copies what the test wants to compare first and
    // clicks a button last, because the click ends the dialog.
    void poll() {
        auto* chooser = qobject_cast<frmLongSel*>(QApplication::activeModalWidget());
        if (!chooser) {
            // No chooser is up yet, or another modal window is: look again in 5 ms.
            QTimer::singleShot(5, [this] { poll(); });
            return;
        }
        seen = true;
        windowTitle = chooser->windowTitle();
        titles.clear();
        for (int i = 0; i < chooser->lstFile->count(); ++i)
            titles << chooser->lstFile->item(i)->text();
        buttons = {chooser->cmdSelect->text(), chooser->Command1->text()};
        if (row < 0) {
            QTest::mouseClick(chooser->Command1, Qt::LeftButton);
        } else {
            chooser->lstFile->setCurrentRow(row);
            QTest::mouseClick(chooser->cmdSelect, Qt::LeftButton);
        }
    }
};

// True when the box of `line` accepts typing and the others do not. With line -1 no index matches,
// so it is true when the whole page is closed.
bool onlyEnabled(const frmLong& screen, int line) {
    for (int i = 0; i < frmLong::kLines; ++i) {
        if (screen.txtInput[i]->isEnabled() != (i == line)) return false;
    }
    return true;
}

const QString kResultsTitle = QStringLiteral("연습 결과");

}  // namespace

class TestLongScreen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared.
    void twoLineTextWithOneError();
    void leavingAndComingBackOpensTheChooserAgain();
    void hidingTheWholeWindowKeepsTheText();
    void pageOfFiveLinesThenTheNext();
    void mouseUpPutsTheCaretAtTheEnd();
    void keysTheLineSwallows();
    void keyClassification_data();
    void keyClassification();
    void readByAssistiveTechnology();
};

// Takes a Korean text through two passes with the same mistake in each, and follows the marks, the
// speeds and the four messages up to the end.
void TestLongScreen::twoLineTextWithOneError() {
    PracticeWorld world;
    // The number of passes: the screen starts with repeatsLeft at 2 and has to reach 0 after the
    // second.
    world.host.appState.RecurCount = 2;
    world.addLongText("Kor01", QStringLiteral("첫째 글"), QStringLiteral("가나 다라\n마바"));
    // An English text between the two Korean ones. It must not be offered, so row 1 of the chooser
    // is the second Korean title.
    world.addLongText("Eng01", QStringLiteral("First"), QStringLiteral("abc"));
    world.addLongText("Kor02", QStringLiteral("둘째 글"), QStringLiteral("사"));
    shell::MessageScript messages;
    // Used up in order: Ok to the first result, Yes to one more pass, Ok to the second result, No
    // to another text.
    messages.answers = {MsgAnswer::Ok, MsgAnswer::Yes, MsgAnswer::Ok, MsgAnswer::No};
    frmLong screen(world.host, world.practice);
    screen.show();

    ChooserAnswer chooser(0);
    chooser.arm();
    screen.FormActivate();
    // FormActivate has returned, so the chooser has already been answered and its page is up.
    QVERIFY(chooser.seen);
    QCOMPARE(chooser.windowTitle, QStringLiteral("글 선택"));
    QCOMPARE(chooser.titles, (QStringList{"첫째 글", "둘째 글"}));
    QCOMPARE(chooser.buttons, (QStringList{"확인", "취소"}));
    QCOMPARE(world.host.helper, QStringLiteral("하나의 완성된 글을 입력합니다."));
    QCOMPARE(screen.cmdOpen->text(), QStringLiteral("다른 글 선택(&O)"));

    // Each paragraph end becomes a blank that closes its line.
    QCOMPARE(screen.lblView[0]->text(), QStringLiteral("가나 다라 "));
    QCOMPARE(screen.lblView[1]->text(), QStringLiteral("마바 "));
    QCOMPARE(screen.lblView[2]->text(), QString());
    QVERIFY(onlyEnabled(screen, 0));
    QVERIFY(screen.txtInput[0]->hangulMode());
    QCOMPARE(screen.repeatsLeft(), 2);

    for (int pass = 1; pass <= 2; ++pass) {
        // Line 0 with 다 typed as 타: 8 strokes right, 2 wrong, in the 9 s from the first key.
        typeKeys(screen.txtInput[0], "rksk xkfk", world.clock);
        QCOMPARE(screen.txtInput[0]->typedText(), QStringLiteral("가나 타라"));
        // A right syllable is marked with a wide underscore, a right blank with a narrow one, and
        // a wrong syllable with the one expected, here 다. The last syllable 라 has no mark yet
        // although its keys are typed; the blank completes it.
        QCOMPARE(screen.lblCheck[0]->text(), QStringLiteral("＿＿_다"));
        typeKeys(screen.txtInput[0], " ", world.clock);
        // The final blank ends the line at once.
        QCOMPARE(screen.lblCheck[0]->text(), QStringLiteral("＿＿_다＿_"));
        // The 8 right strokes in 9 s give 8 * 60 / 9 = 53.3, shown as 53. The 2 wrong strokes do
        // not count towards the speed.
        QCOMPARE(world.host.speedShown, QStringLiteral("53"));
        QVERIFY(onlyEnabled(screen, 1));

        // Line 1, right: 5 strokes in 4 s. The text ends after it.
        typeKeys(screen.txtInput[1], "akqk", world.clock);
        // Four keys make two syllables, but 바 is still open to a further key, so one mark is
        // shown.
        QCOMPARE(screen.lblCheck[1]->text(), QStringLiteral("＿"));
        typeKeys(screen.txtInput[1], " ", world.clock);
        // 5 * 60 / 4 = 75. The time starts anew with the line's first key.
        QCOMPARE(world.host.speedShown, QStringLiteral("75"));
    }
    // One sound in each pass: the wrong syllable counts once, though it takes two keys.
    QCOMPARE(world.host.sounds, (QStringList{"sndWKey", "sndWKey"}));

    QCOMPARE(messages.shown.size(), 4);
    // First pass: 13 of 15 strokes right.
    QCOMPARE(messages.shown.at(0).title, kResultsTitle);
    QCOMPARE(messages.shown.at(0).icon, MsgIcon::Information);
    // 13 * 100 / 15 = 86.6, cut to 86 and not rounded. The speed is that of the last line, 75; the
    // line before it had 53.
    QCOMPARE(messages.shown.at(0).text, QStringLiteral("속  도 : 75\r\n정확도 : 86%"));
    QCOMPARE(messages.shown.at(1).text, QStringLiteral("이 장문 연습을 1회 더 반복하시겠습니까?"));
    QCOMPARE(messages.shown.at(1).buttons, MsgButtons::YesNo);
    QCOMPARE(messages.shown.at(1).icon, MsgIcon::None);
    QCOMPARE(messages.shown.at(1).title, shell::kProgramTitle);
    // Second pass: the accuracy covers both.
    QCOMPARE(messages.shown.at(2).text, QStringLiteral("속  도 : 75\r\n정확도 : 86%"));
    // Both passes together give 26 of 30 strokes, again 86.6. With no repeats left the question is
    // about another text, not another pass.
    QCOMPARE(messages.shown.at(3).text,
             QStringLiteral("끝났습니다.\r\n다른 글로 연습을 계속하시겠습니까?"));
    QCOMPARE(messages.shown.at(3).buttons, MsgButtons::YesNo);
    QCOMPARE(screen.repeatsLeft(), 0);
    // No: the finished page stays, and nothing is open for typing.
    QCOMPARE(screen.lblView[0]->text(), QStringLiteral("가나 다라 "));
    QVERIFY(onlyEnabled(screen, -1));
}

// The main window hides itself while it leaves miniature mode; its pane stays as it was.
void TestLongScreen::hidingTheWholeWindowKeepsTheText() {
    PracticeWorld world;
    // The chooser then offers the English texts, and the boxes open outside Hangul mode.
    world.host.appState.IsKorean = false;
    world.addLongText("Eng01", QStringLiteral("First"), QStringLiteral("The cat sat."));
    shell::MessageScript messages;
    QWidget window;
    // The screen is a child of `window`, which deletes it. `world` is declared earlier and so
    // outlives both.
    auto* screen = new frmLong(world.host, world.practice, &window);
    window.show();
    ChooserAnswer chooser(0);
    chooser.arm();
    screen->FormActivate();
    typeKeys(screen->txtInput[0], "The", world.clock);
    // Hiding the parent also takes the screen off the display, but the screen itself was not told
    // to hide. This is the difference from screen.hide() in the next test, which clears the text.
    window.hide();
    window.show();
    QVERIFY(!screen->textFile().isEmpty());
    QCOMPARE(screen->lblView[0]->text(), QStringLiteral("The cat sat. "));
    QCOMPARE(screen->lblCheck[0]->text(), QStringLiteral("___"));
    QCOMPARE(screen->txtInput[0]->typedText(), QStringLiteral("The"));
}

// Hiding the screen itself drops the text in the middle of a line; the next FormActivate asks for
// one again.
void TestLongScreen::leavingAndComingBackOpensTheChooserAgain() {
    PracticeWorld world;
    world.host.appState.IsKorean = false;
    world.addLongText("Eng01", QStringLiteral("First"), QStringLiteral("The cat sat."));
    shell::MessageScript messages;
    frmLong screen(world.host, world.practice);
    screen.show();
    ChooserAnswer chooser(0);
    chooser.arm();
    screen.FormActivate();
    QCOMPARE(screen.lblView[0]->text(), QStringLiteral("The cat sat. "));
    QVERIFY(!screen.txtInput[0]->hangulMode());
    typeKeys(screen.txtInput[0], "The cat", world.clock);
    // Latin letters are complete with their key, so the seven characters of "The cat" have their
    // seven marks at once, without the delay of a Hangul syllable.
    QCOMPARE(screen.lblCheck[0]->text(), QStringLiteral("_______"));

    screen.hide();
    // An empty textFile means that no text is loaded.
    QCOMPARE(screen.textFile(), QString());
    for (int i = 0; i < frmLong::kLines; ++i) {
        QCOMPARE(screen.lblView[i]->text(), QString());
        QCOMPARE(screen.lblCheck[i]->text(), QString());
        QCOMPARE(screen.txtInput[i]->typedText(), QString());
    }

    // Back again: the chooser opens; cancelling it leaves the lines empty.
    screen.show();
    ChooserAnswer cancel(-1);
    cancel.arm();
    screen.FormActivate();
    QVERIFY(cancel.seen);
    QCOMPARE(cancel.titles, QStringList{"First"});
    QCOMPARE(screen.lblView[0]->text(), QString());
    QVERIFY(onlyEnabled(screen, -1));
    // Neither leaving halfway nor cancelling the chooser brings up a result or a question.
    QVERIFY(messages.shown.isEmpty());

    // "다른 글 선택" opens it as well.
    ChooserAnswer again(0);
    // The click on cmdOpen blocks in the chooser just as FormActivate does, so the answer is armed
    // first.
    again.arm();
    QTest::mouseClick(screen.cmdOpen, Qt::LeftButton);
    QVERIFY(again.seen);
    QCOMPARE(screen.lblView[0]->text(), QStringLiteral("The cat sat. "));
    QVERIFY(onlyEnabled(screen, 0));
}

void TestLongScreen::pageOfFiveLinesThenTheNext() {
    PracticeWorld world;
    world.host.appState.IsKorean = false;
    // Six paragraphs for a page of five lines, so that the last one has to come up on a second
    // page.
    world.addLongText("Eng01", QStringLiteral("Six"), QStringLiteral("a\nb\nc\nd\ne\nf"));
    shell::MessageScript messages;
    // Two answers are enough here: the result, then the question about another text. No repeat is
    // offered.
    messages.answers = {MsgAnswer::Ok, MsgAnswer::No};
    frmLong screen(world.host, world.practice);
    screen.show();
    ChooserAnswer chooser(0);
    chooser.arm();
    screen.FormActivate();
    const QStringList letters = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < frmLong::kLines; ++i) {
        QCOMPARE(screen.lblView[i]->text(), letters.at(i) + u' ');
        // From the second round on this also shows that the blank typed in the round before closed
        // its line and opened this one.
        QVERIFY(onlyEnabled(screen, i));
        typeKeys(screen.txtInput[i], letters.at(i) + u' ', world.clock);
    }
    // After line 4 the next page comes up, its first line open.
    QCOMPARE(screen.lblView[0]->text(), QStringLiteral("f "));
    QCOMPARE(screen.lblView[1]->text(), QString());
    QCOMPARE(screen.lblCheck[0]->text(), QString());
    QVERIFY(onlyEnabled(screen, 0));
    QCOMPARE(screen.txtInput[0]->typedText(), QString());
    // Turning the page is not the end of the text, so no result has been shown so far.
    QVERIFY(messages.shown.isEmpty());
    // A wrong last letter: the blank after it still ends the line, and the text.
    typeKeys(screen.txtInput[0], "g ", world.clock);
    // The mark for the wrong letter is the expected f, not the typed g.
    QCOMPARE(screen.lblCheck[0]->text(), QStringLiteral("f_"));
    QCOMPARE(messages.shown.size(), 2);
    // Six letters and six blanks make 12 strokes with one wrong: 11 * 100 / 12 = 91.6, cut to 91.
    // The speed is that of the last line, where one right stroke, the blank, in 1 s gives 60; the
    // lines before it had two in the same time.
    QCOMPARE(messages.shown.at(0).text, QStringLiteral("속  도 : 60\r\n정확도 : 91%"));
    QCOMPARE(messages.shown.at(1).text,
             QStringLiteral("끝났습니다.\r\n다른 글로 연습을 계속하시겠습니까?"));
}

// Typing goes on at the end of the line, so a mouse click may neither leave a selection, which the
// next key would replace, nor move the caret back into the text.
void TestLongScreen::mouseUpPutsTheCaretAtTheEnd() {
    PracticeWorld world;
    world.addLongText("Kor01", QStringLiteral("글"), QStringLiteral("가나다라마바사"));
    frmLong screen(world.host, world.practice);
    screen.show();
    ChooserAnswer chooser(0);
    chooser.arm();
    screen.FormActivate();
    widgets::PracticeInput* box = screen.txtInput[0];
    typeKeys(box, "rksk", world.clock);
    QCOMPARE(box->typedText(), QStringLiteral("가나"));
    // A double click selects a word; the release that ends it takes the selection away.
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(box->hasSelectedText());
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    // QTRY keeps the event loop running, so the check also holds if the selection is cleared a
    // little after the release.
    QTRY_VERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), 2);
    // A third click at once selects the whole line, until the button comes up.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QTRY_VERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), 2);
    // A click later on puts the caret at the end as well.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QTRY_COMPARE(box->cursorPosition(), 2);
    QVERIFY(!box->hasSelectedText());
}

// Sends keys that would paste, leave the box or move the caret, and checks that neither the text
// nor the caret changes.
void TestLongScreen::keysTheLineSwallows() {
    PracticeWorld world;
    world.host.appState.IsKorean = false;
    world.addLongText("Eng01", QStringLiteral("Two"), QStringLiteral("ab cd\nef"));
    frmLong screen(world.host, world.practice);
    screen.show();
    ChooserAnswer chooser(0);
    chooser.arm();
    screen.FormActivate();
    // The clipboard holds the whole first line. A paste that got through would alter the typed
    // text and show up below.
    QApplication::clipboard()->setText(QStringLiteral("ab cd "));
    widgets::PracticeInput* box = screen.txtInput[0];
    typeKeys(box, "ab", world.clock);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(box->typedText(), QStringLiteral("ab"));
    // Home and Left had no effect: the caret is still behind the second letter.
    QCOMPARE(box->cursorPosition(), 2);
    // Enter types a blank.
    typeKeys(box, "\n", world.clock);
    QCOMPARE(box->typedText(), QStringLiteral("ab "));
    // The blank from Enter is checked like one from the space bar. It matches the third character
    // of "ab cd ", so it gets a right mark.
    QCOMPARE(screen.lblCheck[0]->text(), QStringLiteral("___"));
}

// The table pairs keys that differ only in their modifiers: V and Insert are Paste with Ctrl or
// Shift respectively and Other without, while Home stays Navigation even with Shift.
void TestLongScreen::keyClassification_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<practice::PracticeKey>("expected");
    using practice::PracticeKey;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << Qt::KeyboardModifiers()
                             << PracticeKey::Navigation;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers()
                               << PracticeKey::Navigation;
    QTest::newRow("end") << int(Qt::Key_End) << Qt::KeyboardModifiers() << PracticeKey::Navigation;
    QTest::newRow("shift+home") << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << PracticeKey::Navigation;
    QTest::newRow("up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << PracticeKey::Navigation;
    QTest::newRow("tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << PracticeKey::Tab;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so Tab needs both codes.
    QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << PracticeKey::Tab;
    QTest::newRow("return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << PracticeKey::Enter;
    // The keypad sends Key_Enter instead of Key_Return and sets a modifier; neither may change the
    // result.
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << PracticeKey::Enter;
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << PracticeKey::Paste;
    QTest::newRow("shift+insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << PracticeKey::Paste;
    QTest::newRow("v") << int(Qt::Key_V) << Qt::KeyboardModifiers() << PracticeKey::Other;
    QTest::newRow("shift+v") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                             << PracticeKey::Other;
    QTest::newRow("insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers() << PracticeKey::Other;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers()
                               << PracticeKey::Other;
    QTest::newRow("shift") << int(Qt::Key_Shift) << Qt::KeyboardModifiers() << PracticeKey::Other;
}

void TestLongScreen::keyClassification() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(practice::PracticeKey, expected);
    // The event is never sent to a widget: the class follows from its key and modifiers alone.
    const QKeyEvent event(QEvent::KeyPress, key, mods);
    QCOMPARE(practice::classifyKey(event), expected);
}

// Each box is named after the line above it, as the pages change; an empty line says so. The
// check line tells the wrong character; the chooser and its list have names.
void TestLongScreen::readByAssistiveTechnology() {
    // Asks through the accessibility interface, as a screen reader does, and not through the
    // widget's own properties, so it also covers names that are worked out on request.
    const auto nameOf = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    const QString noLine = QStringLiteral("연습할 글 없음");
    PracticeWorld world;
    world.host.appState.IsKorean = false;
    world.addLongText("Eng01", QStringLiteral("Six"), QStringLiteral("a\nb\nc\nd\ne\nf"));
    shell::MessageScript messages;
    messages.answers = {MsgAnswer::Ok, MsgAnswer::No};
    frmLong screen(world.host, world.practice);
    screen.show();
    // Before a text is chosen the boxes have no example line to be named after.
    for (int i = 0; i < frmLong::kLines; ++i) QCOMPARE(nameOf(screen.txtInput[i]), noLine);

    ChooserAnswer chooser(0);
    chooser.arm();
    screen.FormActivate();
    const QStringList letters = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < frmLong::kLines; ++i) {
        QCOMPARE(nameOf(screen.txtInput[i]), letters.at(i) + u' ');
        QCOMPARE(QAccessible::queryAccessibleInterface(screen.txtInput[i])
                     ->text(QAccessible::Description),
                 QStringLiteral("영문 입력"));
    }
    QCOMPARE(nameOf(&screen), QStringLiteral("장문연습"));
    const auto descriptionOf = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
    };
    // Each box the focus moves to after a line reads that line's result after its example; the
    // box left behind tells its input mode again. On the next page the first box reads it.
    for (int i = 0; i < frmLong::kLines; ++i) {
        // Read after the line's final blank, when the focus has moved on and the host already
        // holds this line's figures.
        typeKeys(screen.txtInput[i], letters.at(i) + u' ', world.clock);
        // After the last line, 4, this gives (4 + 1) % 5 = 0: the first box of the next page.
        const int next = (i + 1) % frmLong::kLines;
        const QString lineResult = QStringLiteral("속도 분당 %1타, 정확도 %2")
                                       .arg(world.host.speedShown, world.host.accuracyShown);
        if (next > 0) {
            QCOMPARE(descriptionOf(screen.txtInput[next]), lineResult);
        } else {
            // The page's result follows.
            QCOMPARE(descriptionOf(screen.txtInput[next]),
                     lineResult + QStringLiteral(". ") + screen.picResult->accessibleDescription());
        }
        // Left out after the last line, as the page has changed by then.
        if (next > 0) QCOMPARE(descriptionOf(screen.txtInput[i]), QStringLiteral("영문 입력"));
    }
    QCOMPARE(nameOf(screen.txtInput[0]), QStringLiteral("f "));
    // The second page has the sixth line alone, so the other boxes must have lost the names of the
    // page before.
    for (int i = 1; i < frmLong::kLines; ++i) QCOMPARE(nameOf(screen.txtInput[i]), noLine);

    // Just the letter, without the blank, so the line stays open and its mark can be read.
    typeKeys(screen.txtInput[0], "g", world.clock);
    // The name gives the place of the wrong character, counted from 1, and the letter that was
    // expected.
    QCOMPARE(nameOf(screen.lblCheck[0]), QStringLiteral("1번째 글자 'f' 틀림"));
    QCOMPARE(QAccessible::queryAccessibleInterface(screen.lblCheck[0])->role(),
             QAccessible::StaticText);

    // Built but never shown: its names have to be there from construction on.
    frmLongSel dialog(world.practice.LongTexts.EngLongTexts);
    QVERIFY(!dialog.windowTitle().isEmpty());
    QCOMPARE(nameOf(&dialog), dialog.windowTitle());
    QCOMPARE(nameOf(dialog.lstFile), QStringLiteral("글 목록"));
}

QTEST_MAIN(TestLongScreen)
#include "test_long_screen.moc"
