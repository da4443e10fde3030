#pragma once

#include <QDate>
#include <QString>

#include "core/SettingsStore.h"
#include "shell/engine/StoreLayout.h"

namespace shell {

using store::userSection;

// The five profile keys of a new user: "Name" = name, "Level" = "0", "IsKorean" = "True"/"False"
// after isKorean, "Speed" = "", "Accur" = "". Any history left in the section by an earlier user
// ("Speed0".."Speed13", "Accur0".."Accur13", "SDate", "SelPan", "SelLevel", "RecordId") is cleared,
// so a new learner never meets another learner's progress.
void InitUserSettings(core::SettingsStore& store, qint16 userNo, const QString& name,
                      bool isKorean);

// Today's running averages, held as decimal text (the global TodaySpeed / TodayAccuracy).
struct TodayAverages {
    QString speed;
    QString accuracy;
};

// Folds the status panel's shown values into today's averages and today's history entry of user
// userNo. courseTimeText, speedText and accuracyText are the panel's shown texts ("00:01:02",
// "213", "96%"); when the course time or the speed is empty nothing changes. "SDate" is written
// as yyyy-MM-dd; a stored "SDate" that does not parse counts as another day.
void SaveDayRecord(core::SettingsStore& store, qint16 userNo, const QString& courseTimeText,
                   const QString& speedText, const QString& accuracyText, TodayAverages& today,
                   const QDate& todayDate);

// When a user becomes current: today's averages from the newest history entry when "SDate" is
// today, else both "0".
TodayAverages restoreTodayAverages(const core::SettingsStore& store, qint16 userNo,
                                   const QDate& todayDate);

}  // namespace shell
