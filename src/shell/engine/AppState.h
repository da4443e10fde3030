#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/Clock.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "shell/engine/ShellText.h"
#include "widgets/InputMode.h"

namespace shell {

// The values every screen shares for the whole run. main owns the one instance and hands it to the
// main window, which hands it to the panes; everything runs on the user-interface thread, so
// nothing here is locked. The clock, random source and store are owned by main as well.
struct AppState {
    // The folder of README/ and the delivered DATA/, without a trailing separator.
    QString AppPath;
    QString DataPath;  // The data folder in use: "DATA" beside the program, or the per-user copy.

    QString CurUserName;
    qint16 CurUserNo = 0;  // 1 to 8; 0 while no user is chosen (the store section "user0").
    bool IsKorean = true;
    bool SoundOn = false;   // Read from the store when the main window loads.
    qint16 RecurCount = 0;  // Read from the store when the main window loads.

    // Today's running averages as decimal text, restored when a user becomes current.
    QString TodaySpeed;
    QString TodayAccuracy;

    // The last result shown in the status panel; empty before the first.
    std::optional<qint16> LastSpeed;
    std::optional<float> LastAccuracy;

    // When the open pane was opened, in the clock's milliseconds; empty before the first pane.
    std::optional<qint64> CourseStart;

    // Whether the learner was told that the store cannot be written (once per run).
    bool saveFailureShown = false;

    // The bytes of the sound last started.
    QByteArray SoundData;

    core::Clock* clock = nullptr;
    core::Random* random = nullptr;
    core::SettingsStore* store = nullptr;
    // The calendar day of the history records.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    // Hangul or Latin input, shared by every practice input box.
    widgets::InputMode inputMode;

    QString LangTag() const { return shell::LangTag(IsKorean); }
    qint64 nowMs() const { return clock ? clock->nowMs() : 0; }
};

}  // namespace shell
