/*
 * Keeps a learner's practice progress as lines of text in named sections of the learner file, and
 * turns it into figures, messages and CSV. Each reader splits a line into blank-separated fields
 * and treats one it cannot read as absent, so a damaged line costs only itself. Writers fetch a
 * whole section, change their line and put the section back. A finished level or page passes
 * through addResult(), which trims the history and merges the best figures; a snapshot taken
 * before the level lets mostMissedSince() tell that level's misses from older ones.
 */
#include "learning/engine/Progress.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/LegacyNumbers.h"
#include "shell/engine/StoreLayout.h"

namespace learning {

namespace {

// These names are stored in the learner file; changing one makes the lines already saved under it
// unreachable.
const QString kPlaces = QStringLiteral("Places");
const QString kGate = QStringLiteral("LevelGate");
const QString kHistory = QStringLiteral("History");
const QString kBest = QStringLiteral("Best");
const QString kMine = QStringLiteral("MySentences");
const QString kChartDays = QStringLiteral("ChartDays");

// How the learner file writes a day.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
// Holds no blank, so a time stays a single field of a history line.
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// The words written here have to match those languageNamed() accepts, or saved lines stop being
// readable. The same holds for kindName() and kindNamed().
QString languageName(Language language) {
    return language == Language::Korean ? QStringLiteral("Korean") : QStringLiteral("English");
}
std::optional<Language> languageNamed(QStringView name) {
    if (name == QLatin1String("Korean")) return Language::Korean;
    if (name == QLatin1String("English")) return Language::English;
    return std::nullopt;
}

QString kindName(ResultKind kind) {
    return kind == ResultKind::ShortLevel ? QStringLiteral("Short") : QStringLiteral("Long");
}
std::optional<ResultKind> kindNamed(QStringView name) {
    if (name == QLatin1String("Short")) return ResultKind::ShortLevel;
    if (name == QLatin1String("Long")) return ResultKind::LongPage;
    return std::nullopt;
}

// A whole number of digits only (no sign), at most max.
std::optional<qint64> count(QStringView text, qint64 max) {
    // Eighteen digits always fit in a qint64, so toLongLong() cannot overflow and the check
    // against max sees the true value.
    if (text.isEmpty() || text.size() > 18) return std::nullopt;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    const qint64 value = text.toLongLong();
    if (value > max) return std::nullopt;
    return value;
}

// An item is one word in a line: everything but letters, digits and ". _ ~" is percent-encoded,
// and no item at all is "-".
QString encodeItem(const QString& item) {
    if (item.isEmpty()) return QStringLiteral("-");
    // The "-" is encoded as well, so an item that is itself "-" is written as %2D and a bare "-"
    // can only mean no item.
    return QString::fromLatin1(item.toUtf8().toPercentEncoding(QByteArray(), "-"));
}
QString decodeItem(QStringView text) {
    if (text == u'-') return {};
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toLatin1()));
}

// The first `fields` blank-separated words of a line, and the rest of it (which may hold blanks)
// as one more; nullopt when the line has fewer words.
std::optional<QList<QStringView>> splitFields(QStringView line, int fields, bool rest) {
    QList<QStringView> parts;
    qsizetype at = 0;
    for (int i = 0; i < fields; ++i) {
        const qsizetype blank = line.indexOf(u' ', at);
        // Without a rest the last field has to reach the end of the line. "300 98" splits into two
        // fields, while "300 98 x" is refused because a blank follows the second.
        const bool last = i == fields - 1 && !rest;
        if (last) {
            if (blank >= 0) return std::nullopt;
            parts.append(line.mid(at));
            at = line.size();
        } else {
            if (blank < 0) return std::nullopt;
            parts.append(line.mid(at, blank - at));
            at = blank + 1;
        }
        // Two blanks in a row or a leading blank give an empty field, which refuses the whole line
        // instead of shifting the fields after it.
        if (parts.last().isEmpty()) return std::nullopt;
    }
    // The rest may be empty, but the blank before it must be there, since every counted field was
    // ended by one.
    if (rest) parts.append(line.mid(at));
    return parts;
}

QString paneName(LevelPane pane) {
    return pane == LevelPane::Drill ? QStringLiteral("Drill") : QStringLiteral("Short");
}

// The place lines' keys: "Korean.Drill", "Korean.Long".
QString placeKey(Language language, const QString& what) {
    return languageName(language) + u'.' + what;
}

// The line of the Places section that starts with key and a blank; -1 when none.
qsizetype placeLine(const QStringList& lines, const QString& key) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The blank is part of the match, so a key that is only the beginning of a longer key does
        // not find the longer one's line.
        if (lines.at(i).startsWith(key + u' ')) return i;
    }
    return -1;
}

// Replaces the key's line where it stands, appends one when there is none, and removes it when
// value is empty. The other lines keep their order and text.
void setPlaceLine(LearnerFile& file, const QString& key, const QString& value) {
    QStringList lines = file.section(kPlaces);
    const qsizetype at = placeLine(lines, key);
    if (value.isEmpty()) {
        if (at < 0) return;
        lines.removeAt(at);
    } else if (at >= 0) {
        lines[at] = key + u' ' + value;
    } else {
        lines.append(key + u' ' + value);
    }
    file.setSection(kPlaces, lines);
}

QString placeValue(const LearnerFile& file, const QString& key) {
    const QStringList lines = file.section(kPlaces);
    const qsizetype at = placeLine(lines, key);
    // No line gives an empty text, which count() and splitFields() both refuse, so callers need no
    // separate test for a missing place.
    return at < 0 ? QString() : lines.at(at).mid(key.size() + 1);
}

// 300 strokes in 90,000 ms give 300 * 60000 / 90000 = 200. No time at all gives 0 instead of a
// division by zero.
int perMinute(qint64 amount, qint64 ms) {
    if (ms <= 0) return 0;
    return core::roundHalfEven(double(amount) * 60000.0 / double(ms));
}

// The order of the fields is the one readHistoryLine() expects by index. The title comes last
// because it alone may hold blanks; the item could too, but is percent-encoded.
QString historyLine(const ResultEntry& e) {
    return QStringList{e.when.toString(kTimeFormat),
                       kindName(e.kind),
                       languageName(e.language),
                       encodeItem(e.item),
                       QString::number(e.page),
                       QString::number(e.tally.ms),
                       QString::number(e.tally.rightStrokes),
                       QString::number(e.tally.wrongStrokes),
                       QString::number(e.tally.rightChars),
                       asLine(e.title)}
        .join(u' ');
}

std::optional<ResultEntry> readHistoryLine(QStringView line) {
    const std::optional<QList<QStringView>> f = splitFields(line, 9, true);
    if (!f) return std::nullopt;
    ResultEntry e;
    e.when = QDateTime::fromString(f->at(0).toString(), kTimeFormat);
    const std::optional<ResultKind> kind = kindNamed(f->at(1));
    const std::optional<Language> language = languageNamed(f->at(2));
    // The bound of 2^40 leaves plenty of room for the multiplication by 100 in accuracyPercent().
    constexpr qint64 kBig = qint64(1) << 40;
    const std::optional<qint64> page = count(f->at(4), 1'000'000);
    const std::optional<qint64> ms = count(f->at(5), kBig);
    const std::optional<qint64> right = count(f->at(6), kBig);
    const std::optional<qint64> wrong = count(f->at(7), kBig);
    const std::optional<qint64> chars = count(f->at(8), kBig);
    // One bad field drops the entry as a whole, so no entry is shown with made-up figures.
    if (!e.when.isValid() || !kind || !language || !page || !ms || !right || !wrong || !chars)
        return std::nullopt;
    e.kind = *kind;
    e.language = *language;
    e.item = decodeItem(f->at(3));
    e.page = int(*page);
    e.tally.ms = *ms;
    e.tally.rightStrokes = *right;
    e.tally.wrongStrokes = *wrong;
    e.tally.rightChars = *chars;
    // The number of lines is not saved; an entry read back counts as one.
    e.tally.lines = 1;
    e.title = f->at(9).toString();
    return e;
}

// The Best section's key of an entry's level or page: "Short Korean 3 0".
QString bestKey(const ResultEntry& e) {
    return QStringList{kindName(e.kind), languageName(e.language), encodeItem(e.item),
                       QString::number(e.page)}
        .join(u' ');
}

// The first readable line for the key wins, and lines with damaged figures are passed over. When
// at is given it receives the index of that line, or -1 when there is none, which tells
// addResult() whether to replace or append.
std::optional<Best> readBest(const QStringList& lines, const QString& key, qsizetype* at) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (!line.startsWith(key + u' ')) continue;
        const std::optional<QList<QStringView>> f =
            splitFields(QStringView(line).mid(key.size() + 1), 2, false);
        if (!f) continue;
        const std::optional<qint64> speed = count(f->at(0), std::numeric_limits<qint32>::max());
        const std::optional<qint64> accuracy = count(f->at(1), 100);
        if (!speed || !accuracy) continue;
        if (at) *at = i;
        return Best{int(*speed), int(*accuracy)};
    }
    if (at) *at = -1;
    return std::nullopt;
}

// Quotes only where a comma, a quote or a line end would break the row, and doubles the quotes
// inside: a "b" becomes "a ""b""".
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

QString asLine(const QString& text) {
    QString line = text;
    for (qsizetype i = 0; i < line.size(); ++i) {
        QChar& c = line[i];
        // A line end inside would start another line.
        if (c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029)) {
            c = u' ';
        } else if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            // Steps over the second half of a valid pair, which would otherwise be taken for a
            // lone surrogate and replaced.
            ++i;
        } else if (c.unicode() == 0 || c.isSurrogate() || c == QChar::ReplacementCharacter) {
            // What no learner file holds: a text that cannot be read back.
            c = u'?';
        }
    }
    return line;
}

// ---- Places ----

std::optional<int> levelPlace(const LearnerFile& file, Language language, LevelPane pane) {
    const std::optional<qint64> level =
        count(placeValue(file, placeKey(language, paneName(pane))), 999);
    // Tests whether a number was read, not its value, so level 0 is a valid place.
    if (!level) return std::nullopt;
    return int(*level);
}

void setLevelPlace(LearnerFile& file, Language language, LevelPane pane, int level) {
    if (level < 0) return;
    setPlaceLine(file, placeKey(language, paneName(pane)), QString::number(level));
}

std::optional<LongPlace> longPlace(const LearnerFile& file, Language language) {
    const QString value = placeValue(file, placeKey(language, QStringLiteral("Long")));
    const std::optional<QList<QStringView>> f = splitFields(value, 2, false);
    if (!f) return std::nullopt;
    const std::optional<qint64> page = count(f->at(1), 1'000'000);
    // Pages count from 1, so a stored 0 is no place.
    if (!page || *page < 1) return std::nullopt;
    return LongPlace{decodeItem(f->at(0)), int(*page)};
}

void setLongPlace(LearnerFile& file, Language language, const LongPlace& place) {
    // An unusable place leaves the saved one as it was; removing it is left to clearLongPlace().
    if (place.file.isEmpty() || place.page < 1) return;
    setPlaceLine(file, placeKey(language, QStringLiteral("Long")),
                 encodeItem(place.file) + u' ' + QString::number(place.page));
}

void clearLongPlace(LearnerFile& file, Language language) {
    setPlaceLine(file, placeKey(language, QStringLiteral("Long")), QString());
}

// ---- The gate ----

int levelGate(const LearnerFile& file) {
    for (const QString& line : file.section(kGate)) {
        if (!line.startsWith(QLatin1String("Accuracy "))) continue;
        const std::optional<qint64> percent = count(QStringView(line).mid(9), 100);
        // A gate that cannot be read is off, the same as a stored 0, so damage never holds a
        // learner back.
        if (!percent || *percent == 0) return 0;
        // A figure from 1 up to kMinGate is raised to kMinGate, as setLevelGate() does when it
        // writes.
        return qBound(kMinGate, int(*percent), 100);
    }
    return 0;
}

void setLevelGate(LearnerFile& file, int percent) {
    const int kept = percent <= 0 ? 0 : qBound(kMinGate, percent, 100);
    file.setSection(kGate, {QStringLiteral("Accuracy %1").arg(kept)});
}

// With a gate of 95, 189 right and 10 wrong give 18900 against 95 * 199 = 18905, so the level
// repeats, although 94.97% would round to 95. A level without strokes advances, having nothing to
// judge.
GateDecision judgeLevel(int gatePercent, qint64 right, qint64 wrong) {
    if (gatePercent <= 0 || right + wrong <= 0) return GateDecision::Advance;
    // Exact, in whole numbers: right / (right + wrong) >= gate / 100.
    return right * 100 >= qint64(gatePercent) * (right + wrong) ? GateDecision::Advance
                                                                : GateDecision::Repeat;
}

QString repeatText(int accuracyPercent, int gatePercent) {
    return QCoreApplication::translate("learning::Progress",
                                       "정확도 %1%: %2%에 못 미쳐 이 단계를 다시 합니다.")
        .arg(accuracyPercent)
        .arg(gatePercent);
}

// ---- Figures ----

void Tally::addLine(qint64 right, qint64 wrong, qint64 chars, double seconds) {
    // Negative counts add nothing, so a tally never shrinks.
    rightStrokes += qMax<qint64>(0, right);
    wrongStrokes += qMax<qint64>(0, wrong);
    rightChars += qMax<qint64>(0, chars);
    // Each line is rounded to whole milliseconds before it is added. A time that is zero, negative
    // or not finite adds none, yet the line and its strokes still count.
    if (seconds > 0 && std::isfinite(seconds)) ms += qint64(std::llround(seconds * 1000.0));
    ++lines;
}

// Wrong strokes use up time but are not counted, so errors lower the speed.
int ResultEntry::strokesPerMinute() const { return perMinute(tally.rightStrokes, tally.ms); }
int ResultEntry::charsPerMinute() const { return perMinute(tally.rightChars, tally.ms); }

int ResultEntry::accuracyPercent() const {
    const qint64 total = tally.rightStrokes + tally.wrongStrokes;
    if (total <= 0) return 100;
    // Cut down, not rounded: 1999 right and 1 wrong give 99, so 100 is shown only when there was
    // no wrong stroke.
    return int(tally.rightStrokes * 100 / total);
}

// Leaves out the tally's line count, which is not saved. Times are saved to the second, so an
// entry made with milliseconds differs from its copy read back.
bool ResultEntry::operator==(const ResultEntry& other) const {
    return when == other.when && kind == other.kind && language == other.language &&
           item == other.item && page == other.page && title == other.title &&
           tally.rightStrokes == other.tally.rightStrokes &&
           tally.wrongStrokes == other.tally.wrongStrokes &&
           tally.rightChars == other.tally.rightChars && tally.ms == other.tally.ms;
}

QList<ResultEntry> history(const LearnerFile& file) {
    const QStringList lines = file.section(kHistory);
    QList<ResultEntry> entries;
    entries.reserve(lines.size());
    // Kept oldest first; shown newest first.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        // Unreadable lines are skipped here but stay in the section until addResult() trims them
        // away.
        if (std::optional<ResultEntry> entry = readHistoryLine(*line)) entries.append(*entry);
    }
    return entries;
}

std::optional<Best> bestFor(const LearnerFile& file, const ResultEntry& entry) {
    return readBest(file.section(kBest), bestKey(entry), nullptr);
}

Added addResult(LearnerFile& file, const ResultEntry& entry) {
    QStringList lines = file.section(kHistory);
    const QDateTime oldest = entry.when.addDays(-kHistoryKeptDays);
    // Makes room for the new entry first: with the history exactly full, drop starts at 1.
    qsizetype drop = qMax<qsizetype>(0, lines.size() + 1 - kMaxHistoryEntries);
    while (drop < lines.size()) {
        const QDateTime when =
            QDateTime::fromString(lines.at(drop).section(u' ', 0, 0), kTimeFormat);
        // Relies on the lines standing oldest first. The walk stops at the first one recent
        // enough, so a line without a readable time is dropped only when it comes before that one.
        if (when.isValid() && when >= oldest) break;
        ++drop;
    }
    lines.remove(0, drop);
    lines.append(historyLine(entry));
    file.setSection(kHistory, lines);

    // Bests have their own section, so they outlast the history entries they came from.
    QStringList best = file.section(kBest);
    const QString key = bestKey(entry);
    qsizetype at = -1;
    const std::optional<Best> before = readBest(best, key, &at);
    Added added;
    added.best = {entry.strokesPerMinute(), entry.accuracyPercent()};
    if (before) {
        // Compared before the merge below, which would otherwise hide that the old figure was
        // beaten.
        added.fasterThanBefore = added.best.strokesPerMinute > before->strokesPerMinute;
        added.moreAccurateThanBefore = added.best.accuracyPercent > before->accuracyPercent;
        // Speed and accuracy are kept apart. A run of 300 at 90% after a best of 250 at 98% stores
        // 300 and 98, a pair no single run has to have reached.
        added.best.strokesPerMinute = qMax(added.best.strokesPerMinute, before->strokesPerMinute);
        added.best.accuracyPercent = qMax(added.best.accuracyPercent, before->accuracyPercent);
    }
    const QString line =
        key +
        QStringLiteral(" %1 %2").arg(added.best.strokesPerMinute).arg(added.best.accuracyPercent);
    if (at >= 0) {
        best[at] = line;
    } else {
        best.append(line);
    }
    file.setSection(kBest, best);
    return added;
}

// Has to be taken before the level starts, as the record holds only running totals. The misses are
// kept by language and key, the presses as one sum over the languages.
MissSnapshot snapshotMisses(const KeyRecord& record) {
    MissSnapshot snapshot;
    for (int l = 0; l < kLanguageCount; ++l) {
        for (int key = 0; key < kKeyCount; ++key) {
            snapshot.misses[l][key] = record.stats(languageAt(l), KeyId(key)).misses;
        }
        snapshot.presses += record.totalPresses(languageAt(l));
    }
    return snapshot;
}

// A key with 5 misses before and 7 now counts 2. If the record was reset in between and now shows
// 2, both of those count, and the unsigned subtraction cannot wrap.
QList<KeyMiss> mostMissedSince(const KeyRecord& record, const MissSnapshot& before, int n) {
    QList<KeyMiss> missed;
    for (int l = 0; l < kLanguageCount; ++l) {
        for (int key = 0; key < kKeyCount; ++key) {
            const quint32 now = record.stats(languageAt(l), KeyId(key)).misses;
            // A record forgotten during the level counts from nothing.
            const quint32 then = before.misses[l][key] <= now ? before.misses[l][key] : 0;
            if (now > then) missed.append({languageAt(l), KeyId(key), now - then});
        }
    }
    // The sort is stable, so keys with equal counts stay in language and key order and the list
    // does not change from one call to the next.
    std::stable_sort(missed.begin(), missed.end(),
                     [](const KeyMiss& a, const KeyMiss& b) { return a.count > b.count; });
    // A negative n also passes this test and gives an empty list.
    if (missed.size() > n) missed.resize(qMax(0, n));
    return missed;
}

bool pressesSince(const KeyRecord& record, const MissSnapshot& before) {
    quint64 presses = 0;
    for (int l = 0; l < kLanguageCount; ++l) presses += record.totalPresses(languageAt(l));
    // Tests for a difference, not for more, so a record reset to a lower total counts as changed
    // too.
    return presses != before.presses;
}

QString durationText(qint64 ms) {
    // Rounded before the unit is chosen, so 59,600 ms reads as one minute and not as 60 seconds.
    const qint64 seconds = qMax<qint64>(0, (ms + 500) / 1000);
    if (seconds < 60) return QCoreApplication::translate("learning::Progress", "%1초").arg(seconds);
    if (seconds < 3600) {
        const qint64 rest = seconds % 60;
        return rest == 0
                   ? QCoreApplication::translate("learning::Progress", "%1분").arg(seconds / 60)
                   : QCoreApplication::translate("learning::Progress", "%1분 %2초")
                         .arg(seconds / 60)
                         .arg(rest);
    }
    // From an hour up the seconds are dropped: 3725 seconds read as 1 hour and 2 minutes.
    const qint64 minutes = (seconds % 3600) / 60;
    return minutes == 0
               ? QCoreApplication::translate("learning::Progress", "%1시간").arg(seconds / 3600)
               : QCoreApplication::translate("learning::Progress", "%1시간 %2분")
                     .arg(seconds / 3600)
                     .arg(minutes);
}

// Builds the parts in display order and leaves out those that do not apply. keysCounted separates
// a level without misses, which gets its own text, from one whose keys were not recorded, where
// missed is ignored.
QStringList resultParts(const ResultEntry& entry, const std::optional<Added>& added,
                        const QList<KeyMiss>& missed, bool keysCounted, const QString& next) {
    QString what = entry.title;
    if (entry.kind == ResultKind::LongPage)
        what = QCoreApplication::translate("learning::Progress", "%1쪽").arg(entry.page);
    const QString first =
        QCoreApplication::translate("learning::Progress", "%1: %2, %3타/분 (%4자/분), 정확도 %5%")
            .arg(what, durationText(entry.tally.ms))
            .arg(entry.strokesPerMinute())
            .arg(entry.charsPerMinute())
            .arg(entry.accuracyPercent());
    QStringList parts{first};
    if (added) {
        // Beating either figure is enough for the new best wording; the numbers shown are still
        // the merged best, so one of them may come from an earlier run.
        const bool raised = added->fasterThanBefore || added->moreAccurateThanBefore;
        parts << QCoreApplication::translate("learning::Progress", "%1 %2타/분, %3%")
                     .arg(raised ? QCoreApplication::translate("learning::Progress", "새 최고 기록")
                                 : QCoreApplication::translate("learning::Progress", "최고"))
                     .arg(added->best.strokesPerMinute)
                     .arg(added->best.accuracyPercent);
    }
    if (keysCounted) {
        if (missed.isEmpty()) {
            parts << QCoreApplication::translate("learning::Progress", "틀린 글쇠 없음");
        } else {
            QStringList keys;
            for (const KeyMiss& miss : missed) {
                keys << QStringLiteral("%1 %2")
                            .arg(keyLabel(miss.key, miss.language))
                            .arg(miss.count);
            }
            parts << QCoreApplication::translate("learning::Progress", "많이 틀린 글쇠 ") +
                         keys.join(QStringLiteral(", "));
        }
    }
    if (!next.isEmpty()) parts << next;
    return parts;
}

// Rows end in CRLF, the header included. Only the title goes through csvField(), the other columns
// being numbers, dates and fixed words. The seconds column is rounded, while the speeds are worked
// out from the milliseconds, so dividing the columns may give a slightly different figure.
QString historyCsv(const QList<ResultEntry>& entries) {
    QString csv = QStringLiteral(
        "date,time,practice,language,title,page,seconds,strokes_per_minute,chars_per_minute,"
        "accuracy_percent\r\n");
    for (const ResultEntry& e : entries) {
        const QStringList fields{
            e.when.date().toString(kDateFormat),
            e.when.time().toString(QStringLiteral("HH:mm:ss")),
            e.kind == ResultKind::ShortLevel ? QStringLiteral("short") : QStringLiteral("long"),
            languageName(e.language),
            csvField(e.title),
            e.kind == ResultKind::LongPage ? QString::number(e.page) : QString(),
            QString::number((e.tally.ms + 500) / 1000),
            QString::number(e.strokesPerMinute()),
            QString::number(e.charsPerMinute()),
            QString::number(e.accuracyPercent()),
        };
        csv += fields.join(u',') + QStringLiteral("\r\n");
    }
    return csv;
}

// ---- The learner's sentences ----

void addMySentence(LearnerFile& file, Language language, int level, const QString& text) {
    // Line ends become blanks before the trim, so those at either end vanish and one inside leaves
    // a blank.
    const QString sentence = asLine(text).trimmed();
    if (sentence.isEmpty() || level < 0) return;
    // The level plays no part in this check: a sentence already saved for the language at another
    // level is not added again.
    if (mySentences(file, language).contains(sentence)) return;
    QStringList lines = file.section(kMine);
    // The sentence is joined on after arg() has run, so a "%1" inside it stays as typed.
    lines.append(QStringLiteral("%1 %2 ").arg(languageName(language)).arg(level) + sentence);
    file.setSection(kMine, lines);
}

QStringList mySentences(const LearnerFile& file, Language language) {
    QStringList sentences;
    for (const QString& line : file.section(kMine)) {
        const std::optional<QList<QStringView>> f = splitFields(line, 2, true);
        // An unknown language name gives nullopt, which equals no language, so the line is
        // skipped. The level has to be readable but is not returned.
        if (!f || languageNamed(f->at(0)) != language || !count(f->at(1), 999)) continue;
        const QString sentence = f->at(2).trimmed().toString();
        if (!sentence.isEmpty()) sentences.append(sentence);
    }
    return sentences;
}

// ---- The chart's days ----

void noteChartDay(LearnerFile& file, const core::SettingsStore& store, qint16 userNo) {
    // Learner numbers start at 1; a lower one has no stored history to look at.
    if (userNo < 1) return;
    const int entries = int(shell::store::readHistory(store, userNo).size());
    // A missing or unreadable date gives an invalid QDate, for which the other overload adds no
    // day but still trims the list.
    const QDate newest = QDate::fromString(
        store.value(shell::store::userSection(userNo), shell::store::kDate).trimmed(),
        shell::store::kDateFormat);
    noteChartDay(file, entries, newest);
}

void noteChartDay(LearnerFile& file, int entries, const QDate& newest) {
    QStringList days = file.section(kChartDays);
    // Done first, so that the comparison with the last day and the count below see real days only.
    days.removeIf(
        [](const QString& day) { return !QDate::fromString(day, kDateFormat).isValid(); });
    if (entries > 0 && newest.isValid()) {
        const QString day = newest.toString(kDateFormat);
        // Compared with the last day only, so several results on one day leave a single line.
        if (days.isEmpty() || days.last() != day) days.append(day);
    }
    // One day for each entry at most: the newest entries are the ones whose days are known.
    const qsizetype keep = qBound(0, entries, shell::store::kHistoryDays);
    // Cuts from the front, the oldest end: five days for three entries lose the first two. With no
    // entries the list is emptied.
    if (days.size() > keep) days = days.mid(days.size() - keep);
    file.setSection(kChartDays, days);
}

QList<QDate> chartDays(const LearnerFile& file, int entries) {
    QList<QDate> known;
    for (const QString& day : file.section(kChartDays)) {
        const QDate date = QDate::fromString(day, kDateFormat);
        if (date.isValid()) known.append(date);
    }
    // Starts as invalid dates, which remain for entries whose day is not known.
    QList<QDate> days(qMax(0, entries));
    // The days kept belong to the newest entries.
    for (qsizetype i = 0; i < known.size() && i < days.size(); ++i) {
        // Filled from the back: with 5 entries and 3 known days, slots 4, 3 and 2 are set, and 0
        // and 1 stay invalid. When more days than entries are known, the oldest are left out.
        days[days.size() - 1 - i] = known.at(known.size() - 1 - i);
    }
    return days;
}

}  // namespace learning
