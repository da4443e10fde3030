#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "PaneFactory.h"
#include "TextFit.h"
#include "learning/engine/LearnerSession.h"
#include "learning/engine/Progress.h"
#include "practice/engine/PracticeState.h"
#include "practice/ui/ResultPanel.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmShort.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/Pane.h"
#include "shell/ui/mdiMain.h"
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

// The program's main window with every real screen, a learner chosen, as it starts. The learner
// has practised before: their file holds results, a sentence of their own, a text left on its
// second page and a level gate, so that every view of them shows.
struct Program {
    QTemporaryDir data;
    QTemporaryDir learnerFolder;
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
        learners = std::make_unique<learning::LearnerSession>(learnerFolder.path());
        practised(korean);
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

    void practised(bool korean) {
        learning::LearnerRecord* record = learners->recordFor(world.store, 1, world.random);
        QVERIFY(record);
        const learning::Language language =
            korean ? learning::Language::Korean : learning::Language::English;
        const QList<practice::LongTextEntry>& texts =
            korean ? practice.LongTexts.KorLongTexts : practice.LongTexts.EngLongTexts;
        QVERIFY(!texts.isEmpty());
        // The longest title of the catalogue, on a page beyond the first ten.
        practice::LongTextEntry longest = texts.first();
        for (const practice::LongTextEntry& text : texts) {
            if (text.Title.size() > longest.Title.size()) longest = text;
        }
        for (int i = 0; i < 3; ++i) {
            learning::ResultEntry entry;
            entry.when = QDateTime(world.state.today(), QTime(10, 0)).addDays(-i);
            entry.kind = i == 0 ? learning::ResultKind::LongPage : learning::ResultKind::ShortLevel;
            entry.language = language;
            entry.item = i == 0 ? QFileInfo(longest.FileName).fileName() : QString::number(i);
            entry.page = i == 0 ? 12 : 0;
            entry.title = i == 0 ? longest.Title : QStringLiteral("오른손 아랫줄 단문 연습");
            entry.tally = {12'345, 678, 4'321, 3'600'000, 40};
            learning::addResult(record->file(), entry);
        }
        learning::addMySentence(record->file(), language, 6, QStringLiteral("내가 쓴 문장"));
        learning::setLongPlace(record->file(), language,
                               {QFileInfo(texts.first().FileName).fileName(), 2});
        learning::setLevelGate(record->file(), 90);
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
    for (qint16 pane = 0; pane < 8; ++pane) {
        program.window->imgSelPan_Click(pane);
        QTest::qWait(50);
        if (shell::Pane* shown = program.window->pane(pane)) {
            for (const QString& text : apptest::cutTexts(shown))
                cut << shown->objectName() + QStringLiteral(" > ") + text;
            // Each page of a pane that has several.
            if (auto* progress = qobject_cast<users::frmResult*>(shown)) {
                QVERIFY(progress->tabPages->count() >= 2);
                for (int page = 1; page < progress->tabPages->count(); ++page) {
                    progress->tabPages->setCurrentIndex(page);
                    for (const QString& text : apptest::cutTexts(shown))
                        cut << shown->objectName() + QStringLiteral(" > ") + text;
                }
                progress->tabPages->setCurrentIndex(0);
            }
        }
    }
    // What the learner's file shows: their own sentences in the level list, the text they left
    // reopened (no chooser), the gate on the options.
    auto* shortPane = qobject_cast<practice::frmShort*>(program.window->pane(2));
    QVERIFY(shortPane);
    QCOMPARE(shortPane->lstLevel->item(shortPane->lstLevel->count() - 1)->text(),
             QStringLiteral("내 문장"));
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

QTEST_MAIN(EveryPaneTest)
#include "test_every_pane.moc"
