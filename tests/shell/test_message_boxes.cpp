/*
 * Opens a real message box for each data row and checks that its width leaves room for its title
 * plus the title bar's decorations. Showing a box blocks, so the measuring is queued on a timer
 * first and runs while the box is open, then clicks Ok to let the test go on.
 */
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

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
