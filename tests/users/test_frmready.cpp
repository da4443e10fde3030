/*
 * Drives the guide pane through its four pages, numbered 0 to 3, and compares what it shows with
 * the texts of guidePage(). Each test builds its own world and pane, so no page number carries
 * over from one to the next. Paging is tested with real key presses, the contents by calling the
 * click handler directly, and the drawing of the body pixel by pixel against a QLabel with the
 * same paragraphs as markup.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "practice/PracticeScreenFixture.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/Pixmaps.h"
#include "users/ui/GuideText.h"
#include "users/ui/frmReady.h"

using testing_support::PracticeWorld;
using users::frmReady;

class ReadyScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests; the pictures the pane shows must be loadable by then.
    void initTestCase() { shell::initResources(); }
    void pagingWithKeysReachesTheKeyDrill();
    void pagesShowTheirTitleBodyAndPicture_data();
    void pagesShowTheirTitleBodyAndPicture();
    void helperTextNamesTheProgram();
    void bodyLooksAsParagraphMarkupWould();
};

namespace {

// Presses a button from the keyboard: focus, then the space bar.
void pressByKey(QPushButton* button) {
    // The space bar works on the button that has the focus, as it does for a learner without a
    // mouse.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

}  // namespace

void ReadyScreenTest::pagingWithKeysReachesTheKeyDrill() {
    PracticeWorld world;
    frmReady pane(world.host);
    pane.show();
    // A widget reports hasFocus() only in the active window, so the focus check at the end depends
    // on this wait.
    QApplication::setActiveWindow(&pane);
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    pane.FormActivate();
    QPushButton* next = pane.cmdMove[frmReady::Next];
    QPushButton* previous = pane.cmdMove[frmReady::Previous];
    QCOMPARE(next->text(), QStringLiteral("다음"));
    QCOMPARE(previous->text(), QStringLiteral("이전"));

    QCOMPARE(pane.mPage(), 0);
    QVERIFY(!previous->isEnabled());
    for (int page = 1; page <= 3; ++page) {
        pressByKey(next);
        QCOMPARE(pane.mPage(), page);
        QVERIFY(previous->isEnabled());
    }
    // Three presses lead from page 0 to page 3 without leaving the pane.
    QVERIFY(world.host.panesOpened.isEmpty());
    // The fourth "다음" opens the key drill and the page stays.
    pressByKey(next);
    // The list gathers every pane opened so far, so a single entry also shows that it was opened
    // once only.
    QCOMPARE(world.host.panesOpened, QList<qint16>{1});
    QCOMPARE(pane.mPage(), 3);

    // Coming back shows the page last seen.
    pane.hide();
    pane.show();
    QApplication::setActiveWindow(&pane);
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    pane.FormActivate();
    QCOMPARE(pane.mPage(), 3);
    QCOMPARE(pane.lblTitle->text(), users::guidePage(3).title);

    pressByKey(previous);
    pressByKey(previous);
    pressByKey(previous);
    QCOMPARE(pane.mPage(), 0);
    QVERIFY(!previous->isEnabled());
    // The focus is not left on the button that went grey under it.
    QVERIFY(next->hasFocus());
}

void ReadyScreenTest::pagesShowTheirTitleBodyAndPicture_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("posture") << 0;
    QTest::newRow("fingers") << 1;
    QTest::newRow("steady practice") << 2;
    QTest::newRow("course") << 3;
}

void ReadyScreenTest::pagesShowTheirTitleBodyAndPicture() {
    QFETCH(int, page);
    PracticeWorld world;
    frmReady pane(world.host);
    pane.show();
    // The pane starts at page 0, so as many clicks as the page's number lead to it.
    for (int i = 0; i < page; ++i) pane.cmdMove_Click(frmReady::Next);
    const users::GuidePage shown = users::guidePage(static_cast<qint16>(page));
    QCOMPARE(pane.lblTitle->text(), shown.title);
    for (const QString& paragraph : shown.paragraphs) {
        QVERIFY2(pane.lblBody->text().contains(paragraph), qPrintable(paragraph));
    }
    // Pictures count from 1 and pages from 0: page 0 shows "Tutor_1".
    QCOMPARE(pane.ImgTutor->picture(), QStringLiteral("Tutor_%1").arg(page + 1));
    QCOMPARE(pane.ImgTutor->geometry(), QRect(5, 5, 128, 310));
    // A misspelt picture name would pass the comparison above; loading it shows that the picture
    // exists.
    QVERIFY(!shell::pixmap(pane.ImgTutor->picture()).isNull());
    // The body fits its label: no paragraph runs past the bottom.
    const int needed = pane.lblBody->heightForWidth(pane.lblBody->width());
    QVERIFY2(needed <= pane.lblBody->height(), qPrintable(QString::number(needed)));
}

// The body is drawn without a rich-text document, yet it must look exactly as these paragraphs
// do in one: lines 135 % apart and 12 px between paragraphs, wrapped at the same words.
void ReadyScreenTest::bodyLooksAsParagraphMarkupWould() {
    PracticeWorld world;
    frmReady pane(world.host);
    pane.show();
    for (int page = 0; page < 4; ++page) {
        // One pane serves all four pages, so the body is also tested after a change of text.
        if (page > 0) pane.cmdMove_Click(frmReady::Next);
        const users::GuidePage shown = users::guidePage(static_cast<qint16>(page));
        QCOMPARE(pane.lblBody->paragraphs(), shown.paragraphs);

        QLabel markup;
        markup.setTextFormat(Qt::RichText);
        markup.setWordWrap(true);
        markup.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // With the label's own font and colours, only layout and drawing can make a difference.
        markup.setFont(pane.lblBody->font());
        markup.setPalette(pane.lblBody->palette());
        QString html;
        for (const QString& paragraph : shown.paragraphs) {
            html +=
                QStringLiteral("<p style=\"line-height:135%; margin-top:0; margin-bottom:12px\">") +
                paragraph.toHtmlEscaped() + QStringLiteral("</p>");
        }
        markup.setText(html);
        // Equal width is needed for equal line breaks.
        markup.resize(pane.lblBody->size());

        QImage expected(pane.lblBody->size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        // Leaves out the widgets' own window background, so both texts stand on the same white.
        markup.render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);
        QImage drawn(pane.lblBody->size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        pane.lblBody->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY2(drawn == expected, qPrintable(shown.title));
        // The heights may differ by one pixel, while the drawn images must be equal.
        QVERIFY(qAbs(pane.lblBody->heightForWidth(361) - markup.heightForWidth(361)) <= 1);
    }
    // The same paragraphs wrapped narrower take more lines.
    QVERIFY(pane.lblBody->heightForWidth(200) > pane.lblBody->heightForWidth(361));
}

void ReadyScreenTest::helperTextNamesTheProgram() {
    PracticeWorld world;
    frmReady pane(world.host);
    // Activation alone sets the helper text; the pane need not be shown for it.
    pane.FormActivate();
    QCOMPARE(world.host.helper,
             QStringLiteral("타자를 배우는 데 도움이 될 글과, Kerovan에서 타자 연습을 진행시키는 "
                            "방법을 설명합니다."));
}

QTEST_MAIN(ReadyScreenTest)
#include "test_frmready.moc"
