#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "Program.h"
#include "editor/ui/frmAddSel.h"
#include "game/ui/frmGame.h"
#include "keyboard/ui/frmKeyboard.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmShort.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/PictureButton.h"
#include "users/ui/frmHelp.h"
#include "users/ui/frmReady.h"
#include "users/ui/frmResult.h"
#include "widgets/FocusMark.h"
#include "widgets/LevelList.h"
#include "widgets/PracticeInput.h"

// The program used from the keyboard alone, as it starts: every key goes to the control that
// has the focus, as the window system sends it.

using apptest::focused;
using apptest::openByKeyboard;
using apptest::press;
using apptest::Program;

namespace {

constexpr qint16 kGuide = 0, kDrill = 1, kShort = 2, kLong = 3, kGame = 4, kChart = 5, kOptions = 6,
                 kEditor = 7;
const char* const kPaneNames[8] = {"guide", "drill", "short",   "long",
                                   "game",  "chart", "options", "editor"};

// A key to a dialog's control that has the focus. The offscreen platform does not always make
// the dialog the active window, as a desktop does.
void pressInDialog(QWidget* dialog, int key) {
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

// The long-text pane asks for a text as it opens: the learner takes the first one with Enter.
void takeTheFirstText() {
    shelltest::whenModal([](QWidget* chooser) { pressInDialog(chooser, Qt::Key_Return); });
}

void openPane(Program& program, qint16 pane) {
    if (pane == kLong) takeTheFirstText();
    openByKeyboard(*program.window, pane);
    if (pane == kLong) {
        // The offscreen platform hands the keyboard back to no window when a dialog closes; a
        // desktop gives it to the window below.
        program.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
    }
}

// What a pane has judged so far: every typed text and the drill's counts. Keys that only move
// the focus or open the help leave it as it was.
QStringList judged(const shell::Pane* pane) {
    QStringList seen;
    for (const QLineEdit* box : pane->findChildren<QLineEdit*>()) seen << box->text();
    if (const auto* drill = qobject_cast<const keyboard::frmKeyboard*>(pane)) {
        seen << drill->lblScore->text() << drill->lblFault->text();
    }
    return seen;
}

bool helpIsShown() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<users::frmHelp*>(top) && top->isVisible()) return true;
    }
    return false;
}

QWidget* focusInPane(shell::Pane* pane) {
    QWidget* now = focused();
    return now && (now == pane || pane->isAncestorOf(now)) ? now : nullptr;
}

struct RegionKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

const RegionKey kRegionKeys[] = {
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
    {"Ctrl+Shift+Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
    // X11 reports Shift+Tab as Backtab, with Shift still held.
    {"Ctrl+Shift+Backtab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
    {"F6", Qt::Key_F6, Qt::NoModifier},
    {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier},
};

}  // namespace

class KeyboardOnlyTest : public QObject {
    Q_OBJECT

private slots:
    void regionKeysLeaveEveryPaneAndComeBack_data();
    void regionKeysLeaveEveryPaneAndComeBack();
    void toolBarArrowsWalkItsControls_data();
    void toolBarArrowsWalkItsControls();
    void enterPressesThePanesButtons_data();
    void enterPressesThePanesButtons();
    void helpKeyOpensTheHelpFromEveryPane_data();
    void helpKeyOpensTheHelpFromEveryPane();
    void levelListsBrowseAndChoose_data();
    void levelListsBrowseAndChoose();
    void userNameChangesTheLearner_data();
    void userNameChangesTheLearner();
    void otherTextIsChosenFromTheTypingBox();
    void everyControlOfEveryPaneShowsItsFocus_data();
    void everyControlOfEveryPaneShowsItsFocus();
};

void KeyboardOnlyTest::regionKeysLeaveEveryPaneAndComeBack_data() {
    QTest::addColumn<int>("pane");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<bool>("playing");  // the game runs, its fire box has the focus
    for (qint16 pane = 0; pane < 8; ++pane)
        QTest::newRow(kPaneNames[pane]) << int(pane) << true << false;
    QTest::newRow("drill in English") << int(kDrill) << false << false;
    QTest::newRow("game running") << int(kGame) << true << true;
}

void KeyboardOnlyTest::regionKeysLeaveEveryPaneAndComeBack() {
    QFETCH(int, pane);
    QFETCH(bool, korean);
    QFETCH(bool, playing);
    Program program(korean);
    shell::mdiMain& window = *program.window;
    openPane(program, qint16(pane));
    shell::Pane* open = window.pane(qint16(pane));
    QVERIFY(open);
    if (playing) {
        auto* game = qobject_cast<game::frmGame*>(open);
        game->cmdStart->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(game->engine().running());
        QCOMPARE(focused(), game->txtFire);
        press(Qt::Key_A);
    }
    // A pane that keeps the focus on its button is entered by the same key.
    if (!focusInPane(open)) press(Qt::Key_F6);
    QWidget* inPane = focusInPane(open);
    QVERIFY2(inPane, "the pane has no control that takes the focus");
    const QStringList before = judged(open);

    for (const RegionKey& key : kRegionKeys) {
        press(key.key, key.modifiers);
        QVERIFY2(focused() == window.paneButton(pane), key.name);
        press(key.key, key.modifiers);
        QVERIFY2(focused() == inPane, key.name);
    }
    // Neither the drill nor a typing box saw any of them.
    QCOMPARE(judged(open), before);
}

void KeyboardOnlyTest::toolBarArrowsWalkItsControls_data() {
    // The tool bar's controls by index: 0-9 the pane buttons (9 the exit button), 10 the name,
    // 11 the miniature button, 12 the close button.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("down") << 3 << int(Qt::Key_Down) << 4;
    QTest::newRow("left") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("up") << 5 << int(Qt::Key_Up) << 4;
    QTest::newRow("exit button to the name") << 9 << int(Qt::Key_Right) << 10;
    QTest::newRow("name to the window buttons") << 10 << int(Qt::Key_Right) << 11;
    QTest::newRow("past the end") << 12 << int(Qt::Key_Right) << 0;
    QTest::newRow("before the start") << 0 << int(Qt::Key_Left) << 12;
    QTest::newRow("home") << 6 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 2 << int(Qt::Key_End) << 12;
}

void KeyboardOnlyTest::toolBarArrowsWalkItsControls() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Program program(true);
    shell::mdiMain& window = *program.window;
    const QList<QWidget*> controls = window.toolBarControls();
    QCOMPARE(controls.size(), 13);
    QCOMPARE(controls.at(10), window.userNameLabel(0));
    QCOMPARE(controls.at(11), window.winButton(1));
    QCOMPARE(controls.at(12), window.winButton(0));
    controls.at(from)->setFocus(Qt::TabFocusReason);
    press(key);
    QCOMPARE(focused(), controls.at(to));
    // Moving along the tool bar opens nothing.
    QCOMPARE(window.currentPane(), kGuide);
}

namespace {

enum class Effect { NextPage, PreviousPage, HelpShown, ReadmeOpened, EditorDialog, GameStarts };

struct ButtonCase {
    const char* name;
    qint16 pane;
    const char* button;  // object name of the button in the pane
    Effect effect;
};

const ButtonCase kButtonCases[] = {
    {"guide next", kGuide, "cmdMove0", Effect::NextPage},
    {"guide previous", kGuide, "cmdMove1", Effect::PreviousPage},
    {"options help", kOptions, "Command2", Effect::HelpShown},
    {"options README", kOptions, "cmdAbout", Effect::ReadmeOpened},
    {"editor short sentences", kEditor, "imgSelItem0", Effect::EditorDialog},
    {"editor long text", kEditor, "imgSelItem1", Effect::EditorDialog},
    {"editor game words", kEditor, "imgSelItem2", Effect::EditorDialog},
    {"game start", kGame, "cmdStart", Effect::GameStarts},
};

}  // namespace

void KeyboardOnlyTest::enterPressesThePanesButtons_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    for (int row = 0; row < int(std::size(kButtonCases)); ++row) {
        QTest::addRow("%s by Enter", kButtonCases[row].name) << row << int(Qt::Key_Return);
        QTest::addRow("%s by keypad Enter", kButtonCases[row].name) << row << int(Qt::Key_Enter);
    }
}

void KeyboardOnlyTest::enterPressesThePanesButtons() {
    QFETCH(int, row);
    QFETCH(int, key);
    const ButtonCase& button = kButtonCases[row];
    Program program(true);
    openPane(program, button.pane);
    shell::Pane* open = program.window->pane(button.pane);
    auto* control = open->findChild<QAbstractButton*>(QLatin1String(button.button));
    QVERIFY(control);
    auto* guide = qobject_cast<users::frmReady*>(open);
    if (button.effect == Effect::PreviousPage) {
        // "이전" is enabled from the second page on.
        guide->cmdMove[users::frmReady::Next]->setFocus(Qt::TabFocusReason);
        press(key);
    }
    const QString title = guide ? guide->lblTitle->text() : QString();
    QUrl opened;
    shell::setUrlOpener([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    QString dialogTitle;
    if (button.effect == Effect::EditorDialog) {
        shelltest::whenModal([&dialogTitle](QWidget* dialog) {
            dialogTitle = dialog->windowTitle();
            dialog->close();
        });
    }

    control->setFocus(Qt::TabFocusReason);
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    switch (button.effect) {
        case Effect::NextPage:
        case Effect::PreviousPage:
            QVERIFY(guide->lblTitle->text() != title);
            QCOMPARE(guide->cmdMove[users::frmReady::Previous]->isEnabled(),
                     button.effect == Effect::NextPage);
            break;
        case Effect::HelpShown:
            QTRY_VERIFY(helpIsShown());
            break;
        case Effect::ReadmeOpened:
            QVERIFY(
                opened.toLocalFile().endsWith(QStringLiteral("README.htm"), Qt::CaseInsensitive));
            break;
        case Effect::EditorDialog:
            QCOMPARE(dialogTitle,
                     qobject_cast<editor::frmAddSel*>(open)->lblSelItem[size_t(row - 4)]->text());
            break;
        case Effect::GameStarts:
            QVERIFY(qobject_cast<game::frmGame*>(open)->engine().running());
            break;
    }
    shell::setUrlOpener({});
}

void KeyboardOnlyTest::helpKeyOpensTheHelpFromEveryPane_data() {
    QTest::addColumn<int>("pane");
    for (qint16 pane = 0; pane < 8; ++pane) QTest::newRow(kPaneNames[pane]) << int(pane);
}

void KeyboardOnlyTest::helpKeyOpensTheHelpFromEveryPane() {
    QFETCH(int, pane);
    Program program(true);
    openPane(program, qint16(pane));
    shell::Pane* open = program.window->pane(qint16(pane));
    if (!focusInPane(open)) press(Qt::Key_F6);
    QVERIFY(focusInPane(open));
    const QStringList before = judged(open);
    QVERIFY(!helpIsShown());
    press(Qt::Key_F1);
    QTRY_VERIFY(helpIsShown());
    QCOMPARE(judged(open), before);
}

namespace {

// The chosen level of a pane with a level list, as a row of that list.
int chosenRowOf(shell::Pane* pane) {
    if (auto* drill = qobject_cast<keyboard::frmKeyboard*>(pane)) return drill->mLevel();
    if (auto* practice = qobject_cast<practice::frmShort*>(pane)) return practice->mLevel;
    if (auto* game = qobject_cast<game::frmGame*>(pane)) return 10 - game->engine().level();
    return -1;
}

widgets::LevelList* levelListOf(shell::Pane* pane) {
    return pane->findChild<widgets::LevelList*>(QStringLiteral("lstLevel"));
}

}  // namespace

void KeyboardOnlyTest::levelListsBrowseAndChoose_data() {
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("browse");  // the key that moves to the next entry
    QTest::addColumn<int>("choose");  // 0: the list is left instead
    QTest::addColumn<QString>("focusAfter");
    // The game's list has its first level at the bottom.
    QTest::newRow("drill, Enter") << int(kDrill) << int(Qt::Key_Down) << int(Qt::Key_Return)
                                  << "lstLevel";
    QTest::newRow("drill, Space") << int(kDrill) << int(Qt::Key_Down) << int(Qt::Key_Space)
                                  << "lstLevel";
    QTest::newRow("drill, left") << int(kDrill) << int(Qt::Key_Down) << 0 << "";
    QTest::newRow("short, Enter") << int(kShort) << int(Qt::Key_Down) << int(Qt::Key_Return)
                                  << "txtInput";
    QTest::newRow("short, Space") << int(kShort) << int(Qt::Key_Down) << int(Qt::Key_Space)
                                  << "txtInput";
    QTest::newRow("short, left") << int(kShort) << int(Qt::Key_Down) << 0 << "";
    QTest::newRow("game, Enter") << int(kGame) << int(Qt::Key_Up) << int(Qt::Key_Return)
                                 << "txtFire";
    QTest::newRow("game, Space") << int(kGame) << int(Qt::Key_Up) << int(Qt::Key_Space)
                                 << "txtFire";
    QTest::newRow("game, left") << int(kGame) << int(Qt::Key_Up) << 0 << "";
}

void KeyboardOnlyTest::levelListsBrowseAndChoose() {
    QFETCH(int, pane);
    QFETCH(int, browse);
    QFETCH(int, choose);
    QFETCH(QString, focusAfter);
    Program program(true);
    openPane(program, qint16(pane));
    shell::Pane* open = program.window->pane(qint16(pane));
    widgets::LevelList* list = levelListOf(open);
    QVERIFY(list);
    list->setFocus(Qt::TabFocusReason);
    const int chosen = chosenRowOf(open);
    QVERIFY(chosen >= 0);
    const QStringList before = judged(open);

    // Browsing shows the next level and starts nothing; the drill does not judge the arrows.
    press(browse);
    press(browse);
    press(browse == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
    const int browsed = list->currentRow();
    QCOMPARE(qAbs(browsed - chosen), 1);
    QCOMPARE(chosenRowOf(open), chosen);
    QCOMPARE(focused(), list);
    QCOMPARE(judged(open), before);

    if (choose == 0) {
        // Left while browsing: the list shows the level that runs.
        press(Qt::Key_F6);
        QCOMPARE(list->currentRow(), chosen);
        QCOMPARE(chosenRowOf(open), chosen);
        return;
    }
    press(choose);
    QCOMPARE(chosenRowOf(open), browsed);
    QCOMPARE(focused()->objectName(), focusAfter);
}

void KeyboardOnlyTest::userNameChangesTheLearner_data() {
    QTest::addColumn<int>("key");  // 0: the screen reader's press action
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("press action") << 0;
}

void KeyboardOnlyTest::userNameChangesTheLearner() {
    QFETCH(int, key);
    Program program(true);
    shell::mdiMain& window = *program.window;
    QLabel* name = window.userNameLabel(0);
    // The name is read as a button that says what it does and whose it is.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(name);
    QCOMPARE(reader->role(), QAccessible::Button);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("사용자 바꾸기: kim"));
    QVERIFY(reader->state().focusable);

    if (!window.toolBarControls().contains(focused())) press(Qt::Key_F6);
    press(Qt::Key_End);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(focused(), name);
    QString opened;
    shelltest::whenModal([&opened](QWidget* dialog) {
        opened = dialog->objectName();
        dialog->close();
    });
    if (key == 0) {
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QCOMPARE(opened, QStringLiteral("frmUserSel"));
    // Nothing was chosen: the learner and the pane stay.
    QCOMPARE(program.world.state.CurUserName, QStringLiteral("kim"));
    QCOMPARE(window.currentPane(), kGuide);
}

void KeyboardOnlyTest::otherTextIsChosenFromTheTypingBox() {
    Program program(true);
    openPane(program, kLong);
    auto* pane = qobject_cast<practice::frmLong*>(program.window->pane(kLong));
    QVERIFY(pane);

    QCOMPARE(focused(), pane->txtInput[0]);
    // Tab is swallowed there; Alt+O reaches the button, which takes the focus.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), pane->txtInput[0]);
    QVERIFY(pane->cmdOpen->focusPolicy() & Qt::TabFocus);
    QString opened;
    shelltest::whenModal([&opened](QWidget* dialog) {
        opened = dialog->objectName();
        pressInDialog(dialog, Qt::Key_Escape);
    });
    // The mnemonic shows the press for a moment before it clicks.
    press(Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(opened, QStringLiteral("frmLongSel"));
    // The chooser was cancelled: the text stays, and the box has the focus again once the window
    // is active (which the offscreen platform leaves to the test).
    QCOMPARE(program.window->focusWidget(), pane->txtInput[0]);
    QVERIFY(!pane->textFile().isEmpty());
}

namespace {

QColor pixelAt(const QImage& image, const QPoint& point) {
    return image.pixelColor(point * image.devicePixelRatio());
}

bool isMarkBlue(const QColor& colour) {
    const QColor blue = widgets::FocusMark::kColour;
    return qAbs(colour.red() - blue.red()) < 24 && qAbs(colour.green() - blue.green()) < 24 &&
           qAbs(colour.blue() - blue.blue()) < 24;
}

}  // namespace

void KeyboardOnlyTest::everyControlOfEveryPaneShowsItsFocus_data() {
    QTest::addColumn<int>("pane");
    for (qint16 pane = 0; pane < 8; ++pane) QTest::newRow(kPaneNames[pane]) << int(pane);
}

void KeyboardOnlyTest::everyControlOfEveryPaneShowsItsFocus() {
    QFETCH(int, pane);
    Program program(true);
    shell::mdiMain& window = *program.window;
    openPane(program, qint16(pane));
    shell::Pane* open = window.pane(qint16(pane));
    QList<QWidget*> stops;
    if (open->focusPolicy() & Qt::TabFocus) stops << open;
    for (QWidget* child : open->findChildren<QWidget*>()) {
        // A part that hands its focus on (a spin box's line) is reached as the control it is in.
        if (child->focusProxy()) continue;
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
            stops << child;
    }
    QVERIFY(!stops.isEmpty());
    for (QWidget* stop : stops) {
        stop->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), stop);
        QCOMPARE(widgets::FocusMark::markedControl(), stop);
        // The blue ring runs along every side, just outside the control.
        const QImage shown = window.grab().toImage();
        const QRect box(stop->mapTo(&window, QPoint(0, 0)), stop->size());
        const int out = widgets::FocusMark::kEdge + 1;
        for (const QPoint& point : {QPoint(box.left() - out, box.center().y()),
                                    QPoint(box.right() + out, box.center().y()),
                                    QPoint(box.center().x(), box.top() - out),
                                    QPoint(box.center().x(), box.bottom() + out)}) {
            QVERIFY2(isMarkBlue(pixelAt(shown, point)),
                     qPrintable(stop->objectName() +
                                QStringLiteral(" at %1,%2").arg(point.x()).arg(point.y())));
        }
    }
    // The tool bar draws its own marks, which the ring leaves alone.
    window.paneButton(0)->setFocus(Qt::TabFocusReason);
    QCOMPARE(widgets::FocusMark::markedControl(), nullptr);
}

QTEST_MAIN(KeyboardOnlyTest)
#include "test_keyboard_only.moc"
