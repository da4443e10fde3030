/*
 * Compares what Qt's accessibility interface reports for the editor's selection screen and dialog
 * with tables of expected roles, names and actions. A slot ending in _data fills the table, and
 * QTest runs the slot of the same name once per row, with new widgets each time. The selection
 * screen is left to the shared checks; the dialog test looks up its widgets by object name, reads
 * them one by one and then hands them over in Tab order. The windows really have to be shown, as
 * visibility and focus are part of what is tested.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "editor/ui/ItemButton.h"
#include "editor/ui/PracticeTextEdit.h"
#include "editor/ui/frmAddItem.h"
#include "editor/ui/frmAddSel.h"
#include "practice/PracticeScreenFixture.h"
#include "shell/AccessibleChecks.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/Pixmaps.h"
#include "widgets/PracticeInput.h"

// The editor's selection screen and its dialog in each of its three arrangements, as a screen
// reader reads them and as Tab walks them.

using a11y_testing::nameOf;
using a11y_testing::Tab;
using editor::frmAddItem;
using editor::ItemKind;
using testing_support::PracticeWorld;

// QTest keeps column values by their meta-type, which addColumn() and QFETCH need for this enum.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ItemKind)

class EditorAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once, before the first test function and so before any widget is built.
    void initTestCase() { shell::initResources(); }
    void selectionAsRead_data();
    void selectionAsRead();
    void dialogAsRead_data();
    void dialogAsRead();
};

void EditorAccessibilityTest::selectionAsRead_data() {
    // The rows below must supply their values in the order and with the types of the columns added
    // here; QTest stops the run on a mismatch.
    a11y_testing::addControlColumns();
    const QString press = QAccessibleActionInterface::pressAction();
    // The screen itself is expected as a plain area that Tab skips and that offers no action; only
    // its three pictures are buttons.
    QTest::newRow("screen") << "frmAddSel" << QAccessible::Client << QStringLiteral("추가하기")
                            << QString() << Tab::Skips << QString();
    const QString captions[] = {QStringLiteral("단문 추가"), QStringLiteral("장문 추가"),
                                QStringLiteral("게임 단어 추가")};
    // The index ties the object name to its caption, so imgSelItem1 has to read as the second one,
    // for long texts.
    for (int i = 0; i < 3; ++i) {
        QTest::addRow("picture %d", i)
            << QStringLiteral("imgSelItem%1").arg(i) << QAccessible::Button << captions[i]
            << captions[i] << Tab::Reaches << press;
    }
}

void EditorAccessibilityTest::selectionAsRead() {
    // Declared before the pane, which is built from its host and its text catalogue, so that it
    // also outlives the pane.
    PracticeWorld world;
    editor::frmAddSel pane(world.host, world.practice.LongTexts);
    pane.show();
    pane.FormActivate();
    a11y_testing::verifyControl(&pane);
}

void EditorAccessibilityTest::dialogAsRead_data() {
    QTest::addColumn<ItemKind>("kind");
    QTest::addColumn<QString>("title");
    // The boxes shown, each with the name it reads as, in Tab order; then the buttons.
    QTest::addColumn<QStringList>("boxes");
    // Paired with the boxes by index, so both lists need the same length in each row.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("short sentences")
        << ItemKind::ShortSentence << QStringLiteral("단문 추가") << QStringList{"lstSelLevel"}
        << QStringList{"단계"} << QStringList{"cmdAdd", "cmdQuit"};
    QTest::newRow("long text") << ItemKind::LongText << QStringLiteral("장문 추가")
                               << QStringList{"txtText", "txtLongSentence"}
                               << QStringList{"제목 입력", "문장 입력"}
                               << QStringList{"cmdCancel", "cmdSave", "cmdRead", "cmdQuit"};
    QTest::newRow("game words") << ItemKind::GameWord << QStringLiteral("게임 단어 추가")
                                << QStringList{"txtText"} << QStringList{"게임 단어"}
                                << QStringList{"cmdCancel", "cmdSave", "cmdQuit"};
}

void EditorAccessibilityTest::dialogAsRead() {
    QFETCH(ItemKind, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, names);
    QFETCH(QStringList, buttons);
    PracticeWorld world;
    // Gives the game word dialog a file that already exists, so that row does not begin with a
    // missing one.
    world.writeLines(QStringLiteral("KorGAME.kvd"), {QStringLiteral("가나")});
    frmAddItem dialog(kind, world.host.appState, world.practice.LongTexts);
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus moves only within the active window, so the Tab walk at the end depends on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QAccessibleInterface* window = a11y_testing::readerOf(&dialog);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), title);

    // Collects the expected Tab stops, boxes first and then buttons. For a long text that is
    // txtText, txtLongSentence, cmdCancel, cmdSave, cmdRead, cmdQuit.
    QList<QWidget*> order;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        auto* box = dialog.findChild<QWidget*>(boxes.at(i));
        // The null test comes first, so a renamed widget fails with its name in the message
        // instead of crashing the run.
        QVERIFY2(box && box->isVisible(), qPrintable(boxes.at(i)));
        QCOMPARE(nameOf(box), names.at(i));
        order << box;
    }
    const QMap<QString, QString> captions = {{"cmdAdd", "추가"},
                                             {"cmdCancel", "취소"},
                                             {"cmdSave", "저장"},
                                             {"cmdRead", "파일에서 읽기"},
                                             {"cmdQuit", "종료"}};
    for (const QString& objectName : buttons) {
        auto* button = dialog.findChild<QPushButton*>(objectName);
        QVERIFY2(button && button->isVisible(), qPrintable(objectName));
        QAccessibleInterface* reader = a11y_testing::readerOf(button);
        QCOMPARE(reader->role(), QAccessible::Button);
        // value() gives an empty string for an unknown key, so a button added to a row needs its
        // caption in the map as well.
        QCOMPARE(reader->text(QAccessible::Name), captions.value(objectName));
        QVERIFY(reader->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        order << button;
    }
    // A box the arrangement does not show is no stop; the disabled ones are passed by.
    a11y_testing::verifyTabCycle(order);
}

QTEST_MAIN(EditorAccessibilityTest)
#include "test_editor_accessibility.moc"
