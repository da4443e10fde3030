/*
 * Drives the keyboard drill pane with synthetic key and mouse events and reads back what the user
 * would see: key pictures, crosses, finger marks, counters, messages and sounds. DrillScreen sets
 * the scene for nearly all tests: it plugs scripted draws into the host's state, then builds,
 * shows and activates the pane, so the sequence of targets is known beforehand. A test then picks
 * a level through the list's current row and sends keys to the list or to the pane itself. Changes
 * of language are followed by another FormActivate before the board is checked. Tests share no
 * state, since each builds its own world and pane.
 */
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <memory>

#include "keyboard/ui/frmKeyboard.h"
#include "practice/PracticeScreenFixture.h"
#include "shell/ui/MessageBoxes.h"

using keyboard::frmKeyboard;
using testing_support::PracticeWorld;

namespace {

// Both texts are compared letter for letter with the message that is shown, so a change of wording
// in the program must be made here too.
const QString kNextLevel = QStringLiteral("다음 단계로 넘어갑니다.");
const QString kAllDone = QStringLiteral("키보드 익히기가 끝났습니다.");

// The Qt key that a keyboard reports for a board key without Shift.
Qt::Key qtKeyOf(qint16 code) {
    // For digits and capital letters Qt's key values equal the character codes, so a cast is
    // enough: 65 becomes Qt::Key_A.
    if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90)) return Qt::Key(code);
    // The punctuation codes differ from Qt's values and need a table: 186 is the semicolon key,
    // while Qt::Key_Semicolon is 59.
    switch (code) {
        case 186:
            return Qt::Key_Semicolon;
        case 187:
            return Qt::Key_Equal;
        case 188:
            return Qt::Key_Comma;
        case 189:
            return Qt::Key_Minus;
        case 190:
            return Qt::Key_Period;
        case 191:
            return Qt::Key_Slash;
        case 192:
            return Qt::Key_QuoteLeft;
        case 219:
            return Qt::Key_BracketLeft;
        case 220:
            return Qt::Key_Backslash;
        case 221:
            return Qt::Key_BracketRight;
        case 222:
            return Qt::Key_Apostrophe;
        case 32:
            return Qt::Key_Space;
        // Board keys without an entry, such as Tab (9) or the left Shift (10016), end here, so
        // pressTarget can serve only targets from the table or the range above.
        default:
            return Qt::Key_unknown;
    }
}

// The drill screen shown in a world whose draws are scripted.
struct DrillScreen {
    // The random source must be in place before the pane is built and activated, because the
    // opening target already depends on it. With the default single draw of 0.0 a level opens with
    // its first character.
    explicit DrillScreen(std::initializer_list<double> draws = {0.0}) : random(draws) {
        world.host.appState.random = &random;
        pane = std::make_unique<frmKeyboard>(world.host);
        pane->show();
        pane->FormActivate();
    }

    // Returns the name of the picture the key shows, which lets tests tell key states apart
    // without comparing pixels.
    QString picture(qint16 code) const { return pane->keyParts(code).imgKey->picture(); }
    // A cross is two lines, and both must be shown. isVisibleTo asks relative to the pane, so the
    // answer still holds after the pane itself has been hidden, which
    // countersSurviveLeavingThePane needs.
    bool cross(qint16 code) const {
        const frmKeyboard::KeyParts parts = pane->keyParts(code);
        return parts.lnLT->isVisibleTo(pane.get()) && parts.lnRT->isVisibleTo(pane.get());
    }
    // Keys are sent to the level list, which normally has the focus; the tests thereby also cover
    // the way from the list to the drill.
    QWidget* keys() const { return pane->lstLevel; }
    // Presses and releases the current target the right way.
    void pressTarget() {
        // The drill may ask for either Shift key, but a Qt event has one Shift modifier for both,
        // so anything other than None maps to it.
        const Qt::KeyboardModifiers mods = pane->drill().needShift() == keyboard::ShiftNeed::None
                                               ? Qt::NoModifier
                                               : Qt::ShiftModifier;
        // Key and modifier are both taken from the drill before the click, since a right press
        // moves on to another target.
        QTest::keyClick(keys(), qtKeyOf(pane->drill().targetKey()), mods);
    }
    // The fingers marked on the hands picture, from the left little finger.
    QList<int> visibleFingers() const {
        // Collects indexes in rising order, so an expected list must be sorted too: 0 is the left
        // little finger and 9 the right one.
        QList<int> shown;
        for (int i = 0; i < 10; ++i) {
            if (pane->imgFinger[size_t(i)]->isVisibleTo(pane.get())) shown.append(i);
        }
        return shown;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // pane goes while the world it was built on still exists, and the random source outlives the
    // state that points to it.
    core::ScriptedRandom random;
    PracticeWorld world;
    std::unique_ptr<frmKeyboard> pane;
};

}  // namespace

// Qt Test finds the private slots by name and runs them in the order declared. The slot ending in
// _data isn't a test itself: it supplies the rows for which onePress is run.
class TestKeyboardScreen : public QObject {
    Q_OBJECT

private slots:
    void boardIsBuiltInPlace();
    void languageSwitchRelabelsTheBoard();
    void everyLevelNameIsShownWhole();
    void onePress_data();
    void onePress();
    void shiftedTargetLightsTheOtherShift();
    void levelAdvancesWithAMessage();
    void lastLevelRepeatsItsMessage();
    void hangulInputFirstPressOnlySwitchesItOff();
    void inputMethodsAreKeptOut();
    void countersSurviveLeavingThePane();
    void clickingTheCurrentLevelStartsItAgain();
    void screenWithTheFocusTakesEveryKey();
    void handsEndAtTheBodysEdge();
};

// Pins the layout and the state right after the first activation, before any key is pressed.
void TestKeyboardScreen::boardIsBuiltInPlace() {
    DrillScreen s;
    frmKeyboard& pane = *s.pane;
    QCOMPARE(
        s.world.host.helper,
        QStringLiteral("키보드 위에 각 글쇠의 위치를 익힙니다. 가장 중요한 것은 지정된 손가락을 "
                       "사용해야 한다는 점입니다. 파란 색으로 표시된 글쇠를 누릅니다."));
    // The Korean course has nine levels, the English one seven, as the language test checks.
    QCOMPARE(pane.lstLevel->count(), 9);
    QCOMPARE(pane.lstLevel->currentRow(), 0);
    QCOMPARE(pane.lstLevel->item(8)->text(), QStringLiteral("숫자/기호글쇠 익히기"));
    // QCOMPARE wants the same type on both sides, hence the qint16 around plain numbers here and
    // below.
    QCOMPARE(pane.mLevel(), qint16(0));

    // Space: picture, label 8 px lower, shadow 1 px further, lines over the key.
    const frmKeyboard::KeyParts space = pane.keyParts(32);
    QCOMPARE(space.imgKey->geometry(), QRect(133, 199, 264, 32));
    QCOMPARE(space.lblKey->geometry(), QRect(133, 207, 264, 32));
    QCOMPARE(space.lblShadow->geometry(), QRect(134, 208, 264, 32));
    QCOMPARE(space.lnLT->geometry(), QRect(133, 199, 264, 32));
    QCOMPARE(space.lblKey->text(), QStringLiteral("SPACE"));
    QCOMPARE(space.lblShadow->text(), QStringLiteral("SPACE"));
    // Wide keys carry their width in the picture name: the space bar is 264 px wide and shows
    // KEY264.
    QCOMPARE(s.picture(32), QStringLiteral("KEY264"));
    QVERIFY(!s.cross(32));
    // Stacking from the bottom: picture, shadow, label, the two lines.
    const QObjectList& children = pane.children();
    // Qt paints sibling widgets in child order, later ones on top, so comparing indexes proves the
    // stacking without looking at pixels.
    QVERIFY(children.indexOf(space.imgKey) < children.indexOf(space.lblShadow));
    QVERIFY(children.indexOf(space.lblShadow) < children.indexOf(space.lblKey));
    QVERIFY(children.indexOf(space.lblKey) < children.indexOf(space.lnLT));
    QVERIFY(children.indexOf(space.lnLT) < children.indexOf(space.lnRT));
    // Every picture lies below every label.
    QVERIFY(children.indexOf(pane.keyParts(10016).imgKey) <
            children.indexOf(pane.keyParts(192).lblShadow));

    QCOMPARE(pane.imgChr->geometry(), QRect(198, 4, 93, 48));
    QCOMPARE(pane.imgChr->picture(), QStringLiteral("KeyboardLabel"));
    // The hands picture (239 x 111) is cut at the bottom of the body, y 320.
    QCOMPARE(pane.imgHands->geometry(), QRect(147, 232, 239, 88));
    QCOMPARE(pane.imgFinger[9]->geometry(), QRect(215, 59, 14, 13));
    QCOMPARE(pane.lstLevel->geometry(), QRect(391, 232, 145, 86));
    QCOMPARE(pane.lstLevel->palette().color(QPalette::Base), QColor(255, 255, 233));

    // The first target: ㅁ, blue, with the left little finger.
    QCOMPARE(pane.lblChr->text(), QStringLiteral("ㅁ"));
    QCOMPARE(s.picture(65), QStringLiteral("KEYI"));
    QCOMPARE(pane.lblIndicator->text(), QStringLiteral("왼손 새끼손가락으로 누르세요."));
    QCOMPARE(s.visibleFingers(), QList<int>{0});
    QCOMPARE(pane.lblScore->text(), QStringLiteral("0"));
    QCOMPARE(pane.lblFault->text(), QStringLiteral("0"));
}

// Switches to English and back on one pane, so that labels left over from the other language would
// show up.
void TestKeyboardScreen::languageSwitchRelabelsTheBoard() {
    DrillScreen s;
    frmKeyboard& pane = *s.pane;
    QCOMPARE(pane.keyParts(79).lblKey->text(), QStringLiteral("ㅐㅒ"));
    QCOMPARE(pane.keyParts(65).lblKey->text(), QStringLiteral("ㅁ"));
    s.world.host.appState.IsKorean = false;
    pane.FormActivate();
    QCOMPARE(pane.lstLevel->count(), 7);
    const QString english = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The codes of the letter keys run from 65 to 90. For i = 14 the code is 79, the key that read
    // ㅐㅒ a moment ago and must now read O on both label and shadow.
    for (int i = 0; i < 26; ++i) {
        const frmKeyboard::KeyParts parts = pane.keyParts(qint16(65 + i));
        QCOMPARE(parts.lblKey->text(), QString(english.at(i)));
        QCOMPARE(parts.lblShadow->text(), QString(english.at(i)));
    }
    QCOMPARE(pane.keyParts(8).lblKey->text(), QStringLiteral("DEL"));
    // A is ㅁ's key, the target just before: no character follows one of the same key and Shift.
    QCOMPARE(pane.lblChr->text(), QStringLiteral("S"));
    s.world.host.appState.IsKorean = true;
    pane.FormActivate();
    QCOMPARE(pane.keyParts(81).lblKey->text(), QStringLiteral("ㅂㅃ"));
    QCOMPARE(pane.keyParts(81).lblShadow->text(), QStringLiteral("ㅂㅃ"));
}

// Measures the names in the real font and list width, for both languages, because the list has a
// fixed size and a long name would be cut off.
void TestKeyboardScreen::everyLevelNameIsShownWhole() {
    DrillScreen s;
    frmKeyboard& pane = *s.pane;
    for (const bool korean : {true, false}) {
        s.world.host.appState.IsKorean = korean;
        pane.FormActivate();
        const QFontMetrics metrics(pane.lstLevel->font());
        // The item delegate keeps a margin on each side of the text.
        const int margin = pane.lstLevel->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                               nullptr, pane.lstLevel) +
                           1;
        for (int row = 0; row < pane.lstLevel->count(); ++row) {
            const QListWidgetItem* item = pane.lstLevel->item(row);
            // With a style metric of 2 the margin is 3 px a side, so the text may use the row's
            // width less 6 px.
            const int room = pane.lstLevel->visualItemRect(item).width() - 2 * margin;
            QVERIFY2(metrics.horizontalAdvance(item->text()) <= room,
                     qPrintable(item->text() + QStringLiteral(" in %1 px").arg(room)));
        }
    }
}

// The board key looked at need not be the key pressed. The Escape row, for one, looks at the
// target to see that it stays blue.
void TestKeyboardScreen::onePress_data() {
    QTest::addColumn<int>("level");
    // The draw that picks the target once the row's level has been chosen; the opening target of
    // level 0 has its own draw.
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");  // the board key looked at
    // The picture is read twice, between press and release and again after the release, since only
    // a right press changes it while held.
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("released");
    QTest::addColumn<bool>("cross");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("faults");
    QTest::addColumn<QString>("sound");

    // The column is declared as int, so the flags are stored as int here and turned back into
    // KeyboardModifiers in onePress.
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // Level 0 starts with ㅁ (A); its next target is ㄴ.
    QTest::newRow("right key") << 0 << 0.0 << int(Qt::Key_A) << none << 65 << "KEYP"
                               << "KEY" << false << 1 << 0 << "sndKey";
    // A wrong key gets the cross on itself, not on the target, and its picture stays as at rest.
    QTest::newRow("space on target ㅁ") << 0 << 0.0 << int(Qt::Key_Space) << none << 32 << "KEY264"
                                        << "KEY264" << true << 0 << 1 << "sndWKey";
    // The right key with the wrong Shift state is a fault: the key stays blue as the target and
    // gets the cross as well.
    QTest::newRow("ㅂ with Shift") << 1 << 0.0 << int(Qt::Key_Q) << shift << 81 << "KEYI"
                                   << "KEYI" << true << 0 << 1 << "sndWKey";
    // Ctrl doesn't matter to the drill. Only Shift decides between ㅂ and ㅃ, so this press counts
    // as right.
    QTest::newRow("ㅂ with Ctrl") << 1 << 0.0 << int(Qt::Key_Q) << ctrl << 81 << "KEYP"
                                  << "KEY" << false << 1 << 0 << "sndKey";
    QTest::newRow("ㅃ without Shift") << 6 << 0.0 << int(Qt::Key_Q) << none << 81 << "KEYI"
                                      << "KEYI" << true << 0 << 1 << "sndWKey";
    // The last level, position 22: ! is Shift+1, reported as Key_Exclam.
    QTest::newRow("shift 1 is key 1") << 8 << 0.53 << int(Qt::Key_Exclam) << shift << 49 << "KEYP"
                                      << "KEY" << false << 1 << 0 << "sndKey";
    // There is no board key to cross out for Escape, but the fault is counted and sounded like any
    // other.
    QTest::newRow("escape counts but has no key")
        << 0 << 0.0 << int(Qt::Key_Escape) << none << 65 << "KEYI"
        << "KEYI" << false << 0 << 1 << "sndWKey";
    // Shift must go down before a shifted character can be typed, so pressing it alone is neither
    // right nor wrong and makes no sound.
    QTest::newRow("shift alone") << 0 << 0.0 << int(Qt::Key_Shift) << shift << 10016 << "KEY68"
                                 << "KEY68" << false << 0 << 0 << "";
    // Qt would normally use Tab to move the focus. Here it has to arrive as a drill key and get
    // its cross.
    QTest::newRow("tab stays in the drill") << 0 << 0.0 << int(Qt::Key_Tab) << none << 9 << "KEY49"
                                            << "KEY49" << true << 0 << 1 << "sndWKey";
}

void TestKeyboardScreen::onePress() {
    QFETCH(int, level);
    QFETCH(double, draw);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(QString, held);
    QFETCH(QString, released);
    QFETCH(bool, cross);
    QFETCH(int, score);
    QFETCH(int, faults);
    QFETCH(QString, sound);

    // The first draw serves the target on opening, the second the one after the level is set.
    DrillScreen s{0.0, draw};
    // For level 0 this changes nothing, because row 0 is already current and the opening target
    // stays.
    s.pane->lstLevel->setCurrentRow(level);
    QCOMPARE(s.pane->mLevel(), qint16(level));
    s.pane->lstLevel->setFocus();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // Press and release are sent apart, unlike with keyClick, so that the held picture can be
    // checked in between.
    QTest::keyPress(s.keys(), Qt::Key(key), mods);
    QCOMPARE(s.picture(qint16(code)), held);
    QTest::keyRelease(s.keys(), Qt::Key(key), mods);
    QCOMPARE(s.picture(qint16(code)), released);
    QCOMPARE(s.cross(qint16(code)), cross);
    QCOMPARE(s.pane->lblScore->text(), QString::number(score));
    QCOMPARE(s.pane->lblFault->text(), QString::number(faults));
    // No sound has to be an empty list; a list holding one empty string would not compare equal.
    QCOMPARE(s.world.host.sounds, sound.isEmpty() ? QStringList() : QStringList{sound});
    // The key must not take the focus from the list. A test platform may leave the window
    // inactive, and then hasFocus is false for another reason, so that case is let through.
    QVERIFY(s.pane->lstLevel->hasFocus() || !s.pane->isActiveWindow());
    // A list widget jumps to rows by arrow keys and typed letters. The level staying put shows
    // that the list did not act on the key.
    QCOMPARE(s.pane->mLevel(), qint16(level));
}

// Follows a shifted target through a miss and a hit, then checks the next one, which needs the
// same Shift.
void TestKeyboardScreen::shiftedTargetLightsTheOtherShift() {
    DrillScreen s{0.0, 0.0};
    s.pane->lstLevel->setCurrentRow(7);  // ㅒㅖ: left Shift
    QCOMPARE(s.pane->lblChr->text(), QStringLiteral("ㅒ"));
    QCOMPARE(s.picture(79), QStringLiteral("KEYI"));
    // The Shift of the other hand is lit: O belongs to the right hand, so the left Shift turns
    // blue and the right one stays plain.
    QCOMPARE(s.picture(10016), QStringLiteral("KEY68I"));
    QCOMPARE(s.picture(1016), QStringLiteral("KEY98"));
    QCOMPARE(s.pane->lblIndicator->text(), QStringLiteral("오른손 약지로 누르세요."));
    // The left little finger holds the left Shift.
    QCOMPARE(s.visibleFingers(), (QList<int>{0, 8}));
    QTest::keyClick(s.keys(), Qt::Key_O);  // without Shift: blue with a cross
    QVERIFY(s.cross(79));
    QTest::keyClick(s.keys(), Qt::Key_O, Qt::ShiftModifier);
    // The right press also wipes the cross that the miss before it left on the key.
    QVERIFY(!s.cross(79));
    QCOMPARE(s.pane->lblChr->text(), QStringLiteral("ㅖ"));
    QCOMPARE(s.picture(80), QStringLiteral("KEYI"));
    QCOMPARE(s.picture(79), QStringLiteral("KEY"));
    // Finger 0 stays on the left Shift, while the typing finger moves from 8 to 9 as the target
    // goes from O to P.
    QCOMPARE(s.visibleFingers(), (QList<int>{0, 9}));
    // The longest instruction is seen whole.
    const QLabel* indicator = s.pane->lblIndicator;
    QCOMPARE(indicator->text(), QStringLiteral("오른손 새끼손가락으로 누르세요."));
    // The text is measured in the label's own font against the room inside its frame.
    QVERIFY(QFontMetrics(indicator->font()).horizontalAdvance(indicator->text()) <=
            indicator->contentsRect().width());
    QCOMPARE(s.world.host.sounds, (QStringList{"sndWKey", "sndKey"}));
}

void TestKeyboardScreen::levelAdvancesWithAMessage() {
    DrillScreen s;
    // Collects the message boxes that the presses raise, so it must exist before the press that
    // ends the level.
    shell::MessageScript messages;
    s.pane->lstLevel->setCurrentRow(5);  // ㅜㅡ
    QString targets;
    // Each character is read before its press, because a right press replaces it at once.
    for (int i = 0; i < 4; ++i) {
        targets += s.pane->lblChr->text();
        s.pressTarget();
    }
    // The draws are all 0.0, yet the two characters alternate, since a key never follows itself
    // with the same Shift state.
    QCOMPARE(targets, QStringLiteral("ㅜㅡㅜㅡ"));
    QVERIFY(messages.shown.isEmpty());
    // The fifth right press ends this level: the four before it raised nothing.
    s.pressTarget();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).text, kNextLevel);
    QCOMPARE(messages.shown.at(0).icon, shell::MsgIcon::Information);
    QCOMPARE(messages.shown.at(0).title, QStringLiteral("Kerovan"));
    // The pane moves the list on by itself, so row, level and target must all agree on level 6.
    QCOMPARE(s.pane->lstLevel->currentRow(), 6);
    QCOMPARE(s.pane->mLevel(), qint16(6));
    QCOMPARE(s.pane->lblChr->text(), QStringLiteral("ㅃ"));
    // The score runs on across levels; passing one doesn't set it back to 0.
    QCOMPARE(s.pane->lblScore->text(), QStringLiteral("5"));
}

void TestKeyboardScreen::lastLevelRepeatsItsMessage() {
    // Varied draws spread the targets over the level, so that pressTarget meets many different
    // keys.
    DrillScreen s{0.0, 0.37, 0.81, 0.12, 0.64, 0.95, 0.28, 0.5};
    shell::MessageScript messages;
    s.world.host.appState.IsKorean = false;
    s.pane->FormActivate();
    s.pane->lstLevel->setCurrentRow(6);
    // The message comes with the 85th right press. Had it come earlier, the presses after it would
    // have repeated it and the count would be above 1.
    for (int i = 0; i < 85; ++i) s.pressTarget();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).text, kAllDone);
    const QString target = s.pane->lblChr->text();
    s.pressTarget();
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown.at(1).text, kAllDone);
    // After the end a right press still counts and repeats the message, but the target no longer
    // changes.
    QCOMPARE(s.pane->lblChr->text(), target);
    QCOMPARE(s.pane->lblScore->text(), QStringLiteral("86"));
    QCOMPARE(s.pane->lstLevel->currentRow(), 6);
}

void TestKeyboardScreen::hangulInputFirstPressOnlySwitchesItOff() {
    DrillScreen s;
    widgets::InputMode& mode = s.world.host.appState.inputMode;
    // Hangul is switched on after the activation, because FormActivate switches it off, as the
    // next test shows.
    mode.setHangul(true);
    // This is the right key for ㅁ, yet it is used up by leaving Hangul mode: no score, no fault,
    // no sound. The same key counts the second time.
    QTest::keyClick(s.keys(), Qt::Key_A);
    QVERIFY(!mode.hangul());
    QCOMPARE(s.pane->lblScore->text(), QStringLiteral("0"));
    QCOMPARE(s.pane->lblFault->text(), QStringLiteral("0"));
    QVERIFY(s.world.host.sounds.isEmpty());
    QTest::keyClick(s.keys(), Qt::Key_A);
    QCOMPARE(s.pane->lblScore->text(), QStringLiteral("1"));
}

void TestKeyboardScreen::inputMethodsAreKeptOut() {
    // DrillScreen can't be used here: Hangul has to be on before the pane is built and activated.
    PracticeWorld world;
    world.host.appState.inputMode.setHangul(true);
    frmKeyboard pane(world.host);
    pane.show();
    pane.FormActivate();
    QVERIFY(!world.host.appState.inputMode.hangul());
    // Either widget can have the focus while drilling, so both must turn input methods away.
    for (QObject* target : {static_cast<QObject*>(&pane), static_cast<QObject*>(pane.lstLevel)}) {
        // This is the question Qt asks the focused widget before composing text. The answer false
        // keeps keys from being swallowed by a composition.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(target, &query);
        QCOMPARE(query.value(Qt::ImEnabled).toBool(), false);
    }
    QVERIFY(!pane.testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(!pane.lstLevel->testAttribute(Qt::WA_InputMethodEnabled));
}

// Leaves the pane with a key still down and comes back: the counters and the level stay, the
// crosses go.
void TestKeyboardScreen::countersSurviveLeavingThePane() {
    DrillScreen s;
    s.pressTarget();                           // right: ㅁ, next ㄴ
    QTest::keyClick(s.keys(), Qt::Key_Space);  // wrong
    QTest::keyPress(s.keys(), Qt::Key_Z);      // wrong, held while the pane is left
    QCOMPARE(s.pane->lblFault->text(), QStringLiteral("2"));
    s.pane->hide();
    // No release is ever sent for Z, so hiding the pane has to leave the key looking at rest. Its
    // cross is still there at this point.
    QCOMPARE(s.picture(90), QStringLiteral("KEY"));
    QVERIFY(s.cross(90));
    s.pane->show();
    s.pane->FormActivate();
    QCOMPARE(s.pane->mLevel(), qint16(0));
    QCOMPARE(s.pane->lstLevel->currentRow(), 0);
    QCOMPARE(s.pane->lblScore->text(), QStringLiteral("1"));
    QCOMPARE(s.pane->lblFault->text(), QStringLiteral("2"));
    // It is the return to the pane that clears the crosses, those of both wrong keys.
    QVERIFY(!s.cross(90));
    QVERIFY(!s.cross(32));
}

void TestKeyboardScreen::clickingTheCurrentLevelStartsItAgain() {
    DrillScreen s;
    shell::MessageScript messages;
    s.pane->lstLevel->setCurrentRow(5);
    // Three right presses stay below the five that would end this level, so no message may appear.
    for (int i = 0; i < 3; ++i) s.pressTarget();
    QCOMPARE(s.pane->drill().levelCorrect(), qint16(3));
    QListWidget* list = s.pane->lstLevel;
    const QRect item = list->visualItemRect(list->item(5));
    QVERIFY(item.isValid());
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport. The
    // current row doesn't change with it, so the restart can't depend on a change of row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(s.pane->mLevel(), qint16(5));
    QCOMPARE(s.pane->drill().levelCorrect(), qint16(0));
    const QRect first = list->visualItemRect(list->item(0));
    // The list is too low to be sure of showing all nine rows, and row 0 may have scrolled away; a
    // click outside the viewport would prove nothing.
    if (first.isValid() && list->viewport()->rect().contains(first.center())) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(s.pane->mLevel(), qint16(0));
    }
    QVERIFY(messages.shown.isEmpty());
}

void TestKeyboardScreen::screenWithTheFocusTakesEveryKey() {
    // After a click on the board the screen itself has the focus; Tab stays a key of the drill.
    DrillScreen s;
    // The event goes to the pane, not to the list as in the other tests, and must have the same
    // effect.
    QTest::keyClick(s.pane.get(), Qt::Key_Tab);
    QCOMPARE(s.pane->lblFault->text(), QStringLiteral("1"));
    QVERIFY(s.cross(9));
    QTest::keyClick(s.pane.get(), Qt::Key_A);
    QCOMPARE(s.pane->lblScore->text(), QStringLiteral("1"));
    // A right press also clears a cross on a different key than the target.
    QVERIFY(!s.cross(9));
    QCOMPARE(s.world.host.sounds, (QStringList{"sndWKey", "sndKey"}));
}

// Also run with QT_SCALE_FACTOR 1.5 and 2 (their own test entries): the picture of the hands is cut
// at the bottom edge of the pane's white body, in whole device pixels, and the shadow strip below
// it looks the same under the wrists as anywhere else along the edge.
void TestKeyboardScreen::handsEndAtTheBodysEdge() {
    DrillScreen s;
    frmKeyboard& pane = *s.pane;
    // Waits until the window is really on the screen, so that its pixel ratio can be relied on.
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const qreal ratio = pane.devicePixelRatioF();
    // Makes sure that the scale factor took effect; otherwise a scaled run would just repeat the
    // test at 1.
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());

    constexpr int kBodyBottom = 320;  // The bottom shadow strip covers 320 to 328.
    const QImage shot = pane.grab().toImage();
    QCOMPARE(shot.size(), (QSizeF(pane.size()) * ratio).toSize());
    // Turns a logical coordinate into a device pixel, rounding down. At a ratio of 1.5, y 320
    // becomes 480 and x 197 becomes 295.
    const auto row = [ratio](qreal y) { return qFloor(y * ratio); };
    const auto column = [ratio](qreal x) { return qFloor(x * ratio); };
    // Takes the last device row above the edge, 479 at a ratio of 1.5. Using row(319) would give
    // 478 and miss it.
    const QRgb skin = shot.pixel(column(197), row(kBodyBottom) - 1);
    // White and grey have nearly equal red and blue, skin clearly more red. Without this check the
    // comparison below would also pass if the hand were missing.
    QVERIFY2(qRed(skin) > qBlue(skin) + 40, "the left wrist reaches the body's edge");
    // Under the left wrist, under the right wrist, and where the edge has nothing above it.
    for (int y = row(kBodyBottom); y < row(kBodyBottom + 9); ++y) {
        // x 100 lies left of the hands picture, which starts at 147, so this pixel shows the plain
        // edge. The two wrists are compared with it row by row, down to y 328.
        const QRgb bare = shot.pixel(column(100), y);
        for (const int x : {197, 334}) {
            QVERIFY2(shot.pixel(column(x), y) == bare,
                     qPrintable(QStringLiteral("device row %1, x %2").arg(y).arg(x)));
        }
    }
}

// Makes a main with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestKeyboardScreen)
#include "test_keyboard_screen.moc"
