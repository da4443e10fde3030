// A level list: what browses, what chooses, and what the list shows when it is left.
#include <QSignalSpy>
#include <QTest>

#include "widgets/LevelList.h"

using widgets::LevelList;

// The tests keep two rows apart: the current one, which browsing moves, and the chosen one, which
// changes only on a choice and which the list returns to when it loses the focus.
class TestLevelList : public QObject {
    Q_OBJECT

private slots:
    void browsesAndChooses_data();
    void browsesAndChooses();
};

void TestLevelList::browsesAndChooses_data() {
    // Steps: a key ("Down", "Up", "End", "Return", "Enter", "Space", or a letter typed), "row N"
    // (the program selects entry N), "quiet N" (the same with the list's signals blocked),
    // "leave" (the focus goes elsewhere). The list starts with entry 0 chosen.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("chosen");  // levelChosen, in order, after the start
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("chosenRow");
    QTest::newRow("arrows browse")
        << QStringList{"Down", "Down", "Up", "Down"} << QList<int>{} << 2 << 0;
    QTest::newRow("end browses") << QStringList{"End"} << QList<int>{} << 4 << 0;
    // Typing a letter uses the list's keyboard search: "d" finds "delta", entry 3, and makes it
    // current without choosing it.
    QTest::newRow("typing a name browses") << QStringList{"d"} << QList<int>{} << 3 << 0;
    QTest::newRow("enter chooses") << QStringList{"Down", "Return"} << QList<int>{1} << 1 << 1;
    QTest::newRow("keypad enter chooses")
        << QStringList{"Down", "Enter"} << QList<int>{1} << 1 << 1;
    QTest::newRow("space chooses")
        << QStringList{"Down", "Down", "Space"} << QList<int>{2} << 2 << 2;
    QTest::newRow("enter chooses the chosen again")
        << QStringList{"Return"} << QList<int>{0} << 0 << 0;
    QTest::newRow("leaving shows the chosen")
        << QStringList{"Down", "Down", "leave"} << QList<int>{} << 0 << 0;
    // Down and Space choose entry 1, the second Down browses to 2, and leaving brings the current
    // row back to 1, with no second signal.
    QTest::newRow("leaving after choosing")
        << QStringList{"Down", "Space", "Down", "leave"} << QList<int>{1} << 1 << 1;
    QTest::newRow("the program chooses") << QStringList{"row 3"} << QList<int>{3} << 3 << 3;
    // Blocked signals hide the choice from listeners but do not undo it: entry 3 is chosen, Down
    // browses to 4, and leaving returns to 3, not to 0.
    QTest::newRow("the program chooses quietly")
        << QStringList{"quiet 3", "Down", "leave"} << QList<int>{} << 3 << 3;
}

void TestLevelList::browsesAndChooses() {
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, chosen);
    QFETCH(int, current);
    QFETCH(int, chosenRow);
    QWidget window;
    auto* list = new LevelList(&window);
    list->addItems({"alpha", "bravo", "charlie", "delta", "echo"});
    // Done before the spy exists, so the starting choice is not among the signals counted.
    list->setCurrentRow(0);
    auto* elsewhere = new QWidget(&window);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    QSignalSpy choices(list, &LevelList::levelChosen);

    const QHash<QString, Qt::Key> keys = {{"Down", Qt::Key_Down},   {"Up", Qt::Key_Up},
                                          {"End", Qt::Key_End},     {"Return", Qt::Key_Return},
                                          {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const QString& step : steps) {
        if (keys.contains(step)) {
            // Qt reports the keypad's Enter with the keypad modifier, so the step sends it as a
            // real keypad would.
            QTest::keyClick(list, keys.value(step),
                            step == "Enter" ? Qt::KeypadModifier : Qt::NoModifier);
        } else if (step.startsWith("row ")) {
            list->setCurrentRow(step.mid(4).toInt());
        } else if (step.startsWith("quiet ")) {
            // The blocker lasts to the end of this branch, so later steps signal again.
            const QSignalBlocker blocker(list);
            list->setCurrentRow(step.mid(6).toInt());
        } else if (step == "leave") {
            elsewhere->setFocus();
        } else {
            // Any step not recognised above is typed as text, so a misspelt step name would become
            // a search in the list.
            QTest::keyClicks(list, step);
        }
    }
    QList<int> seen;
    // The signal's first argument is the chosen row; collecting them in order also catches
    // repeated or surplus choices.
    for (const QList<QVariant>& choice : choices) seen << choice.at(0).toInt();
    QCOMPARE(seen, chosen);
    QCOMPARE(list->currentRow(), current);
    QCOMPARE(list->chosenRow(), chosenRow);
}

QTEST_MAIN(TestLevelList)
#include "test_level_list.moc"
