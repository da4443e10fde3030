/*
 * Exercises the options panel as a learner would, by keys, clicks and leaving it, and checks both
 * its controls and the state behind them. Each test builds a world with three users, then a panel
 * on that world's host, and calls FormActivate(), which fills the controls from the current state.
 * Choices such as language, sound, repetitions and size take effect at once, while a new user name
 * is written only when the panel is hidden or closed. The tests that need the keyboard focus first
 * make the panel the active window.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/Pixmaps.h"
#include "users/ProgressFixture.h"
#include "users/ui/frmHelp.h"
#include "users/ui/frmUser.h"
#include "widgets/PracticeInput.h"

using progress_testing::ProgressWorld;
using users::frmUser;

namespace {

// Users 1 "가", 2 "kim" (current), 3 "다".
struct OptionsWorld : ProgressWorld {
    // Keeps the message boxes the panel brings up, so a test can count them and read their texts
    // through `shown`.
    shell::MessageScript messages;
    OptionsWorld() {
        addUser(1, QStringLiteral("가"));
        addUser(2, QStringLiteral("kim"));
        addUser(3, QStringLiteral("다"));
        // Last, so that user 2 is the one whose name the panel shows and may change.
        makeCurrent(2, QStringLiteral("kim"));
    }
};

// Keys as a keyboard sends them: letters, digits, '.'.
void typeKeys(QWidget* box, const QString& keys) {
    // Letters must be lower case a to z, since the key code is the distance from 'a': 'c' gives
    // Key_A + 2. Whatever is neither letter nor digit goes out as the period key. The character
    // itself travels along as the event's text.
    for (const QChar c : keys) {
        Qt::Key key = Qt::Key_Period;
        if (c.isLetter()) key = Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
        if (c.isDigit()) key = Qt::Key(Qt::Key_0 + c.digitValue());
        QTest::sendKeyEvent(QTest::Click, box, key, QString(c), Qt::NoModifier);
    }
}

// Waits until the window system has made the pane active; before that its boxes do not report the
// focus.
void showActive(QWidget& pane) {
    pane.show();
    pane.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
}

}  // namespace

// Qt Test runs the private slots in turn. A slot ending in _data only supplies the rows for the
// test of the same name, which then runs once for each row.
class OptionsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init() { shell::initResources(); }
    // Runs after each test, even a failed one. The README test installs an opener that refers to a
    // local list, and the opener must not outlive that list.
    void cleanup() { shell::setUrlOpener({}); }
    void controlsSitAtTheirPlaces();
    void activationShowsTheCurrentValues_data();
    void activationShowsTheCurrentValues();
    void theNameBoxTypesHangul();
    void theNameBoxCountsCharacters();
    void nameBoxTakesEightCharacters_data();
    void nameBoxTakesEightCharacters();
    void repetitionBoxCorrectsWhatIsTyped_data();
    void repetitionBoxCorrectsWhatIsTyped();
    void repetitionBoxKeysAndLabel();
    void languagePicturesSwitchTheLanguage();
    void soundCheckAndItsLabel();
    void sizeIsChosenByKeyboardForTheNextStart();
    void renameOnLeaving_data();
    void renameOnLeaving();
    void closingAfterLeavingAsksNothingTwice();
    void helpOpensTheProgramsOwnHelp();
    void readmeButtonOpensTheReadme();
};

void OptionsPanelTest::controlsSitAtTheirPlaces() {
    OptionsWorld world;
    frmUser pane(world.host);
    QCOMPARE(pane.size(), QSize(576, 329));
    // The boxes grow from their design widths (83 and 29) so that eight syllables and four digits
    // fit beside the input-mode mark.
    QCOMPARE(pane.txtUserName->pos(), QPoint(100, 16));
    QCOMPARE(pane.txtUserName->height(), 18);
    // The name box may grow to the right but has to end before x = 228, where the large picture
    // begins.
    QVERIFY(pane.txtUserName->width() >= 83 && pane.txtUserName->geometry().right() < 228);
    QCOMPARE(pane.txtUserName->palette().color(QPalette::Base), QColor(255, 255, 233));
    QCOMPARE(pane.txtRecur->pos(), QPoint(100, 208));
    QCOMPARE(pane.txtRecur->height(), 19);
    QVERIFY(pane.txtRecur->width() >= 29);
    QCOMPARE(pane.txtRecur->palette().color(QPalette::Base), QColor(255, 255, 233));
    QCOMPARE(pane.imgLang[0]->geometry(), QRect(100, 88, 38, 38));
    QCOMPARE(pane.imgLang[1]->geometry(), QRect(144, 88, 38, 38));
    QCOMPARE(pane.imgKerovan->geometry(), QRect(228, 4, 318, 220));
    // The button lies on the large picture: its right edge at 494 + 44 = 538 stays within 228 +
    // 318 = 546.
    QCOMPARE(pane.Command2->geometry(), QRect(494, 178, 44, 37));
    QCOMPARE(pane.cmdAbout->geometry(), QRect(216, 298, 169, 19));
    QCOMPARE(pane.cmdAbout->text(), QStringLiteral("Kerovan README"));
    QVERIFY(pane.lblTitle->text().startsWith(QStringLiteral("한글 타자 연습 프로그램 / Kerovan")));
    // Every control a learner reaches by keyboard has a name a screen reader can read.
    for (QWidget* control :
         {static_cast<QWidget*>(pane.txtUserName), static_cast<QWidget*>(pane.txtRecur),
          static_cast<QWidget*>(pane.imgLang[0]), static_cast<QWidget*>(pane.imgLang[1]),
          static_cast<QWidget*>(pane.chkSound), static_cast<QWidget*>(pane.Command2)}) {
        // The object name tells which control of the loop failed.
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        // Tests the Tab bit alone, so a control that also takes the focus by click passes too.
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
    }
}

void OptionsPanelTest::activationShowsTheCurrentValues_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("speedLine");
    QTest::addColumn<QString>("accuracyLine");
    // Before any practice the host holds empty texts, and the panel must show zeros in their
    // place.
    QTest::newRow("nothing measured")
        << QString() << QString() << QStringLiteral("0 타/분") << QStringLiteral("0%");
    // The accuracy comes with its percent sign and is shown unchanged; the speed comes as a bare
    // number and gets its unit here.
    QTest::newRow("measured") << QStringLiteral("213") << QStringLiteral("96%")
                              << QStringLiteral("213 타/분") << QStringLiteral("96%");
}

void OptionsPanelTest::activationShowsTheCurrentValues() {
    QFETCH(QString, speed);
    QFETCH(QString, accuracy);
    OptionsWorld world;
    world.host.speedShown = speed;
    world.host.accuracyShown = accuracy;
    // The sound is on in a fresh world, so switching it off shows that the check box follows the
    // state rather than a default.
    world.host.appState.SoundOn = false;
    // A text left by another pane, which activation has to replace.
    world.host.helper = QStringLiteral("the pane before");
    frmUser pane(world.host);
    pane.FormActivate();
    QCOMPARE(world.host.helper,
             QStringLiteral(
                 "사용자 이름, 연습할 언어, 반복 횟수, 소리, 화면 크기와 화면 언어를 정합니다."));
    // The panel notes whose name it is showing; leaving it relies on this number, as
    // renameOnLeaving() shows.
    QCOMPARE(pane.rememberedUser(), qint16(2));
    QCOMPARE(pane.txtUserName->text(), QStringLiteral("kim"));
    QCOMPARE(pane.txtRecur->text(), QStringLiteral("3"));
    QVERIFY(!pane.chkSound->isChecked());
    QTEST(pane.lblSpeed->text(), "speedLine");
    QTEST(pane.lblAccu->text(), "accuracyLine");
    QCOMPARE(pane.imgLang[0]->picture(), QStringLiteral("Kor"));
    QCOMPARE(pane.imgLang[1]->picture(), QStringLiteral("EngD"));
    // focusWidget() names the child that will get the focus, so this works without an active
    // window.
    QCOMPARE(pane.focusWidget(), pane.txtUserName);
    // Filling the controls must not act like a learner's change and write other values back into
    // the state.
    QVERIFY(world.host.appState.RecurCount == 3 && !world.host.appState.SoundOn);
}

void OptionsPanelTest::theNameBoxTypesHangul() {
    OptionsWorld world;
    // Starts from Latin input, so that the Hangul mode seen below can only come from entering the
    // name box.
    world.host.appState.inputMode.setHangul(false);
    frmUser pane(world.host);
    showActive(pane);
    // The focus is put elsewhere first, so activation really has to move it into the name box.
    pane.txtRecur->setFocus();
    QTRY_VERIFY(pane.txtRecur->hasFocus());
    pane.FormActivate();
    QTRY_VERIFY(pane.txtUserName->hasFocus());
    QVERIFY(world.host.appState.inputMode.hangul());
    // Typing replaces the selected "kim".
    pane.txtUserName->selectAll();
    // Twelve keys of the two-set layout give five syllables: dks, sud, gk, tp, dy. An "s" first
    // closes one syllable and the next "s" opens another, so this also tests where the syllables
    // are split.
    typeKeys(pane.txtUserName, QStringLiteral("dkssudgktpdy"));
    QCOMPARE(pane.txtUserName->text(), QStringLiteral("안녕하세요"));
}

void OptionsPanelTest::theNameBoxCountsCharacters() {
    // Eight characters, the last beyond the BMP (two UTF-16 units).
    const QString wide = QString::fromUcs4(U"가나다라마바사\U00020000", 8);
    OptionsWorld world;
    world.addUser(2, wide);
    world.makeCurrent(2, wide);
    // Created with new so that it can be deleted before the second panel is built.
    auto* pane = new frmUser(world.host);
    showActive(*pane);
    pane->FormActivate();
    QCOMPARE(pane->txtUserName->text(), wide);
    // A ninth character is not taken, whether Hangul or Latin.
    pane->txtUserName->end(false);
    // In Hangul mode these two keys would make one more syllable.
    typeKeys(pane->txtUserName, QStringLiteral("rk"));
    world.host.appState.inputMode.setHangul(false);
    typeKeys(pane->txtUserName, QStringLiteral("a"));
    QCOMPARE(pane->txtUserName->text(), wide);
    // Leaving keeps the name as it is: nothing renamed, nothing asked.
    pane->close();
    // The name has eight characters but nine UTF-16 units. A limit counted in units would cut it,
    // and leaving would then store the shortened name.
    QCOMPARE(world.name(2), wide);
    QCOMPARE(world.host.appState.CurUserName, wide);
    QVERIFY(world.messages.shown.isEmpty());
    delete pane;

    // Typed into seven characters, a character beyond the BMP is taken whole as the eighth.
    world.makeCurrent(2, QStringLiteral("abcdefg"));
    frmUser typed(world.host);
    showActive(typed);
    typed.FormActivate();
    typed.txtUserName->end(false);
    // One key event carries both UTF-16 units, and the box must take the two together or not at
    // all.
    QTest::sendKeyEvent(QTest::Click, typed.txtUserName, Qt::Key_unknown,
                        QString::fromUcs4(U"\U0001F600", 1), Qt::NoModifier);
    // The box now holds eight characters, so this letter is refused.
    typeKeys(typed.txtUserName, QStringLiteral("h"));
    QCOMPARE(typed.txtUserName->text(), QString::fromUcs4(U"abcdefg\U0001F600", 8));
}

void OptionsPanelTest::nameBoxTakesEightCharacters_data() {
    QTest::addColumn<bool>("hangul");
    QTest::addColumn<QString>("start");  // Set by the program, the caret at its end.
    // Letters, '<' Backspace, '(' the left arrow, '*' a character outside the BMP.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("box");
    // In the second row the last "s" becomes the final consonant of the eighth syllable, which
    // adds no character. In the third the "k" after it would pull that consonant over into a ninth
    // syllable, so the vowel is refused and the eighth is left without its final. The longer name
    // has ten characters: Backspace leaves nine, still above the limit, so nothing more is taken.
    // In the last row a full box neither takes the "x" nor pushes a letter out.
    const struct {
        const char* name;
        bool hangul;
        const char16_t* start;
        const char* keys;
        const char16_t* box;
    } rows[] = {
        {"a ninth syllable", true, u"", "rkrkrkrkrkrkrkrkrk", u"가가가가가가가가"},
        {"the eighth still composing counts once", true, u"", "rkrkrkrkrkrkrkrks",
         u"가가가가가가가간"},
        {"a vowel that would start a ninth", true, u"", "rkrkrkrkrkrkrkrksk", u"가가가가가가가가"},
        {"Latin letters", false, u"", "abcdefghij", u"abcdefgh"},
        {"outside the BMP, one each", false, u"", "*********",
         u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
        {"a longer name is shortened, not lengthened", true, u"가나다라마바사아자차", "<rk",
         u"가나다라마바사아자"},
        {"typed in the middle of a full box", false, u"abcdefgh", "((x", u"abcdefgh"},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << row.hangul << QString::fromUtf16(row.start)
                                << QString::fromLatin1(row.keys) << QString::fromUtf16(row.box);
    }
}

void OptionsPanelTest::nameBoxTakesEightCharacters() {
    QFETCH(bool, hangul);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, box);
    OptionsWorld world;
    frmUser pane(world.host);
    showActive(pane);
    pane.FormActivate();
    QTRY_VERIFY(pane.txtUserName->hasFocus());
    // Set after activation, because entering the name box switches to Hangul.
    world.host.appState.inputMode.setHangul(hangul);
    // A text set by the program may be longer than eight characters; the limit applies to typing.
    pane.txtUserName->setText(start);
    for (const QChar c : keys) {
        if (c == u'<') {
            QTest::keyClick(pane.txtUserName, Qt::Key_Backspace);
        } else if (c == u'(') {
            QTest::keyClick(pane.txtUserName, Qt::Key_Left);
        } else if (c == u'*') {
            // No key code belongs to this character, so the event's text alone brings it.
            QTest::sendKeyEvent(QTest::Click, pane.txtUserName, Qt::Key_unknown,
                                QString::fromUtf16(u"\U0001F600"), Qt::NoModifier);
        } else {
            typeKeys(pane.txtUserName, QString(c));
        }
    }
    QCOMPARE(pane.txtUserName->text(), box);
}

void OptionsPanelTest::repetitionBoxCorrectsWhatIsTyped_data() {
    QTest::addColumn<QString>("typed");  // Typed over the selected count 3.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("count");
    // A number outside the range, such as 0 or 12000, leaves the count as it was.
    QTest::newRow("0 gives way to the count")
        << QStringLiteral("0") << QString() << QStringLiteral("3") << 3;
    // A text without any number gives 1, just as an emptied box does.
    QTest::newRow("abc gives 1") << QStringLiteral("abc") << QString() << QStringLiteral("1") << 1;
    QTest::newRow("typed digits") << QStringLiteral("25") << QString() << QStringLiteral("25")
                                  << 25;
    QTest::newRow("12000 keeps the count")
        << QString() << QStringLiteral("12000") << QStringLiteral("3") << 3;
    // Only the whole part counts; the fraction is dropped.
    QTest::newRow("2.5 becomes 2")
        << QString() << QStringLiteral("2.5") << QStringLiteral("2") << 2;
    // With both texts empty the test takes its paste branch and sets an empty text.
    QTest::newRow("emptied box gives 1")
        << QString() << QStringLiteral("") << QStringLiteral("1") << 1;
}

void OptionsPanelTest::repetitionBoxCorrectsWhatIsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    OptionsWorld world;
    world.host.appState.inputMode.setHangul(false);
    frmUser pane(world.host);
    pane.FormActivate();
    if (!typed.isEmpty()) {
        // The first key replaces the old 3; without the selection "25" would be added to it.
        pane.txtRecur->selectAll();
        typeKeys(pane.txtRecur, typed);
    } else {
        // The whole text arrives in one change, as from the clipboard, and not key by key.
        pane.txtRecur->setText(pasted);
    }
    // The box is corrected while the focus is still in it; nothing here leaves the box or confirms
    // the input.
    QTEST(pane.txtRecur->text(), "box");
    // QTEST compares with the type of the column, hence the cast to int.
    QTEST(int(world.host.appState.RecurCount), "count");
}

void OptionsPanelTest::repetitionBoxKeysAndLabel() {
    OptionsWorld world;
    frmUser pane(world.host);
    showActive(pane);
    pane.FormActivate();
    // The focus starts in the other box, so the click on the label has to bring it over.
    QTRY_VERIFY(pane.txtUserName->hasFocus());
    // A click on the label puts the focus into the box, which selects its whole text.
    QTest::mouseClick(pane.lblRecur, Qt::LeftButton);
    QTRY_VERIFY(pane.txtRecur->hasFocus());
    QTRY_COMPARE(pane.txtRecur->selectedText(), QStringLiteral("3"));
    // Enter gives the focus to the panel.
    QTest::keyClick(pane.txtRecur, Qt::Key_Return);
    // Enter ends the input without leaving the pane, and the count stays as it was.
    QTRY_VERIFY(pane.hasFocus());
    QCOMPARE(pane.txtRecur->text(), QStringLiteral("3"));
}

void OptionsPanelTest::languagePicturesSwitchTheLanguage() {
    OptionsWorld world;
    frmUser pane(world.host);
    pane.FormActivate();
    const QPoint middle(19, 19);
    // Press and release are sent apart because the picture changes on the press but the language
    // only on the release.
    QTest::mousePress(pane.imgLang[1], Qt::LeftButton, {}, middle);
    QCOMPARE(pane.imgLang[1]->picture(), QStringLiteral("EngP"));
    QVERIFY(world.host.appState.IsKorean);
    QTest::mouseRelease(pane.imgLang[1], Qt::LeftButton, {}, middle);
    QVERIFY(!world.host.appState.IsKorean);
    // The picture's name tells its state: "Kor" for the active language, "KorD" for the other one
    // and "KorP" while pressed.
    QCOMPARE(pane.imgLang[0]->picture(), QStringLiteral("KorD"));
    QCOMPARE(pane.imgLang[1]->picture(), QStringLiteral("Eng"));
    // The active language clicked again stays.
    QTest::mouseClick(pane.imgLang[1], Qt::LeftButton, {}, middle);
    // The pictures choose a language and do not toggle it, so a second click changes nothing.
    QVERIFY(!world.host.appState.IsKorean);
    // Korean, pressed: its pressed look, then the blue picture.
    QTest::mousePress(pane.imgLang[0], Qt::LeftButton, {}, middle);
    QCOMPARE(pane.imgLang[0]->picture(), QStringLiteral("KorP"));
    QTest::mouseRelease(pane.imgLang[0], Qt::LeftButton, {}, middle);
    QVERIFY(world.host.appState.IsKorean);
    QCOMPARE(pane.imgLang[0]->picture(), QStringLiteral("Kor"));
    QCOMPARE(pane.imgLang[1]->picture(), QStringLiteral("EngD"));
    // From the keyboard: Space on the focused English picture.
    pane.imgLang[1]->setFocus();
    // The keyboard takes the same way as the mouse, here from Korean back to English.
    QTest::keyClick(pane.imgLang[1], Qt::Key_Space);
    QVERIFY(!world.host.appState.IsKorean);
}

void OptionsPanelTest::soundCheckAndItsLabel() {
    OptionsWorld world;
    frmUser pane(world.host);
    pane.FormActivate();
    QVERIFY(pane.chkSound->isChecked());
    QTest::mouseClick(pane.chkSound, Qt::LeftButton);
    QVERIFY(!world.host.appState.SoundOn);
    // The label works as part of the check box: the box was just switched off, and this click
    // switches it on again.
    QTest::mouseClick(pane.lblSound, Qt::LeftButton);
    QVERIFY(pane.chkSound->isChecked());
    QVERIFY(world.host.appState.SoundOn);
}

void OptionsPanelTest::sizeIsChosenByKeyboardForTheNextStart() {
    OptionsWorld world;
    // Stored before the panel is built, so that activation finds it.
    world.store.setValue(QStringLiteral("config"), QStringLiteral("scale"), QStringLiteral("125"));
    frmUser pane(world.host);
    showActive(pane);
    pane.FormActivate();
    QCOMPARE(pane.cboScale->currentText(), QStringLiteral("125%"));
    QVERIFY(pane.cboScale->itemText(0).startsWith(QStringLiteral("자동 (")));
    // The automatic entry and the five steps 100, 125, 150, 175 and 200.
    QCOMPARE(pane.cboScale->count(), 6);
    // Reached by Tab after the sound box, changed with the arrow keys.
    pane.chkSound->setFocus();
    QTest::keyClick(pane.chkSound, Qt::Key_Tab);
    QVERIFY(pane.cboScale->hasFocus());
    // Each press moves one step down the list, from 125 over 150 to 175.
    QTest::keyClick(pane.cboScale, Qt::Key_Down);
    QTest::keyClick(pane.cboScale, Qt::Key_Down);
    QCOMPARE(pane.cboScale->currentText(), QStringLiteral("175%"));
    // The choice is stored as soon as it is made, as a plain number without the percent sign of
    // the list.
    QCOMPARE(world.store.value(QStringLiteral("Config"), QStringLiteral("Scale")),
             QStringLiteral("175"));
    // The window keeps its present size, so the helper text tells when the choice will apply.
    QCOMPARE(world.host.helper,
             QStringLiteral("화면 크기와 화면 언어는 다음에 시작할 때부터 적용됩니다."));
    // Home leads to the first entry, the automatic one, which is stored as a word and not as a
    // number.
    QTest::keyClick(pane.cboScale, Qt::Key_Home);
    QCOMPARE(world.store.value(QStringLiteral("Config"), QStringLiteral("Scale")),
             QStringLiteral("auto"));
}

void OptionsPanelTest::renameOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint16>("userBeforeLeaving");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("currentName");
    QTest::addColumn<QString>("message");
    QTest::newRow("new name written") << QStringLiteral("Lee") << qint16(2) << QStringLiteral("Lee")
                                      << QStringLiteral("Lee") << QString();
    // The edit belongs to user 2, but user 3 is current by the time the panel closes, so it is
    // given to neither. The current name stays "kim" because the test changes only the number.
    QTest::newRow("user changed: edit dropped")
        << QStringLiteral("Lee") << qint16(3) << QStringLiteral("kim") << QStringLiteral("kim")
        << QString();
    QTest::newRow("empty name refused")
        << QString() << qint16(2) << QStringLiteral("kim") << QStringLiteral("kim")
        << QStringLiteral("사용자 이름을 입력하십시오");
    // This name belongs to user 3, and two users may not share one.
    QTest::newRow("another user's name refused")
        << QStringLiteral("다") << qint16(2) << QStringLiteral("kim") << QStringLiteral("kim")
        << QStringLiteral("이미 등록된 이름이므로 추가할 수 없습니다");
    // Compared without regard to case, the new name equals the user's own old one; that must not
    // count as a name already taken.
    QTest::newRow("same letters, other case")
        << QStringLiteral("KIM") << qint16(2) << QStringLiteral("KIM") << QStringLiteral("KIM")
        << QString();
}

void OptionsPanelTest::renameOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(qint16, userBeforeLeaving);
    QFETCH(QString, message);
    OptionsWorld world;
    auto* pane = new frmUser(world.host);
    pane->show();
    pane->FormActivate();
    pane->txtUserName->setText(typed);
    // Changed after activation, so the panel still remembers user 2 while the state may name
    // another.
    world.host.appState.CurUserNo = userBeforeLeaving;
    // The main window leaves the panel by closing it.
    pane->close();
    QTEST(world.name(2), "storedName");
    QTEST(world.host.appState.CurUserName, "currentName");
    // In the row where the user changes, a rename going by the current number would overwrite this
    // name.
    QCOMPARE(world.name(3), QStringLiteral("다"));
    // A refusal is reported once, and a rename or a dropped edit not at all.
    QCOMPARE(world.messages.shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(world.messages.shown.first().text, message);
        QCOMPARE(world.messages.shown.first().title, QStringLiteral("Kerovan"));
    }
    delete pane;
}

void OptionsPanelTest::closingAfterLeavingAsksNothingTwice() {
    OptionsWorld world;
    auto* pane = new frmUser(world.host);
    pane->show();
    pane->FormActivate();
    // The name of user 1, so that leaving is bound to be refused.
    pane->txtUserName->setText(QStringLiteral("가"));
    pane->hide();   // Left for another pane ...
    pane->close();  // ... and closed at exit.
    // The refusal puts the old name back into the box, so closing finds no change and does not ask
    // again.
    QCOMPARE(world.messages.shown.size(), 1);
    QCOMPARE(world.name(2), QStringLiteral("kim"));
    QCOMPARE(pane->txtUserName->text(), QStringLiteral("kim"));
    delete pane;
}

void OptionsPanelTest::helpOpensTheProgramsOwnHelp() {
    OptionsWorld world;
    QWidget window;
    // The panel is a child of a window here, because the help window has to attach itself to that
    // window and not to the panel.
    auto* pane = new frmUser(world.host, &window);
    window.show();
    pane->FormActivate();
    // The help page is compiled into the program's resources, so it needs no file beside the
    // program.
    QVERIFY(QFile::exists(QStringLiteral(":/help/Kerovan.html")));
    QTest::mouseClick(pane->Command2, Qt::LeftButton);
    // Searched from the main window; the help window is created by the click.
    auto* help = window.findChild<users::frmHelp*>();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Kerovan 도움말"));
    // Plain text shows that the page was really loaded and not merely that a window opened.
    const QString text = help->txtHelp->toPlainText();
    QVERIFY(text.contains(QStringLiteral("학습상황")));
    QVERIFY(text.contains(QStringLiteral("두벌식 한글 입력기")));
    // The panel closes when it is left; the help window stays with the main window.
    delete pane;
    // Had the panel owned the help window, deleting the panel would have taken it along.
    QVERIFY(help->isVisible());
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QVERIFY(!help->isVisible());
}

void OptionsPanelTest::readmeButtonOpensTheReadme() {
    OptionsWorld world;
    // Plays the program's own directory and is removed with its contents when the test ends.
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("README")));
    QFile readme(program.path() + QStringLiteral("/README/README.HTM"));
    QVERIFY(readme.open(QIODevice::WriteOnly));
    // An empty file will do, as only its path is compared.
    readme.close();
    world.host.appState.AppPath = program.path();
    QList<QUrl> opened;
    // Takes the place of the desktop's opener, so no browser starts. It notes the address and
    // returns true to report success.
    shell::setUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    frmUser pane(world.host);
    pane.FormActivate();
    QTest::mouseClick(pane.cmdAbout, Qt::LeftButton);
    // One click opens one address; the line below may then read the first entry.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().toLocalFile(), readme.fileName());
}

QTEST_MAIN(OptionsPanelTest)
#include "test_frmuser.moc"
