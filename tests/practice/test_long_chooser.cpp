/*
 * Drives the chooser for long practice texts with key and mouse events, and checks which row it
 * reports and whether it closes. The tests before the last one build the chooser directly from a
 * list of texts, bring it up with showActive, send input to its list and then read isVisible, OK
 * and chosenIndex. The last one goes through the practice screen, whose FormActivate does not
 * return until the chooser is done. Its input therefore has to be queued beforehand with
 * whenChooserOpens, which acts from inside the dialog's own event loop.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "practice/PracticeScreenFixture.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmLongSel.h"
#include "shell/ui/MessageBoxes.h"

using practice::frmLong;
using practice::frmLongSel;
using practice::LongTextEntry;
using testing_support::PracticeWorld;

namespace {

// Shows a chooser as the learner meets it: its window active and the list holding the focus.
bool showActive(frmLongSel& chooser) {
    chooser.show();
    chooser.activateWindow();
    // Activation comes from the window system and may arrive late, so the focus is set after it: a
    // widget in an inactive window does not report hasFocus().
    if (!QTest::qWaitForWindowActive(&chooser)) return false;
    chooser.lstFile->setFocus();
    return chooser.lstFile->hasFocus();
}

// Runs `act` on the chooser as soon as it is the active modal window.
void whenChooserOpens(std::function<void(frmLongSel*)> act) {
    QTimer::singleShot(0, [act] {
        // The counter is shared because singleShot takes a copy of the function; the copies must
        // add to one count.
        auto tries = std::make_shared<int>(0);
        auto step = std::make_shared<std::function<void()>>();
        *step = [act, tries, step] {
            auto* chooser = qobject_cast<frmLongSel*>(QApplication::activeModalWidget());
            // Gives up after 400 waits of 5 ms, about 2 s. `act` is then not called, so the caller
            // has to notice that itself, as the last test does with `seen`.
            if (chooser || ++*tries > 400) {
                if (chooser) act(chooser);
                return;
            }
            QTimer::singleShot(5, *step);
        };
        (*step)();
    });
}

}  // namespace

class TestLongChooser : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the _data slot to fill the table, then runs the test once for each row of it.
    void enterConfirmsTheHighlightedRow_data();
    void enterConfirmsTheHighlightedRow();
    void doubleClickConfirmsTheRow();
    void emptyListClosesWithoutAText();
    void missingFileShowsTheMessageAndStaysOpen();
    void enterInTheScreensChooserLoadsTheFirstText();
};

void TestLongChooser::enterConfirmsTheHighlightedRow_data() {
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("chosen");
    QTest::newRow("first row, as the chooser opens") << 0 << 0;
    QTest::newRow("moved down once") << 1 << 1;
    // With three texts the highlight reaches index 2 after two steps, and the other three leave it
    // there.
    QTest::newRow("moved past the last row") << 5 << 2;
}

// Makes no setCurrentRow call, so the case with no steps shows that the chooser picks its opening
// row itself.
void TestLongChooser::enterConfirmsTheHighlightedRow() {
    QFETCH(int, downs);
    QFETCH(int, chosen);
    PracticeWorld world;
    world.addLongText("Kor01", QStringLiteral("하나"), QStringLiteral("가"));
    world.addLongText("Kor02", QStringLiteral("둘"), QStringLiteral("나"));
    world.addLongText("Kor03", QStringLiteral("셋"), QStringLiteral("다"));
    frmLongSel chooser(world.practice.LongTexts.KorLongTexts);
    QVERIFY(showActive(chooser));
    for (int i = 0; i < downs; ++i) QTest::keyClick(chooser.lstFile, Qt::Key_Down);

    // What is drawn highlighted is the current row, and it is the selected one.
    QCOMPARE(chooser.lstFile->currentRow(), chosen);
    QVERIFY(chooser.lstFile->currentItem()->isSelected());
    QCOMPARE(chooser.lstFile->selectedItems().size(), 1);

    QTest::keyClick(chooser.lstFile, Qt::Key_Return);
    QVERIFY(!chooser.isVisible());
    QVERIFY(chooser.OK);
    QCOMPARE(chooser.chosenIndex(), chosen);
}

void TestLongChooser::doubleClickConfirmsTheRow() {
    PracticeWorld world;
    world.addLongText("Kor01", QStringLiteral("하나"), QStringLiteral("가"));
    world.addLongText("Kor02", QStringLiteral("둘"), QStringLiteral("나"));
    frmLongSel chooser(world.practice.LongTexts.KorLongTexts);
    QVERIFY(showActive(chooser));
    // visualItemRect answers in viewport coordinates, so the events go to the viewport and not to
    // the list. Row 1 is the target because row 0 is current from the start and would prove
    // nothing about the click.
    QWidget* viewport = chooser.lstFile->viewport();
    const QPoint at = chooser.lstFile->visualItemRect(chooser.lstFile->item(1)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.chosenIndex(), 1);
}

// With no rows there is nothing to confirm. Return still closes the chooser, but OK stays false
// and the index is -1, which a caller can tell from row 0.
void TestLongChooser::emptyListClosesWithoutAText() {
    const QList<LongTextEntry> none;
    frmLongSel chooser(none);
    QVERIFY(showActive(chooser));
    QTest::keyClick(chooser.lstFile, Qt::Key_Return);
    QVERIFY(!chooser.isVisible());
    QVERIFY(!chooser.OK);
    QCOMPARE(chooser.chosenIndex(), -1);
}

void TestLongChooser::missingFileShowsTheMessageAndStaysOpen() {
    PracticeWorld world;
    world.addLongText("Kor01", QStringLiteral("없는 글"), QStringLiteral("가"));
    world.addLongText("Kor02", QStringLiteral("있는 글"), QStringLiteral("나"));
    // The file goes after its title was added, so the list still offers a text that cannot be
    // opened.
    QVERIFY(QFile::remove(practice::longTextPath(world.dir.path(), "Kor01")));
    shell::MessageScript messages;
    bool openWhileShown = false;
    frmLongSel chooser(world.practice.LongTexts.KorLongTexts);
    // Runs while the message is up, the one moment at which this state of the chooser can be read.
    messages.onMessage = [&](const shell::MessageRequest&) {
        openWhileShown = chooser.isVisible();
    };
    QVERIFY(showActive(chooser));

    QTest::keyClick(chooser.lstFile, Qt::Key_Return);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.at(0).text, QStringLiteral("장문 연습에 필요한 파일이 없습니다."));
    QCOMPARE(messages.shown.at(0).title, QStringLiteral("치명적인 오류"));
    QCOMPARE(messages.shown.at(0).icon, shell::MsgIcon::Critical);
    QVERIFY(openWhileShown);
    QVERIFY(chooser.isVisible());
    QVERIFY(!chooser.OK);

    // The learner picks another text from the same chooser.
    QTest::keyClick(chooser.lstFile, Qt::Key_Down);
    QTest::keyClick(chooser.lstFile, Qt::Key_Return);
    // Still one message: row 1 has its file and is accepted without another.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.chosenIndex(), 1);
}

void TestLongChooser::enterInTheScreensChooserLoadsTheFirstText() {
    PracticeWorld world;
    world.addLongText("Kor01", QStringLiteral("첫째 글"), QStringLiteral("가나 다라"));
    world.addLongText("Kor02", QStringLiteral("둘째 글"), QStringLiteral("마바"));
    frmLong screen(world.host, world.practice);
    screen.show();
    bool seen = false;
    // Has to be queued before FormActivate, which blocks while the chooser is open.
    whenChooserOpens([&seen](frmLongSel* chooser) {
        seen = true;
        chooser->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        chooser->lstFile->setFocus();
        QTest::keyClick(chooser->lstFile, Qt::Key_Return);
    });
    screen.FormActivate();
    QVERIFY(seen);
    QCOMPARE(screen.lblView[0]->text(), QStringLiteral("가나 다라 "));
}

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestLongChooser)
#include "test_long_chooser.moc"
