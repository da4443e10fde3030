/*
 * Builds the options panel, the progress chart and the guide on a test host and compares what
 * their accessible interfaces report with the expected Korean texts, roles, focus stops and
 * actions. Table-driven tests come in pairs: the function ending in _data fills the rows and the
 * slot of the same name runs once per row. The other tests act through key presses or accessible
 * actions and then check focus, state and announcements. Each test run creates its own world
 * before the pane that uses its host, so the pane is destroyed first.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "core/Random.h"
#include "learning/engine/LearnerSession.h"
#include "learning/engine/Progress.h"
#include "shell/AccessibleChecks.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/Pixmaps.h"
#include "users/ProgressFixture.h"
#include "users/engine/GuidePages.h"
#include "users/ui/GuideText.h"
#include "users/ui/frmHelp.h"
#include "users/ui/frmReady.h"
#include "users/ui/frmResult.h"
#include "users/ui/frmUser.h"
#include "widgets/PracticeInput.h"

// The options panel, the progress chart and the guide pages as a screen reader reads them.

using a11y_testing::descriptionOf;
using a11y_testing::nameOf;
using a11y_testing::Tab;
using progress_testing::ProgressWorld;

namespace {

// Adds a current user and the figures that the options panel displays, so the tests can expect
// fixed texts.
struct OptionsWorld : ProgressWorld {
    shell::MessageScript messages;
    OptionsWorld() {
        addUser(1, QStringLiteral("kim"));
        makeCurrent(1, QStringLiteral("kim"));
        // Given without a unit, yet the speed row expects "213 타/분", so the panel adds the unit.
        // The accuracy already has its percent sign and is read as it stands.
        host.speedShown = QStringLiteral("213");
        host.accuracyShown = QStringLiteral("96%");
    }
};

// Qt reports a focus widget only while one of the application's windows is active, so tests that
// check focus or the Tab order wait for activation first.
void showActive(QWidget& pane) {
    pane.show();
    pane.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
}

}  // namespace

// QtTest runs the private slots in the order of their declaration and pairs `name_data` with
// `name` by spelling, so both have to be renamed together.
class UsersAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the resources are registered before a pane is built.
    void initTestCase() { shell::initResources(); }
    void optionsAsRead_data();
    void optionsAsRead();
    void optionsTabOrderAndLanguageChoice();
    void helpWindowAsRead();
    void chartAsRead_data();
    void chartAsRead();
    void guideAsRead_data();
    void guideAsRead();
    void guidePagesAreReadAsTheyTurn();
    void turnedPageIsTold();
};

// Each row gives the object name, role, accessible name, description, whether Tab reaches the
// control, and the action it offers. An empty last value means that no action is expected.
void UsersAccessibilityTest::optionsAsRead_data() {
    // The columns must exist before the first row is added, and the values streamed into a row
    // must match them in order and type.
    a11y_testing::addControlColumns();
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("panel") << "frmUser" << QAccessible::Client << QStringLiteral("사용자설정")
                           << QString() << Tab::Skips << QString();
    QTest::newRow("name") << "txtUserName" << QAccessible::EditableText
                          << QStringLiteral("사용자 이름") << QStringLiteral("한글 입력")
                          << Tab::Reaches << QString();
    // The label is named by its value and described by its caption, so a reader speaks the figure
    // first and then what it measures.
    QTest::newRow("speed") << "lblSpeed" << QAccessible::StaticText << QStringLiteral("213 타/분")
                           << QStringLiteral("타수") << Tab::Skips << QString();
    QTest::newRow("accuracy") << "lblAccu" << QAccessible::StaticText << QStringLiteral("96%")
                              << QStringLiteral("정확도") << Tab::Skips << QString();
    // The two languages are one choice; which is chosen is their checked state.
    QTest::newRow("korean") << "imgLang0" << QAccessible::RadioButton << QStringLiteral("한글")
                            << QStringLiteral("한글 연습") << Tab::Reaches << press;
    QTest::newRow("english") << "imgLang1" << QAccessible::RadioButton << QStringLiteral("영문")
                             << QStringLiteral("영문 연습") << Tab::Reaches << press;
    // A count, not text in one language or the other.
    QTest::newRow("repetitions") << "txtRecur" << QAccessible::EditableText
                                 << QStringLiteral("반복횟수") << QStringLiteral("1부터 9999까지")
                                 << Tab::Reaches << QString();
    // A check box offers toggling where the buttons offer pressing, so its expected action differs
    // from theirs.
    QTest::newRow("sound") << "chkSound" << QAccessible::CheckBox << QStringLiteral("소리사용")
                           << QString() << Tab::Reaches
                           << QAccessibleActionInterface::toggleAction();
    // Qt names a combo box by its value on Linux; its caption reaches the reader as its label.
    QTest::newRow("size") << "cboScale" << QAccessible::ComboBox << QStringLiteral("자동 (100%)")
                          << QStringLiteral(
                                 "화면 크기와 화면 언어는 다음에 시작할 때부터 적용됩니다.")
                          << Tab::Reaches << QAccessibleActionInterface::showMenuAction();
    QTest::newRow("help") << "Command2" << QAccessible::Button << QStringLiteral("도움말")
                          << QStringLiteral("도움말") << Tab::Reaches << press;
    QTest::newRow("product picture")
        << "imgKerovan" << QAccessible::Graphic << QStringLiteral("Kerovan 그림") << QString()
        << Tab::Skips << QString();
    QTest::newRow("readme") << "cmdAbout" << QAccessible::Button << QStringLiteral("Kerovan README")
                            << QString() << Tab::Reaches << press;
}

// The row is not fetched here. verifyControl receives just the pane and takes the expectations
// from QtTest's current row, so this body serves each control in the table.
void UsersAccessibilityTest::optionsAsRead() {
    OptionsWorld world;
    users::frmUser pane(world.host);
    showActive(pane);
    pane.FormActivate();
    a11y_testing::verifyControl(&pane);
}

void UsersAccessibilityTest::optionsTabOrderAndLanguageChoice() {
    OptionsWorld world;
    users::frmUser pane(world.host);
    showActive(pane);
    pane.FormActivate();
    // FormActivate has to leave the focus in the name box, which is also where the expected Tab
    // cycle starts.
    QCOMPARE(QApplication::focusWidget(), pane.txtUserName);
    // The list follows the Tab order and includes cboLanguage, which has no row in the table
    // above. A control added to the panel that accepts Tab needs a place here.
    a11y_testing::verifyTabCycle({pane.txtUserName, pane.imgLang[0], pane.imgLang[1], pane.txtRecur,
                                  pane.chkSound, static_cast<QWidget*>(pane.cboScale),
                                  pane.cboLanguage, pane.Command2, pane.cmdAbout});
    // Asks the accessible interfaces again on each call and returns the pair Korean, English. The
    // two values must be opposite at each check.
    const auto checked = [&pane] {
        return QList<bool>{a11y_testing::readerOf(pane.imgLang[0])->state().checked != 0,
                           a11y_testing::readerOf(pane.imgLang[1])->state().checked != 0};
    };
    QCOMPARE(checked(), (QList<bool>{true, false}));
    // The press action of the English picture chooses English, and the check follows.
    a11y_testing::readerOf(pane.imgLang[1])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // An accessible press can take effect a little later, as an animated click does. QTRY_VERIFY
    // runs the event loop until the flag changes or the time runs out; the key clicks below are
    // checked at once.
    QTRY_VERIFY(!world.host.appState.IsKorean);
    QCOMPARE(checked(), (QList<bool>{false, true}));
    // Space on the chosen one keeps it chosen; Space on the other chooses that.
    pane.imgLang[1]->setFocus();
    QTest::keyClick(pane.imgLang[1], Qt::Key_Space);
    QVERIFY(!world.host.appState.IsKorean);
    QCOMPARE(checked(), (QList<bool>{false, true}));
    pane.imgLang[0]->setFocus();
    QTest::keyClick(pane.imgLang[0], Qt::Key_Space);
    QVERIFY(world.host.appState.IsKorean);
    QCOMPARE(checked(), (QList<bool>{true, false}));
    // The captions are the labels of their boxes.
    QCOMPARE(pane.lblRecur->buddy(), pane.txtRecur);
    QCOMPARE(pane.lblSound->buddy(), pane.chkSound);
}

// Opens the help window from the keyboard, as a user without a mouse would, and then reads the
// window, its text and its close button.
void UsersAccessibilityTest::helpWindowAsRead() {
    OptionsWorld world;
    users::frmUser pane(world.host);
    showActive(pane);
    pane.FormActivate();
    QTest::keyClick(pane.Command2, Qt::Key_Space);
    // The window must exist as a descendant of the pane as soon as the key click returns. A dialog
    // that blocked until it was closed would keep the test from getting here.
    auto* help = pane.findChild<users::frmHelp*>();
    QVERIFY(help);
    QAccessibleInterface* window = a11y_testing::readerOf(help);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Kerovan 도움말"));
    QCOMPARE(nameOf(help->txtHelp), QStringLiteral("도움말 내용"));
    auto* close = help->findChild<QPushButton*>(QStringLiteral("cmdClose"));
    QVERIFY(close);
    QCOMPARE(nameOf(close), QStringLiteral("닫기"));
    // The focus policy is a set of flags, so the Tab bit is tested instead of comparing the whole
    // value.
    QVERIFY(close->focusPolicy() & Qt::TabFocus);
    help->close();
}

// The three lists run in parallel, one position per day, and must be equally long. `spoken` is the
// complete sentence expected as the chart's description.
void UsersAccessibilityTest::chartAsRead_data() {
    QTest::addColumn<QStringList>("speeds");
    QTest::addColumn<QStringList>("accuracies");  // An empty text leaves the day's value out.
    QTest::addColumn<QStringList>("days");        // yyyy-MM-dd; empty: not kept.
    QTest::addColumn<QString>("spoken");
    // Today is 2026-04-14 in the fixture; its "SDate", the newest entry's day, is the 13th.
    QTest::newRow("no record") << QStringList() << QStringList() << QStringList()
                               << QStringLiteral("기록이 없습니다");
    QTest::newRow("three days")
        << QStringList{"100", "200", "300"} << QStringList{"60", "80", "40"}
        << QStringList{"2026-04-02", "2026-04-09", "2026-04-13"}
        << QStringLiteral(
               "3일 기록. 4월 2일: 속도 분당 100타, 정확도 60%. 4월 9일: 속도 분당 "
               "200타, 정확도 80%. 4월 13일: 속도 분당 300타, 정확도 40%.");
    // The second day has a speed but no accuracy. It is still read, with the speed alone, and the
    // record ends there: the third day is left out although both of its values exist, so the
    // sentence counts 2 days.
    QTest::newRow("accuracy stops first")
        << QStringList{"150", "180", "210"} << QStringList{"90", "", "95"}
        << QStringList{"2026-04-11", "2026-04-12", "2026-04-13"}
        << QStringLiteral(
               "2일 기록. 4월 11일: 속도 분당 150타, 정확도 90%. 4월 12일: 속도 분당 "
               "180타.");
    // The year is spoken because it differs from the fixture's current year, 2026; dates in that
    // year are read by month and day.
    QTest::newRow("a day of another year")
        << QStringList{"120"} << QStringList{"88"} << QStringList{"2025-12-30"}
        << QStringLiteral("1일 기록. 2025년 12월 30일: 속도 분당 120타, 정확도 88%.");
    // Days recorded before their dates were kept: the chart's day numbers, and the newest day's
    // date from "SDate", kept as the chart opens.
    QTest::newRow("days without their dates")
        << QStringList{"100", "110", "120"} << QStringList{"70", "75", "80"}
        << QStringList{"", "", ""}
        << QStringLiteral(
               "3일 기록. 1번째 날: 속도 분당 100타, 정확도 70%. 2번째 날: 속도 분당 "
               "110타, 정확도 75%. 4월 13일: 속도 분당 120타, 정확도 80%.");
}

// Values go into the settings store and dates into the learner's file before the chart opens, so
// the description has to combine both sources.
void UsersAccessibilityTest::chartAsRead() {
    QFETCH(QStringList, speeds);
    QFETCH(QStringList, accuracies);
    QFETCH(QStringList, days);
    QFETCH(QString, spoken);
    ProgressWorld world;
    world.addUser(1, QStringLiteral("가"));
    world.makeCurrent(1, QStringLiteral("가"));
    // The days are kept in the learner's own file, as each entry is made; the store knows the
    // newest.
    QTemporaryDir folder;
    learning::LearnerSession learners(folder.path());
    core::SeededRandom random(3);
    // The host keeps a pointer to this local generator. It is declared before the pane and so
    // outlives it.
    world.host.appState.random = &random;
    learning::LearnerRecord* record = learners.recordFor(world.store, 1, random);
    QVERIFY(record);
    for (int day = 0; day < speeds.size(); ++day) {
        // The day index starts at 0 here and in the lists, while noteChartDay below counts from 1:
        // index 2 is chart day 3.
        world.writeDay(1, day, speeds.at(day), accuracies.at(day));
        const QDate date = QDate::fromString(days.at(day), Qt::ISODate);
        // An empty text gives an invalid date. Skipping it leaves neither a dated entry nor a new
        // "SDate", which is how the row without dates keeps the fixture's 13 April for its newest
        // day.
        if (!date.isValid()) continue;
        learning::noteChartDay(record->file(), day + 1, date);
        // Overwritten on each dated pass, so after the loop it holds the date of the last entry:
        // 2026-04-13 for the three-day row, 2025-12-30 for the single day of another year.
        world.store.setValue(shell::store::userSection(1), shell::store::kDate,
                             date.toString(Qt::ISODate));
    }
    users::frmResult pane(world.host, nullptr, &learners);
    // The pane is never shown in this test, so the name and description must be ready once
    // FormActivate returns, without waiting for painting.
    pane.FormActivate();
    QAccessibleInterface* reader = a11y_testing::readerOf(&pane);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("학습상황"));
    QCOMPARE(reader->text(QAccessible::Description), spoken);
}

// The expected title and text come from guidePage(0), so a change in the wording of the guide
// needs no change here. What is fixed is which control carries which part.
void UsersAccessibilityTest::guideAsRead_data() {
    a11y_testing::addControlColumns();
    const QString press = QAccessibleActionInterface::pressAction();
    const users::GuidePage first = users::guidePage(0);
    QTest::newRow("screen") << "frmReady" << QAccessible::Client << QStringLiteral("준비")
                            << QString() << Tab::Skips << QString();
    QTest::newRow("picture") << "ImgTutor" << QAccessible::Graphic << first.title << QString()
                             << Tab::Skips << QString();
    QTest::newRow("title") << "lblTitle" << QAccessible::StaticText << first.title << QString()
                           << Tab::Skips << QString();
    // The buttons that turn the pages read the page shown.
    const QString page = (QStringList{first.title} + first.paragraphs).join(u' ');
    QTest::newRow("next") << "cmdMove0" << QAccessible::Button << QStringLiteral("다음") << page
                          << Tab::Reaches << press;
    // Disabled on the first page: no action to offer there.
    QTest::newRow("previous") << "cmdMove1" << QAccessible::Button << QStringLiteral("이전") << page
                              << Tab::Reaches << QString();
}

// A newly opened guide stands on its first page, which is the page that the rows describe.
void UsersAccessibilityTest::guideAsRead() {
    ProgressWorld world;
    users::frmReady pane(world.host);
    pane.show();
    pane.FormActivate();
    a11y_testing::verifyControl(&pane);
}

// Visits the four pages in turn and compares the labels with the engine's text before moving on
// through the accessible press action.
void UsersAccessibilityTest::guidePagesAreReadAsTheyTurn() {
    ProgressWorld world;
    users::frmReady pane(world.host);
    showActive(pane);
    pane.FormActivate();
    QCOMPARE(QApplication::focusWidget(), pane.cmdMove[users::frmReady::Next]);
    for (int page = 0; page < 4; ++page) {
        const users::GuidePage shown = users::guidePage(qint16(page));
        QCOMPARE(nameOf(pane.lblTitle), shown.title);
        // The body reads as plain text, paragraph by paragraph, without its markup.
        const QString body = nameOf(pane.lblBody);
        // Also means that a guide paragraph containing a literal "<" would fail here, since the
        // check cannot tell it from markup.
        QVERIFY2(!body.contains(u'<'), qPrintable(body));
        for (const QString& paragraph : shown.paragraphs) {
            QVERIFY2(body.contains(paragraph), qPrintable(paragraph));
        }
        // On the first page the previous button is disabled, so the cycle of two stops exists from
        // the second page on.
        if (page > 0) {
            // Both buttons are stops; Tab goes from "다음" to "이전" and back.
            a11y_testing::verifyTabCycle(
                {pane.cmdMove[users::frmReady::Next], pane.cmdMove[users::frmReady::Previous]});
        }
        a11y_testing::readerOf(pane.cmdMove[users::frmReady::Next])
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // Waits for the turn to finish, because the next pass reads the labels at once. After the
        // fourth page there is no page to wait for, so the effect of that last press is not
        // checked.
        if (page < 3) QTRY_COMPARE(pane.mPage(), qint16(page + 1));
    }
}

void UsersAccessibilityTest::turnedPageIsTold() {
    ProgressWorld world;
    users::frmReady pane(world.host);
    showActive(pane);
    pane.FormActivate();
    QPushButton* next = pane.cmdMove[users::frmReady::Next];
    QPushButton* previous = pane.cmdMove[users::frmReady::Previous];
    // Joins title and paragraphs with single spaces, the same form that guideAsRead_data expects
    // as the description of the buttons.
    const auto page = [](int index) {
        const users::GuidePage shown = users::guidePage(qint16(index));
        return (QStringList{shown.title} + shown.paragraphs).join(u' ');
    };
    // Created after the pane has opened, so announcements made during opening are not among those
    // recorded.
    a11y_testing::ToldRecorder told;
    // The button pressed tells the page it turned to.
    QTest::keyClick(next, Qt::Key_Space);
    QTest::keyClick(next, Qt::Key_Space);
    // Two presses must give exactly two announcements in page order, each with the whole text of
    // the new page and sent to the button that was pressed.
    QCOMPARE(told.toldTo(next), (QStringList{page(1), page(2)}));
    previous->setFocus();
    QTest::keyClick(previous, Qt::Key_Space);
    QCOMPARE(told.toldTo(previous), QStringList{page(1)});
    // Back on the first page "이전" gives the focus to "다음", which reads the page as it takes
    // the focus: nothing is told over that.
    told.clear();
    // The pane is on page 1 here, after going 0, 1, 2 and back, so this press reaches page 0. The
    // recorder was emptied just before, so the zero count below covers this turn alone.
    QTest::keyClick(previous, Qt::Key_Space);
    QCOMPARE(pane.mPage(), qint16(0));
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(told.count(), 0);
    // The text is not lost by the silence: the button that now has the focus carries the first
    // page as its description.
    QCOMPARE(descriptionOf(next), page(0));
}

// Supplies main() with the application object and runs the slots. The moc file is included below
// because the class with Q_OBJECT is defined in this source file; without it the meta-object code
// would be missing at link time.
QTEST_MAIN(UsersAccessibilityTest)
#include "test_users_accessibility.moc"
