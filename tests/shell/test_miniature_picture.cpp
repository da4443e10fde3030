#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include "ShellTestSupport.h"
#include "shell/engine/Chrome.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/mdiMain.h"

namespace {
const QString kHowToRestore = QStringLiteral("두 번 눌러 원래 크기로 돌아갑니다.");
}

// The miniature is a window of its own, exactly as large as its picture: every pixel of the
// picture is shown, so none may be left to show what happens to lie behind it.
class MiniaturePictureTest : public QObject {
    Q_OBJECT

private slots:
    void coversEveryPixel_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }

    void coversEveryPixel() {
        QFETCH(qreal, ratio);
        const int side = shell::chrome::kMiniatureSize;
        QCOMPARE(shell::pictureSize(QStringLiteral("Miniature")), QSize(side, side));
        const QImage image = shell::pixmap(QStringLiteral("Miniature"), {}, ratio)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(qRound(side * ratio), qRound(side * ratio)));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                         qPrintable(QStringLiteral("see-through at %1,%2").arg(x).arg(y)));
            }
        }
        // The four corners look alike.
        const int last = image.width() - 1;
        const QRgb corner = image.pixel(0, 0);
        QCOMPARE(image.pixel(last, 0), corner);
        QCOMPARE(image.pixel(0, last), corner);
        QCOMPARE(image.pixel(last, last), corner);
    }

    // The miniature says how to come back: when the pointer rests on it, and at once after a
    // single click, which does not restore it.
    void saysHowToRestore_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("single click") << false;
        QTest::newRow("double click") << true;
    }

    void saysHowToRestore() {
        QFETCH(bool, doubleClick);
        shelltest::World world;
        shelltest::PaneLog log;
        shell::MainWindowParts parts;
        parts.panes = shelltest::recordingPanes(log);
        parts.startupChooser = [](shell::mdiMain&) {};
        shell::mdiMain window(world.state, parts);
        window.Form_Load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.enterMiniature();
        shell::PictureButton* miniature = window.miniaturePicture();
        QCOMPARE(miniature->toolTip(), kHowToRestore);
        QToolTip::hideText();

        if (doubleClick) {
            QTest::mouseDClick(miniature, Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(!window.isMiniature());
            // No hint comes after the window is back.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
            QVERIFY(!QToolTip::isVisible());
        } else {
            QTest::mouseClick(miniature, Qt::LeftButton, {}, QPoint(5, 5));
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), kHowToRestore);
            QVERIFY(window.isMiniature());
        }
        QToolTip::hideText();
    }
};

QTEST_MAIN(MiniaturePictureTest)
#include "test_miniature_picture.moc"
