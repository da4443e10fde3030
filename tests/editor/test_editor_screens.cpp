/*
 * Drives the dialog that adds practice material, the screen that opens it and its multi-line text
 * box with simulated keys and clicks, then checks widget states, messages shown and the exact
 * bytes on disk. Each test builds its own PracticeWorld, which supplies the folder, the
 * application state and the catalogue of long texts, so no test depends on another. In most tests
 * a MessageScript is created before the dialog, records the messages and supplies the answers;
 * without one, a real modal box appears. The usual path is to prepare files, take a snapshot of
 * their bytes, open the dialog, type, save or cancel, and compare files and catalogue with the
 * snapshot.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/Cp949.h"
#include "editor/WriteBlocker.h"
#include "editor/engine/TextImport.h"
#include "editor/ui/ItemButton.h"
#include "editor/ui/PracticeTextEdit.h"
#include "editor/ui/frmAddItem.h"
#include "editor/ui/frmAddSel.h"
#include "practice/PracticeScreenFixture.h"
#include "practice/ui/frmLongSel.h"
#include "shell/ShellTestSupport.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/Pixmaps.h"
#include "widgets/LayoutKeys.h"
#include "widgets/PracticeInput.h"

using editor::frmAddItem;
using editor::ItemKind;
using shell::MessageScript;
using shell::MsgAnswer;
using shell::MsgButtons;
using shell::MsgIcon;
using testing_support::PracticeWorld;

namespace {

// These texts are compared character for character with what the dialog shows, so a change of
// wording in the editor has to be made here too.
const QString kWriteError = QStringLiteral("파일을 기록하는 중에 오류가 발생하였습니다.");
const QString kBlankError = QStringLiteral("단어 중간에 공백이 없어야 합니다.");
const QString kTooLong = QStringLiteral("문장이 너무 깁니다!");
const QString kDiscard = QStringLiteral("입력한 모든 글이 지워집니다. 계속하시겠습니까?");
// The order matches the rows of the level list as the tests use it: row 2 is Kor2.kvd, row 8
// KorWS.kvl and row 9 KorProv.kvl.
const QString kKoreanFiles[] = {"Kor0.kvd", "Kor1.kvd", "Kor2.kvd", "Kor3.kvd",  "Kor4.kvd",
                                "Kor5.kvd", "Kor6.kvd", "Kor7.kvd", "KorWS.kvl", "KorProv.kvl"};
const QString kEnglishFiles[] = {"Eng0.kvd", "Eng1.kvd", "Eng2.kvd",  "Eng3.kvd",
                                 "Eng4.kvd", "Eng5.kvd", "EngWS.kvl", "EngProv.kvl"};

// Reads raw bytes, with no text mode, so that line endings count in the comparisons. A file that
// cannot be opened gives a marker instead of an empty array, which keeps "missing" apart from
// "present but empty".
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Gives the bytes expected in a practice file. Text that has no CP949 form becomes a lone "?", so
// the comparison fails with a readable difference instead of the test reading an empty optional.
QByteArray cp949(const QString& text) { return core::cp949::encode(text).value_or("?"); }

// Keys as typed: letters (composed into Hangul in Hangul mode), blanks, digits and '.'.
void type(QWidget* box, const QString& keys, PracticeWorld& world) {
    testing_support::typeKeys(box, keys, world.clock, 10);
}

// A character no key of the keyboard gives, sent as a key event's text (as a paste or a
// compose key would bring it).
void typeCharacter(QWidget* box, const QString& text) {
    // Key_unknown carries no key meaning of its own, so the box can only go by the text of the
    // event.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

// Activates a button by keyboard. The handler runs before this returns, so callers can check
// messages and files on the next line. A failed QVERIFY here records the failure but leaves only
// this helper; the calling test goes on.
void press(QPushButton* button) {
    QVERIFY(button->isEnabled());
    QTest::keyClick(button, Qt::Key_Space);
}

// Every practice file present, each with one old entry.
void writeLevelFiles(PracticeWorld& world) {
    // The old entry lets a test tell appending from overwriting: after a save the file must still
    // begin with it.
    for (const QString& file : kKoreanFiles) world.writeLines(file, {QStringLiteral("옛")});
    for (const QString& file : kEnglishFiles) world.writeLines(file, {QStringLiteral("old")});
}

// The editor dialog on screen and active, as the selection screen opens it.
struct OpenDialog {
    // The dialog works on the catalogue inside the world, and saving a long text changes that
    // catalogue. The world therefore has to be declared before this object, so that it is
    // destroyed after it.
    frmAddItem dialog;
    OpenDialog(ItemKind kind, PracticeWorld& world)
        : dialog(kind, world.host.appState, world.practice.LongTexts) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Focus checks such as hasFocus() hold only in the active window, so the constructor waits
        // until the window system has activated the dialog.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
};

// Chooses list row `row` with the arrow keys and Enter, as the learner does.
void chooseRow(frmAddItem& dialog, int row) {
    // Home gives a known starting point, since the dialog opens with nothing selected. Row 3 is
    // then reached by Home and three Downs.
    QTest::keyClick(dialog.lstSelLevel, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(dialog.lstSelLevel, Qt::Key_Down);
    // Checked before Enter, so that a wrong row is reported here and not later as a wrong target
    // file.
    QCOMPARE(dialog.lstSelLevel->currentRow(), row);
    QTest::keyClick(dialog.lstSelLevel, Qt::Key_Return);
}

}  // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot whose name ends in _data
// is not a test itself: it fills the table for the slot of the same name, which then runs once for
// each row.
class EditorScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test, so the resources are in place before any
    // dialog or picture is created.
    void initTestCase() { shell::initResources(); }
    void shortEntryIsAppended_data();
    void shortEntryIsAppended();
    void shortDialogStates();
    void typingBeforeAddStartsTheEntry_data();
    void typingBeforeAddStartsTheEntry();
    void missingLevelFileKeepsChoosing();
    void longTextIsSavedAndOfferedAtOnce();
    void longTextRefusals();
    void twentyFirstTextClosesTheDialog();
    void titleWithColon();
    void cancelLongText_data();
    void cancelLongText();
    void enterInTheRealQuestionKeepsTheText();
    void unwritableFolderShowsTheErrorAndChangesNothing();
    void emojiIsNotWritten();
    void gameWords();
    void missingGameFileWarnsAndSaveCreatesIt();
    void selectionScreenOpensEachKind();
    void bodyBoxComposesHangul();
    void bodyBoxTypesHangulByPlace();
};

// One row is one attempt to add a short entry. The keys column holds the Latin letters on the
// keys, not the result: in Hangul mode r h r n a k gives ㄱㅗ ㄱㅜ ㅁㅏ, which is 고구마.
void EditorScreenTest::shortEntryIsAppended_data() {
    QTest::addColumn<bool>("korean");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // Empty when saved.
    QTest::addColumn<QString>("file");

    QTest::newRow("proverb to KorProv") << true << 9 << "rksms akfdl rhdhkdi"
                                        << "가는 말이 고와야" << QString() << "KorProv.kvl";
    QTest::newRow("word to Kor2 (검지자리)") << true << 2 << "rhrnak"
                                             << "고구마" << QString() << "Kor2.kvd";
    // The same word as above with a blank inside. Word levels refuse blanks, while the proverb and
    // saying rows accept them.
    QTest::newRow("spaced word refused") << true << 2 << "rh rnak"
                                         << "고 구마" << kBlankError << "Kor2.kvd";
    QTest::newRow("saying to KorWS") << true << 8 << "dhsmf tkfwk"
                                     << "오늘 살자" << QString() << "KorWS.kvl";
    // This row and the next mark the limit from both sides: 34 characters, counting blanks and the
    // full stop, are saved, and one more is refused. The longer text still fits in the box, so the
    // refusal comes on saving, not while typing.
    QTest::newRow("proverb of 34")
        << false << 7 << "the quick brown fox jumps over it."
        << "the quick brown fox jumps over it." << QString() << "EngProv.kvl";
    QTest::newRow("proverb of 35")
        << false << 7 << "the quick brown fox jumps over its."
        << "the quick brown fox jumps over its." << kTooLong << "EngProv.kvl";
    // The empty text column skips the check of the box's content for this row; the refusal and the
    // untouched file are still checked.
    QTest::newRow("saying of 35 refused") << false << 6 << "the quick brown fox jumps over its."
                                          << "" << kTooLong << "EngWS.kvl";
    QTest::newRow("english word to Eng5") << false << 5 << "moon"
                                          << "moon" << QString() << "Eng5.kvd";
    // An empty box is not refused: only a line ending is added to the file, and the confirmation
    // shows empty quotes.
    QTest::newRow("empty word appends an empty line") << true << 0 << ""
                                                      << "" << QString() << "Kor0.kvd";
}

void EditorScreenTest::shortEntryIsAppended() {
    QFETCH(bool, korean);
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, file);

    PracticeWorld world;
    // Set before the dialog is built, because the language decides the number of levels listed and
    // whether the box starts in Hangul mode.
    world.host.appState.IsKorean = korean;
    writeLevelFiles(world);
    // The snapshot is taken after the old entries are written and before the dialog can touch the
    // file. A save must give exactly these bytes plus the new line; a refusal must leave them as
    // they are.
    const QByteArray before = readBytes(world.path(file));
    MessageScript script;
    OpenDialog open(ItemKind::ShortSentence, world);
    frmAddItem& dialog = open.dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("단문 추가"));
    QCOMPARE(dialog.lstSelLevel->count(), korean ? 10 : 8);

    chooseRow(dialog, row);
    // Enter on a level does all the preparation at once: it fixes the target file, enables the box
    // and moves the focus there, without a press on "추가".
    QCOMPARE(dialog.TargetFile, world.path(file));
    QCOMPARE(dialog.ChosenLevel, row);
    QVERIFY(dialog.txtText->isEnabled());
    QVERIFY(dialog.txtText->hasFocus());
    QCOMPARE(dialog.txtText->hangulMode(), korean);
    type(dialog.txtText, keys, world);
    // Has to come before Enter, which empties the box whether the entry is saved or refused. Saved
    // rows need no check here, since the file shows what was typed.
    if (!message.isEmpty() && !text.isEmpty()) QCOMPARE(dialog.txtText->text(), text);
    QTest::keyClick(dialog.txtText, Qt::Key_Return);  // Enter saves.

    if (message.isEmpty()) {
        // The entry saved is confirmed, as a long text is.
        QCOMPARE(script.shown.size(), 1);
        QCOMPARE(script.shown.at(0).text, QStringLiteral("'%1' 저장하였습니다!").arg(text));
        QCOMPARE(script.shown.at(0).title, QStringLiteral("파일 저장"));
        QCOMPARE(script.shown.at(0).icon, MsgIcon::Information);
        // The entry goes at the end in CP949 with a CRLF. For 고구마 the file grows from 옛 and its
        // line ending to two lines, 옛 and 고구마.
        QCOMPARE(readBytes(world.path(file)), before + cp949(text) + "\r\n");
    } else {
        QCOMPARE(script.shown.size(), 1);
        QCOMPARE(script.shown.at(0).text, message);
        QCOMPARE(script.shown.at(0).icon, MsgIcon::Critical);
        QCOMPARE(readBytes(world.path(file)), before);
    }
    // Saved or refused, the box is emptied and the dialog chooses a level again.
    QVERIFY(dialog.txtText->text().isEmpty());
    QVERIFY(!dialog.txtText->isEnabled());
    QVERIFY(dialog.lstSelLevel->isEnabled());
    QVERIFY(dialog.cmdAdd->isEnabled());
    QVERIFY(dialog.cmdCancel->isEnabled());
    QVERIFY(!dialog.cmdSave->isEnabled());
}

// Walks one dialog through its states: choosing, "추가" without a level, typing, cancelled, closed.
// The steps build on each other, so their order matters.
void EditorScreenTest::shortDialogStates() {
    PracticeWorld world;
    writeLevelFiles(world);
    MessageScript script;
    OpenDialog open(ItemKind::ShortSentence, world);
    frmAddItem& dialog = open.dialog;
    // Choosing: nothing selected, the box disabled.
    QCOMPARE(dialog.lstSelLevel->selectedItems().size(), 0);
    QCOMPARE(dialog.lstSelLevel->toolTip(), QStringLiteral("단계를 선택하세요."));
    QVERIFY(!dialog.txtText->isEnabled());
    QVERIFY(dialog.txtLongSentence->isHidden());
    QVERIFY(dialog.lblCaption[0]->isHidden() && dialog.lblCaption[1]->isHidden());
    QVERIFY(!dialog.cmdCancel->isEnabled());
    QVERIFY(!dialog.cmdSave->isEnabled());
    // "추가" with no level chosen does nothing.
    press(dialog.cmdAdd);
    // The button is enabled even with nothing selected, or press() would have failed; the dialog
    // just stays in the choosing state.
    QVERIFY(!dialog.txtText->isEnabled());

    chooseRow(dialog, 3);
    // While an entry is being typed the list and "추가" are locked, so the level cannot change under
    // text meant for another file.
    QVERIFY(!dialog.lstSelLevel->isEnabled());
    QVERIFY(!dialog.cmdAdd->isEnabled());
    type(dialog.txtText, "dkdl", world);
    QCOMPARE(dialog.txtText->text(), QStringLiteral("아이"));
    // "취소" drops the text and goes back to choosing.
    press(dialog.cmdCancel);
    QVERIFY(dialog.txtText->text().isEmpty());
    QVERIFY(!dialog.txtText->isEnabled());
    QVERIFY(dialog.lstSelLevel->isEnabled());
    QVERIFY(!dialog.cmdCancel->isEnabled());
    QVERIFY(!dialog.cmdSave->isEnabled());
    QCOMPARE(readBytes(world.path("Kor3.kvd")), cp949(QStringLiteral("옛\r\n")));
    // "종료" closes.
    press(dialog.cmdQuit);
    QVERIFY(!dialog.isVisible());
    // Cancelling a short entry drops the text without a question, unlike a long text or a game
    // word.
    QVERIFY(script.shown.isEmpty());
}

// Covers a learner who starts typing without "추가" or Enter. The typed column also drives the other
// expectations: when it is empty, the box must still be disabled and the list must hold the focus.
void EditorScreenTest::typingBeforeAddStartsTheEntry_data() {
    QTest::addColumn<bool>("levelChosen");  // By a click on it, without "추가".
    QTest::addColumn<bool>("clickTheBox");  // Before typing.
    QTest::addColumn<QString>("typed");     // In the box afterwards; empty: still choosing.
    QTest::newRow("keys, level chosen") << true << false << "가나";
    QTest::newRow("click on the box, level chosen") << true << true << "가나";
    QTest::newRow("keys, no level") << false << false << "";
    QTest::newRow("click on the box, no level") << false << true << "";
}

void EditorScreenTest::typingBeforeAddStartsTheEntry() {
    QFETCH(bool, levelChosen);
    QFETCH(bool, clickTheBox);
    QFETCH(QString, typed);
    PracticeWorld world;
    writeLevelFiles(world);
    MessageScript script;
    OpenDialog open(ItemKind::ShortSentence, world);
    frmAddItem& dialog = open.dialog;
    // The box says how to get to it while it cannot be typed in.
    QVERIFY(!dialog.txtText->placeholderText().isEmpty());
    if (levelChosen) {
        // Row 9 is the proverb level, which is why KorProv.kvl is the expected target further
        // down.
        QListWidgetItem* item = dialog.lstSelLevel->item(9);
        QTest::mouseClick(dialog.lstSelLevel->viewport(), Qt::LeftButton, {},
                          dialog.lstSelLevel->visualItemRect(item).center());
        QVERIFY(item->isSelected());
        // A single click only selects; unlike Enter in chooseRow(), it does not start the entry.
        QVERIFY(!dialog.txtText->isEnabled());
    }
    // The click is sent to the dialog at the place of the box, because a disabled widget does not
    // handle mouse presses itself. The geometry of the box is already in its parent's coordinates.
    if (clickTheBox)
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, dialog.txtText->geometry().center());
    // Each key goes where the focus is at the time, as the window system sends it.
    for (const QChar key : QStringLiteral("rksk")) type(QApplication::focusWidget(), key, world);

    // With a level chosen, the first key reaches the list or the box and must not be lost. r k s k
    // first makes 간, then the last vowel takes the ㄴ over to the next syllable, giving 가나. With no
    // level, all four keys leave the box empty.
    QCOMPARE(dialog.txtText->text(), typed);
    QCOMPARE(dialog.txtText->isEnabled(), !typed.isEmpty());
    QCOMPARE(dialog.txtText->hasFocus(), !typed.isEmpty());
    QCOMPARE(dialog.lstSelLevel->hasFocus(), typed.isEmpty());
    if (!typed.isEmpty()) {
        QCOMPARE(dialog.TargetFile, world.path("KorProv.kvl"));
        QVERIFY(dialog.txtText->placeholderText().isEmpty());
    }
    QVERIFY(script.shown.isEmpty());
}

// No practice file is written here, so choosing row 4 looks for a Kor4.kvd that does not exist.
// The check comes when the level is chosen, before anything can be typed, and it must not create
// the file.
void EditorScreenTest::missingLevelFileKeepsChoosing() {
    PracticeWorld world;
    MessageScript script;
    OpenDialog open(ItemKind::ShortSentence, world);
    chooseRow(open.dialog, 4);
    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(script.shown.at(0).text, QStringLiteral("단문 연습에 필요한 파일이 없습니다."));
    QCOMPARE(script.shown.at(0).icon, MsgIcon::Critical);
    QVERIFY(!open.dialog.txtText->isEnabled());
    QVERIFY(open.dialog.lstSelLevel->isEnabled());
    QVERIFY(!QFile::exists(world.path("Kor4.kvd")));
}

void EditorScreenTest::longTextIsSavedAndOfferedAtOnce() {
    PracticeWorld world;
    // Fills the catalogue with Kor01 to Kor04. The number is padded to two digits, so the next
    // free name is Kor05.
    for (int i = 1; i <= 4; ++i) {
        world.addLongText(QStringLiteral("Kor%1").arg(i, 2, 10, QChar('0')),
                          QStringLiteral("글 %1").arg(i), QStringLiteral("본문"));
    }
    const QByteArray catalogue = readBytes(world.path("kvl.lst"));
    MessageScript script;
    OpenDialog open(ItemKind::LongText, world);
    frmAddItem& dialog = open.dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("장문 추가"));
    QCOMPARE(dialog.lblCaption[0]->text(), QStringLiteral("제목 입력 :"));
    QCOMPARE(dialog.lblCaption[1]->text(), QStringLiteral("문장 입력 :"));
    QVERIFY(dialog.lstSelLevel->isHidden() && dialog.cmdAdd->isHidden());
    QVERIFY(dialog.txtLongSentence->hasFocus());

    type(dialog.txtText, "qha", world);  // 봄
    // The body covers a full stop, an empty line and a last syllable with no key after it, so
    // saving has to take the text as it stands at that moment.
    type(dialog.txtLongSentence, "qhadl dhsek.\n\ndufmacnt", world);
    QCOMPARE(dialog.txtLongSentence->toPlainText(), QStringLiteral("봄이 온다.\n\n여름춧"));
    press(dialog.cmdSave);

    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(script.shown.at(0).text, QStringLiteral("봄 저장하였습니다!"));
    QCOMPARE(script.shown.at(0).title, QStringLiteral("파일 저장"));
    QCOMPARE(script.shown.at(0).icon, MsgIcon::Information);
    QCOMPARE(dialog.TargetFile, QStringLiteral("Kor05.kvl"));
    // A catalogue line is the file name without its extension, a colon and the title. It is added
    // after the existing four, which stay byte for byte the same.
    QCOMPARE(readBytes(world.path("kvl.lst")), catalogue + cp949(QStringLiteral("Kor05:봄\r\n")));
    // Each line break of the box becomes CRLF, the empty line is kept and the last line gets an
    // ending of its own.
    QCOMPARE(readBytes(world.path("Kor05.kvl")),
             cp949(QStringLiteral("봄이 온다.\r\n\r\n여름춧\r\n")));
    // Both boxes are emptied and the title box waits for the next text.
    QVERIFY(dialog.txtText->text().isEmpty());
    QVERIFY(dialog.txtLongSentence->toPlainText().isEmpty());
    QVERIFY(dialog.txtText->hasFocus());

    // The chooser of the long-text practice offers it without a restart.
    const practice::LongCatalogue& listed = world.practice.LongTexts;
    // The count comes from the catalogue in memory, so this fails if saving updates only the file
    // on disk.
    QCOMPARE(listed.KorLongCount(), 5);
    practice::frmLongSel chooser(listed.KorLongTexts);
    QCOMPARE(chooser.lstFile->count(), 5);
    QCOMPARE(chooser.lstFile->item(4)->text(), QStringLiteral("봄"));
    // Loading for practice leaves out the empty line that the file holds, so three lines on disk
    // become two here.
    QCOMPARE(practice::LoadText(listed.KorLongTexts.at(4).FileName),
             QStringLiteral("봄이 온다.\r\n여름춧\r\n"));
}

void EditorScreenTest::longTextRefusals() {
    PracticeWorld world;
    MessageScript script;
    OpenDialog open(ItemKind::LongText, world);
    frmAddItem& dialog = open.dialog;
    // A body without a title comes first, so that the title check is met alone. Each refusal moves
    // the focus to the box that needs filling.
    type(dialog.txtLongSentence, "qhs", world);
    press(dialog.cmdSave);  // No title.
    QCOMPARE(script.shown.last().text, QStringLiteral("이 글의 제목을 입력하세요!"));
    QCOMPARE(script.shown.last().title, QStringLiteral("파일 저장"));
    QCOMPARE(script.shown.last().icon, MsgIcon::Critical);
    QVERIFY(dialog.txtText->hasFocus());

    dialog.txtLongSentence->clear();
    type(dialog.txtText, "wpahr", world);
    press(dialog.cmdSave);  // No body.
    QCOMPARE(script.shown.last().text, QStringLiteral("저장할 글의 내용이 없습니다!"));
    QCOMPARE(script.shown.last().title, QStringLiteral("파일 저장"));
    QVERIFY(dialog.txtLongSentence->hasFocus());
    // A refusal keeps what was typed in the other box, so the learner only has to add the missing
    // part.
    QCOMPARE(dialog.txtText->text(), QStringLiteral("제목"));
    // Neither refusal may leave a catalogue or a text file behind, not even an empty one.
    QVERIFY(!QFile::exists(world.path("kvl.lst")));
    QVERIFY(!QFile::exists(world.path("Kor01.kvl")));
}

void EditorScreenTest::twentyFirstTextClosesTheDialog() {
    PracticeWorld world;
    // Twenty texts fill the catalogue for the language. The dialog still opens and lets the
    // learner type; the limit is met only on saving.
    for (int i = 1; i <= 20; ++i) {
        world.addLongText(QStringLiteral("Kor%1").arg(i, 2, 10, QChar('0')), QString::number(i),
                          "x");
    }
    const QByteArray catalogue = readBytes(world.path("kvl.lst"));
    MessageScript script;
    OpenDialog open(ItemKind::LongText, world);
    type(open.dialog.txtText, "abc", world);
    type(open.dialog.txtLongSentence, "abc", world);
    press(open.dialog.cmdSave);
    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(script.shown.at(0).text, QStringLiteral("장문을 더 이상 추가하실 수 없습니다."));
    QCOMPARE(script.shown.at(0).icon, MsgIcon::None);
    QCOMPARE(script.shown.at(0).buttons, MsgButtons::Ok);
    // At the limit the dialog closes by itself, unlike the other refusals, which leave it open for
    // another try.
    QVERIFY(!open.dialog.isVisible());
    QCOMPARE(readBytes(world.path("kvl.lst")), catalogue);
    QVERIFY(!QFile::exists(world.path("Kor21.kvl")));
    QCOMPARE(world.practice.LongTexts.KorLongCount(), 20);
}

void EditorScreenTest::titleWithColon() {
    PracticeWorld world;
    world.host.appState.IsKorean = false;
    MessageScript script;
    OpenDialog open(ItemKind::LongText, world);
    QVERIFY(!open.dialog.txtText->hangulMode());
    // Shift+; gives the colon.
    type(open.dialog.txtText, "Day", world);
    // Sent as its own key click, because the helper for typing covers letters, blanks, digits and
    // the full stop.
    QTest::keyClick(open.dialog.txtText, Qt::Key_Colon, Qt::ShiftModifier);
    type(open.dialog.txtText, "Night", world);
    type(open.dialog.txtLongSentence, "Stars.", world);
    press(open.dialog.cmdSave);
    QCOMPARE(readBytes(world.path("kvl.lst")), QByteArray("Eng01:Day:Night\r\n"));
    // The catalogue in memory keeps the title as typed, so until the next start the full title is
    // listed.
    QCOMPARE(world.practice.LongTexts.EngLongTexts.at(0).Title, QStringLiteral("Day:Night"));
    // Read again at the next start, the title ends at the colon.
    QCOMPARE(practice::LoadLongCatalogue(world.dir.path()).EngLongTexts.at(0).Title,
             QStringLiteral("Day"));
}

void EditorScreenTest::cancelLongText_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("answer");  // MsgAnswer, when asked.
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("emptied");
    // The scripted answer is not used in this row: with an empty body no question is asked, and
    // the title stays.
    QTest::newRow("empty body keeps the title") << "" << int(MsgAnswer::Yes) << false << false;
    QTest::newRow("body, answer No") << "gksmf" << int(MsgAnswer::No) << true << false;
    QTest::newRow("body, answer Yes") << "gksmf" << int(MsgAnswer::Yes) << true << true;
}

void EditorScreenTest::cancelLongText() {
    QFETCH(QString, body);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, emptied);
    PracticeWorld world;
    MessageScript script;
    // Has to be set before "취소" is pressed, since the answer is taken while the press is being
    // handled.
    script.answers = {MsgAnswer(answer)};
    OpenDialog open(ItemKind::LongText, world);
    type(open.dialog.txtText, "wpahr", world);
    type(open.dialog.txtLongSentence, body, world);
    press(open.dialog.cmdCancel);
    QCOMPARE(script.shown.size(), asked ? 1 : 0);
    if (asked) {
        const shell::MessageRequest& question = script.shown.at(0);
        QCOMPARE(question.text, kDiscard);
        QCOMPARE(question.title, QStringLiteral("Add Paragraph"));
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QCOMPARE(question.icon, MsgIcon::Critical);
        // The second button is No, so Enter on the question keeps the text. The next test checks
        // the same on a real box.
        QCOMPARE(question.defaultButton, shell::MsgDefault::Second);
    }
    QCOMPARE(open.dialog.txtText->text(), emptied ? QString() : QStringLiteral("제목"));
    // The body is empty either because Yes cleared it or because nothing was typed in the first
    // place.
    QCOMPARE(open.dialog.txtLongSentence->toPlainText().isEmpty(), emptied || body.isEmpty());
    QVERIFY(open.dialog.txtText->hasFocus());
}

// No MessageScript is created here, so the question appears as a real QMessageBox and its default
// button can be tried with an actual Enter.
void EditorScreenTest::enterInTheRealQuestionKeepsTheText() {
    PracticeWorld world;
    OpenDialog open(ItemKind::LongText, world);
    type(open.dialog.txtText, "wpahr", world);
    type(open.dialog.txtLongSentence, "qhsans", world);
    bool asked = false;
    // Prepared before the press, because pressing "취소" does not return until the box is answered.
    // The flag is checked afterwards, since a callback that is never called would otherwise let
    // the test pass.
    shelltest::whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        asked = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Add Paragraph"));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Return);
    });
    press(open.dialog.cmdCancel);
    QVERIFY(asked);
    QCOMPARE(open.dialog.txtLongSentence->toPlainText(), QStringLiteral("본문"));
    QCOMPARE(open.dialog.txtText->text(), QStringLiteral("제목"));
}

// Tries a failed write for all three kinds of entry. Files, catalogue and typed text must all stay
// as they were, and no half-finished new file may be left.
void EditorScreenTest::unwritableFolderShowsTheErrorAndChangesNothing() {
    PracticeWorld world;
    writeLevelFiles(world);
    world.addLongText("Kor01", "one", "x");
    world.writeLines("KorGAME.kvd", {QStringLiteral("낱말")});
    const QByteArray catalogue = readBytes(world.path("kvl.lst"));
    const QByteArray proverbs = readBytes(world.path("KorProv.kvl"));
    const QByteArray words = readBytes(world.path("KorGAME.kvd"));
    MessageScript script;
    {
        OpenDialog shortOpen(ItemKind::ShortSentence, world);
        OpenDialog longOpen(ItemKind::LongText, world);
        OpenDialog gameOpen(ItemKind::GameWord, world);
        // Everything up to the save is done while the folder can still be written, so that the
        // failure can only come from the saving itself.
        chooseRow(shortOpen.dialog, 9);
        type(shortOpen.dialog.txtText, "rkrk", world);
        type(longOpen.dialog.txtText, "rkrk", world);
        type(longOpen.dialog.txtLongSentence, "rkrk", world);
        type(gameOpen.dialog.txtText, "rkrk", world);

        // Declared last in this block, so it is destroyed first, before the dialogs and well
        // before the world's folder goes. The files are read again only after the block ends.
        testing_support::WriteBlocker blocked(world.dir.path());
        press(shortOpen.dialog.cmdSave);
        press(longOpen.dialog.cmdSave);
        press(gameOpen.dialog.cmdSave);
        // What was typed stays in its box for another try.
        QCOMPARE(shortOpen.dialog.txtText->text(), QStringLiteral("가가"));
        // A failed write leaves the dialog in the typing state, unlike a refused entry, which
        // empties the box and goes back to choosing a level.
        QVERIFY(shortOpen.dialog.txtText->isEnabled());
        QVERIFY(shortOpen.dialog.cmdSave->isEnabled());
        QCOMPARE(longOpen.dialog.txtLongSentence->toPlainText(), QStringLiteral("가가"));
        QCOMPARE(gameOpen.dialog.txtText->text(), QStringLiteral("가가"));
    }
    QCOMPARE(script.shown.size(), 3);
    for (const shell::MessageRequest& shown : script.shown) {
        QCOMPARE(shown.text, kWriteError);
        QCOMPARE(shown.icon, MsgIcon::None);
        QCOMPARE(shown.buttons, MsgButtons::Ok);
    }
    QCOMPARE(readBytes(world.path("kvl.lst")), catalogue);
    QCOMPARE(readBytes(world.path("KorProv.kvl")), proverbs);
    QCOMPARE(readBytes(world.path("KorGAME.kvd")), words);
    // The new text would have been the second one. Its file must not exist and the catalogue in
    // memory must not count it, or the practice would offer a text that cannot be loaded.
    QVERIFY(!QFile::exists(world.path("Kor02.kvl")));
    QCOMPARE(world.practice.LongTexts.KorLongCount(), 1);
}

void EditorScreenTest::emojiIsNotWritten() {
    PracticeWorld world;
    writeLevelFiles(world);
    const QByteArray proverbs = readBytes(world.path("KorProv.kvl"));
    // This character lies outside CP949, so no practice file can hold it. In a QString it takes
    // two UTF-16 units, which must stay together in the box.
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    MessageScript script;
    OpenDialog shortOpen(ItemKind::ShortSentence, world);
    chooseRow(shortOpen.dialog, 9);
    type(shortOpen.dialog.txtText, "dntdma", world);
    typeCharacter(shortOpen.dialog.txtText, emoji);
    QCOMPARE(shortOpen.dialog.txtText->text(), QStringLiteral("웃음") + emoji);
    press(shortOpen.dialog.cmdSave);

    OpenDialog longOpen(ItemKind::LongText, world);
    type(longOpen.dialog.txtText, "dntdma", world);
    type(longOpen.dialog.txtLongSentence, "dntdma", world);
    typeCharacter(longOpen.dialog.txtLongSentence, emoji);
    press(longOpen.dialog.cmdSave);

    QCOMPARE(script.shown.size(), 2);
    // A short entry with such a character gives the same general message as a failed write.
    QCOMPARE(script.shown.at(0).text, kWriteError);
    // A long text names what its file cannot hold, so that the learner can mend it.
    QCOMPARE(script.shown.at(1).text, editor::unsupportedMessage(emoji));
    QCOMPARE(script.shown.at(1).icon, MsgIcon::Critical);
    // The focus goes to the body, the box with the character in question; the title alone could
    // have been saved.
    QCOMPARE(QApplication::focusWidget(), longOpen.dialog.txtLongSentence);
    QCOMPARE(readBytes(world.path("KorProv.kvl")), proverbs);
    QVERIFY(!QFile::exists(world.path("kvl.lst")));
    QVERIFY(!QFile::exists(world.path("Kor01.kvl")));
    QCOMPARE(world.practice.LongTexts.KorLongCount(), 0);
}

void EditorScreenTest::gameWords() {
    PracticeWorld world;
    world.writeLines("KorGAME.kvd", {QStringLiteral("낱말")});
    MessageScript script;
    // One answer for each message, in the order they appear: the word saved, the spaced word
    // refused, the first "취소" and the second. Adding a message in between shifts the later
    // answers.
    script.answers = {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::No, MsgAnswer::Yes};
    OpenDialog open(ItemKind::GameWord, world);
    frmAddItem& dialog = open.dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("게임 단어 추가"));
    QCOMPARE(dialog.lblCaption[0]->text(), QStringLiteral("단어게임에 사용할 단어를 입력하세요"));
    QVERIFY(dialog.txtText->hasFocus());
    QVERIFY(dialog.lstSelLevel->isHidden() && dialog.txtLongSentence->isHidden());
    QVERIFY(dialog.cmdAdd->isHidden());

    type(dialog.txtText, "qkfkaroql", world);
    QTest::keyClick(dialog.txtText, Qt::Key_Return);
    type(dialog.txtText, "qkfka roql", world);
    press(dialog.cmdSave);
    QCOMPARE(script.shown.size(), 2);
    QCOMPARE(script.shown.at(0).text, QStringLiteral("'바람개비' 저장하였습니다!"));
    QCOMPARE(script.shown.at(0).icon, MsgIcon::Information);
    QCOMPARE(script.shown.at(1).text, kBlankError);
    // The box is emptied after a refusal but stays ready for the next word, as there is no level
    // to choose again.
    QVERIFY(dialog.txtText->text().isEmpty());
    QVERIFY(dialog.txtText->hangulMode());

    // "취소" asks before it drops a typed word.
    type(dialog.txtText, "rka", world);
    press(dialog.cmdCancel);  // No: kept.
    QCOMPARE(dialog.txtText->text(), QStringLiteral("감"));
    press(dialog.cmdCancel);  // Yes: emptied.
    QVERIFY(dialog.txtText->text().isEmpty());
    QCOMPARE(script.shown.size(), 4);
    QCOMPARE(script.shown.at(3).title, QStringLiteral("Add Paragraph"));

    // Read through the practice's own reader, which shows that the game will find the new word and
    // that neither the spaced word nor the cancelled one reached the file.
    QCOMPARE(practice::readLineList(world.path("KorGAME.kvd"), practice::kGameWordLineLimit),
             QStringList({QStringLiteral("낱말"), QStringLiteral("바람개비")}));
}

void EditorScreenTest::missingGameFileWarnsAndSaveCreatesIt() {
    PracticeWorld world;
    world.host.appState.IsKorean = false;
    MessageScript script;
    OpenDialog open(ItemKind::GameWord, world);
    // The warning comes while the dialog opens, before any key, so the script has to exist by
    // then. The dialog stays usable afterwards.
    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(script.shown.at(0).text, QStringLiteral("게임에 사용되는 데이터가 없습니다!."));
    QCOMPARE(script.shown.at(0).title, QStringLiteral("치명적인 오류!"));
    QCOMPARE(script.shown.at(0).icon, MsgIcon::Critical);
    type(open.dialog.txtText, "rocket", world);
    press(open.dialog.cmdSave);
    // Saving creates the missing file with the new word as its only line, whereas a missing level
    // file stops the entry before typing.
    QCOMPARE(readBytes(world.path("EngGAME.kvd")), QByteArray("rocket\r\n"));
}

void EditorScreenTest::selectionScreenOpensEachKind() {
    PracticeWorld world;
    // Needed so that the game dialog opens without its warning about missing data. With no
    // MessageScript here, that warning would be a real modal box in the way of the callback below.
    world.writeLines("KorGAME.kvd", {QStringLiteral("낱말")});
    editor::frmAddSel pane(world.host, world.practice.LongTexts);
    pane.show();
    QApplication::setActiveWindow(&pane);
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    pane.FormActivate();
    QCOMPARE(world.host.helper,
             QStringLiteral("단문과 장문 그리고 게임에 사용될 데이터를 입력합니다."));
    QCOMPARE(pane.EditKind, ItemKind::ShortSentence);

    // Both arrays follow the numeric order of ItemKind, because the loop index is also converted
    // to the kind expected.
    const QString pictures[] = {"ADDSHORT", "ADDLONG", "ADDGAME"};
    const QString titles[] = {"단문 추가", "장문 추가", "게임 단어 추가"};
    for (int i = 0; i < 3; ++i) {
        editor::ItemButton* button = pane.imgSelItem[static_cast<size_t>(i)];
        QCOMPARE(button->size(), QSize(72, 77));
        QCOMPARE(button->accessibleName(), titles[i]);
        QCOMPARE(button->shownPicture(), pictures[i]);
        // The pressed picture has the name of the normal one plus P, as in ADDSHORTP. Checking
        // that it loads catches a picture missing from the resources.
        QVERIFY(!shell::pixmap(pictures[i] + "P").isNull());

        // The mouse button held down shows the pressed look.
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(button->shownPicture(), pictures[i] + "P");
        // The button is 72 by 77, so this point is outside and the release is not a click. Inside,
        // it would open a modal dialog with nothing prepared to close it.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 200));  // Released outside.
        QCOMPARE(button->shownPicture(), pictures[i]);

        // Space opens the dialog of the kind; the picture stays pressed while it is open.
        QString openTitle;
        QString lookWhileOpen;
        // Queued before Space is pressed, because the key click returns only after the dialog
        // closes. The timer fires inside the dialog's own event loop, notes title and picture, and
        // closes it with Escape. If no such dialog is found, the strings stay empty and the
        // comparisons fail.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmAddItem*>(QApplication::activeModalWidget());
            if (!dialog) return;
            openTitle = dialog->windowTitle();
            lookWhileOpen = button->shownPicture();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(openTitle, titles[i]);
        QCOMPARE(lookWhileOpen, pictures[i] + "P");
        QCOMPARE(button->shownPicture(), pictures[i]);
        QCOMPARE(pane.EditKind, ItemKind(i));
    }
    // The last dialog left the game kind selected; activating the screen again must set it back to
    // the first kind.
    pane.FormActivate();
    QCOMPARE(pane.EditKind, ItemKind::ShortSentence);
}

void EditorScreenTest::bodyBoxComposesHangul() {
    PracticeWorld world;
    editor::PracticeTextEdit box(world.host.appState.inputMode);
    box.show();
    // Switched after the box was built and without telling the box, so this also shows that it
    // follows the shared input mode.
    world.host.appState.inputMode.setHangul(true);
    type(&box, "gksrmf", world);
    QCOMPARE(box.toPlainText(), QStringLiteral("한글"));
    QVERIFY(box.isComposing());
    QTest::keyClick(&box, Qt::Key_Backspace);  // Takes back ㄹ only.
    QCOMPARE(box.toPlainText(), QStringLiteral("한그"));
    // Enter ends the syllable being composed as well as starting a new line, so the next keys form
    // 가 and do not join 그.
    QTest::keyClick(&box, Qt::Key_Return);
    type(&box, "rk", world);
    QCOMPARE(box.toPlainText(), QStringLiteral("한그\n가"));
    // Shift+Space switches every box to Latin input.
    QTest::keyClick(&box, Qt::Key_Space, Qt::ShiftModifier);
    QVERIFY(!world.host.appState.inputMode.hangul());
    // No blank appears before these letters, since Shift+Space is used up by the switch.
    type(&box, "ok", world);
    QCOMPARE(box.toPlainText(), QStringLiteral("한그\n가ok"));
    // The program's own text replaces a syllable being composed, which is then gone.
    world.host.appState.inputMode.setHangul(true);
    type(&box, "r", world);
    box.setPlainText(QStringLiteral("새 글"));
    type(&box, "k", world);
    // Had the ㄱ typed before survived, the vowel would have joined it as 가. It stands alone
    // instead, at the front, because setPlainText() puts the cursor at the start.
    QCOMPARE(box.toPlainText(), QStringLiteral("ㅏ새 글"));
    // The box composes Hangul itself, so it tells Qt not to use the system's input method, which
    // would compose the same keys a second time.
    QCOMPARE(box.inputMethodQuery(Qt::ImEnabled).toBool(), false);
}

void EditorScreenTest::bodyBoxTypesHangulByPlace() {
    // The keys a US board calls g k s r m f, under other desktop layouts.
    PracticeWorld world;
    editor::PracticeTextEdit box(world.host.appState.inputMode);
    box.show();
    world.host.appState.inputMode.setHangul(true);
    // The keys are named by their place on a US board, while the events carry the letters of the
    // French layout. Hangul must follow the place, so the result is the same 한글.
    testing_support::typeByPlace(&box, QStringLiteral("fr"), QStringLiteral("gksrmf"));
    QCOMPARE(box.toPlainText(), QStringLiteral("한글"));
    testing_support::pressPlacedKey(&box, 10, u'&', Qt::NoModifier);  // the French 1 key
    // Without Shift this key gives & in the French layout, but in Hangul mode the box takes the
    // digit of its place.
    QCOMPARE(box.toPlainText(), QStringLiteral("한글1"));
    box.clear();
    testing_support::typeByPlace(&box, QStringLiteral("dvorak"), QStringLiteral("gksrmf"));
    QCOMPARE(box.toPlainText(), QStringLiteral("한글"));
    // Latin input keeps the layout's letters.
    world.host.appState.inputMode.setHangul(false);
    box.clear();
    testing_support::typeByPlace(&box, QStringLiteral("dvorak"), QStringLiteral("gksrmf"));
    // The same six places give Dvorak letters: g becomes i, k t, s o, r p, m stays m and f becomes
    // u.
    QCOMPARE(box.toPlainText(), QStringLiteral("itopmu"));
}

// Supplies a main() with a QApplication, which widgets need. The generated moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(EditorScreenTest)
#include "test_editor_screens.moc"
