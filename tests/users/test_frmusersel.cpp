/*
 * Drives the user selection dialog with simulated clicks and keys, then checks both its widgets
 * and the keys it leaves in the settings store. A typical test fills a World with users, sets the
 * current name, builds the dialog, queues replies in the message script and clicks. That order
 * matters: the dialog takes its list and its first selection from the store and state when it is
 * built, and a click runs its handler to the end, so a reply must be waiting beforehand. Rows and
 * user numbers stay in step, with row 0 being user 1.
 */
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/Clock.h"
#include "core/IniSettingsStore.h"
#include "core/SettingsStore.h"
#include "learning/engine/LearnerFile.h"
#include "shell/engine/AppState.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "users/engine/UserList.h"
#include "users/ui/frmUserSel.h"

using shell::MsgAnswer;
using shell::MsgButtons;
using shell::MsgIcon;
using users::frmUserSel;

namespace {

// Everything one dialog needs, fresh for each test. The state holds plain pointers to the store
// and clock beside it, so a copied World would still point into the first one. A dialog keeps
// using this state and must be declared after its World, so that it is destroyed first. The script
// is never passed to the dialog: typed and answers supply the replies, prompted and shown record
// what was asked.
struct World {
    core::MemorySettingsStore store;
    core::FakeClock clock;
    shell::AppState state;
    shell::MessageScript messages;
    World() {
        state.store = &store;
        state.clock = &clock;
    }
    // Writes the section directly, past the dialog's own checks, so a test can set up states such
    // as a gap in the numbers.
    void addUser(qint16 number, const QString& name, bool korean = true) {
        shell::InitUserSettings(store, number, name, korean);
    }
    // A missing key comes back as an empty string, and QCOMPARE treats null and empty strings as
    // equal. A test that must prove a key was never written uses store.contains() instead.
    QString value(qint16 user, const char* key) const {
        return store.value(shell::userSection(user), QString::fromLatin1(key));
    }
};

// Names in row order, so the entry at index i belongs to user i + 1.
QStringList listed(const frmUserSel& dialog) {
    QStringList names;
    for (int i = 0; i < dialog.lstUser->count(); ++i) names.append(dialog.lstUser->item(i)->text());
    return names;
}

// Sends the press and release straight to the button and returns after the connected handler has
// finished, prompts and message boxes included. The results can be compared on the next line.
void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace

// QTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot it is named after, which then runs once per row. No test relies on what another left
// behind.
class UserDialogTest : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void opensWithTheCurrentUserSelected();
    void firstUseHidesCancelAndAsksUntilANameIsGiven();
    void addsAUserWithItsDefaults();
    void emptyAnswerAddsNothingWhenUsersExist();
    void refusesLongNames_data();
    void refusesLongNames();
    void refusesADuplicateName();
    void refusesANinthUser();
    void twoCopiesAddingAtOnceKeepBothUsers();
    void aNewUserStartsWithoutAnEarlierHistory();
    void deleteRenumbersTheLaterUsers();
    void deleteTheLastUser();
    void deletingALearnerDeletesTheirOwnFileOnly();
    void deleteCancelledChangesNothing();
    void deleteWithoutSelection();
    void deleteFromAnEmptyList();
    void okWithNothingSelectedKeepsTheDialogOpen();
    void enterChoosesTheHighlightedRow_data();
    void enterChoosesTheHighlightedRow();
    void doubleClickChoosesTheRow();
    void cancelReturnsNoUser();
};

// Pins the layout to the pixel. The right-hand buttons end at 102 + 67 = 169, level with the list
// at 4 + 165. The button rows start 24 apart and are 21 high, leaving 3 between them, and the
// lower row ends at 249, 2 above the bottom edge.
void UserDialogTest::layout() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.state.CurUserName = QStringLiteral("가");
    frmUserSel dialog(world.state);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("사용자 선택"));
    QCOMPARE(dialog.size(), QSize(173, 251));
    QCOMPARE(dialog.lstUser->geometry(), QRect(4, 4, 165, 194));
    QCOMPARE(dialog.cmdAddUser->geometry(), QRect(2, 204, 97, 21));
    QCOMPARE(dialog.cmdCancel->geometry(), QRect(102, 204, 67, 21));
    QCOMPARE(dialog.cmdDelUser->geometry(), QRect(2, 228, 97, 21));
    QCOMPARE(dialog.cmdOK->geometry(), QRect(102, 228, 67, 21));
    // The ampersand marks the Alt shortcut letter, so these comparisons fix the shortcuts as well
    // as the wording.
    QCOMPARE(dialog.cmdAddUser->text(), QStringLiteral("사용자 추가(&A)"));
    QCOMPARE(dialog.cmdCancel->text(), QStringLiteral("취소(&C)"));
    QCOMPARE(dialog.cmdDelUser->text(), QStringLiteral("사용자 삭제(&D)"));
    QCOMPARE(dialog.cmdOK->text(), QStringLiteral("확인(&O)"));
}

void UserDialogTest::opensWithTheCurrentUserSelected() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.addUser(2, QStringLiteral("나"));
    // Listing stops at the first number without a name. Were user 4 shown, it would stand in row 2
    // and the link between row and number would break.
    world.addUser(4, QStringLiteral("라"));  // After a gap: not listed.
    world.state.CurUserName = QStringLiteral("나");
    frmUserSel dialog(world.state);
    QCOMPARE(listed(dialog), (QStringList{"가", "나"}));
    QCOMPARE(dialog.lstUser->currentRow(), 1);
    QCOMPARE(dialog.gUserName, QStringLiteral("나"));
    QCOMPARE(dialog.gUserNum, qint16(2));
    // isHidden() asks whether the button itself was hidden. isVisible() would be false here in any
    // case, because the dialog has not been shown.
    QVERIFY(!dialog.cmdCancel->isHidden());
    QVERIFY(!dialog.bOK);
}

void UserDialogTest::firstUseHidesCancelAndAsksUntilANameIsGiven() {
    World world;
    frmUserSel dialog(world.state);
    QVERIFY(dialog.cmdCancel->isHidden());
    dialog.show();
    // With no users yet, neither an empty reply nor a missing one ends the asking. Three replies
    // therefore give three prompts and one stored user.
    world.messages.typed = {QString(), std::nullopt, QStringLiteral("가")};
    click(dialog.cmdAddUser);
    QCOMPARE(world.messages.prompted.size(), 3);
    QCOMPARE(world.messages.prompted.first().prompt, QStringLiteral("사용자 이름을 입력하십시오"));
    QCOMPARE(world.messages.prompted.first().title, QStringLiteral("Kerovan"));
    QCOMPARE(world.messages.prompted.first().maxCharacters, 8);
    QCOMPARE(listed(dialog), QStringList{QStringLiteral("가")});
    QCOMPARE(world.value(1, "Name"), QStringLiteral("가"));
}

void UserDialogTest::addsAUserWithItsDefaults() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.state.CurUserName = QStringLiteral("가");
    // Differs from the default in addUser, so the "False" expected below can only come from the
    // program's current language setting and not from the first user's.
    world.state.IsKorean = false;
    frmUserSel dialog(world.state);
    dialog.show();
    world.messages.typed = {QStringLiteral("Kim")};
    click(dialog.cmdAddUser);
    QCOMPARE(listed(dialog), (QStringList{"가", "Kim"}));
    QCOMPARE(dialog.lstUser->currentRow(), 1);
    QCOMPARE(dialog.gUserName, QStringLiteral("Kim"));
    QCOMPARE(dialog.gUserNum, qint16(2));
    QCOMPARE(world.value(2, "Name"), QStringLiteral("Kim"));
    QCOMPARE(world.value(2, "Level"), QStringLiteral("0"));
    QCOMPARE(world.value(2, "IsKorean"), QStringLiteral("False"));
    QVERIFY(world.messages.shown.isEmpty());
    // The added row is already selected, so OK can take it without another click.
    click(dialog.cmdOK);
    QVERIFY(dialog.bOK);
    QVERIFY(!dialog.isVisible());
}

void UserDialogTest::emptyAnswerAddsNothingWhenUsersExist() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    frmUserSel dialog(world.state);
    // The same empty reply that is asked again on first use ends the matter here after one prompt,
    // since a user already exists.
    world.messages.typed = {QString()};
    click(dialog.cmdAddUser);
    QCOMPARE(world.messages.prompted.size(), 1);
    QCOMPARE(listed(dialog), QStringList{QStringLiteral("가")});
    QVERIFY(world.messages.shown.isEmpty());
}

// The limit of eight counts characters, not bytes or UTF-16 units. Eight Hangul syllables pass
// although they take 24 bytes in UTF-8.
void UserDialogTest::refusesLongNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("nine letters") << QStringLiteral("abcdefghi") << false;
    QTest::newRow("eight letters") << QStringLiteral("abcdefgh") << true;
    QTest::newRow("eight Hangul syllables") << QStringLiteral("가나다라마바사아") << true;
    QTest::newRow("nine Hangul syllables") << QStringLiteral("가나다라마바사아자") << false;
    // One blank and eight letters make nine. Trimming the name before counting would wrongly let
    // this row through.
    QTest::newRow("blanks are kept and counted") << QStringLiteral(" abcdefgh") << false;
    // U+20000 is one character held in two UTF-16 units.
    QTest::newRow("eight with one beyond the BMP")
        << QString::fromUtf8("가나다라마바사\U00020000") << true;
    // Eight syllables and one more character make nine, held in ten units. The row before has 7 +
    // 1 = 8 characters in nine units and is accepted, so a check on QString::size() would fail
    // there.
    QTest::newRow("nine with one beyond the BMP")
        << QString::fromUtf8("가나다라마바사아\U00020000") << false;
}

void UserDialogTest::refusesLongNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    World world;
    world.addUser(1, QStringLiteral("가"));
    frmUserSel dialog(world.state);
    // The script hands the name over uncut even when it exceeds the prompt's own limit, which puts
    // the dialog's length check to work.
    world.messages.typed = {name};
    click(dialog.cmdAddUser);
    if (accepted) {
        QCOMPARE(listed(dialog).last(), name);
        QCOMPARE(world.value(2, "Name"), name);
        QVERIFY(world.messages.shown.isEmpty());
    } else {
        QCOMPARE(listed(dialog), QStringList{QStringLiteral("가")});
        // Asks for the key itself, because value() could not tell a name never written from an
        // empty one.
        QVERIFY(!world.store.contains(QStringLiteral("user2"), QStringLiteral("Name")));
        QCOMPARE(world.messages.shown.size(), 1);
        QCOMPARE(world.messages.shown.first().text,
                 QStringLiteral("이름은 8글자 까지만 입력이 가능합니다"));
        QCOMPARE(world.messages.shown.first().icon, MsgIcon::Information);
        QCOMPARE(world.messages.shown.first().title, QStringLiteral("Kerovan"));
    }
}

void UserDialogTest::refusesADuplicateName() {
    World world;
    world.addUser(1, QStringLiteral("kim"));
    frmUserSel dialog(world.state);
    // Each click takes one reply, in this order.
    world.messages.typed = {QStringLiteral("Kim"), QStringLiteral("kim")};
    click(dialog.cmdAddUser);  // Names compare exactly: "Kim" is another name.
    QCOMPARE(listed(dialog), (QStringList{"kim", "Kim"}));
    click(dialog.cmdAddUser);
    QCOMPARE(listed(dialog), (QStringList{"kim", "Kim"}));
    QCOMPARE(world.messages.shown.size(), 1);
    QCOMPARE(world.messages.shown.first().text,
             QStringLiteral("이미 등록된 이름이므로 추가할 수 없습니다"));
    QCOMPARE(world.messages.shown.first().icon, MsgIcon::Critical);
    QVERIFY(!world.store.contains(QStringLiteral("user3"), QStringLiteral("Name")));
}

void UserDialogTest::refusesANinthUser() {
    World world;
    // Seven users are set up directly so that the eighth goes through the dialog. That tests both
    // sides of the limit: the eighth is let in and the next is not.
    for (qint16 n = 1; n <= 7; ++n) world.addUser(n, QStringLiteral("u%1").arg(n));
    frmUserSel dialog(world.state);
    // The second reply stays unused.
    world.messages.typed = {QStringLiteral("u8"), QStringLiteral("u9")};
    click(dialog.cmdAddUser);
    QCOMPARE(dialog.lstUser->count(), 8);
    QCOMPARE(world.value(8, "Name"), QStringLiteral("u8"));
    click(dialog.cmdAddUser);
    QCOMPARE(dialog.lstUser->count(), 8);
    QCOMPARE(world.messages.prompted.size(), 1);  // Refused before asking for a name.
    QCOMPARE(world.messages.shown.size(), 1);
    QCOMPARE(world.messages.shown.first().text,
             QStringLiteral("사용자는 8명까지 등록할 수 있습니다."));
    QCOMPARE(world.messages.shown.first().icon, MsgIcon::Information);
    QVERIFY(!world.store.contains(QStringLiteral("user9"), QStringLiteral("Name")));
}

void UserDialogTest::twoCopiesAddingAtOnceKeepBothUsers() {
    // Two copies of the program on one home, each with its own store on the one file; both user
    // dialogs were opened while only "가" existed.
    QTemporaryDir home;
    // The temporary folder starts empty, so the subfolder does not exist until a store writes the
    // file. The folder object is declared before the stores and thus outlives them.
    const QString file = home.filePath(QStringLiteral("Kerovan2/Kerovan2.ini"));
    core::IniSettingsStore firstStore(file);
    core::IniSettingsStore secondStore(file);
    shell::InitUserSettings(firstStore, 1, QStringLiteral("가"), true);
    // Puts user 1 in the file before the second dialog is built, because the second store can
    // learn of that user only from there.
    QVERIFY(firstStore.sync());
    core::FakeClock clock;
    shell::AppState firstState;
    shell::AppState secondState;
    for (auto [state, store] :
         {std::pair{&firstState, &firstStore}, {&secondState, &secondStore}}) {
        state->store = store;
        state->clock = &clock;
        state->CurUserName = QStringLiteral("가");
        state->CurUserNo = 1;
    }
    // Both dialogs are built before either adds anything, so each starts from a list of one user.
    frmUserSel first(firstState);
    frmUserSel second(secondState);
    QCOMPARE(listed(second), QStringList{QStringLiteral("가")});

    // One script serves both dialogs, and its replies go out in the order of the clicks.
    shell::MessageScript messages;
    messages.typed = {QStringLiteral("나"), QStringLiteral("다")};
    click(first.cmdAddUser);
    // The second dialog still lists one user and would work out number 2 from that, overwriting
    // the user just added. It has to look at the file again before choosing a number, which gives
    // it 3.
    click(second.cmdAddUser);
    QVERIFY(messages.shown.isEmpty());
    // The second dialog shows the other copy's user too, and its own under its own number.
    QCOMPARE(listed(second), (QStringList{"가", "나", "다"}));
    QCOMPARE(second.lstUser->currentRow(), 2);
    QCOMPARE(second.gUserNum, qint16(3));
    click(second.cmdOK);
    QCOMPARE(second.gUserName, QStringLiteral("다"));
    QCOMPARE(second.gUserNum, qint16(3));

    // A new store starts from the file, so this checks what reached the disk and not what either
    // copy holds in memory.
    const core::IniSettingsStore later(file);
    QCOMPARE(users::storedUserName(later, 2), QStringLiteral("나"));
    QCOMPARE(users::storedUserName(later, 3), QStringLiteral("다"));
}

void UserDialogTest::aNewUserStartsWithoutAnEarlierHistory() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    // Left behind in section 2 by a learner who was there before.
    world.store.setValue(QStringLiteral("user2"), QStringLiteral("Speed0"), QStringLiteral("180"));
    // Section 2 has values but no name, so number 2 counts as free and the next user added gets
    // it.
    world.store.setValue(QStringLiteral("user2"), QStringLiteral("Accur0"), QStringLiteral("97"));
    world.store.setValue(QStringLiteral("user2"), QStringLiteral("SDate"),
                         QStringLiteral("2024-03-14"));
    world.store.setValue(QStringLiteral("user2"), QStringLiteral("SelPan"), QStringLiteral("4"));
    frmUserSel dialog(world.state);
    world.messages.typed = {QStringLiteral("나")};
    click(dialog.cmdAddUser);
    QCOMPARE(world.value(2, "Name"), QStringLiteral("나"));
    // If these keys survived, the new user would open with someone else's speed, accuracy, date
    // and selection.
    QCOMPARE(world.value(2, "Speed0"), QString());
    QCOMPARE(world.value(2, "Accur0"), QString());
    QCOMPARE(world.value(2, "SDate"), QString());
    QCOMPARE(world.value(2, "SelPan"), QString());
}

void UserDialogTest::deletingALearnerDeletesTheirOwnFileOnly() {
    World world;
    QTemporaryDir folder;
    // One generator serves the whole loop. A new one with the same seed in each pass would repeat
    // its draws and could give the users the same id. The fixed seed keeps runs repeatable.
    core::SeededRandom random(3);
    QStringList files;
    for (qint16 number = 1; number <= 3; ++number) {
        // Unicode places 588 syllables under each initial consonant, so the steps give three
        // distinct names: 까 (U+AE4C), 나 (U+B098) and 다 (U+B2E4).
        world.addUser(number, QString(QChar(0xAC00 + 588 * number)));
        // The path depends on the record id kept in the user's settings, not on the user number.
        // That is why renumbering a user need not rename any file.
        const QString path = learning::recordFilePath(
            folder.path(), learning::ensureRecordId(world.store, number, random));
        learning::LearnerRecord record(path);
        record.load();
        record.keys().press(learning::Language::Korean, learning::KeyId(number),
                            learning::KeyId(number), 300, 2460000);
        // Without a successful save, a file missing later would prove nothing about the deletion.
        QCOMPARE(record.save(), learning::SaveResult::Saved);
        files << path;
    }
    world.state.CurUserNo = 1;
    // The folder tells the dialog where the record files are. Tests that do not deal with these
    // files leave it out.
    frmUserSel dialog(world.state, nullptr, folder.path());
    dialog.show();
    dialog.lstUser->setCurrentRow(1);
    world.messages.answers = {MsgAnswer::Ok};
    click(dialog.cmdDelUser);
    QCOMPARE(listed(dialog).size(), 2);
    // The indexes follow the numbers before the deletion: files.at(1) belonged to user 2, the one
    // in the selected row.
    QVERIFY(QFile::exists(files.at(0)));
    QVERIFY(!QFile::exists(files.at(1)));
    QVERIFY(QFile::exists(files.at(2)));
    // The learner renumbered to 2 keeps their own file; nobody takes over the one deleted.
    QCOMPARE(learning::recordFilePath(folder.path(), learning::recordIdOf(world.store, 2)),
             files.at(2));
    // An id left behind at number 3 would point to the same file as user 2, and a user added there
    // later would share it.
    QVERIFY(learning::recordIdOf(world.store, 3).isEmpty());
    // Cancelled: nothing goes.
    dialog.lstUser->setCurrentRow(0);
    world.messages.answers = {MsgAnswer::Cancel};
    click(dialog.cmdDelUser);
    QVERIFY(QFile::exists(files.at(0)));
}

void UserDialogTest::deleteRenumbersTheLaterUsers() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.addUser(2, QStringLiteral("나"));
    world.addUser(3, QStringLiteral("다"), false);
    // User 3 gets values unlike the defaults, and user 2 a speed of 99, so the checks can tell a
    // moved record from one left in place or only partly overwritten.
    world.store.setValue(QStringLiteral("user3"), QStringLiteral("Level"), QStringLiteral("5"));
    world.store.setValue(QStringLiteral("user3"), QStringLiteral("Speed0"), QStringLiteral("210"));
    world.store.setValue(QStringLiteral("user3"), QStringLiteral("Accur0"), QStringLiteral("96"));
    world.store.setValue(QStringLiteral("user3"), QStringLiteral("SDate"),
                         QStringLiteral("2024-03-15"));
    world.store.setValue(QStringLiteral("user3"), QStringLiteral("SelPan"), QStringLiteral("3"));
    world.store.setValue(QStringLiteral("user2"), QStringLiteral("Speed0"), QStringLiteral("99"));
    world.state.CurUserName = QStringLiteral("가");
    world.state.CurUserNo = 1;
    frmUserSel dialog(world.state);
    dialog.show();
    dialog.lstUser->setCurrentRow(1);
    world.messages.answers = {MsgAnswer::Ok};
    click(dialog.cmdDelUser);

    QCOMPARE(world.messages.shown.size(), 1);
    QCOMPARE(world.messages.shown.first().text, QStringLiteral("나의 정보를 삭제합니다"));
    QCOMPARE(world.messages.shown.first().title, QStringLiteral("삭제 확인"));
    QCOMPARE(world.messages.shown.first().buttons, MsgButtons::OkCancel);

    QCOMPARE(listed(dialog), (QStringList{"가", "다"}));
    // The row that moves up is not selected in place of the deleted one, so a second click on
    // delete cannot remove it by accident.
    QCOMPARE(dialog.lstUser->selectedItems().size(), 0);
    QCOMPARE(dialog.gUserName, QStringLiteral("나"));  // The last selection is kept.
    // The whole record of "다" moved to number 2, history included.
    QCOMPARE(world.value(2, "Name"), QStringLiteral("다"));
    QCOMPARE(world.value(2, "Level"), QStringLiteral("5"));
    // User 2 was added with Korean on and user 3 with it off, so "False" here shows that the
    // setting moved along.
    QCOMPARE(world.value(2, "IsKorean"), QStringLiteral("False"));
    QCOMPARE(world.value(2, "Speed0"), QStringLiteral("210"));
    QCOMPARE(world.value(2, "Accur0"), QStringLiteral("96"));
    QCOMPARE(world.value(2, "SDate"), QStringLiteral("2024-03-15"));
    QCOMPARE(world.value(2, "SelPan"), QStringLiteral("3"));
    // Number 3 is empty now.
    QCOMPARE(world.value(3, "Name"), QString());
    QCOMPARE(world.value(3, "Level"), QString());
    // User 3 had this value from the start, so this line alone does not show a reset.
    // deleteTheLastUser covers that, beginning with a user for whom Korean is on.
    QCOMPARE(world.value(3, "IsKorean"), QStringLiteral("False"));
    QCOMPARE(world.value(3, "Speed0"), QString());
    // The current user stands before the deleted one and keeps number 1.
    QCOMPARE(dialog.currentUserNumberNow(), qint16(1));

    // Selecting the row replaces the kept name of the deleted user, and OK then returns the new
    // number 2 for the user who used to be 3.
    dialog.lstUser->setCurrentRow(1);
    click(dialog.cmdOK);
    QVERIFY(dialog.bOK);
    QCOMPARE(dialog.gUserName, QStringLiteral("다"));
    QCOMPARE(dialog.gUserNum, qint16(2));
}

void UserDialogTest::deleteTheLastUser() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.addUser(2, QStringLiteral("나"));
    world.state.CurUserName = QStringLiteral("나");
    world.state.CurUserNo = 2;
    frmUserSel dialog(world.state);
    world.messages.answers = {MsgAnswer::Ok};
    click(dialog.cmdDelUser);  // "나" is selected on opening.
    QCOMPARE(listed(dialog), QStringList{QStringLiteral("가")});
    QCOMPARE(world.value(2, "Name"), QString());
    // The emptied section keeps this key and has it set to "False", although the user was added
    // with Korean on. Name and Level read as empty there instead.
    QCOMPARE(world.value(2, "IsKorean"), QStringLiteral("False"));
    QCOMPARE(world.value(1, "Name"), QStringLiteral("가"));
    // Zero means that the current user no longer exists, here because the deleted user was the
    // current one.
    QCOMPARE(dialog.currentUserNumberNow(), qint16(0));
}

void UserDialogTest::deleteCancelledChangesNothing() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.addUser(2, QStringLiteral("나"));
    frmUserSel dialog(world.state);
    // Row 0 has another user after it, so a deletion carried out despite the cancel would show up
    // in the names of both numbers.
    dialog.lstUser->setCurrentRow(0);
    world.messages.answers = {MsgAnswer::Cancel};
    click(dialog.cmdDelUser);
    QCOMPARE(listed(dialog), (QStringList{"가", "나"}));
    QCOMPARE(world.value(1, "Name"), QStringLiteral("가"));
    QCOMPARE(world.value(2, "Name"), QStringLiteral("나"));
}

void UserDialogTest::deleteWithoutSelection() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    // There is no current user and the dialog is left unshown on purpose. Once shown with the
    // focus on the list, it would have its first row selected and the delete would find a user.
    frmUserSel dialog(world.state);
    click(dialog.cmdDelUser);
    QCOMPARE(world.messages.shown.size(), 1);
    QCOMPARE(world.messages.shown.first().text,
             QStringLiteral("삭제할 사용자가 선택되지 않았습니다."));
    QCOMPARE(world.messages.shown.first().title, QStringLiteral("삭제 확인"));
    QCOMPARE(world.messages.shown.first().buttons, MsgButtons::Ok);
    QCOMPARE(listed(dialog), QStringList{QStringLiteral("가")});
}

void UserDialogTest::deleteFromAnEmptyList() {
    World world;
    frmUserSel dialog(world.state);
    // An empty list is left without a word, whereas a filled list with no selection brings up a
    // message.
    click(dialog.cmdDelUser);
    QVERIFY(world.messages.shown.isEmpty());
}

void UserDialogTest::okWithNothingSelectedKeepsTheDialogOpen() {
    // A list with the focus always has its highlighted row selected; a deletion leaves nothing
    // selected.
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.addUser(2, QStringLiteral("나"));
    frmUserSel dialog(world.state);
    dialog.show();
    dialog.lstUser->setCurrentRow(0);
    world.messages.answers = {MsgAnswer::Ok};
    click(dialog.cmdDelUser);
    QCOMPARE(listed(dialog), QStringList{QStringLiteral("나")});
    QVERIFY(dialog.lstUser->selectedItems().isEmpty());
    // The dialog still remembers the name of the user just deleted. If OK accepted without a
    // selection, the caller would be given a user who is gone.
    click(dialog.cmdOK);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.bOK);
}

void UserDialogTest::enterChoosesTheHighlightedRow_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("downs");
    // chosen is a user number counted from 1, so the expected row is chosen - 1. In the last case
    // the highlight starts on row 0, one key press moves it to row 1, and the result is user 2.
    QTest::addColumn<int>("chosen");
    QTest::newRow("no current user: the first row") << QString() << 0 << 1;
    QTest::newRow("unknown current user: the first row") << QStringLiteral("마") << 0 << 1;
    QTest::newRow("the current user's row") << QStringLiteral("다") << 0 << 3;
    QTest::newRow("moved down once") << QString() << 1 << 2;
}

// As the learner meets the dialog: active, the list holding the focus and drawing one row
// highlighted. That row is the chosen one: Enter takes it.
void UserDialogTest::enterChoosesTheHighlightedRow() {
    QFETCH(QString, current);
    QFETCH(int, downs);
    QFETCH(int, chosen);
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.addUser(2, QStringLiteral("나"));
    world.addUser(3, QStringLiteral("다"));
    world.state.CurUserName = current;
    frmUserSel dialog(world.state);
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus belongs to the active window, and the window system may activate the dialog
    // with a delay. Checking the focus without this wait could fail at random.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.lstUser->hasFocus());
    for (int i = 0; i < downs; ++i) QTest::keyClick(dialog.lstUser, Qt::Key_Down);
    QCOMPARE(dialog.lstUser->currentRow(), chosen - 1);
    // A Qt list tracks the current row and the selection separately, so a row can be current
    // without being selected. Both must agree for the highlight to show what Enter takes.
    QVERIFY(dialog.lstUser->currentItem()->isSelected());

    QTest::keyClick(dialog.lstUser, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.bOK);
    QCOMPARE(dialog.gUserNum, qint16(chosen));
    // Accepting only hides the dialog. The object and its list live until the end of the test and
    // can still be read.
    QCOMPARE(dialog.gUserName, listed(dialog).at(chosen - 1));
}

void UserDialogTest::doubleClickChoosesTheRow() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.addUser(2, QStringLiteral("나"));
    frmUserSel dialog(world.state);
    dialog.show();
    // A list receives mouse events on its viewport, and visualItemRect() gives viewport
    // coordinates, so the point must be used with this widget and not with the list itself.
    QWidget* viewport = dialog.lstUser->viewport();
    const QPoint at = dialog.lstUser->visualItemRect(dialog.lstUser->item(1)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.bOK);
    QCOMPARE(dialog.gUserNum, qint16(2));
    QCOMPARE(dialog.gUserName, QStringLiteral("나"));
}

void UserDialogTest::cancelReturnsNoUser() {
    World world;
    world.addUser(1, QStringLiteral("가"));
    world.state.CurUserName = QStringLiteral("가");
    frmUserSel dialog(world.state);
    dialog.show();
    // The list has no use for Escape and passes it up to the dialog, which rejects. This covers
    // leaving by key without the cancel button.
    QTest::keyClick(dialog.lstUser, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    // The user name is filled in as soon as the dialog opens with a current user, so a caller must
    // look at bOK to tell a choice from a cancel.
    QVERIFY(!dialog.bOK);
}

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(UserDialogTest)
#include "test_frmusersel.moc"
