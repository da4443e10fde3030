#pragma once

// A main window stand-in and a data folder for the practice screen tests.

#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/Clock.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "practice/engine/LongCatalogue.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/engine/PracticeState.h"
#include "shell/engine/AppState.h"
#include "shell/engine/ShellText.h"
#include "shell/ui/PaneHost.h"

namespace testing_support {

// What the practice screens ask of the main window, recorded.
class FakeHost final : public shell::PaneHost {
public:
    shell::AppState appState;
    QString helper;
    QString speedShown;
    QString accuracyShown;
    QList<qint16> speeds;
    QList<qint16> panesOpened;
    QStringList sounds;
    bool firstTime = false;
    std::function<void(qint16)> onOpenPane;

    shell::AppState& state() override { return appState; }
    void setHelperSay(const QString& text) override { helper = text; }
    QString helperSay() const override { return helper; }
    void ShowSpeed(qint16 strokesPerMinute) override {
        speeds.append(strokesPerMinute);
        speedShown = shell::speedText(strokesPerMinute);
    }
    void ShowAccuracy(float fraction) override { accuracyShown = shell::accuracyText(fraction); }
    QString lblToolText(int index) const override {
        if (index == Speed) return speedShown;
        if (index == Accuracy) return accuracyShown;
        return {};
    }
    void imgSelPan_Click(qint16 index) override {
        panesOpened.append(index);
        if (onOpenPane) onOpenPane(index);
    }
    bool bFirstTime() const override { return firstTime; }
    void PlaySnd(const QString& name) override { sounds.append(name); }
    bool GetUserInfo() override { return false; }
    void GotUserInfo() override {}
    void SaveDayRecord() override {}
};

// A fresh world per test: a temporary data folder, a clock that moves only when told, scripted
// random draws and a memory store.
struct PracticeWorld {
    QTemporaryDir dir;
    core::FakeClock clock{1'000'000};
    core::ScriptedRandom random{0.3};
    core::MemorySettingsStore store;
    FakeHost host;
    practice::PracticeState practice;

    PracticeWorld() {
        shell::AppState& state = host.appState;
        state.DataPath = dir.path();
        state.IsKorean = true;
        state.RecurCount = 1;
        state.clock = &clock;
        state.random = &random;
        state.store = &store;
    }

    QString path(const QString& fileName) const {
        return practice::dataFilePath(dir.path(), fileName);
    }

    // A level or sentence file, written as the program writes its files (CP949, CR LF).
    void writeLines(const QString& fileName, const QStringList& lines) const {
        for (const QString& line : lines) {
            QVERIFY(practice::appendLine(path(fileName), line) == practice::WriteResult::Ok);
        }
    }

    // A long text and its catalogue line; the catalogue is then read as at start-up.
    void addLongText(const QString& code, const QString& title, const QString& body) {
        QVERIFY(practice::writeLongText(practice::longTextPath(dir.path(), code), body) ==
                practice::WriteResult::Ok);
        QVERIFY(practice::appendCatalogueLine(dir.path(), code, title) ==
                practice::WriteResult::Ok);
        practice.LongTexts = practice::LoadLongCatalogue(dir.path());
    }
};

// Presses keys on a box as a keyboard would, moving the clock by stepMs after each. A letter is
// its key with its text (upper case with Shift), ' ' the space bar, '\n' Enter.
// The ten Korean short-practice level files, each with one entry (entry i, or an empty line when
// there are fewer), so that every draw shows that entry.
inline void writeKoreanLevels(PracticeWorld& world, const QStringList& entries) {
    const QStringList files = {"Kor0.kvd", "Kor1.kvd", "Kor2.kvd", "Kor3.kvd",  "Kor4.kvd",
                               "Kor5.kvd", "Kor6.kvd", "Kor7.kvd", "KorWS.kvl", "KorProv.kvl"};
    for (int i = 0; i < files.size(); ++i) world.writeLines(files.at(i), {entries.value(i)});
}

inline void typeKeys(QWidget* box, const QString& keys, core::FakeClock& clock, int stepMs = 1000) {
    for (const QChar c : keys) {
        if (c == u'\n') {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Return, QStringLiteral("\r"),
                                Qt::NoModifier);
        } else if (c == u' ') {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Space, QStringLiteral(" "),
                                Qt::NoModifier);
        } else if (c.isLetter()) {
            const auto key = Qt::Key(Qt::Key_A + (c.toLower().unicode() - 'a'));
            QTest::sendKeyEvent(QTest::Click, box, key, QString(c),
                                c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (c.isDigit()) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c),
                                Qt::NoModifier);
        } else {
            Q_ASSERT_X(c == u'.', "typeKeys", "unknown key");
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Period, QString(c), Qt::NoModifier);
        }
        clock.advance(stepMs);
    }
}

}  // namespace testing_support
