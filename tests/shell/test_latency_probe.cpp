#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>

#include "shell/ui/LatencyProbe.h"

#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#endif

namespace {

struct LogLine {
    double arrivalMs = 0;
    int key = 0;
    QString latency;  // Milliseconds, or "-".
};

QList<LogLine> readLog(const QString& path) {
    QList<LogLine> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 3) return {};  // A damaged line fails the comparisons below.
        bool ok = false;
        lines.append({fields.at(0).toDouble(), fields.at(1).toInt(&ok, 16), fields.at(2)});
    }
    return lines;
}

// A window with a focused box, keys sent through the window as the window system sends them.
struct TypingWindow {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);

    TypingWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(new QLineEdit(&window));
        window.resize(300, 80);
        window.show();
        box->setFocus();
    }
};

// X opens a dialog; once it is closed, the box shows that it was.
class DialogOnKey final : public QObject {
public:
    explicit DialogOnKey(QLineEdit* box) : box_(box) { box->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_X)
            return false;
        QDialog dialog(box_->window());
        dialog.resize(120, 60);
        dialog.exec();
        box_->setText(QStringLiteral("closed"));
        return true;
    }

private:
    QLineEdit* box_;
};

}  // namespace

class LatencyProbeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The caret's blinking would repaint between keys.
        QApplication::setCursorFlashTime(0);
    }

    // Every key press gets one line with its key and a time of its own, once its repaint has been
    // flushed; the box still gets every key.
    void everyKeyPressGetsOneLine() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("latency.log"));
        shell::LatencyProbe probe(path);
        QVERIFY(probe.isLogging());
        TypingWindow typing;
        QVERIFY(QTest::qWaitForWindowExposed(&typing.window));
        QWindow* window = typing.window.windowHandle();

        const QList<int> keys = {Qt::Key_A, Qt::Key_B, Qt::Key_Space, Qt::Key_C, Qt::Key_Backspace};
        for (const int key : keys) {
            const QString text = key == Qt::Key_Backspace ? QString()
                                 : key == Qt::Key_Space   ? QStringLiteral(" ")
                                                          : QString(QChar(key).toLower());
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(key), text, Qt::NoModifier);
            QTest::qWait(20);
        }
        QTRY_COMPARE(readLog(path).size(), keys.size());
        QCOMPARE(typing.box->text(), QStringLiteral("ab "));

        const QList<LogLine> lines = readLog(path);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines.at(i).key, keys.at(i));
            bool ok = false;
            const double latency = lines.at(i).latency.toDouble(&ok);
            QVERIFY2(ok, qPrintable(lines.at(i).latency));
            QVERIFY(latency >= 0);
            QVERIFY(latency < 10'000);
            if (i > 0) QVERIFY(lines.at(i).arrivalMs > lines.at(i - 1).arrivalMs);
        }
    }

    // A key that changes nothing on the screen is not credited with the next repaint, which
    // something else causes; the keys around it keep their own times.
    void aKeyThatRepaintsNothingIsMarked() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("latency.log"));
        shell::LatencyProbe probe(path);
        TypingWindow typing;
        QVERIFY(QTest::qWaitForWindowExposed(&typing.window));
        QWindow* window = typing.window.windowHandle();

        QTest::keyClick(window, Qt::Key_A);
        QTest::keyPress(window, Qt::Key_Shift);
        QTest::qWait(50);
        typing.window.update();  // Not the key's doing.
        QTest::qWait(50);
        QTest::keyRelease(window, Qt::Key_Shift);
        QTest::keyClick(window, Qt::Key_B);
        QTRY_COMPARE(readLog(path).size(), 3);

        const QList<LogLine> lines = readLog(path);
        QCOMPARE(lines.at(0).key, int(Qt::Key_A));
        QCOMPARE(lines.at(1).key, int(Qt::Key_Shift));
        QCOMPARE(lines.at(1).latency, QStringLiteral("-"));
        QCOMPARE(lines.at(2).key, int(Qt::Key_B));
        QVERIFY(lines.at(0).latency != QStringLiteral("-"));
        QVERIFY(lines.at(2).latency != QStringLiteral("-"));
    }

    // A key that opens a dialog is timed to the dialog's first picture; a key the dialog ignores
    // repainted nothing; the key that closes it is timed to the repaint that follows once the
    // dialog's loop has returned, not marked as one that repainted nothing.
    void keysInADialogAKeyOpened() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("latency.log"));
        shell::LatencyProbe probe(path);
        TypingWindow typing;
        QVERIFY(QTest::qWaitForWindowExposed(&typing.window));
        DialogOnKey opener(typing.box);

        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&closer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed()) return;
            closer.stop();
            QTest::qWait(30);
            QTest::keyClick(modal->windowHandle(), Qt::Key_A);  // The dialog ignores it.
            QTest::qWait(30);
            QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
        });
        closer.start();
        QTest::keyClick(typing.window.windowHandle(), Qt::Key_X);
        QCOMPARE(typing.box->text(), QStringLiteral("closed"));
        QTRY_COMPARE(readLog(path).size(), 3);

        const QList<LogLine> lines = readLog(path);
        QCOMPARE(lines.at(0).key, int(Qt::Key_X));
        QVERIFY(lines.at(0).latency != QStringLiteral("-"));
        QCOMPARE(lines.at(1).key, int(Qt::Key_A));
        QCOMPARE(lines.at(1).latency, QStringLiteral("-"));
        QCOMPARE(lines.at(2).key, int(Qt::Key_Escape));
        QVERIFY(lines.at(2).latency != QStringLiteral("-"));
    }

    // On X a key counts from the moment its X event was read, matched by its time stamp and key
    // code; an X press that never became a window's key (a shortcut took it) lends its time to no
    // later key.
    void aKeyCountsFromItsOwnXEvent() {
#if __has_include(<xcb/xproto.h>)
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("latency.log"));
        shell::LatencyProbe probe(path);
        TypingWindow typing;
        QVERIFY(QTest::qWaitForWindowExposed(&typing.window));
        QWindow* window = typing.window.windowHandle();

        auto readFromX = [&probe](quint32 time, quint8 keyCode) {
            xcb_key_press_event_t press{};
            press.response_type = XCB_KEY_PRESS;
            press.detail = keyCode;
            press.time = time;
            qintptr result = 0;
            probe.nativeEventFilter("xcb_generic_event_t", &press, &result);
        };
        auto deliver = [window](quint32 time, quint8 keyCode, Qt::Key key, const QString& text) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyCode, 0, 0, text);
            press.setTimestamp(time);
            QCoreApplication::sendEvent(window, &press);
        };

        // The probe's clock, in ms as the log writes it.
        auto nowMs = [] {
            return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count()) /
                   1e6;
        };
        readFromX(900, 39);  // Taken by a shortcut: no key event follows.
        QTest::qWait(30);
        const double beforeA = nowMs();
        readFromX(1000, 38);
        const double afterA = nowMs();
        QTest::qWait(30);
        deliver(1000, 38, Qt::Key_A, QStringLiteral("a"));
        QTRY_COMPARE(readLog(path).size(), 1);
        QTest::qWait(30);
        const double beforeB = nowMs();
        readFromX(1100, 40);
        const double afterB = nowMs();
        deliver(1100, 40, Qt::Key_B, QStringLiteral("b"));
        QTRY_COMPARE(readLog(path).size(), 2);

        const QList<LogLine> lines = readLog(path);
        QCOMPARE(typing.box->text(), QStringLiteral("ab"));
        // The log keeps three decimals.
        QVERIFY(lines.at(0).arrivalMs >= beforeA - 0.001 &&
                lines.at(0).arrivalMs <= afterA + 0.001);
        QVERIFY(lines.at(1).arrivalMs >= beforeB - 0.001 &&
                lines.at(1).arrivalMs <= afterB + 0.001);
        // Counted from its X event, a key waits longer than its delivery alone.
        QVERIFY(lines.at(0).latency.toDouble() >= 30);
#else
        QSKIP("built without the X protocol headers");
#endif
    }

    // Off unless the environment names a log; a log that cannot be written measures nothing.
    void onlyWhenTheEnvironmentAsks() {
        qunsetenv(shell::LatencyProbe::kEnvironmentVariable);
        QVERIFY(!shell::LatencyProbe::fromEnvironment());

        QTemporaryDir dir;
        qputenv(shell::LatencyProbe::kEnvironmentVariable,
                dir.filePath(QStringLiteral("no/such/folder/latency.log")).toLocal8Bit());
        QVERIFY(!shell::LatencyProbe::fromEnvironment());

        const QString path = dir.filePath(QStringLiteral("latency.log"));
        qputenv(shell::LatencyProbe::kEnvironmentVariable, path.toLocal8Bit());
        {
            const auto probe = shell::LatencyProbe::fromEnvironment();
            QVERIFY(probe);
            TypingWindow typing;
            QVERIFY(QTest::qWaitForWindowExposed(&typing.window));
            QTest::keyClick(typing.window.windowHandle(), Qt::Key_A);
            QTRY_COMPARE(readLog(path).size(), 1);
        }
        qunsetenv(shell::LatencyProbe::kEnvironmentVariable);

        // Once the probe is gone, keys leave no lines.
        TypingWindow typing;
        QVERIFY(QTest::qWaitForWindowExposed(&typing.window));
        QTest::keyClick(typing.window.windowHandle(), Qt::Key_B);
        QTest::qWait(50);
        QCOMPARE(readLog(path).size(), 1);
        QCOMPARE(typing.box->text(), QStringLiteral("b"));
    }
};

QTEST_MAIN(LatencyProbeTest)
#include "test_latency_probe.moc"
