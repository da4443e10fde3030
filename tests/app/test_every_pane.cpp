#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "Program.h"
#include "TextFit.h"
#include "learning/ui/frmCourse.h"
#include "practice/engine/ShortLevels.h"
#include "practice/ui/ResultPanel.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmShort.h"
#include "shell/engine/InterfaceLanguage.h"
#include "shell/ui/Pane.h"
#include "shell/ui/mdiMain.h"
#include "users/ui/PageTabs.h"
#include "users/ui/frmResult.h"

namespace {

// Every text a learner or a screen reader meets in a window and its controls: captions, button
// and list texts, window titles, tooltips, accessible names and descriptions.
QStringList shownTexts(QWidget* root) {
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (w->isWindow()) texts << w->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* box = qobject_cast<QLineEdit*>(w)) texts << box->placeholderText();
        if (auto* browser = qobject_cast<QTextBrowser*>(w)) texts << browser->documentTitle();
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int row = 0; row < combo->count(); ++row) texts << combo->itemText(row);
        }
        // The column headings of a table (its rows are the learner's own).
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                texts << view->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    texts.removeAll(QString());
    return texts;
}

// While a pane opens, every window it shows over the main window is checked and closed.
class ModalChecker {
public:
    explicit ModalChecker(QStringList& cut, QStringList* texts = nullptr)
        : cut_(cut), texts_(texts) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            ++seen_;
            for (const QString& text : apptest::cutTexts(modal))
                cut_ << modal->objectName() + QStringLiteral(" > ") + text;
            if (texts_) *texts_ << shownTexts(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        });
        timer_.start(20);
    }

    int seen() const { return seen_; }

private:
    QStringList& cut_;
    QStringList* texts_;
    int seen_ = 0;
    QTimer timer_;
};

}  // namespace

class EveryPaneTest : public QObject {
    Q_OBJECT

private slots:
    void noTextIsCut_data();
    void noTextIsCut();
    void everyTextIsInTheInterfaceLanguage_data();
    void everyTextIsInTheInterfaceLanguage();
};

void EveryPaneTest::noTextIsCut_data() {
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("interface");
    QTest::newRow("Korean practice") << true << "ko";
    QTest::newRow("English practice") << false << "ko";
    // English captions are longer.
    QTest::newRow("English interface, Korean practice") << true << "en";
    QTest::newRow("English interface, English practice") << false << "en";
}

void EveryPaneTest::noTextIsCut() {
    QFETCH(bool, korean);
    QFETCH(QString, interface);
    shell::language::install({QStringLiteral("kerovan"), QStringLiteral("--lang"), interface},
                             QString());
    apptest::Program program(korean, true);
    QStringList cut;
    ModalChecker modals(cut);
    for (const QString& text : apptest::cutTexts(program.window.get())) cut << text;
    for (qint16 pane = 0; pane < qint16(shell::kPaneFactoryCount); ++pane) {
        program.window->imgSelPan_Click(pane);
        QTest::qWait(50);
        shell::Pane* shown = program.window->pane(pane);
        if (!shown) continue;
        if (auto* course = qobject_cast<learning::frmCourse*>(shown))
            QTRY_VERIFY_WITH_TIMEOUT(course->ready(), 60'000);
        for (const QString& text : apptest::cutTexts(shown))
            cut << shown->objectName() + QStringLiteral(" > ") + text;
        // Every further page of a pane too.
        if (auto* result = qobject_cast<users::frmResult*>(shown)) {
            for (int page = 1; page < result->pages()->count(); ++page) {
                result->pages()->setCurrentIndex(page);
                for (const QString& text : apptest::cutTexts(result->pages()->page(page)))
                    cut << shown->objectName() + QStringLiteral(" > ") + text;
            }
        }
    }
    // What the learner's file shows: their own sentences in the level list, the text they left
    // reopened (no chooser), the gate on the options.
    auto* shortPane = qobject_cast<practice::frmShort*>(program.window->pane(2));
    QVERIFY(shortPane);
    QCOMPARE(shortPane->lstLevel->item(shortPane->lstLevel->count() - 1)->text(),
             practice::ownSentencesCaption());
    program.window->imgSelPan_Click(3);
    auto* longPane = qobject_cast<practice::frmLong*>(program.window->pane(3));
    QVERIFY(longPane);
    QCOMPARE(longPane->pageNumber(), 2);
    QVERIFY(!longPane->picResult->parts().isEmpty());
    for (const QString& text : apptest::cutTexts(longPane))
        cut << longPane->objectName() + QStringLiteral(" > ") + text;
    // The long-text chooser at least opened over its pane, and was checked too.
    longPane->cmdOpen->click();
    QVERIFY(modals.seen() >= 1);
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

namespace {

using shell::language::Interface;

Interface other(Interface language) {
    return language == Interface::Korean ? Interface::English : Interface::Korean;
}

QString code(Interface language) { return shell::language::choiceText(language); }

// Walks the program as a learner would: every pane from its button, and the windows they open
// (the learner chooser, the long-text chooser, the high scores, the three editor dialogs, the
// help window and a message box); every text they showed.
QStringList walkEveryPaneAndDialog(apptest::Program& program, QStringList& cut) {
    QStringList texts;
    ModalChecker modals(cut, &texts);
    shell::mdiMain& window = *program.window;
    texts << shownTexts(&window);
    for (qint16 pane = 0; pane < 8; ++pane) {
        window.imgSelPan_Click(pane);
        QTest::qWait(50);
        shell::Pane* shown = window.pane(pane);
        if (!shown) continue;
        texts << shownTexts(shown);
        // Every further page of a pane.
        if (auto* result = qobject_cast<users::frmResult*>(shown)) {
            for (int page = 1; page < result->pages()->count(); ++page) {
                result->pages()->setCurrentIndex(page);
                texts << shownTexts(result->pages()->page(page));
            }
            result->pages()->setCurrentIndex(0);
        }
        // The windows each pane opens.
        if (auto* scores = shown->findChild<QPushButton*>(QStringLiteral("Command1"));
            scores && pane == 4) {
            scores->click();
        }
        if (pane == 7) {
            for (int item = 0; item < 3; ++item) {
                if (auto* button = shown->findChild<QAbstractButton*>(
                        QStringLiteral("imgSelItem%1").arg(item)))
                    button->click();
            }
        }
        if (pane == 6) {
            if (auto* help = shown->findChild<QAbstractButton*>(QStringLiteral("Command2")))
                help->click();
            // An empty name is refused with a message when the pane is left.
            if (auto* name = shown->findChild<QLineEdit*>(QStringLiteral("txtUserName")))
                name->clear();
            texts << shownTexts(shown);
        }
        QTest::qWait(50);
    }
    window.imgSelPan_Click(qint16(0));
    QTest::qWait(50);
    window.GetUserInfo();
    for (QWidget* top : QApplication::topLevelWidgets()) texts << shownTexts(top);
    texts.removeDuplicates();
    return texts;
}

bool hasHangul(const QString& text) {
    static const QRegularExpression hangul(
        QStringLiteral("[\\x{AC00}-\\x{D7A3}\\x{3131}-\\x{318E}]"));
    return text.contains(hangul);
}

}  // namespace

void EveryPaneTest::everyTextIsInTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // The desktop's language comes from the environment (the test runs under LANG=en_US.UTF-8
    // and LANG=ko_KR.UTF-8 too); the option and the flag ask for the other one.
    const Interface desktop = shell::language::fromUiLanguages(QLocale::system().uiLanguages());
    QTest::newRow("the desktop's language") << ""
                                            << "auto" << code(desktop);
    QTest::newRow("the option over the desktop")
        << "" << code(other(desktop)) << code(other(desktop));
    QTest::newRow("the flag over the option")
        << code(other(desktop)) << code(desktop) << code(other(desktop));
    // An environment that names the language it expects checks the automatic choice itself.
    const QString expected = qEnvironmentVariable("KEROVAN_EXPECTED_INTERFACE");
    if (!expected.isEmpty()) {
        QTest::newRow("the desktop's language, as expected") << ""
                                                             << "" << expected;
    }
}

void EveryPaneTest::everyTextIsInTheInterfaceLanguage() {
    QFETCH(QString, commandLine);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QStringList arguments{QStringLiteral("kerovan")};
    if (!commandLine.isEmpty()) arguments << QStringLiteral("--lang") << commandLine;
    QCOMPARE(code(shell::language::install(arguments, stored)), expected);
    // English practice: what the learner types is English too, so every Hangul left is a fault.
    apptest::Program program(false, true);
    QStringList cut;
    const QStringList texts = walkEveryPaneAndDialog(program, cut);
    // Texts of the windows the walk opened, one of each kind.
    const QStringList korean{
        QStringLiteral("준비"),        QStringLiteral("사용자 추가(&A)"),
        QStringLiteral("점수판"),      QStringLiteral("단문 추가"),
        QStringLiteral("도움말 내용"), QStringLiteral("사용자 이름을 입력하십시오"),
        QStringLiteral("화면 언어")};
    const QStringList english{
        QStringLiteral("Guide"),         QStringLiteral("&Add"),
        QStringLiteral("High scores"),   QStringLiteral("Add short sentences"),
        QStringLiteral("Help contents"), QStringLiteral("Please enter a name."),
        QStringLiteral("Language")};
    const QStringList& wanted = expected == QLatin1String("en") ? english : korean;
    for (const QString& text : wanted) QVERIFY2(texts.contains(text), qPrintable(text));
    if (expected == QLatin1String("en")) {
        QStringList hangul;
        for (const QString& text : texts) {
            // The interface's own name for the Korean choice is the one Hangul allowed.
            if (hasHangul(text) && text != QStringLiteral("한국어")) hangul << text;
        }
        QVERIFY2(hangul.isEmpty(), qPrintable(hangul.join(QLatin1Char('\n'))));
        QVERIFY(texts.contains(QStringLiteral("한국어")));
    } else {
        for (const QString& text : english) QVERIFY2(!texts.contains(text), qPrintable(text));
    }
}

QTEST_MAIN(EveryPaneTest)
#include "test_every_pane.moc"
