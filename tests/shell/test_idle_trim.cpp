#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "shell/ui/IdleTrim.h"

class IdleTrimTest : public QObject {
    Q_OBJECT

private slots:
    // The trim waits for a pause after the last key, runs once, and runs again only after a new
    // key.
    void runsOnceAfterTheLastKey() {
        int trims = 0;
        shell::IdleTrim trim(nullptr, 100, [&] { ++trims; });
        trim.watchApplication();
        QLineEdit box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_COMPARE(trims, 1);  // The window shown.

        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(&box, Qt::Key_A);
            QTest::qWait(40);
        }
        QCOMPARE(trims, 1);  // No pause yet: each key moved the trim on.
        QTRY_COMPARE(trims, 2);
        QTest::qWait(300);
        QCOMPARE(trims, 2);                             // Idle: nothing more to give back.
        QCOMPARE(box.text(), QStringLiteral("aaaaa"));  // Keys still reach their box.

        QTest::mouseClick(&box, Qt::LeftButton);
        QTRY_COMPARE(trims, 3);
    }

    // The program's own trim leaves a drawn window able to draw again.
    void programTrimKeepsDrawing() {
        shell::IdleTrim trim(nullptr, 10);
        trim.watchApplication();
        QLineEdit box(QStringLiteral("한글 가나다"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage before = box.grab().toImage();
        QTest::qWait(100);
        box.update();
        QCOMPARE(box.grab().toImage(), before);
    }
};

QTEST_MAIN(IdleTrimTest)
#include "test_idle_trim.moc"
