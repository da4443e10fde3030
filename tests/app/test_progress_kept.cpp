// What a learner finds again at the next start, and what the panes tell of a finished level or
// page: the program's main window with every real screen and a learner file for each learner,
// started anew on the same store and learner folder as the program is on the same disk.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "PaneFactory.h"
#include "TextFit.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "editor/ui/frmAddItem.h"
#include "editor/ui/frmAddSel.h"
#include "keyboard/ui/frmKeyboard.h"
#include "learning/engine/LearnerSession.h"
#include "learning/engine/Progress.h"
#include "practice/engine/PracticeState.h"
#include "practice/ui/ResultPanel.h"
#include "practice/ui/frmLong.h"
#include "practice/ui/frmShort.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/AppState.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/mdiMain.h"
#include "users/ui/HistoryPage.h"
#include "users/ui/LevelGateOption.h"
#include "users/ui/PageTabs.h"
#include "users/ui/frmResult.h"
#include "widgets/PracticeInput.h"

using shell::PaneId;

namespace {

// What outlives a run of the program: the data folder, the store and the learners' files.
struct Disk {
    QTemporaryDir data;
    QTemporaryDir learners;
    core::MemorySettingsStore store;

    Disk() {
        const QDir from(QStringLiteral(KEROVAN_SOURCE_DIR "/DATA"));
        QDirIterator files(from.path(), QDir::Files);
        while (files.hasNext()) {
            const QString file = files.next();
            QFile::copy(file, QDir(data.path()).filePath(from.relativeFilePath(file)));
        }
        shell::InitUserSettings(store, 1, QStringLiteral("kim"), false);
        shell::InitUserSettings(store, 2, QStringLiteral("lee"), false);
        shell::store::writeOptions(store, {false, 1});
    }
};

// One run of the program for learner `user`, in English practice.
struct Run {
    core::FakeClock clock{5'000'000};
    core::SeededRandom random{11};
    shell::AppState state;
    practice::PracticeState practice;
    std::unique_ptr<learning::LearnerSession> learners;
    std::unique_ptr<shell::mdiMain> window;
    Disk& disk;

    Run(Disk& d, qint16 user) : disk(d) {
        state.store = &disk.store;
        state.clock = &clock;
        state.random = &random;
        state.today = [] { return QDate(2024, 3, 15); };
        state.DataPath = disk.data.path();
        practice.LongTexts = practice::LoadLongCatalogue(disk.data.path());
        learners = std::make_unique<learning::LearnerSession>(disk.learners.path());
        shell::MainWindowParts parts = app::mainWindowParts(practice, learners.get());
        const QString name = shell::store::readUserName(disk.store, user);
        parts.startupChooser = [name, user](shell::mdiMain& main) {
            main.state().CurUserName = name;
            main.state().CurUserNo = user;
            main.GotUserInfo();
        };
        window = std::make_unique<shell::mdiMain>(state, parts);
        window->Form_Load();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    ~Run() {
        // As the program ends: the window saves the store, then the learner's file is saved.
        window->close();
        learners->save(disk.store);
    }

    template <typename T>
    T* open(PaneId pane) {
        window->imgSelPan_Click(pane);
        return qobject_cast<T*>(window->pane(qint16(pane)));
    }

    // Types the short practice's examples, each as shown then Enter, 5 s each.
    void typeExamples(practice::frmShort* screen, int count, bool right = true) {
        for (int i = 0; i < count; ++i) {
            clock.advance(300);
            QTRY_VERIFY(!screen->session().paused());
            const QString example = screen->lblExm->text();
            QTest::keyClicks(screen->txtInput,
                             right ? example : QString(example.size(), QLatin1Char('x')));
            clock.advance(5000);
            QTest::keyClick(screen->txtInput, Qt::Key_Return);
        }
    }

    // Types the lines of the long text's page as shown, 10 s each.
    void typePage(practice::frmLong* screen) {
        for (int i = 0; i < practice::frmLong::kLines; ++i) {
            const QString line = screen->lblView[size_t(i)]->text();
            QVERIFY(screen->txtInput[size_t(i)]->isEnabled());
            QTest::keyClicks(screen->txtInput[size_t(i)], line.chopped(1));
            clock.advance(10'000);
            QTest::keyClick(screen->txtInput[size_t(i)], Qt::Key_Space);
        }
    }

    QStringList cut() { return apptest::cutTexts(window.get()); }
};

// Counts the windows that open over the main window (and closes them), for a pane that must
// open none.
struct ModalCounter {
    int seen = 0;
    QTimer timer;
    ModalCounter() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++seen;
                modal->close();
            }
        });
        timer.start(10);
    }
};

}  // namespace

class ProgressKeptTest : public QObject {
    Q_OBJECT

private slots:
    void shortPracticeOpensAtTheNextLevel();
    void longTextReopensAtItsPage();
    void drillWaitsForTheGate_data();
    void drillWaitsForTheGate();
    void ownSentencesFromTheEditor();
    void theFocusStaysInTheBoxAtALevelsEnd();
};

void ProgressKeptTest::shortPracticeOpensAtTheNextLevel() {
    Disk disk;
    QString csvPath;
    {
        Run run(disk, 1);
        shell::MessageScript messages;
        auto* screen = run.open<practice::frmShort>(PaneId::Short);
        QVERIFY(screen);
        QCOMPARE(screen->mLevel, qint16(0));
        run.typeExamples(screen, 5);
        // On to the next level at once, nothing to close; the level's figures below the box.
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(screen->mLevel, qint16(1));
        const QStringList parts = screen->picResult->parts();
        QVERIFY2(parts.value(0).startsWith(QStringLiteral("기본자리 단문 연습: 25초, ")),
                 qPrintable(parts.join(u'|')));
        QVERIFY(parts.value(0).endsWith(QStringLiteral("정확도 100%")));
        QVERIFY(parts.contains(QStringLiteral("다음 단계로 넘어갑니다.")));
        QVERIFY(parts.value(1).startsWith(QStringLiteral("최고 ")));
        QVERIFY2(run.cut().isEmpty(), qPrintable(run.cut().join(u'\n')));

        // The progress pane: today's date under the first day, the level in the history.
        auto* progress = run.open<users::frmResult>(PaneId::Result);
        QVERIFY(progress);
        QCOMPARE(progress->chartDates(), QList<QDate>{QDate(2024, 3, 15)});
        // The history is the page after the key statistics.
        progress->pages()->setFocus();
        QTest::keyClick(progress->pages(), Qt::Key_Right);
        QTest::keyClick(progress->pages(), Qt::Key_Right);
        QVERIFY(progress->history()->isVisible());
        QCOMPARE(progress->history()->entries().size(), 1);
        QCOMPARE(progress->history()->entries().at(0).title, QStringLiteral("기본자리 단문 연습"));
        QVERIFY2(run.cut().isEmpty(), qPrintable(run.cut().join(u'\n')));
        // Saved as CSV where the learner says.
        csvPath = disk.learners.filePath(QStringLiteral("kim.csv"));
        shelltest::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QVERIFY(dialog->selectedFiles().value(0).endsWith(QStringLiteral("kim 연습 기록.csv")));
            dialog->selectFile(csvPath);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        progress->history()->cmdExport->setFocus();
        QTest::keyClick(progress->history()->cmdExport, Qt::Key_Space);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        QCOMPARE(lines.size(), 3);  // The header, the level, nothing after the last line end.
        QVERIFY(lines.at(1).startsWith("2024-03-15,"));
        QCOMPARE(messages.shown.size(), 1);  // Where it was saved.

        // Left on another pane: the store keeps that pane, not the level.
        run.open<QWidget>(PaneId::Ready);
    }
    {
        Run run(disk, 1);
        QCOMPARE(run.window->currentPane(), qint16(PaneId::Ready));
        auto* screen = run.open<practice::frmShort>(PaneId::Short);
        QCOMPARE(screen->mLevel, qint16(1));
        QCOMPARE(screen->lstLevel->currentRow(), 1);
        QVERIFY(screen->txtInput->hasFocus());
    }
    {
        // Another learner has a place of their own.
        Run run(disk, 2);
        auto* screen = run.open<practice::frmShort>(PaneId::Short);
        QCOMPARE(screen->mLevel, qint16(0));
    }
}

void ProgressKeptTest::longTextReopensAtItsPage() {
    Disk disk;
    QString secondPage;
    {
        Run run(disk, 1);
        // The chooser opens with the pane: the first text.
        shelltest::whenModal([](QWidget* chooser) { QTest::keyClick(chooser, Qt::Key_Return); });
        auto* screen = run.open<practice::frmLong>(PaneId::Long);
        QVERIFY(screen);
        QTRY_COMPARE(screen->pageNumber(), 1);
        run.typePage(screen);
        QCOMPARE(screen->pageNumber(), 2);
        secondPage = screen->lblView[0]->text();
        const QStringList parts = screen->picResult->parts();
        QVERIFY2(parts.value(0).startsWith(QStringLiteral("1쪽: 50초, ")),
                 qPrintable(parts.join(u'|')));
        QVERIFY2(run.cut().isEmpty(), qPrintable(run.cut().join(u'\n')));
        run.open<QWidget>(PaneId::Ready);
    }
    {
        Run run(disk, 1);
        ModalCounter modals;
        auto* screen = run.open<practice::frmLong>(PaneId::Long);
        // No chooser: the text the learner left, at its page, with a word on how to start over.
        QCOMPARE(modals.seen, 0);
        QCOMPARE(screen->pageNumber(), 2);
        QCOMPARE(screen->lblView[0]->text(), secondPage);
        QCOMPARE(screen->picResult->parts().value(0),
                 QStringLiteral("The Lighthouse Keeper: 2쪽부터 이어서 합니다."));
        QVERIFY(screen->txtInput[0]->hasFocus());
        QVERIFY2(run.cut().isEmpty(), qPrintable(run.cut().join(u'\n')));
        // Alt+R starts it over, as the window system delivers the key.
        QTest::keyClick(run.window->windowHandle(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(screen->pageNumber(), 1);
        QCOMPARE(screen->picResult->parts(), QStringList{QStringLiteral("첫 쪽부터 다시 합니다.")});
        QVERIFY(screen->txtInput[0]->hasFocus());
    }
    {
        // Started over and left: it reopens at the first page.
        Run run(disk, 1);
        auto* screen = run.open<practice::frmLong>(PaneId::Long);
        QCOMPARE(screen->pageNumber(), 1);
    }
}

void ProgressKeptTest::drillWaitsForTheGate_data() {
    QTest::addColumn<int>("faults");
    QTest::addColumn<bool>("gate");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("levelAfter");
    // The first level has 7 keys: 15 right presses end it.
    QTest::newRow("gate off") << 3 << false << QStringLiteral("다음 단계로 넘어갑니다.") << 1;
    QTest::newRow("15 of 16 right") << 1 << true << QStringLiteral("다음 단계로 넘어갑니다.") << 1;
    QTest::newRow("15 of 17 right")
        << 2 << true << QStringLiteral("정확도 88%: 90%에 못 미쳐 이 단계를 다시 합니다.") << 0;
}

void ProgressKeptTest::drillWaitsForTheGate() {
    QFETCH(int, faults);
    QFETCH(bool, gate);
    QFETCH(QString, message);
    QFETCH(int, levelAfter);
    Disk disk;
    {
        Run run(disk, 1);
        if (gate) {
            // On the options panel, by keys: the box turned on keeps the figure shown, 90 %.
            run.open<QWidget>(PaneId::User);
            auto* option = run.window->findChild<users::LevelGateOption*>();
            QVERIFY(option);
            QVERIFY(!option->spnGate->isEnabled());
            option->chkGate->setFocus();
            QTest::keyClick(option->chkGate, Qt::Key_Space);
            QVERIFY(option->spnGate->isEnabled());
            QCOMPARE(option->spnGate->value(), 90);
        }
        shell::MessageScript messages;
        auto* drill = run.open<keyboard::frmKeyboard>(PaneId::Keyboard);
        QVERIFY(drill);
        QCOMPARE(drill->mLevel(), qint16(0));
        QWidget* keys = QApplication::focusWidget();
        for (int i = 0; i < faults; ++i) QTest::keyClick(keys, Qt::Key_Space);
        for (int i = 0; i < 15; ++i) {
            const QChar target = drill->drill().targetChar().at(0);
            QTest::keyClick(keys, Qt::Key(target.toUpper().unicode()));
        }
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.at(0).text, message);
        QCOMPARE(drill->mLevel(), qint16(levelAfter));
        QCOMPARE(drill->drill().levelCorrect(), qint16(0));
        run.open<QWidget>(PaneId::Ready);
    }
    {
        Run run(disk, 1);
        auto* drill = run.open<keyboard::frmKeyboard>(PaneId::Keyboard);
        QCOMPARE(drill->mLevel(), qint16(levelAfter));
    }
}

void ProgressKeptTest::ownSentencesFromTheEditor() {
    Disk disk;
    Run run(disk, 1);
    shell::MessageScript messages;
    auto* screen = run.open<practice::frmShort>(PaneId::Short);
    // Nothing of the learner's own yet: the levels alone.
    QCOMPARE(screen->lstLevel->count(), 8);

    auto* editor = run.open<editor::frmAddSel>(PaneId::AddSel);
    QVERIFY(editor);
    shelltest::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<editor::frmAddItem*>(modal);
        QVERIFY(dialog);
        // The sayings level, by keys: End goes to the proverbs, Up to the sayings, Enter adds.
        dialog->lstSelLevel->setFocus();
        QTest::keyClick(dialog->lstSelLevel, Qt::Key_End);
        QTest::keyClick(dialog->lstSelLevel, Qt::Key_Up);
        QTest::keyClick(dialog->lstSelLevel, Qt::Key_Return);
        QVERIFY(dialog->txtText->hasFocus());
        QTest::keyClicks(dialog->txtText, QStringLiteral("my own words"));
        QTest::keyClick(dialog->txtText, Qt::Key_Return);
        dialog->cmdQuit->click();
    });
    editor->openItem(editor::ItemKind::ShortSentence);
    QCOMPARE(messages.shown.size(), 1);

    screen = run.open<practice::frmShort>(PaneId::Short);
    QCOMPARE(screen->lstLevel->count(), 9);
    QCOMPARE(screen->lstLevel->item(8)->text(), QStringLiteral("내 문장"));
    QVERIFY2(run.cut().isEmpty(), qPrintable(run.cut().join(u'\n')));
    screen->lstLevel->setFocus();
    // End browses to it, Enter chooses it.
    QTest::keyClick(screen->lstLevel, Qt::Key_End);
    QTest::keyClick(screen->lstLevel, Qt::Key_Return);
    QCOMPARE(screen->mLevel, qint16(8));
    run.typeExamples(screen, 5);
    // The learner's sentences alone, then again.
    QCOMPARE(screen->mLevel, qint16(8));
    QCOMPARE(screen->lblExm->text(), QStringLiteral("my own words"));
    QVERIFY(screen->picResult->parts().contains(QStringLiteral("내 문장을 다시 연습합니다.")));
}

// The level's result is told in the typing box, with the next level's first example: the focus
// never passes through another control on the way, which a screen reader would announce instead.
void ProgressKeptTest::theFocusStaysInTheBoxAtALevelsEnd() {
    Disk disk;
    // Made before the window, so that it outlives the focus changes of the window's end.
    QStringList focused;
    Run run(disk, 1);
    shell::MessageScript messages;
    auto* screen = run.open<practice::frmShort>(PaneId::Short);
    QVERIFY(screen);
    QTRY_VERIFY(screen->txtInput->hasFocus());
    QObject::connect(qApp, &QApplication::focusChanged, screen, [&focused](QWidget*, QWidget* now) {
        focused.append(now ? now->objectName() : QStringLiteral("-"));
    });
    run.typeExamples(screen, 5);
    QCOMPARE(screen->mLevel, qint16(1));
    QVERIFY(screen->txtInput->hasFocus());
    QCOMPARE(focused, QStringList());
    QVERIFY(
        screen->txtInput->accessibleDescription().startsWith(screen->picResult->parts().value(0)));
}

QTEST_MAIN(ProgressKeptTest)
#include "test_progress_kept.moc"
