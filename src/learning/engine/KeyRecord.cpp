/*
 * Counts judged key presses per language and key into running totals, a bit history of the last 50
 * presses, a table of wrong keys and a ring of 60 daily slots, and turns these figures into
 * rankings, heat values and display text. A press updates the lifetime figures first and the daily
 * ones only if its day is acceptable; the setters fill the same tables from stored figures. The
 * newest day is shared by both languages and decides which daily slots still count, so readers
 * check it. Languages and day slots are allocated on first write, and a missing one reads as
 * zeros.
 */
#include "learning/engine/KeyRecord.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <cmath>

namespace learning {

namespace {

// The low 50 bits. The shift is done on a quint64 because a plain int has too few bits for it.
constexpr quint64 kRecentMask = (quint64(1) << kRecentPresses) - 1;

struct DaySlot {
    Day day = 0;
    std::array<DayStats, kKeyCount> keys{};
};

// A language's figures; made at its first figure, as most learners practise one language. The
// per-day figures of a day are made at that day's first press.
struct LanguageData {
    std::array<KeyStats, kKeyCount> keys{};
    // Indexed by expected key, then pressed key. At 96 x 96 counters of 4 bytes this is 36,864
    // bytes, the bulk of a language's memory.
    std::array<std::array<quint32, kKeyCount>, kKeyCount> confusions{};
    // Day d lives in slot d mod kKeptDays.
    std::array<std::unique_ptr<DaySlot>, kKeptDays> days{};

    LanguageData() = default;
    // The slot pointers cannot be copied, so each day in use is cloned; empty slots stay empty.
    LanguageData(const LanguageData& other) : keys(other.keys), confusions(other.confusions) {
        for (size_t i = 0; i < days.size(); ++i)
            if (other.days[i]) days[i] = std::make_unique<DaySlot>(*other.days[i]);
    }
};

template <typename T>
std::unique_ptr<T> deepCopy(const std::unique_ptr<T>& from) {
    return from ? std::make_unique<T>(*from) : nullptr;
}

// The second addition keeps the index in 0..59, since % takes the sign of the dividend: -1 gives
// -1, then 59. Days 60 and 120 both land in slot 0.
size_t slotOf(Day day) { return size_t(((day % kKeptDays) + kKeptDays) % kKeptDays); }

}  // namespace

struct KeyRecord::Data {
    std::array<std::unique_ptr<LanguageData>, kLanguageCount> languages{};
    // One value for both languages: practising one of them also ages the days of the other.
    Day newestDay = 0;

    Data() = default;
    Data(const Data& other) : newestDay(other.newestDay) {
        for (size_t i = 0; i < languages.size(); ++i) languages[i] = deepCopy(other.languages[i]);
    }
    // Builds the whole copy before replacing anything, so a failed allocation leaves the old
    // figures in place. The temporary goes to the move assignment below, not back into this
    // operator.
    Data& operator=(const Data& other) {
        if (this != &other) *this = Data(other);
        return *this;
    }
    Data& operator=(Data&&) = default;

    // Nothing for a language without figures.
    const LanguageData* find(Language language) const {
        return languages[size_t(languageIndex(language))].get();
    }
    LanguageData& at(Language language) {
        // A reference to the array's own pointer, so that the new object is stored there. Call
        // this for writing only; readers use find(), which allocates nothing.
        std::unique_ptr<LanguageData>& lang = languages[size_t(languageIndex(language))];
        if (!lang) lang = std::make_unique<LanguageData>();
        return *lang;
    }
};

std::optional<double> KeyStats::accuracy() const {
    if (presses == 0) return std::nullopt;
    // setStats() takes figures unchecked, and unsigned subtraction would wrap: 10 presses with 12
    // misses give 0 here instead of a huge share.
    return double(presses - std::min(misses, presses)) / double(presses);
}

std::optional<double> KeyStats::recentAccuracy() const {
    if (recentCount == 0) return std::nullopt;
    // A shift by 64 would be undefined, hence the separate case. With recentCount 3 the window is
    // 0b111; recentMisses 0b101 then has two misses, and the result is 1/3.
    const quint64 window = recentCount >= 64 ? ~quint64(0) : (quint64(1) << recentCount) - 1;
    const int missed = std::popcount(recentMisses & window);
    return double(recentCount - missed) / double(recentCount);
}

std::optional<double> KeyStats::meanTimeMs() const {
    if (timed == 0) return std::nullopt;
    return double(meanMs);
}

std::optional<double> DayStats::meanTimeMs() const {
    if (timed == 0) return std::nullopt;
    // A plain mean over the day, unlike the smoothed one in KeyStats: 900 ms over 3 timed presses
    // give 300.
    return double(timeSumMs) / double(timed);
}

KeyRecord::KeyRecord() : data_(std::make_unique<Data>()) {}
KeyRecord::KeyRecord(const KeyRecord& other)
    : data_(std::make_unique<Data>(*other.data_)), changes_(other.changes_) {}
KeyRecord& KeyRecord::operator=(const KeyRecord& other) {
    if (this != &other) {
        *data_ = *other.data_;
        changes_ = other.changes_ + 1;
    }
    return *this;
}
KeyRecord::KeyRecord(KeyRecord&& other) noexcept
    : data_(std::move(other.data_)), changes_(other.changes_) {
    // The methods use data_ without a null check, so the moved-from record gets a fresh, empty
    // one.
    other.data_ = std::make_unique<Data>();
}
KeyRecord& KeyRecord::operator=(KeyRecord&& other) noexcept {
    std::swap(data_, other.data_);
    // The other record is left holding this one's old figures. This count ends one above the
    // greater of the two, so it differs from both earlier values.
    changes_ = std::max(changes_, other.changes_) + 1;
    return *this;
}
KeyRecord::~KeyRecord() = default;

void KeyRecord::press(const JudgedPress& press, Day day) {
    this->press(press.language, press.expected, press.pressed, press.intervalMs, day);
}

void KeyRecord::press(Language language, KeyId expected, KeyId pressed,
                      std::optional<int> intervalMs, Day day) {
    // Checked before at(), so a press without an expected key creates no language data.
    if (expected >= kKeyCount) return;
    LanguageData& lang = data_->at(language);
    KeyStats& key = lang.keys[expected];
    const bool miss = pressed != expected;
    ++key.presses;
    // Moves the history up one bit, puts the new press in bit 0 and masks off the 51st. From 0b01,
    // a miss gives 0b11 and a right press after it 0b110.
    key.recentMisses = ((key.recentMisses << 1) | (miss ? 1u : 0u)) & kRecentMask;
    if (key.recentCount < kRecentPresses) ++key.recentCount;
    // Both limits count: 0 and 2000 ms are timed, 2001 ms is not. A press left out here still
    // counts as a press.
    const bool timed =
        !miss && intervalMs && *intervalMs >= 0 && *intervalMs <= kMaxTimedIntervalMs;
    if (miss) {
        ++key.misses;
        // kNoKey is 255 and would index past the row, so such a miss is counted without naming a
        // wrong key.
        if (pressed < kKeyCount) ++lang.confusions[expected][pressed];
    } else if (timed) {
        const float ms = float(*intervalMs);
        // The first timed press sets the mean outright, as smoothing up from 0 would keep it far
        // too low for many presses. Later ones move it by a tenth of the difference: mean 400 and
        // a press of 300 give 390.
        key.meanMs = key.timed == 0 ? ms : key.meanMs + kTimeSmoothing * (ms - key.meanMs);
        ++key.timed;
    }
    ++changes_;

    // The lifetime figures are already counted at this point. Going on with an older day could
    // clear the slot of a newer one that shares it.
    if (day <= 0 || day > kLastDay || day < data_->newestDay) return;
    data_->newestDay = day;
    std::unique_ptr<DaySlot>& slot = lang.days[slotOf(day)];
    if (!slot) slot = std::make_unique<DaySlot>();
    // A slot just made has day 0, which cannot equal a day that passed the check above, so it
    // takes this branch too.
    if (slot->day != day) {
        // A new day takes the slot of the day kKeptDays before it.
        slot->keys.fill(DayStats{});
        slot->day = day;
    }
    DayStats& today = slot->keys[expected];
    ++today.presses;
    if (miss) ++today.misses;
    if (timed) {
        ++today.timed;
        today.timeSumMs += quint32(*intervalMs);
    }
}

const KeyStats& KeyRecord::stats(Language language, KeyId key) const {
    // Static, because the caller gets a reference. A reference to real figures points into the
    // record and does not outlive a reset() or an assignment to it.
    static const KeyStats kNone;
    const LanguageData* lang = data_->find(language);
    if (key >= kKeyCount || !lang) return kNone;
    return lang->keys[key];
}

quint32 KeyRecord::confusionCount(Language language, KeyId expected, KeyId pressed) const {
    const LanguageData* lang = data_->find(language);
    if (expected >= kKeyCount || pressed >= kKeyCount || !lang) return 0;
    return lang->confusions[expected][pressed];
}

QList<WrongKey> KeyRecord::wrongKeys(Language language, KeyId key, int n) const {
    QList<WrongKey> wrong;
    const LanguageData* lang = data_->find(language);
    if (key >= kKeyCount || n <= 0 || !lang) return wrong;
    const auto& row = lang->confusions[key];
    for (int pressed = 0; pressed < kKeyCount; ++pressed) {
        if (row[size_t(pressed)] > 0) wrong.append({KeyId(pressed), row[size_t(pressed)]});
    }
    // The row was collected in key id order, and the stable sort keeps that order among equal
    // counts.
    std::stable_sort(wrong.begin(), wrong.end(),
                     [](const WrongKey& a, const WrongKey& b) { return a.count > b.count; });
    if (wrong.size() > n) wrong.resize(n);
    return wrong;
}

QList<Confusion> KeyRecord::topConfusions(Language language, int n) const {
    QList<Confusion> all;
    const LanguageData* lang = data_->find(language);
    if (n <= 0 || !lang) return all;
    for (int e = 0; e < kKeyCount; ++e) {
        for (int p = 0; p < kKeyCount; ++p) {
            if (const quint32 count = lang->confusions[size_t(e)][size_t(p)])
                all.append({KeyId(e), KeyId(p), count});
        }
    }
    // Equal counts stay ordered by expected key, then by pressed key, as the loops collected them.
    std::stable_sort(all.begin(), all.end(),
                     [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
    if (all.size() > n) all.resize(n);
    return all;
}

DayStats KeyRecord::dayStats(Language language, KeyId key, Day day) const {
    const LanguageData* lang = data_->find(language);
    // With newest day 100 the days 41 to 100 are kept and day 40 reads as zeros, even if its slot
    // has not been overwritten yet.
    if (key >= kKeyCount || day <= 0 || day <= data_->newestDay - kKeptDays || !lang) return {};
    const DaySlot* slot = lang->days[slotOf(day)].get();
    // The slot may still hold a day 60 or more days away from the one asked for, so its own day
    // number has to match.
    return slot && slot->day == day ? slot->keys[key] : DayStats{};
}

Day KeyRecord::newestDay() const { return data_->newestDay; }

QList<Day> KeyRecord::keptDays(Language language) const {
    QList<Day> days;
    const LanguageData* lang = data_->find(language);
    if (!lang) return days;
    for (const std::unique_ptr<DaySlot>& slot : lang->days) {
        // Slots are not cleared when their day gets too old, so the age is checked here as in
        // dayStats().
        if (slot && slot->day > 0 && slot->day > data_->newestDay - kKeptDays)
            days.append(slot->day);
    }
    // Slot order is not day order: day 119 is in slot 59, day 120 in slot 0.
    std::sort(days.begin(), days.end());
    return days;
}

quint64 KeyRecord::totalPresses(Language language) const {
    quint64 total = 0;
    const LanguageData* lang = data_->find(language);
    if (!lang) return total;
    for (const KeyStats& key : lang->keys) total += key.presses;
    return total;
}

void KeyRecord::reset() {
    // The change count goes on instead of starting again at 0, so whoever compares it notices the
    // reset.
    data_ = std::make_unique<Data>();
    ++changes_;
}

void KeyRecord::setStats(Language language, KeyId key, const KeyStats& stats) {
    if (key >= kKeyCount) return;
    // Replaces the figures, adds nothing and checks no relation between them; readKeyLine() does
    // that before calling.
    data_->at(language).keys[key] = stats;
    ++changes_;
}

void KeyRecord::setConfusionCount(Language language, KeyId expected, KeyId pressed, quint32 count) {
    if (expected >= kKeyCount || pressed >= kKeyCount) return;
    data_->at(language).confusions[expected][pressed] = count;
    ++changes_;
}

void KeyRecord::setDayStats(Language language, KeyId key, Day day, const DayStats& stats) {
    if (key >= kKeyCount || day <= 0 || day > kLastDay) return;
    // Raised before the age check, so days may arrive in any order; those that become too old by
    // this are no longer reported by the readers.
    if (day > data_->newestDay) data_->newestDay = day;
    // Leaves before at(), so a dropped day creates neither language data nor a slot.
    if (day <= data_->newestDay - kKeptDays) return;
    std::unique_ptr<DaySlot>& slot = data_->at(language).days[slotOf(day)];
    if (!slot) slot = std::make_unique<DaySlot>();
    if (slot->day != day) {
        if (slot->day > day) return;  // A newer day holds the slot.
        slot->keys.fill(DayStats{});
        slot->day = day;
    }
    slot->keys[key] = stats;
    ++changes_;
}

bool KeyRecord::operator==(const KeyRecord& other) const {
    // The change counts take no part: records with equal figures are equal whatever led to them.
    if (newestDay() != other.newestDay()) return false;
    for (int l = 0; l < kLanguageCount; ++l) {
        const Language language = languageAt(l);
        // A language without figures is one whose figures are all zero.
        for (KeyId key = 0; key < kKeyCount; ++key) {
            if (!(stats(language, key) == other.stats(language, key))) return false;
        }
        const LanguageData* a = data_->find(language);
        const LanguageData* b = other.data_->find(language);
        // Without data on either side all 9,216 pairs are zero, so the loops are skipped.
        if (a || b) {
            for (KeyId e = 0; e < kKeyCount; ++e)
                for (KeyId p = 0; p < kKeyCount; ++p)
                    if (confusionCount(language, e, p) != other.confusionCount(language, e, p))
                        return false;
        }
        // Once the day lists are known to be equal, walking the days of this record covers those
        // of the other as well.
        if (keptDays(language) != other.keptDays(language)) return false;
        for (Day day : keptDays(language)) {
            for (KeyId key = 0; key < kKeyCount; ++key) {
                if (!(dayStats(language, key, day) == other.dayStats(language, key, day)))
                    return false;
            }
        }
    }
    return true;
}

std::optional<double> heatValue(const KeyStats& stats, HeatKind kind, double targetMs) {
    if (stats.presses < kFewPresses) return std::nullopt;
    if (kind == HeatKind::Accuracy) {
        const double accuracy = stats.accuracy().value_or(0);
        // Uses the accuracy over all presses, not the recent one. 90 % gives (0.9 - 0.8) / 0.2 =
        // 0.5.
        return std::clamp((accuracy - 0.8) / 0.2, 0.0, 1.0);
    }
    const std::optional<double> mean = stats.meanTimeMs();
    // A key without a timed press has no speed, and a target of 0 would be divided by.
    if (!mean || targetMs <= 0) return std::nullopt;
    // With a target of 400 ms, a mean of 400 gives 1, 600 gives 0.5 and 800 gives 0.
    return std::clamp(2.0 - *mean / targetMs, 0.0, 1.0);
}

QString keyDescription(const KeyRecord& record, Language language, KeyId key) {
    const QString label = keyLabel(key, language);
    const KeyStats& stats = record.stats(language, key);
    if (stats.presses < kFewPresses)
        return QCoreApplication::translate("learning::KeyRecord", "%1: 아직 기록이 적음")
            .arg(label);
    QString text = QCoreApplication::translate("learning::KeyRecord", "%1: 정확도 %2%")
                       .arg(label)
                       .arg(qRound(stats.accuracy().value_or(0) * 100));
    // Left out when no press was timed. Milliseconds become seconds with two decimals: 412 is
    // shown as 0.41.
    if (const std::optional<double> mean = stats.meanTimeMs())
        text += QCoreApplication::translate("learning::KeyRecord", ", 평균 %1초")
                    .arg(*mean / 1000.0, 0, 'f', 2);
    const QList<WrongKey> wrong = record.wrongKeys(language, key, 1);
    if (!wrong.isEmpty())
        text += QCoreApplication::translate("learning::KeyRecord", ", 자주 %1(으)로 잘못 누름")
                    .arg(keyLabel(wrong.first().key, language));
    return text;
}

QString confusionText(const Confusion& confusion, Language language) {
    return QCoreApplication::translate("learning::KeyRecord", "%1 대신 %2: %3번")
        .arg(keyLabel(confusion.expected, language), keyLabel(confusion.pressed, language))
        .arg(confusion.count);
}

QList<KeyId> weakestKeys(const KeyRecord& record, Language language, int n) {
    QList<KeyId> keys;
    for (KeyId key = 0; key < kKeyCount; ++key) {
        // The threshold is on all presses, while the order below goes by the recent ones.
        if (record.stats(language, key).presses >= kFewPresses) keys.append(key);
    }
    std::stable_sort(keys.begin(), keys.end(), [&](KeyId a, KeyId b) {
        const KeyStats& x = record.stats(language, a);
        const KeyStats& y = record.stats(language, b);
        const double ax = x.recentAccuracy().value_or(0);
        const double ay = y.recentAccuracy().value_or(0);
        if (ax != ay) return ax < ay;
        // Reached at equal recent accuracy, where the slower key comes first. A key without a
        // timed press counts as 0 ms and so comes after the timed ones.
        return x.meanTimeMs().value_or(0) > y.meanTimeMs().value_or(0);
    });
    // resize() must not get a negative size: an n of -1 gives an empty list.
    if (keys.size() > n) keys.resize(std::max(0, n));
    return keys;
}

}  // namespace learning
