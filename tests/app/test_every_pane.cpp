#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "Program.h"
#include "TextFit.h"
#include "shell/ui/Pane.h"
#include "shell/ui/mdiMain.h"

namespace {

// While a pane opens, every window it shows over the main window is checked and closed.
class ModalChecker {
public:
    explicit ModalChecker(QStringList& cut) : cut_(cut) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            ++seen_;
            for (const QString& text : apptest::cutTexts(modal))
                cut_ << modal->objectName() + QStringLiteral(" > ") + text;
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
    int seen_ = 0;
    QTimer timer_;
};

}  // namespace

class EveryPaneTest : public QObject {
    Q_OBJECT

private slots:
    void noTextIsCut_data();
    void noTextIsCut();
};

void EveryPaneTest::noTextIsCut_data() {
    QTest::addColumn<bool>("korean");
    QTest::newRow("Korean practice") << true;
    QTest::newRow("English practice") << false;
}

void EveryPaneTest::noTextIsCut() {
    QFETCH(bool, korean);
    apptest::Program program(korean);
    QStringList cut;
    ModalChecker modals(cut);
    for (const QString& text : apptest::cutTexts(program.window.get())) cut << text;
    for (qint16 pane = 0; pane < 8; ++pane) {
        program.window->imgSelPan_Click(pane);
        QTest::qWait(50);
        if (shell::Pane* shown = program.window->pane(pane)) {
            for (const QString& text : apptest::cutTexts(shown))
                cut << shown->objectName() + QStringLiteral(" > ") + text;
        }
    }
    // The long-text chooser at least opened over its pane, and was checked too.
    QVERIFY(modals.seen() >= 1);
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(EveryPaneTest)
#include "test_every_pane.moc"
