// A window that opens while the learner types takes only the keys pressed on purpose after it
// came up.
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <vector>

#include "core/Clock.h"
#include "shell/ui/FreshKeys.h"

using shell::FreshKeysOnly;

namespace {

// One key event of a row. Times are relative, and the test adds them to the fake clock's start.
struct Key {
    qint64 atMs;  // After the window came up.
    QEvent::Type type;
    Qt::Key key;
    // True for the presses a held key goes on sending; rows leave it out for a real press.
    bool repeat = false;
};

struct FreshCase {
    const char* name;
    std::vector<Key> keys;
    bool closes;
};

// The very edge of the settle time. Rows that press at exactly this moment expect the key to
// count, so the limit itself is already late.
constexpr qint64 kLate = FreshKeysOnly::kSettleMs;
constexpr auto kPress = QEvent::KeyPress;
constexpr auto kRelease = QEvent::KeyRelease;

// A button reacts to Space on its release, so the Space rows check that a late release does not
// count when its press was early or a repeat. In the last row the press at 40 ms does not start
// the wait again: Enter at kLate still closes the box.
const FreshCase kCases[] = {
    {"Enter at once", {{0, kPress, Qt::Key_Return}, {20, kRelease, Qt::Key_Return}}, false},
    {"Escape at once", {{0, kPress, Qt::Key_Escape}, {20, kRelease, Qt::Key_Escape}}, false},
    {"Space at once, let go late",
     {{0, kPress, Qt::Key_Space}, {kLate, kRelease, Qt::Key_Space}},
     false},
    {"Enter held from before",
     {{kLate, kPress, Qt::Key_Return, true}, {kLate + 30, kPress, Qt::Key_Return, true}},
     false},
    {"Space held from before, then let go",
     {{kLate, kPress, Qt::Key_Space, true}, {kLate + 30, kRelease, Qt::Key_Space}},
     false},
    {"Enter pressed late", {{kLate, kPress, Qt::Key_Return}}, true},
    {"Escape pressed late", {{kLate, kPress, Qt::Key_Escape}}, true},
    {"Space pressed and let go late",
     {{kLate, kPress, Qt::Key_Space}, {kLate + 30, kRelease, Qt::Key_Space}},
     true},
    {"typing on, then Enter late",
     {{0, kPress, Qt::Key_A},
      {10, kRelease, Qt::Key_A},
      {40, kPress, Qt::Key_Space},
      {kLate, kPress, Qt::Key_Return}},
     true},
};

QString textOf(Qt::Key key) {
    switch (key) {
        case Qt::Key_Return:
            return QStringLiteral("\r");
        case Qt::Key_Space:
            return QStringLiteral(" ");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        default:
            return QStringLiteral("a");
    }
}

}  // namespace

class FreshKeysTest : public QObject {
    Q_OBJECT

private slots:
    void onlyFreshKeysCount_data();
    void onlyFreshKeysCount();
    void keysCountAgainOnceItIsGone();
};

void FreshKeysTest::onlyFreshKeysCount_data() {
    QTest::addColumn<int>("row");
    // Passes only the index, so FreshCase need not be known to Qt's meta-type system.
    for (int row = 0; row < int(std::size(kCases)); ++row) QTest::newRow(kCases[row].name) << row;
}

void FreshKeysTest::onlyFreshKeysCount() {
    QFETCH(int, row);
    const FreshCase& c = kCases[row];
    core::FakeClock clock(10'000);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kerovan"),
                    QStringLiteral("게임이 끝났습니다."), QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Made while the clock stands at 10'000, so a key with atMs 20 arrives at 10'020, 20 ms into
    // the wait.
    const FreshKeysOnly fresh(clock);
    for (const Key& key : c.keys) {
        clock.set(10'000 + key.atMs);
        // Looked up for each key, since the focus may move or be missing; the box itself is then
        // the target.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        QKeyEvent event(key.type, key.key, Qt::NoModifier, textOf(key.key), key.repeat);
        // Handled before the call returns, so the box's visibility after the loop is the final
        // result.
        QApplication::sendEvent(target, &event);
    }
    QCOMPARE(!box.isVisible(), c.closes);
}

void FreshKeysTest::keysCountAgainOnceItIsGone() {
    core::FakeClock clock;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kerovan"), QStringLiteral("끝"),
                    QMessageBox::Ok);
    box.show();
    { const FreshKeysOnly fresh(clock); }
    // The fake clock has not moved since the guard was made, so a guard still at work would
    // swallow this key as too early.
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
}

QTEST_MAIN(FreshKeysTest)
#include "test_fresh_keys.moc"
