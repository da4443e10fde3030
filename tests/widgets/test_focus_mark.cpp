// The focus mark: which control wears it, where it lies, and what it costs a typing box and a
// screen reader.
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/FocusMark.h"
#include "widgets/InputMode.h"
#include "widgets/PracticeInput.h"

using widgets::FocusMark;

namespace {

// A window with a typing box in a frame of its own, a plain button and a button that draws its
// own mark.
struct Window {
    widgets::InputMode mode;
    QWidget window;
    QWidget* frame = new QWidget(&window);
    widgets::PracticeInput* box = new widgets::PracticeInput(mode, frame);
    QPushButton* button = new QPushButton(QStringLiteral("확인"), &window);
    QPushButton* ownMark = new QPushButton(QStringLiteral("종료"), &window);

    Window() {
        FocusMark::install();
        window.resize(300, 200);
        frame->setGeometry(20, 20, 200, 50);
        box->setGeometry(6, 6, 180, 30);
        button->setGeometry(20, 100, 80, 24);
        ownMark->setGeometry(120, 100, 80, 24);
        FocusMark::drawnByControl(ownMark);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    FocusMark* mark() const { return window.findChild<FocusMark*>(); }
    QRect ringAround(const QWidget* control) const {
        const int m = FocusMark::kMargin;
        return QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).adjusted(-m, -m, m, m);
    }
};

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class TestFocusMark : public QObject {
    Q_OBJECT

private slots:
    void followsTheFocus();
    void followsAControlThatMoves();
    void typingRepaintsNoMark();
    void screenReadersDoNotSeeIt();
};

void TestFocusMark::followsTheFocus() {
    Window w;
    struct Step {
        QWidget* focus;
        QWidget* marked;
    };
    for (const Step& step : {Step{w.box, w.box}, Step{w.button, w.button}, Step{w.ownMark, nullptr},
                             Step{w.box, w.box}}) {
        step.focus->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusMark::markedControl(), step.marked);
        if (!step.marked) continue;
        // Over the window, around the control, and shaped to the ring alone.
        QVERIFY(w.mark()->isVisible());
        QCOMPARE(w.mark()->parentWidget(), &w.window);
        QCOMPARE(w.mark()->geometry(), w.ringAround(step.marked));
        const QRect inner = w.mark()->rect().adjusted(FocusMark::kMargin, FocusMark::kMargin,
                                                      -FocusMark::kMargin, -FocusMark::kMargin);
        QVERIFY(!w.mark()->mask().intersects(inner));
    }
    // No control of the program has the focus while another program has the keyboard.
    w.box->clearFocus();
    QCOMPARE(FocusMark::markedControl(), nullptr);
}

void TestFocusMark::followsAControlThatMoves() {
    Window w;
    w.box->setFocus(Qt::TabFocusReason);
    w.frame->move(40, 60);
    QCOMPARE(w.mark()->geometry(), w.ringAround(w.box));
    w.box->resize(120, 30);
    QCOMPARE(w.mark()->geometry(), w.ringAround(w.box));
}

void TestFocusMark::typingRepaintsNoMark() {
    Window w;
    w.box->setFocus(Qt::TabFocusReason);
    // The mark is drawn once, as it comes.
    QTest::qWait(50);
    PaintCounter counter;
    w.mark()->installEventFilter(&counter);
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(w.box, Qt::Key_A);
        QCoreApplication::processEvents();
    }
    QCOMPARE(w.box->text().size(), 20);
    QCOMPARE(counter.paints, 0);
}

void TestFocusMark::screenReadersDoNotSeeIt() {
    Window w;
    w.box->setFocus(Qt::TabFocusReason);
    QVERIFY(w.mark()->isVisible());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w.window);
    QCOMPARE(window->childCount(), 3);  // the frame and the two buttons
    for (int i = 0; i < window->childCount(); ++i) QVERIFY(window->child(i)->object() != w.mark());
}

QTEST_MAIN(TestFocusMark)
#include "test_focus_mark.moc"
