#pragma once

// The program's main window with every real screen and a learner chosen, as it starts, and the
// keys a learner presses in it: always to the control that has the focus.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "PaneFactory.h"
#include "learning/engine/Keys.h"
#include "learning/engine/LearnerSession.h"
#include "learning/engine/Progress.h"
#include "practice/engine/PracticeState.h"
#include "shell/ShellTestSupport.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/mdiMain.h"

namespace apptest {

// A copy of the delivered practice files, so that every pane shows what a learner sees.
inline void copyDelivered(const QString& to) {
    const QDir from(QStringLiteral(KEROVAN_SOURCE_DIR "/DATA"));
    QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir(to).filePath(from.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// Learners keep their own files, and learner 1 has figures for the statistics page, as long as
// they come: slow keys, one often wrong. A learner who has practised before (practised) also has
// results, a sentence of their own, a text left on its second page and a level gate in their
// file, so that every view of them shows.
struct Program {
    QTemporaryDir data;
    shelltest::World world;
    practice::PracticeState practice;
    std::unique_ptr<learning::LearnerSession> learners;
    std::unique_ptr<shell::mdiMain> window;

    explicit Program(bool korean, bool practised = false) {
        copyDelivered(data.path());
        world.state.DataPath = data.path();
        world.state.AppPath = QStringLiteral(KEROVAN_SOURCE_DIR);  // Its README folder.
        world.state.RecurCount = 1;
        practice.LongTexts = practice::LoadLongCatalogue(data.path());
        shell::InitUserSettings(world.store, 1, QStringLiteral("kim"), korean);
        const QString folder = QDir(data.path()).filePath(QStringLiteral("learners"));
        learners = std::make_unique<learning::LearnerSession>(folder);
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
        if (practised) practisedBefore(record.file(), korean);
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

    void practisedBefore(learning::LearnerFile& file, bool korean) {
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
            entry.title = i == 0   ? longest.Title
                          : korean ? QStringLiteral("오른손 아랫줄 단문 연습")
                                   : QStringLiteral("Right hand, bottom row");
            entry.tally = {12'345, 678, 4'321, 3'600'000, 40};
            learning::addResult(file, entry);
        }
        learning::addMySentence(
            file, language, 6,
            korean ? QStringLiteral("내가 쓴 문장") : QStringLiteral("A sentence of my own"));
        learning::setLongPlace(file, language, {QFileInfo(texts.first().FileName).fileName(), 2});
        learning::setLevelGate(file, 90);
    }
};

inline QWidget* focused() { return QApplication::focusWidget(); }

// A key pressed and released where the focus is.
inline void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = focused();
    QVERIFY2(target, "no control has the focus");
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Opens a pane as a learner does without a mouse: F6 to the tool bar unless the focus is there,
// the arrows to the pane's button, Enter.
inline void openByKeyboard(shell::mdiMain& window, qint16 pane) {
    if (!window.toolBarControls().contains(focused())) press(Qt::Key_F6);
    press(Qt::Key_Home);
    for (int i = 0; i < pane; ++i) press(Qt::Key_Right);
    QCOMPARE(focused(), window.paneButton(pane));
    press(Qt::Key_Return);
    QCOMPARE(window.currentPane(), pane);
}

}  // namespace apptest
