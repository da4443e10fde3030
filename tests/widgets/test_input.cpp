/*
 * Drives a PracticeInput box with synthetic key, mouse and input-method events and checks the
 * text, composing state, caret, signals and drawing that follow. Two helpers make the keys:
 * press() turns readable tokens into events, nearly all without a scan code, while the functions
 * of LayoutKeys.h send a scan code together with the text a foreign layout would give. Tests start
 * from a fresh box in Hangul mode, so the first keys compose syllables unless the test switches
 * mode. The usual way to prove that a syllable was closed is to type one more jamo and see whether
 * it joins: 가 then ㄴ gives 간 while open, 가ㄴ once committed.
 */
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

#include "widgets/LayoutKeys.h"
#include "widgets/PracticeInput.h"

using widgets::PracticeInput;

namespace {

// Presses one key on the box the way a keyboard would. Tokens:
//   a letter, digit or '.'  the key with its text; an upper-case letter is pressed with Shift;
//   ^x     the key x with Caps Lock on: upper-case text, no Shift;
//   <      Backspace;  _  Space;  S_  Shift+Space;  ENTER;  LEFT;
//   HAN    the Hangul key;  ALTGR;  RALT, LALT  right and left Alt with their X11 scan codes.
void press(QWidget* box, const QString& token) {
    // A click sends a press and a release. With ShiftModifier, Qt Test also sends the Shift key
    // itself around them, so one token can reach the box as several events.
    auto send = [box](Qt::Key key, const QString& text, Qt::KeyboardModifiers mods) {
        QTest::sendKeyEvent(QTest::Click, box, key, text, mods);
    };
    // Both Alt keys arrive as Qt::Key_Alt, so only the native scan code tells them apart.
    // QTest::sendKeyEvent cannot carry one, hence the hand-made events. The press has no modifier
    // yet and the release still has Alt.
    auto altWithScanCode = [box](quint32 scanCode) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, scanCode, 0, 0);
        QApplication::sendEvent(box, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, scanCode, 0, 0);
        QApplication::sendEvent(box, &up);
    };
    // Named tokens are matched whole before the one-character rules below, which look only at the
    // last character and would otherwise take LEFT for a T.
    if (token == u"<") return send(Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
    if (token == u"_") return send(Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    if (token == u"S_") return send(Qt::Key_Space, QStringLiteral(" "), Qt::ShiftModifier);
    if (token == u"ENTER") return send(Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    if (token == u"LEFT") return send(Qt::Key_Left, QString(), Qt::NoModifier);
    if (token == u"HAN") return send(Qt::Key_Hangul, QString(), Qt::NoModifier);
    if (token == u"ALTGR") return send(Qt::Key_AltGr, QString(), Qt::NoModifier);
    if (token == u"RALT") return altWithScanCode(108);
    if (token == u"LALT") return altWithScanCode(64);
    // Caps Lock shows only as upper-case text without ShiftModifier: "^r" becomes Key_R with text
    // "R" and no modifier, while "R" becomes the same key and text with Shift.
    const bool capsLock = token.startsWith(u'^');
    const QChar c = token.back();
    Q_ASSERT(token.size() == (capsLock ? 2 : 1));
    if (c.isLetter()) {
        // Qt key codes for letters are the same for both cases, so the letter is lowered first:
        // 'Q' gives 'q' - 'a' = 16, and Key_A + 16 is Key_Q. The case survives only in the text
        // and the modifier.
        const auto key = Qt::Key(Qt::Key_A + (c.toLower().unicode() - 'a'));
        if (capsLock) return send(key, QString(c.toUpper()), Qt::NoModifier);
        return send(key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
    if (c.isDigit()) return send(Qt::Key(Qt::Key_0 + c.digitValue()), QString(c), Qt::NoModifier);
    if (c == u'.') return send(Qt::Key_Period, QString(c), Qt::NoModifier);
    Q_ASSERT_X(false, "press", "unknown key token");
}

// What a system input method sends: a pre-edit, a commit, or both in one event.
void sendInputMethod(QWidget* box, const QString& preedit, const QString& commit = {}) {
    // The commit string is set only when there is one, so a call with two arguments sends a
    // pre-edit alone and a call with an empty pre-edit sends a commit alone.
    QInputMethodEvent event(preedit, {});
    if (!commit.isEmpty()) event.setCommitString(commit);
    QApplication::sendEvent(box, &event);
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in _data is not a test of its own but fills the table for the slot it is
// named after.
class TestPracticeInput : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test and, for a test with a table, around
    // each row. Text, mode and key filter therefore never carry over from one row to the next.
    void init();
    void cleanup();

    void typedAfterEachKey_data();
    void typedAfterEachKey();

    void keysTypeByTheirPlace_data();
    void keysTypeByTheirPlace();
    void signsAndKeysWithoutScanCodes_data();
    void signsAndKeysWithoutScanCodes();
    void signalFiresOncePerChangeWithTheNewText();
    void focusOutCommits();
    void modeSwitchCommits();
    void mousePressCommits();
    void modeIsSharedAndSetByName();
    void programChangesDropTheSyllable();
    void handlerMayClearTheBox();
    void keyFilterSeesKeysFirst();
    void enterTurnedIntoSpaceFiresOnce();
    void typingInTheMiddleComposesThere();
    void inputMethodsAreKeptOut();
    void descriptionTellsTheMode();
    void markShowsTheModeAndKeepsTextClear();

private:
    // The test owns mode_ and window_; box_ belongs to window_ as its child and must not be
    // deleted separately.
    widgets::InputMode* mode_ = nullptr;
    QWidget* window_ = nullptr;
    PracticeInput* box_ = nullptr;
};

// The mode object comes first because the box is built on it. Hangul mode is set explicitly, so
// the tests do not depend on the mode a new InputMode starts in.
void TestPracticeInput::init() {
    mode_ = new widgets::InputMode;
    window_ = new QWidget;
    box_ = new PracticeInput(*mode_, window_);
    box_->setGeometry(10, 10, 200, 24);
    window_->show();
    box_->setHangulMode(true);
}

// Deleting the window also deletes box_ and any second box a test added to it. The mode goes last
// because those boxes were built on it.
void TestPracticeInput::cleanup() {
    delete window_;
    window_ = nullptr;
    box_ = nullptr;
    delete mode_;
    mode_ = nullptr;
}

void TestPracticeInput::typedAfterEachKey_data() {
    // The keys are press() tokens separated by blanks. Both columns must split into the same
    // number of parts; an empty part, as between two bars or after the last one, means the box is
    // empty after that key.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");  // typedText() after each key, separated by '|'

    // A consonant after a vowel is first taken as a final and moves on when another vowel follows:
    // 간 plus ㅏ becomes 가나, not 간ㅏ.
    QTest::newRow("open syllables") << "r k s k e k"
                                    << "ㄱ|가|간|가나|가낟|가나다";
    // ㅃ cannot close a syllable, so Shift+Q after 의 starts a new one at once instead of joining
    // it.
    QTest::newRow("shift gives double consonant") << "d m l Q k d"
                                                  << "ㅇ|으|의|의ㅃ|의빠|의빵";
    QTest::newRow("shifted vowels") << "r O r P"
                                    << "ㄱ|걔|걕|걔계";
    // A and S have no shifted jamo and give their plain ones. G after 만 gives ㅎ, which joins the
    // final ㄴ to make 많.
    QTest::newRow("other shifted letters plain") << "A k S G"
                                                 << "ㅁ|마|만|많";
    QTest::newRow("backspace by jamo") << "r k s < < <"
                                       << "ㄱ|가|간|가|ㄱ|";
    // Backspace takes single jamo only from the syllable still being composed: 가나, then 가ㄴ, then
    // 가. The 가 left over was finished earlier and goes in one step. The fourth Backspace meets an
    // empty box and changes nothing.
    QTest::newRow("backspace then whole characters") << "r k s k < < < <"
                                                     << "ㄱ|가|간|가나|가ㄴ|가||";
    // Removing a jamo leaves the syllable open, so the next ㄴ joins 가 again instead of standing
    // alone.
    QTest::newRow("backspace then go on composing") << "r k s < s k"
                                                    << "ㄱ|가|간|가|간|가나";
    QTest::newRow("digit commits") << "r k 1 k"
                                   << "ㄱ|가|가1|가1ㅏ";
    QTest::newRow("space commits") << "r k _ k"
                                   << "ㄱ|가|가 |가 ㅏ";
    QTest::newRow("punctuation commits") << "r k s . s"
                                         << "ㄱ|가|간|간.|간.ㄴ";
    // Enter adds no character, so the text after it is the same 가. That it closed the syllable
    // shows only in the next key, which gives ㄴ and not 간.
    QTest::newRow("enter commits") << "r k ENTER s"
                                   << "ㄱ|가|가|가ㄴ";
    // Caps Lock sends "R" without Shift. Going by the letter's case instead of the modifier would
    // give ㄲ here.
    QTest::newRow("caps lock keeps plain jamo") << "^r ^k ^s"
                                                << "ㄱ|가|간";
    // The toggle itself types no blank: the text is the same before and after each Shift+Space.
    QTest::newRow("shift space toggles") << "r S_ r S_ r"
                                         << "ㄱ|ㄱ|ㄱr|ㄱr|ㄱrㄱ";
    // In Latin mode the event's text is typed as it comes, so Caps Lock gives "R". The expected
    // list begins with an empty part because the first key only switches the mode.
    QTest::newRow("latin mode caps lock") << "S_ ^r r S_ k"
                                          << "|R|Rr|Rr|Rrㅏ";
    QTest::newRow("hangul key toggles") << "r HAN k HAN k"
                                        << "ㄱ|ㄱ|ㄱk|ㄱk|ㄱkㅏ";
    QTest::newRow("altgr toggles") << "r ALTGR k"
                                   << "ㄱ|ㄱ|ㄱk";
    QTest::newRow("right alt toggles") << "r k RALT s"
                                       << "ㄱ|가|가|가s";
    // Left Alt neither switches the mode nor ends the syllable: ㄱ is still open and the next key
    // makes 가 of it.
    QTest::newRow("left alt does not") << "r LALT k"
                                       << "ㄱ|ㄱ|가";
}

void TestPracticeInput::typedAfterEachKey() {
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    const QStringList tokens = keys.split(u' ');
    const QStringList expected = typed.split(u'|');
    // A row with a missing or extra part fails here, before expected[i] could be read past its
    // end.
    QCOMPARE(tokens.size(), expected.size());
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        press(box_, tokens[i]);
        // One row covers many keys, so the failure message names the key by position and token;
        // the row name alone would not tell where it went wrong.
        const QString context = QStringLiteral("after key %1 (%2)").arg(i + 1).arg(tokens[i]);
        QVERIFY2(box_->typedText() == expected[i],
                 qPrintable(context + QStringLiteral(": got \"") + box_->typedText() + u'"'));
        // Without a system input method the composed syllable is in the text itself.
        QCOMPARE(box_->text(), box_->typedText());
        // Practice boxes type at the end; the caret stays there while composing.
        if (box_->isComposing()) QCOMPARE(box_->cursorPosition(), box_->text().size());
    }
}

// The Hangul column depends on the places alone, the Latin column on the layout as well. "qkrk" is
// thus 바가 under each layout that types it here, while its Latin text changes.
void TestPracticeInput::keysTypeByTheirPlace_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("places");  // the keys pressed, by their letter on a US board
    QTest::addColumn<QString>("hangul");
    QTest::addColumn<QString>("latin");  // what the desktop's layout types there

    QTest::newRow("us") << "us"
                        << "qkrk"
                        << "바가"
                        << "qkrk";
    QTest::newRow("french q gives a") << "fr"
                                      << "qkrk"
                                      << "바가"
                                      << "akrk";
    // The M place is index 25 of the letter table: scan code 58, which the French layout turns
    // into a comma. In Hangul mode it must still give the vowel ㅡ and not end the syllable as
    // punctuation would.
    QTest::newRow("french m gives a comma") << "fr"
                                            << "gm"
                                            << "흐"
                                            << "g,";
    // Place y sends scan code 29 with the text "z", and place z sends 52 with "y". Composing from
    // the text would swap ㅛ and ㅋ.
    QTest::newRow("german y and z swapped") << "de"
                                            << "dyzh"
                                            << "요코"
                                            << "dzyh";
    QTest::newRow("dvorak k gives t") << "dvorak"
                                      << "qkrk"
                                      << "바가"
                                      << "'tpt";
    // Shift has to be read from the modifier together with the place: R sends scan code 27 with
    // "P" and gives ㄲ, T sends 28 with "Y" and gives ㅆ.
    QTest::newRow("dvorak shift doubles") << "dvorak"
                                          << "RkTk"
                                          << "까싸"
                                          << "PtYt";
}

void TestPracticeInput::keysTypeByTheirPlace() {
    QFETCH(QString, layout);
    QFETCH(QString, places);
    QFETCH(QString, hangul);
    QFETCH(QString, latin);
    testing_support::typeByPlace(box_, layout, places);
    QCOMPARE(box_->typedText(), hangul);
    // The same events are sent again in Latin mode, where the layout's text counts instead of the
    // place. The box is emptied so that the second result stands alone.
    box_->setHangulMode(false);
    box_->clear();
    testing_support::typeByPlace(box_, layout, places);
    QCOMPARE(box_->typedText(), latin);
}

void TestPracticeInput::signsAndKeysWithoutScanCodes_data() {
    // Keys as "scan/text": the physical key's xkb code (0: the event has none) and the text the
    // layout gives it; "S" before it holds Shift, "^" means Caps Lock (the text, no Shift).
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("hangul");
    QTest::addColumn<QString>("latin");

    // Scan codes 24 and 45 are the Q and K places, so the result is 바. The capital "A" comes
    // without Shift and must not make it ㅃ.
    QTest::newRow("french caps lock keeps plain jamo") << "^24/A ^45/K"
                                                       << "바"
                                                       << "AK";
    // In Hangul mode digits and signs follow the place too: code 10 gives 1 although the layout
    // types "&" there, and code 59 gives a comma instead of ";". Latin mode keeps the layout's own
    // signs.
    QTest::newRow("french digits and signs of the board") << "42/g 58/, 10/& 59/;"
                                                          << "흐1,"
                                                          << "g,&;";
    // The held Shift selects the upper sign of the place: code 61 gives "?" in Hangul mode, where
    // the layout's text is "_".
    QTest::newRow("german shifted sign of the board") << "39/s 45/k S61/_ 20/ß"
                                                      << "나?-"
                                                      << "sk_ß";
    // Without a place to go by, the jamo comes from the Qt key, which pressPlacedKey() derives
    // from the text: "q" gives Key_Q and so ㅂ.
    QTest::newRow("no scan code: the key code") << "0/q 0/k"
                                                << "바"
                                                << "qk";
    QTest::newRow("no scan code: a sign types itself") << "0/r 0/k 0/&"
                                                       << "가&"
                                                       << "rk&";
    // A scan code that matches no known place is treated like a missing one, so the letter still
    // composes.
    QTest::newRow("unknown scan code: the key code") << "250/r 250/k"
                                                     << "가"
                                                     << "rk";
}

void TestPracticeInput::signsAndKeysWithoutScanCodes() {
    QFETCH(QString, keys);
    QFETCH(QString, hangul);
    QFETCH(QString, latin);
    // Kept as a lambda so that both modes get exactly the same events.
    auto typeAll = [&] {
        for (QString key : keys.split(u' ')) {
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            if (key.startsWith(u'S')) {
                modifiers = Qt::ShiftModifier;
                key.remove(0, 1);
            } else if (key.startsWith(u'^')) {
                // Nothing but the prefix is dropped for Caps Lock: the capital letter in the token
                // and the missing modifier already describe it.
                key.remove(0, 1);
            }
            const QStringList parts = key.split(u'/');
            QCOMPARE(parts.size(), 2);
            testing_support::pressPlacedKey(box_, parts[0].toUInt(), parts[1].front(), modifiers);
        }
    };
    typeAll();
    QCOMPARE(box_->typedText(), hangul);
    box_->setHangulMode(false);
    box_->clear();
    typeAll();
    QCOMPARE(box_->typedText(), latin);
}

void TestPracticeInput::signalFiresOncePerChangeWithTheNewText() {
    QSignalSpy spy(box_, &PracticeInput::typedTextChanged);
    // Shift (pressed before Q) and the commit by the space change nothing by themselves.
    for (const char* key : {"d", "m", "l", "Q", "k", "d", "_"})
        press(box_, QString::fromLatin1(key));
    QStringList seen;
    for (const QList<QVariant>& args : spy) seen << args.at(0).toString();
    // Seven tokens give seven signals, each with the whole text after the change. Shift+Q adds
    // only one entry, and the final space reports the closed syllable and the blank together.
    QCOMPARE(seen, QStringList({"ㅇ", "으", "의", "의ㅃ", "의빠", "의빵", "의빵 "}));
    // A mode change commits, but leaves the text as it is: no signal.
    press(box_, QStringLiteral("r"));
    // The ㄱ just typed has sent its own signal, which must be dropped before the count of the mode
    // change alone is taken.
    spy.clear();
    box_->setHangulMode(false);
    QCOMPARE(spy.count(), 0);
}

void TestPracticeInput::focusOutCommits() {
    auto* other = new PracticeInput(*mode_, window_);
    other->setGeometry(10, 40, 200, 24);
    other->show();
    // Focus moves between widgets only in an active window, so the window is activated and waited
    // for before the focus is checked. Without a real focus change the box would get no focus-out
    // event to react to.
    QApplication::setActiveWindow(window_);
    box_->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QTRY_VERIFY(box_->hasFocus());
    press(box_, QStringLiteral("r"));
    press(box_, QStringLiteral("k"));
    // Makes sure a syllable is open first; otherwise the later check that nothing is being
    // composed would pass without proving a commit.
    QVERIFY(box_->isComposing());
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QVERIFY(!box_->isComposing());
    QCOMPARE(box_->typedText(), QStringLiteral("가"));
    box_->setFocus();
    press(box_, QStringLiteral("s"));  // a new syllable, not 간
    QCOMPARE(box_->typedText(), QStringLiteral("가ㄴ"));
}

void TestPracticeInput::modeSwitchCommits() {
    press(box_, QStringLiteral("r"));
    press(box_, QStringLiteral("k"));
    // Switching there and back leaves Hangul mode as it was, so the separate ㄴ can only come from
    // the commit, not from a different mode.
    box_->setHangulMode(false);
    box_->setHangulMode(true);
    press(box_, QStringLiteral("s"));
    QCOMPARE(box_->typedText(), QStringLiteral("가ㄴ"));
}

void TestPracticeInput::mousePressCommits() {
    press(box_, QStringLiteral("r"));
    press(box_, QStringLiteral("k"));
    // The point is in the box's own coordinates, inside its 200 by 24 area and well to the right
    // of the single syllable, so the caret stays at the end and the next jamo lands after 가.
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, QPoint(150, 12));
    QVERIFY(!box_->isComposing());
    press(box_, QStringLiteral("s"));
    QCOMPARE(box_->typedText(), QStringLiteral("가ㄴ"));
}

void TestPracticeInput::modeIsSharedAndSetByName() {
    auto* other = new PracticeInput(*mode_, window_);
    QSignalSpy spy(other, &PracticeInput::hangulModeChanged);
    // Calling by name works only while setHangulMode is a slot or otherwise invokable with a bool
    // argument. A rename or a changed parameter type would still compile and fail here at run
    // time.
    QVERIFY(QMetaObject::invokeMethod(box_, "setHangulMode", Q_ARG(bool, false)));
    QVERIFY(!box_->hangulMode());
    QVERIFY(!other->hangulMode());
    // The change was made through box_, yet the second box must announce it, and only once. The
    // Hangul key pressed in that box then has to switch the first one back.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    press(other, QStringLiteral("HAN"));
    QVERIFY(box_->hangulMode());
    press(box_, QStringLiteral("r"));
    QCOMPARE(box_->typedText(), QStringLiteral("ㄱ"));
}

// Both clear() and setText() must forget the open syllable and still send the signal with the new
// text. If the composer kept 가, the next key would build on a syllable that is no longer in the
// box.
void TestPracticeInput::programChangesDropTheSyllable() {
    QSignalSpy spy(box_, &PracticeInput::typedTextChanged);
    press(box_, QStringLiteral("r"));
    press(box_, QStringLiteral("k"));
    box_->clear();
    QVERIFY(!box_->isComposing());
    QCOMPARE(spy.last().at(0).toString(), QString());
    press(box_, QStringLiteral("k"));  // starts afresh: no 가 to combine with
    QCOMPARE(box_->typedText(), QStringLiteral("ㅏ"));
    box_->setText(QStringLiteral("abc"));
    QCOMPARE(spy.last().at(0).toString(), QStringLiteral("abc"));
    press(box_, QStringLiteral("s"));
    QCOMPARE(box_->typedText(), QStringLiteral("abcㄴ"));
}

void TestPracticeInput::handlerMayClearTheBox() {
    // As a practice screen does when a line is finished: it empties the box from its handler.
    QStringList seen;
    connect(box_, &PracticeInput::typedTextChanged, this, [&](const QString& typed) {
        seen << typed;
        // The text is recorded before the box is cleared, because clear() sends the signal again
        // from inside this handler; the order "가나", "" depends on it. The nested call carries an
        // empty text, so it does not clear again.
        if (typed == u"가나") box_->clear();
    });
    for (const char* key : {"r", "k", "s", "k", "e", "k"}) press(box_, QString::fromLatin1(key));
    // After the clear, ㄷ starts from nothing. If the key that made 가나 went on working with its old
    // syllable once the handler returned, 나 would come back or ㄷ would join it.
    QCOMPARE(seen, QStringList({"ㄱ", "가", "간", "가나", "", "ㄷ", "다"}));
    QCOMPARE(box_->text(), QStringLiteral("다"));
}

void TestPracticeInput::keyFilterSeesKeysFirst() {
    QList<int> filtered;
    box_->setKeyFilter([&](QKeyEvent* event) {
        filtered << event->key();
        // Returning true keeps the key from the box, false lets it through. Each key is recorded
        // before that choice, so the list also holds the swallowed ones.
        return event->key() == Qt::Key_Left || event->key() == Qt::Key_Tab ||
               event->key() == Qt::Key_Hangul || event->key() == Qt::Key_E;
    });
    press(box_, QStringLiteral("r"));
    press(box_, QStringLiteral("k"));
    press(box_, QStringLiteral("e"));     // swallowed before composing: no 갇
    press(box_, QStringLiteral("LEFT"));  // swallowed: the syllable is still open
    press(box_, QStringLiteral("HAN"));   // swallowed: no mode change
    QTest::keyClick(box_, Qt::Key_Tab);   // swallowed before focus movement
    press(box_, QStringLiteral("s"));
    // Only r, k and s got through, and s still joined 가. Had E, Left or the Hangul key reached the
    // box, the syllable would have changed or been closed.
    QCOMPARE(box_->typedText(), QStringLiteral("간"));
    QVERIFY(box_->hangulMode());
    QVERIFY(filtered.contains(Qt::Key_Tab));
    QVERIFY(filtered.contains(Qt::Key_R));
}

void TestPracticeInput::enterTurnedIntoSpaceFiresOnce() {
    QList<int> filtered;
    box_->setKeyFilter([&](QKeyEvent* event) {
        filtered << event->key();
        // typeSpace() sends its blank through this same filter. Only Return is swallowed, so the
        // nested Space gets false and is typed.
        if (event->key() != Qt::Key_Return) return false;
        box_->typeSpace();
        return true;
    });
    press(box_, QStringLiteral("r"));
    press(box_, QStringLiteral("k"));
    QSignalSpy spy(box_, &PracticeInput::typedTextChanged);
    filtered.clear();
    press(box_, QStringLiteral("ENTER"));
    // Closing 가 and adding the blank must count as one change; a handler that compares finished
    // text would otherwise run twice for one key.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("가 "));
    // The screen sees the blank as a Space key too (its first key starts the line timer).
    QCOMPARE(filtered, QList<int>({Qt::Key_Return, Qt::Key_Space}));
    press(box_, QStringLiteral("k"));
    QCOMPARE(box_->typedText(), QStringLiteral("가 ㅏ"));

    // On an empty box Enter types a blank at once.
    box_->clear();
    // clear() has just sent a signal of its own, which must not count towards the Enter that
    // follows.
    spy.clear();
    press(box_, QStringLiteral("ENTER"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box_->typedText(), QStringLiteral(" "));

    // A finished line's box is disabled: nothing more is typed into it.
    box_->setEnabled(false);
    // typeSpace() is called directly and so does not pass through Qt's own blocking of input to
    // disabled widgets; the box has to refuse the blank itself.
    box_->typeSpace();
    QCOMPARE(box_->typedText(), QStringLiteral(" "));
}

void TestPracticeInput::typingInTheMiddleComposesThere() {
    // The editor's boxes: a syllable goes where the caret is, and replaces a selection.
    // An arrow key ends the syllable before it moves the caret.
    for (const char* key : {"r", "k", "LEFT", "s"}) press(box_, QString::fromLatin1(key));
    QCOMPARE(box_->typedText(), QStringLiteral("ㄴ가"));
    QCOMPARE(box_->cursorPosition(), 1);
    box_->setText(QStringLiteral("ab"));
    // With the caret between a and b, each step must replace only the open syllable: ㄱ, 가, 간 all
    // stand at index 1, and the caret ends at 2, just before b. Backspace then turns 간 into 가 and
    // leaves b alone.
    box_->setCursorPosition(1);
    press(box_, QStringLiteral("r"));
    press(box_, QStringLiteral("k"));
    press(box_, QStringLiteral("s"));
    QCOMPARE(box_->typedText(), QStringLiteral("a간b"));
    QCOMPARE(box_->cursorPosition(), 2);
    press(box_, QStringLiteral("<"));
    QCOMPARE(box_->typedText(), QStringLiteral("a가b"));
    box_->setText(QStringLiteral("xyz"));
    // Selects "yz". The first jamo replaces the selection, and the second must go on composing in
    // its place, giving x가.
    box_->setSelection(1, 2);
    press(box_, QStringLiteral("r"));
    press(box_, QStringLiteral("k"));
    QCOMPARE(box_->typedText(), QStringLiteral("x가"));
}

void TestPracticeInput::inputMethodsAreKeptOut() {
    // A system input method asks the focus widget whether it takes composed text; the answer
    // no makes ibus and fcitx pass plain keys, so the box's own composer is the only one.
    QVERIFY(!box_->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(box_->inputMethodQuery(Qt::ImEnabled).toBool(), false);
    QVERIFY(box_->inputMethodQuery(Qt::ImCursorRectangle).isValid());

    // Text sent by an input method anyway is dropped: a syllable never arrives twice.
    QSignalSpy spy(box_, &PracticeInput::typedTextChanged);
    press(box_, QStringLiteral("s"));
    press(box_, QStringLiteral("k"));
    // The pre-edit and the commit arrive while the box has its own 나 open. Neither may add text or
    // close that syllable, so the next ㄴ still makes 난, and only the three real keys count as
    // signals.
    sendInputMethod(box_, QStringLiteral("나"));
    sendInputMethod(box_, QString(), QStringLiteral("나"));
    QCOMPARE(box_->typedText(), QStringLiteral("나"));
    QVERIFY(box_->isComposing());
    press(box_, QStringLiteral("s"));
    QCOMPARE(box_->typedText(), QStringLiteral("난"));
    QCOMPARE(spy.count(), 3);
}

void TestPracticeInput::descriptionTellsTheMode() {
    // A screen reader tells the learner which input the box takes.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box_);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("한글 입력"));
    press(box_, QStringLiteral("S_"));
    // The same interface is asked again after the switch, so the description has to follow the
    // mode and not stay as first read.
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("영문 입력"));
}

void TestPracticeInput::markShowsTheModeAndKeepsTextClear() {
    // The right text margin is the strip kept free for the mark, so typed text cannot run under
    // it. It has to be at least as wide as a letter A.
    const int markRoom = box_->textMargins().right();
    QVERIFY(markRoom >= box_->fontMetrics().horizontalAdvance(QStringLiteral("A")));
    // Only the mark differs between the two modes of an empty box.
    const QImage hangul = box_->grab().toImage();
    box_->setHangulMode(false);
    const QImage latin = box_->grab().toImage();
    QVERIFY(hangul != latin);
    const qreal ratio = hangul.devicePixelRatio();
    // The grabbed image is in device pixels, the widget's sizes are not, hence the ratio. With a
    // margin of 20 and a ratio of 2, the 200 wide box gives (200 - 20 - 4) * 2 = 352, and columns
    // 0 to 351 must be equal in both modes. The 4 leaves some slack beside the margin.
    const int markLeft = int((box_->width() - markRoom - 4) * ratio);
    for (int y = 0; y < hangul.height(); ++y) {
        for (int x = 0; x < markLeft; ++x) {
            if (hangul.pixel(x, y) != latin.pixel(x, y)) {
                QFAIL(qPrintable(
                    QStringLiteral("mark drawn at %1,%2, left of its room").arg(x).arg(y)));
            }
        }
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPracticeInput)
#include "test_input.moc"
