#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "PaneFactory.h"
#include "TextFit.h"
#include "learning/engine/LearnerSession.h"
#include "learning/ui/frmCourse.h"
#include "practice/engine/PracticeState.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/Pane.h"
#include "shell/ui/mdiMain.h"
#include "users/ui/PageTabs.h"
#include "users/ui/frmResult.h"

namespace {

// A copy of the delivered practice files, so that every pane shows what a learner sees.
void copyDelivered(const QString& to) {
    const QDir from(QStringLiteral(KEROVAN_SOURCE_DIR "/DATA"));
    QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir(to).filePath(from.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// The program's main window with every real screen and learner files, a learner chosen, as it
// starts.
struct Program {
    QTemporaryDir data;
    shelltest::World world;
    practice::PracticeState practice;
    std::unique_ptr<learning::LearnerSession> learners;
    std::unique_ptr<shell::mdiMain> window;

    explicit Program(bool korean) {
        copyDelivered(data.path());
        world.state.DataPath = data.path();
        world.state.RecurCount = 1;
        practice.LongTexts = practice::LoadLongCatalogue(data.path());
        shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), korean);
        const QString folder = QDir(data.path()).filePath(QStringLiteral("learners"));
        learners = std::make_unique<learning::LearnerSession>(folder);
        // Figures for the statistics page, as long as they come: slow keys, one often wrong.
        learning::LearnerRecord record(learning::recordFilePath(
            folder, learning::ensureRecordId(world.store, 1, world.random)));
        record.load();
        for (const char* c : {"ㅂ", "ㅃ", "w", "W"}) {
            const learning::KeyId key = learning::keyOfCharacter(QString::fromUtf8(c).at(0));
            const learning::Language language = learning::languageOfCharacter(
                QString::fromUtf8(c).at(0), learning::Language::Korean);
            for (int i = 0; i < 40; ++i) {
                record.keys().press(language, key, i % 3 ? key : learning::KeyId(key ^ 2), 1999,
                                    world.state.today().toJulianDay() - i % 14);
            }
        }
        QVERIFY(record.save() == learning::SaveResult::Saved);
        shell::MainWindowParts parts = app::mainWindowParts(practice, learners.get());
        parts.startupChooser = [](shell::mdiMain& main) {
            main.state().CurUserName = QStringLiteral("kim");
            main.state().CurUserNo = 1;
            main.GotUserInfo();
        };
        window = std::make_unique<shell::mdiMain>(world.state, parts);
        window->Form_Load();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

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
    Program program(korean);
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
    // The long-text chooser at least opened over its pane, and was checked too.
    QVERIFY(modals.seen() >= 1);
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(EveryPaneTest)
#include "test_every_pane.moc"
