#pragma once

// The program's main window with every real screen and a learner chosen, as it starts, and the
// keys a learner presses in it: always to the control that has the focus.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "PaneFactory.h"
#include "learning/engine/Keys.h"
#include "learning/engine/LearnerSession.h"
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
// they come: slow keys, one often wrong.
struct Program {
    QTemporaryDir data;
    shelltest::World world;
    practice::PracticeState practice;
    std::unique_ptr<learning::LearnerSession> learners;
    std::unique_ptr<shell::mdiMain> window;

    explicit Program(bool korean) {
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
