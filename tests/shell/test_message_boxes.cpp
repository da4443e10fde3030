#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shell/ui/MessageBoxes.h"

using shell::Messages;
using shell::MsgButtons;
using shell::MsgIcon;

namespace {

// Room a window manager's title bar takes beside the title: the window icon and the minimize,
// maximize and close buttons, at least 24 px each.
constexpr int kTitleBarDecorations = 4 * 24;

// Window managers draw titles in bold, often a point larger than the window's own text.
int titleBarTextWidth(const QString& title, const QWidget& box) {
    QFont font = box.font();
    font.setBold(true);
    // The point size is -1 for a font set in pixels; such a font keeps its size and only turns
    // bold.
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() + 1);
    return QFontMetrics(font).horizontalAdvance(title);
}

}  // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void wideEnoughForTheTitle_data();
    void wideEnoughForTheTitle();
    void aWindowKeepsItsBoxForTheNextMessage();
    void aMessageOverAnOpenOneGetsABoxOfItsOwn();
};

void TestMessageBoxes::wideEnoughForTheTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("results") << QStringLiteral("연습 결과")
                             << QStringLiteral("속  도 : 213\r\n정확도 : 96%")
                             << int(MsgIcon::Information);
    QTest::newRow("short text, no icon")
        << QStringLiteral("삭제 확인") << QStringLiteral("x") << int(MsgIcon::None);
    QTest::newRow("long title") << QStringLiteral("사용자 정보를 저장할 수 없습니다")
                                << QStringLiteral("ok") << int(MsgIcon::Warning);
}

void TestMessageBoxes::wideEnoughForTheTitle() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);
    int width = 0;
    int needed = 0;
    // Must be queued before show(), whose event loop fires it. The captured locals outlive the
    // call because show() returns only after the box closes.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // Both numbers are taken before the click, which closes the box.
        width = box->width();
        needed = titleBarTextWidth(title, *box) + kTitleBarDecorations;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    Messages::show(nullptr, text, MsgIcon(icon), MsgButtons::Ok, title);
    // Still 0 if the callback stopped before measuring.
    QVERIFY(width > 0);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

namespace {

// What the box open over the window showed, and the button pressed in it by its key.
struct SeenBox {
    QMessageBox* box = nullptr;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int width = 0;
};

// Answers the next box with key (Enter presses the default button, Escape the escape button).
void answerNextBox(SeenBox& seen, Qt::Key key) {
    QTimer::singleShot(0, [&seen, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        seen = {box,         box->windowTitle(),     box->text(),
                box->icon(), box->standardButtons(), box->width()};
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
    });
}

}  // namespace

void TestMessageBoxes::aWindowKeepsItsBoxForTheNextMessage() {
    QWidget window;
    window.resize(400, 300);
    auto* pane = new QWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    SeenBox first;
    answerNextBox(first, Qt::Key_Return);
    QCOMPARE(Messages::show(pane, QStringLiteral("다음 단계로 넘어갑니다."), MsgIcon::Information),
             shell::MsgAnswer::Ok);
    QCOMPARE(first.text, QStringLiteral("다음 단계로 넘어갑니다."));
    QCOMPARE(first.icon, QMessageBox::Information);
    QCOMPARE(first.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!first.box->isVisible());

    // The next message over the same window, with other buttons, icon and a long title: the same
    // box shows it all, wide enough for the title, and Escape says No.
    const QString title = QStringLiteral("사용자 정보를 저장할 수 없습니다");
    SeenBox second;
    answerNextBox(second, Qt::Key_Escape);
    QCOMPARE(
        Messages::show(&window, QStringLiteral("x"), MsgIcon::Question, MsgButtons::YesNo, title),
        shell::MsgAnswer::No);
    QCOMPARE(second.box, first.box);
    QCOMPARE(second.title, title);
    QCOMPARE(second.text, QStringLiteral("x"));
    QCOMPARE(second.icon, QMessageBox::Question);
    QCOMPARE(second.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(second.width >= titleBarTextWidth(title, *second.box) + kTitleBarDecorations);

    // Enter presses the default button asked for, here the second.
    SeenBox third;
    answerNextBox(third, Qt::Key_Return);
    QCOMPARE(Messages::show(pane, QStringLiteral("y"), MsgIcon::None, MsgButtons::OkCancel,
                            QString(), shell::MsgDefault::Second),
             shell::MsgAnswer::Cancel);
    QCOMPARE(third.box, first.box);
    QCOMPARE(third.icon, QMessageBox::NoIcon);
    QCOMPARE(third.title, shell::kProgramTitle);
}

void TestMessageBoxes::aMessageOverAnOpenOneGetsABoxOfItsOwn() {
    QWidget window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMessageBox* outer = nullptr;
    shell::MsgAnswer inner = shell::MsgAnswer::Cancel;
    QTimer::singleShot(0, [&] {
        outer = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        SeenBox seen;
        answerNextBox(seen, Qt::Key_Return);
        inner = Messages::show(&window, QStringLiteral("안"), MsgIcon::Warning, MsgButtons::YesNo);
        QVERIFY(seen.box && seen.box != outer);
        QCOMPARE(seen.text, QStringLiteral("안"));
        QVERIFY(outer->isVisible());
        QTest::keyClick(outer->focusWidget() ? outer->focusWidget() : outer, Qt::Key_Escape);
    });
    QCOMPARE(
        Messages::show(&window, QStringLiteral("밖"), MsgIcon::Information, MsgButtons::OkCancel),
        shell::MsgAnswer::Cancel);
    QCOMPARE(inner, shell::MsgAnswer::Yes);
}

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
