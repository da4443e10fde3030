#include "shell/engine/UserRecords.h"

#include "core/LegacyNumbers.h"

namespace shell {

namespace {

constexpr int kHistoryEntries = store::kHistoryDays;  // Entries 0 (oldest) to 13 (newest).

using store::kDateFormat;

QString speedKey(int entry) { return store::historySpeedKey(entry); }
QString accuracyKey(int entry) { return store::historyAccuracyKey(entry); }

// Speed alone decides whether an entry is in use; accuracy is never tested.
bool hasSpeed(const core::SettingsStore& store, const QString& section, int entry) {
    return !store.value(section, speedKey(entry)).isEmpty();
}

// The highest entry from `from` down to 0 whose speed is not empty, or -1.
int newestEntry(const core::SettingsStore& store, const QString& section, int from) {
    for (int entry = from; entry >= 0; --entry) {
        if (hasSpeed(store, section, entry)) return entry;
    }
    return -1;
}

// Whether "SDate" names todayDate; an unreadable date names no day.
bool recordedToday(const core::SettingsStore& store, const QString& section,
                   const QDate& todayDate) {
    const QDate stored =
        QDate::fromString(store.value(section, store::kDate).trimmed(), kDateFormat);
    // Two invalid dates compare equal in Qt, so the validity test keeps an unreadable date from
    // matching an invalid todayDate.
    return stored.isValid() && stored == todayDate;
}

// One running average: the first value of a day is taken as it is, every later one moves the
// average halfway towards it.
QString foldIn(const QString& average, const QString& shown) {
    const double value = core::leadingNumber(shown);
    const double previous = core::leadingNumber(average);
    // An average of 0 means no value yet. From "0", the values 200, 100 and 200 give 200, then
    // 150, then 175, so recent values weigh more than in a plain mean.
    return core::plainDecimal(previous > 0 ? (previous + value) / 2 : value);
}

// History holds whole numbers only, so averages restored from it resume without any fraction.
QString roundedText(const QString& average) { return QString::number(core::readInteger(average)); }

// Empties a key only where it exists; an absent key already reads as empty.
void clearKey(core::SettingsStore& store, const QString& section, const QString& key) {
    if (store.contains(section, key)) store.setValue(section, key, QString());
}

}  // namespace

void InitUserSettings(core::SettingsStore& store, qint16 userNo, const QString& name,
                      bool isKorean) {
    const QString section = userSection(userNo);
    store.setValue(section, store::kName, name);
    store.setValue(section, store::kLevel, QStringLiteral("0"));
    store.setValue(section, store::kIsKorean,
                   isKorean ? QStringLiteral("True") : QStringLiteral("False"));
    store.setValue(section, store::kSpeed, QString());
    store.setValue(section, store::kAccuracy, QString());
    for (int entry = 0; entry < kHistoryEntries; ++entry) {
        clearKey(store, section, speedKey(entry));
        clearKey(store, section, accuracyKey(entry));
    }
    clearKey(store, section, store::kDate);
    clearKey(store, section, store::kSelPan);
    clearKey(store, section, store::kSelLevel);
    // A new learner starts a file of their own, never the one a former holder of the number had.
    clearKey(store, section, store::kRecordId);
}

void SaveDayRecord(core::SettingsStore& store, qint16 userNo, const QString& courseTimeText,
                   const QString& speedText, const QString& accuracyText, TodayAverages& today,
                   const QDate& todayDate) {
    if (courseTimeText.isEmpty() || speedText.isEmpty()) return;

    today.speed = foldIn(today.speed, speedText);
    today.accuracy = foldIn(today.accuracy, accuracyText);

    const QString section = userSection(userNo);
    int entry = 0;
    if (store.value(section, store::kDate).isEmpty()) {
        entry = 0;
    } else if (recordedToday(store, section, todayDate)) {
        // If the date is today but no entry has a speed, the search gives -1 and qMax turns it
        // into entry 0.
        entry = qMax(newestEntry(store, section, kHistoryEntries - 1), 0);
    } else if (hasSpeed(store, section, kHistoryEntries - 1)) {
        // Full: the oldest day drops out.
        for (int i = 0; i < kHistoryEntries - 1; ++i) {
            // Copying upwards from entry 0 reads each neighbour before it is overwritten; the
            // reverse order would spread the newest day over all entries.
            store.setValue(section, speedKey(i), store.value(section, speedKey(i + 1)));
            store.setValue(section, accuracyKey(i), store.value(section, accuracyKey(i + 1)));
        }
        entry = kHistoryEntries - 1;
    } else {
        // The last entry is free here, so the search starts one below it: newest entry 4 gives 5,
        // and an empty history gives -1 + 1 = 0.
        entry = newestEntry(store, section, kHistoryEntries - 2) + 1;
    }

    store.setValue(section, speedKey(entry), roundedText(today.speed));
    store.setValue(section, accuracyKey(entry), roundedText(today.accuracy));
    // Written only after the entry is chosen, because that choice depends on the previous date.
    store.setValue(section, store::kDate, todayDate.toString(kDateFormat));
}

TodayAverages restoreTodayAverages(const core::SettingsStore& store, qint16 userNo,
                                   const QDate& todayDate) {
    const QString section = userSection(userNo);
    if (recordedToday(store, section, todayDate)) {
        const int entry = newestEntry(store, section, kHistoryEntries - 1);
        if (entry >= 0) {
            return {
                core::plainDecimal(core::leadingNumber(store.value(section, speedKey(entry)))),
                core::plainDecimal(core::leadingNumber(store.value(section, accuracyKey(entry))))};
        }
    }
    // Zero makes foldIn take the next value as it is.
    return {QStringLiteral("0"), QStringLiteral("0")};
}

}  // namespace shell
