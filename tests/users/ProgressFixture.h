/*
 * Runs a pane against in-memory state and leaves what it does where a test can read it.
 * ProgressWorld owns the store and the clock and hands their addresses to the host's AppState; the
 * pane is given the host alone. A test seeds users and history in the store first, then builds and
 * activates the pane. Texts set on the host reach the history when SaveDayRecord is called.
 */
#pragma once

// A main window stand-in for the progress chart and options panel tests: it keeps the status
// panel's texts and folds them into the store's history as the main window does.

#include <QDate>
#include <QStringList>

#include "core/Clock.h"
#include "core/SettingsStore.h"
#include "shell/engine/AppState.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/UserRecords.h"
#include "shell/ui/PaneHost.h"

namespace progress_testing {

class ProgressHost final : public shell::PaneHost {
public:
    shell::AppState appState;
    QString helper;
    QString courseTime = QStringLiteral("00:01:00");
    QString speedShown;     // Empty: nothing measured in this run.
    QString accuracyShown;  // "96%"
    QStringList sounds;
    int dayRecords = 0;
    // Lives as long as the host, so later saves are handed the same object as the first one.
    shell::TodayAverages today{QStringLiteral("0"), QStringLiteral("0")};

    shell::AppState& state() override { return appState; }
    void setHelperSay(const QString& text) override { helper = text; }
    QString helperSay() const override { return helper; }
    void ShowSpeed(qint16 strokesPerMinute) override {
        speedShown = QString::number(strokesPerMinute);
    }
    void ShowAccuracy(float fraction) override {
        // The cast cuts off instead of rounding: 0.969 gives "96%".
        accuracyShown = QString::number(int(fraction * 100)) + QLatin1Char('%');
    }
    QString lblToolText(int index) const override {
        if (index == CourseTime) return courseTime;
        if (index == Speed) return speedShown;
        if (index == Accuracy) return accuracyShown;
        return {};
    }
    void imgSelPan_Click(qint16) override {}
    bool bFirstTime() const override { return false; }
    void PlaySnd(const QString& name) override { sounds.append(name); }
    bool GetUserInfo() override { return false; }
    void GotUserInfo() override {}
    void SaveDayRecord() override {
        ++dayRecords;
        shell::SaveDayRecord(*appState.store, appState.CurUserNo, courseTime, speedShown,
                             accuracyShown, today, appState.today());
    }
};

// The clock and the store are declared before the host, so they outlive the state that points at
// them. A copied world would still point into the one it was copied from.
struct ProgressWorld {
    core::FakeClock clock{1'000'000};
    core::MemorySettingsStore store;
    ProgressHost host;
    QDate day{2026, 4, 14};

    ProgressWorld() {
        shell::AppState& state = host.appState;
        state.IsKorean = true;
        state.RecurCount = 3;
        state.SoundOn = true;
        state.clock = &clock;
        state.store = &store;
        // Reads `day` at each call, so changing it moves the date from then on.
        state.today = [this] { return day; };
    }

    void addUser(qint16 number, const QString& name) {
        shell::InitUserSettings(store, number, name, true);
    }
    // Sets the state only; the name gets into the store through addUser.
    void makeCurrent(qint16 number, const QString& name) {
        host.appState.CurUserNo = number;
        host.appState.CurUserName = name;
    }
    // History entry `entry` of user `number`; an empty text leaves the key out.
    void writeDay(qint16 number, int entry, const QString& speed, const QString& accuracy) {
        namespace layout = shell::store;
        const QString section = layout::userSection(number);
        if (!speed.isEmpty()) store.setValue(section, layout::historySpeedKey(entry), speed);
        if (!accuracy.isEmpty())
            store.setValue(section, layout::historyAccuracyKey(entry), accuracy);
        // The date belongs to the user's whole section, not to one entry: with the default day it
        // is 2026-04-13, whichever entry is written.
        store.setValue(section, layout::kDate, day.addDays(-1).toString(Qt::ISODate));
    }
    QString name(qint16 number) const { return shell::store::readUserName(store, number); }
};

}  // namespace progress_testing
