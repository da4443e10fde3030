// What a practice box and its check line leave on the screen after typing, key by key, with the
// partial repaints a keystroke makes; and the box's memory of edits.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "practice/ui/CheckLabel.h"
#include "widgets/InputMode.h"
#include "widgets/PracticeInput.h"

using practice::CheckLabel;
using widgets::PracticeInput;

namespace {

// Each letter goes out as the key that bears it, so 'r' is Key_A + 17 = Key_R in either mode. Only
// a to z, A to Z and the space map to the right key; a capital adds Shift.
void typeLetters(QWidget* box, const QString& letters) {
    for (const QChar c : letters) {
        const Qt::Key key =
            c == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (c.toLower().unicode() - 'a'));
        QTest::keyClick(box, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        // Lets the repaint for this key happen before the next one; otherwise several updates
        // could merge into one.
        QCoreApplication::processEvents();
    }
}

// The window as it stands on the screen, and as it looks painted whole.
QImage onScreen(QWidget* window) {
    // Reads back pixels already shown, so leftovers of partial repaints stay visible here, while
    // paintedWhole() has the widgets draw themselves anew. Both convert to RGB32 because images of
    // different formats never compare equal.
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
QImage paintedWhole(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestInputPaint : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row, so no row inherits text, focus or
    // style from another.
    void init();
    void cleanup();

    void screenAfterKeysIsTheWholePicture_data();
    void screenAfterKeysIsTheWholePicture();
    void boxLooksAsInThePlainStyle_data();
    void boxLooksAsInThePlainStyle();
    void emptiedBoxForgetsItsEdits();

private:
    widgets::InputMode* mode_ = nullptr;
    QWidget* window_ = nullptr;
    // Both are children of window_ and are deleted with it.
    PracticeInput* box_ = nullptr;
    CheckLabel* check_ = nullptr;
};

void TestInputPaint::init() {
    mode_ = new widgets::InputMode;
    window_ = new QWidget;
    window_->resize(420, 90);
    check_ = new CheckLabel(window_);
    check_->setGeometry(10, 8, 400, 24);
    check_->setColor(QColor(128, 0, 0));
    box_ = new PracticeInput(*mode_, window_);
    box_->setGeometry(10, 40, 400, 26);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    box_->setFocus();
}

void TestInputPaint::cleanup() {
    // The window goes first, taking the box with it, because the box was given *mode_ by
    // reference.
    delete window_;
    window_ = nullptr;
    delete mode_;
    mode_ = nullptr;
}

void TestInputPaint::screenAfterKeysIsTheWholePicture_data() {
    QTest::addColumn<bool>("hangul");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::newRow("latin, right and wrong") << false << "the quiet river"
                                            << "thw quiet"
                                            << "__h______";
    // Seven keys make four characters: rk 가, sk 나, the space, ek 다. Hence four marks, the wide one
    // standing at the space.
    QTest::newRow("hangul syllables") << true << "가나 다라"
                                      << "rksk ek"
                                      << "__＿_";
    QTest::newRow("marks taken back") << false << "abcdef"
                                      << "abcd"
                                      << "__";
}

void TestInputPaint::screenAfterKeysIsTheWholePicture() {
    QFETCH(bool, hangul);
    QFETCH(QString, example);
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    box_->setHangulMode(hangul);
    check_->setExample(example);
    QCoreApplication::processEvents();
    // The check line follows the keys as a screen sets it: one more mark per key.
    QString shown;
    for (const QChar c : keys) {
        typeLetters(box_, QString(c));
        shown += u'_';
        // The line may grow two marks past its final length, so that the last setText() has to
        // shorten it. For "abcd" with marks "__" it grows 1, 2, 3, 4 and then drops to 2, and the
        // two surplus marks must vanish from the screen.
        check_->setText(shown.left(qMin(shown.size(), marks.size() + 2)));
        QCoreApplication::processEvents();
    }
    check_->setText(marks);
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(window_), paintedWhole(window_));
}

void TestInputPaint::boxLooksAsInThePlainStyle_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focused");
    QTest::newRow("typing") << true << true;
    QTest::newRow("waiting") << true << false;
    QTest::newRow("closed") << false << false;
}

void TestInputPaint::boxLooksAsInThePlainStyle() {
    QFETCH(bool, enabled);
    QFETCH(bool, focused);
    // Typed while the box is still enabled, since a disabled widget takes no keys.
    typeLetters(box_, QStringLiteral("rksk"));
    box_->setEnabled(enabled);
    if (!focused) window_->setFocus();
    QCoreApplication::processEvents();
    const QImage cached = box_->grab().toImage();
    // No events are processed between the two grabs, so no timer, such as one for a blinking
    // caret, can make them differ.
    box_->setStyle(QApplication::style());
    const QImage plain = box_->grab().toImage();
    QCOMPARE(cached, plain);
}

void TestInputPaint::emptiedBoxForgetsItsEdits() {
    box_->setHangulMode(false);
    QSignalSpy typed(box_, &PracticeInput::typedTextChanged);
    typeLetters(box_, QStringLiteral("abc"));
    box_->clear();
    QVERIFY(!box_->isUndoAvailable());
    // One signal for each of the three letters and one for clear().
    QCOMPARE(typed.count(), 4);
    QCOMPARE(typed.last().at(0).toString(), QString());
    // The box goes on as before.
    typeLetters(box_, QStringLiteral("d"));
    QCOMPARE(box_->text(), QStringLiteral("d"));
}

QTEST_MAIN(TestInputPaint)
#include "test_input_paint.moc"
