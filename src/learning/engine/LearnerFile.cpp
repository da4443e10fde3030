/*
 * Stores a learner's key figures and course state as a text file of named sections, and links user
 * numbers to such files by a record id kept in the settings. serialize() and parseLearnerFile()
 * are a pair: field order and limits must agree, because one unacceptable line in a known section
 * makes the reader refuse the whole file. LearnerRecord::load() moves an unreadable file aside and
 * remembers the bytes of a good one, and save() compares with them to avoid needless writes. A
 * record id that is malformed or already held by a lower user number counts as none.
 */
#include "learning/engine/LearnerFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <cmath>

#include "shell/engine/StoreLayout.h"

namespace learning {

namespace {

// Latin-1 views, not QStrings: nothing to construct when the program starts.
constexpr QLatin1StringView kHeader("Kerovan learner record ");
// The closing line. A file cut short lacks it and is refused as a whole.
constexpr QLatin1StringView kEnd("end");
constexpr QLatin1StringView kCourse("Course");

// Part of the file format and so not translated: with another name, the sections in existing files
// would be taken for unknown ones and their course lines refused.
QString languageName(Language language) {
    return language == Language::Korean ? QStringLiteral("Korean") : QStringLiteral("English");
}
QString keysSection(Language language) { return QStringLiteral("Keys.") + languageName(language); }
QString wrongSection(Language language) {
    return QStringLiteral("Wrong.") + languageName(language);
}
QString daysSection(Language language) { return QStringLiteral("Days.") + languageName(language); }

// setSection() must not add a section under one of these names: serialize() writes them itself,
// and the reader refuses a name that occurs twice.
bool isOwnSection(const QString& name) {
    if (name == kCourse) return true;
    for (int l = 0; l < kLanguageCount; ++l) {
        const Language language = languageAt(l);
        if (name == keysSection(language) || name == wrongSection(language) ||
            name == daysSection(language))
            return true;
    }
    return false;
}

// 1 to 64 ASCII letters, digits and dots, so that a name cannot contain a bracket or a line break
// that would upset its "[name]" line.
bool isSectionName(QStringView name) {
    if (name.isEmpty() || name.size() > 64) return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok =
            (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.';
        if (!ok) return false;
    }
    return true;
}

// A decimal number of digits only, at most max.
std::optional<quint64> number(QStringView text, quint64 max, int base = 10) {
    // 20 characters are enough for the largest quint64, 18446744073709551615.
    if (text.isEmpty() || text.size() > 20) return std::nullopt;
    for (QChar c : text) {
        // Each character is checked because toULongLong() is more lenient and would also accept a
        // sign or surrounding blanks.
        const bool digit = c >= u'0' && c <= u'9';
        const bool hex = base == 16 && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
        if (!digit && !hex) return std::nullopt;
    }
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, base);
    // Twenty digits can still exceed 64 bits, for example twenty nines; then ok is false.
    if (!ok || value > max) return std::nullopt;
    return value;
}

// The largest quint32, so the casts to the record's counters lose nothing.
constexpr quint64 kMaxCount = 0xFFFFFFFFu;

// Each reader takes the fields of one line; false when they are not as written.
bool readKeyLine(const QList<QStringView>& f, Language language, LearnerFile& file,
                 std::array<bool, kKeyCount>& seen) {
    // Key token, presses, misses, timed presses, mean in ms, recent misses in hex, recent count.
    // In "81 120 9 100 412.5 5 50" the key Q has 120 presses, and 5 is 0b101: the newest press and
    // the one two before it were misses.
    if (f.size() != 7) return false;
    const KeyId key = keyFromToken(f[0]);
    // A second line for the same key is refused instead of silently replacing the first.
    if (key == kNoKey || seen[key]) return false;
    const auto presses = number(f[1], kMaxCount);
    const auto misses = number(f[2], kMaxCount);
    const auto timed = number(f[3], kMaxCount);
    const auto recentCount = number(f[6], kRecentPresses);
    const auto recent = number(f[5], ~quint64(0), 16);
    bool meanOk = false;
    const double mean = f[4].toDouble(&meanOk);
    if (!presses || !misses || !timed || !recentCount || !recent || !meanOk) return false;
    // press() raises the press count along with each of these, so none of them can be greater in a
    // record it counted.
    if (*misses > *presses || *timed > *presses || *recentCount > *presses) return false;
    // A NaN would pass both comparisons, hence the finite check. The smoothed mean cannot exceed
    // the longest interval that is timed.
    if (!std::isfinite(mean) || mean < 0 || mean > kMaxTimedIntervalMs) return false;
    if (*timed == 0 && mean != 0) return false;
    // Bits beyond the recent count must be zero: with a count of 3 the largest value is 7. The
    // test for 64 keeps the shift within the width of the type.
    if (*recentCount < 64 && (*recent >> *recentCount) != 0) return false;
    KeyStats stats;
    stats.presses = quint32(*presses);
    stats.misses = quint32(*misses);
    stats.timed = quint32(*timed);
    stats.meanMs = float(mean);
    stats.recentMisses = *recent;
    stats.recentCount = quint8(*recentCount);
    seen[key] = true;
    file.keys.setStats(language, key, stats);
    return true;
}

bool readWrongLine(const QList<QStringView>& f, Language language, LearnerFile& file) {
    if (f.size() != 3) return false;
    const KeyId expected = keyFromToken(f[0]);
    const KeyId pressed = keyFromToken(f[1]);
    const auto count = number(f[2], kMaxCount);
    // A right press is no confusion, so the two keys must differ. A count of 0 is refused because
    // serialize() writes none and the duplicate check below takes 0 to mean not yet read.
    if (expected == kNoKey || pressed == kNoKey || expected == pressed || !count || *count == 0)
        return false;
    if (file.keys.confusionCount(language, expected, pressed) != 0) return false;
    file.keys.setConfusionCount(language, expected, pressed, quint32(*count));
    return true;
}

bool readDayLine(const QList<QStringView>& f, Language language, LearnerFile& file) {
    if (f.size() != 6) return false;
    // Julian days up to the year 9999; 0 is no day.
    const auto day = number(f[0], quint64(kLastDay));
    // The fields are day, key token, presses, misses, timed presses and the sum of their times in
    // ms.
    const KeyId key = keyFromToken(f[1]);
    const auto presses = number(f[2], kMaxCount);
    const auto misses = number(f[3], kMaxCount);
    const auto timed = number(f[4], kMaxCount);
    const auto sum = number(f[5], kMaxCount);
    if (!day || *day == 0 || key == kNoKey || !presses || !misses || !timed || !sum) return false;
    // Each timed press adds at most 2000 ms, so 3 of them allow a sum up to 6000. The product is
    // computed in 64 bits and cannot overflow.
    if (*misses > *presses || *timed > *presses || *sum > *timed * kMaxTimedIntervalMs)
        return false;
    DayStats stats{quint32(*presses), quint32(*misses), quint32(*timed), quint32(*sum)};
    // The record drops a day that is too old compared with its newest one; the line still counts
    // as well formed.
    file.keys.setDayStats(language, key, Day(*day), stats);
    return true;
}

bool readCourseLine(const QList<QStringView>& f, LearnerFile& file) {
    if (f.size() != 2) return false;
    for (int l = 0; l < kLanguageCount; ++l) {
        const Language language = languageAt(l);
        const QString name = languageName(language);
        CourseState& state = file.course.of(language);
        if (f[0] == QString(name + QStringLiteral(".Unlocked"))) {
            const auto n = number(f[1], quint64(unlockOrder(language).size()));
            // At least the home row is unlocked and at most the whole unlock order of the
            // language; a number outside that refuses the file.
            if (!n || *n < quint64(kHomeRowKeys)) return false;
            state.unlocked = int(*n);
            return true;
        }
        if (f[0] == QString(name + QStringLiteral(".TargetSpeed"))) {
            // A speed outside the allowed range refuses the file. Without such a line the value
            // stays at its default.
            const auto n = number(f[1], kMaxTargetSpeed);
            if (!n || *n < quint64(kMinTargetSpeed)) return false;
            state.targetSpeed = int(*n);
            return true;
        }
    }
    return false;
}

QList<QStringView> fieldsOf(QStringView line) {
    QList<QStringView> fields;
    // The fields are views into the file's text and must not outlive it. Several blanks in a row
    // separate like one.
    for (QStringView field : line.tokenize(u' ', Qt::SkipEmptyParts)) fields.append(field);
    return fields;
}

QString formatMean(float ms) {
    // Enough digits for the smoothed value to read back as it was stored.
    return QString::number(double(ms), 'g', 9);
}

}  // namespace

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). Returning
    // here drops the temporary, so the earlier file stays as it was; a short write counts as a
    // failure.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return false;
    // Qt 6.4's commit() renames a file whose last writes failed (a full disk writes part of the
    // buffer): the flush tells.
    if (!out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QStringList LearnerFile::section(const QString& name) const {
    for (const FileSection& s : otherSections) {
        if (s.name == name) return s.lines;
    }
    return {};
}

bool LearnerFile::setSection(const QString& name, const QStringList& lines) {
    // All checks come before the first change: if the name or one line is refused, the stored
    // section keeps its old lines.
    if (!isSectionName(name) || isOwnSection(name) || name == kEnd) return false;
    for (const QString& line : lines) {
        // One line each, never read as a section start or as the end.
        if (line.contains(u'\n') || line.contains(u'\r') || line.startsWith(u'[') || line == kEnd)
            return false;
        // Nothing the reader refuses: the whole file would be read as damaged.
        if (line.contains(QChar(0)) || line.contains(QChar::ReplacementCharacter) ||
            QString::fromUtf8(line.toUtf8()) != line)
            return false;
    }
    for (FileSection& s : otherSections) {
        // Replaces the lines in place, so the section keeps its position in the file; a new one
        // goes to the end.
        if (s.name == name) {
            s.lines = lines;
            return true;
        }
    }
    otherSections.append({name, lines});
    return true;
}

// Equal contents must give equal bytes, since save() compares them to see whether anything
// changed. The order of languages, keys and days is therefore fixed.
QByteArray serialize(const LearnerFile& file) {
    QString text;
    text.reserve(64 * 1024);
    text += kHeader + QString::number(kLearnerFileVersion) + u'\n';
    const KeyRecord& keys = file.keys;
    for (int l = 0; l < kLanguageCount; ++l) {
        const Language language = languageAt(l);
        text += u'[' + keysSection(language) + QStringLiteral("]\n");
        for (KeyId key = 0; key < kKeyCount; ++key) {
            const KeyStats& s = keys.stats(language, key);
            // A key with all figures at their defaults gets no line; the reader leaves it at the
            // same defaults.
            if (s == KeyStats{}) continue;
            // The order of these seven fields is the one readKeyLine() takes them in; change both
            // together.
            text += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                        .arg(keyToken(key))
                        .arg(s.presses)
                        .arg(s.misses)
                        .arg(s.timed)
                        .arg(s.timed == 0 ? QStringLiteral("0") : formatMean(s.meanMs))
                        .arg(QString::number(s.recentMisses, 16))
                        .arg(s.recentCount);
        }
        text += u'[' + wrongSection(language) + QStringLiteral("]\n");
        for (KeyId expected = 0; expected < kKeyCount; ++expected) {
            for (KeyId pressed = 0; pressed < kKeyCount; ++pressed) {
                if (const quint32 count = keys.confusionCount(language, expected, pressed)) {
                    text += keyToken(expected) + u' ' + keyToken(pressed) + u' ' +
                            QString::number(count) + u'\n';
                }
            }
        }
        text += u'[' + daysSection(language) + QStringLiteral("]\n");
        for (Day day : keys.keptDays(language)) {
            for (KeyId key = 0; key < kKeyCount; ++key) {
                const DayStats d = keys.dayStats(language, key, day);
                // Keys not expected on that day are left out, which keeps a day's lines to the
                // keys practised.
                if (d.presses == 0) continue;
                text += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                            .arg(day)
                            .arg(keyToken(key))
                            .arg(d.presses)
                            .arg(d.misses)
                            .arg(d.timed)
                            .arg(d.timeSumMs);
            }
        }
    }
    text += u'[' + kCourse + QStringLiteral("]\n");
    for (int l = 0; l < kLanguageCount; ++l) {
        const Language language = languageAt(l);
        const CourseState& state = file.course.of(language);
        // The reader refuses fewer than kHomeRowKeys, so a smaller number, such as 0, is raised to
        // it. Otherwise the file just written could not be loaded.
        text += languageName(language) + QStringLiteral(".Unlocked ") +
                QString::number(std::max(state.unlocked, kHomeRowKeys)) + u'\n';
        // A speed of 0 gets no line at all.
        if (state.targetSpeed != 0) {
            text += languageName(language) + QStringLiteral(".TargetSpeed ") +
                    QString::number(state.targetSpeed) + u'\n';
        }
    }
    // Written back as held, so sections this code does not know survive a load and a save.
    // setSection() refuses lines that would read as a section start or as the end.
    for (const FileSection& s : file.otherSections) {
        text += u'[' + s.name + QStringLiteral("]\n");
        for (const QString& line : s.lines) text += line + u'\n';
    }
    text += kEnd + u'\n';
    return text.toUtf8();
}

std::optional<LearnerFile> parseLearnerFile(QByteArrayView bytes) {
    // Checked before decoding, so an oversized file costs no conversion.
    if (bytes.size() > kMaxLearnerFileBytes) return std::nullopt;
    const QString text = QString::fromUtf8(bytes);
    // fromUtf8() turns invalid bytes into the replacement character, so finding one means damage.
    // A genuine one in the text is refused as well, which is why setSection() does not accept it.
    if (text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0))) return std::nullopt;
    // The line break after "end" leaves an empty last piece: "a", "end", "". The views point into
    // text, which has to live as long as they are used.
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    // Accepts files whose lines end in CR LF, for instance after a text editor saved them.
    const auto withoutCr = [](QStringView line) {
        return line.endsWith(u'\r') ? line.chopped(1) : line;
    };
    // The text ends with "end" and its line end.
    if (lines.size() < 3 || !lines.last().isEmpty() || withoutCr(lines[lines.size() - 2]) != kEnd)
        return std::nullopt;
    // The version must match exactly; a file with another number is refused like a damaged one.
    if (withoutCr(lines[0]) != QString(kHeader + QString::number(kLearnerFileVersion)))
        return std::nullopt;

    LearnerFile file;
    file.course = CourseProgress{};
    QStringList seenSections;
    std::array<bool, kKeyCount> seenKeys{};
    enum class Kind { None, Keys, Wrong, Days, Course, Other } kind = Kind::None;
    Language language = Language::Korean;
    // Points into file.otherSections, whose elements may move when one is appended. It is
    // therefore cleared at each section start and set again after the append.
    FileSection* other = nullptr;
    // Leaves out the header line at the front and the "end" line with the empty piece behind it.
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QStringView line = withoutCr(lines[i]);
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) return std::nullopt;
            const QString name = line.mid(1, line.size() - 2).toString();
            // Also refuses "[]", whose name is empty, and a section that occurs a second time.
            if (!isSectionName(name) || seenSections.contains(name)) return std::nullopt;
            seenSections.append(name);
            other = nullptr;
            kind = Kind::Other;
            // A key may have one line in each language, so the marks start afresh with each
            // section.
            seenKeys.fill(false);
            if (name == kCourse) kind = Kind::Course;
            // Sets kind and language together on a match. A name that matches nothing stays Other
            // and is kept instead of refused.
            for (int l = 0; l < kLanguageCount; ++l) {
                const Language candidate = languageAt(l);
                if (name == keysSection(candidate))
                    kind = Kind::Keys;
                else if (name == wrongSection(candidate))
                    kind = Kind::Wrong;
                else if (name == daysSection(candidate))
                    kind = Kind::Days;
                else
                    continue;
                language = candidate;
            }
            if (kind == Kind::Other) {
                file.otherSections.append({name, {}});
                other = &file.otherSections.last();
            }
            continue;
        }
        // Comes before the skipping of blank and # lines, because in an unknown section these may
        // matter and have to be written back.
        if (kind == Kind::Other) {
            other->lines.append(line.toString());
            continue;
        }
        // Such lines may stand in the known sections but are not remembered, so the next save
        // leaves them out.
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const QList<QStringView> fields = fieldsOf(line);
        bool ok = false;
        switch (kind) {
            case Kind::Keys:
                ok = readKeyLine(fields, language, file, seenKeys);
                break;
            case Kind::Wrong:
                ok = readWrongLine(fields, language, file);
                break;
            case Kind::Days:
                ok = readDayLine(fields, language, file);
                break;
            case Kind::Course:
                ok = readCourseLine(fields, file);
                break;
            // A line with content before the first section belongs nowhere and refuses the file.
            case Kind::None:
            case Kind::Other:
                ok = false;
                break;
        }
        // No partial result: a record with some figures missing would otherwise replace the full
        // one at the next save.
        if (!ok) return std::nullopt;
    }
    return file;
}

QString loadMessage(const LoadReport& report) {
    switch (report.result) {
        case LoadResult::MovedAside:
            return QCoreApplication::translate(
                       "learning::LearnerFile",
                       "글쇠 기록 파일이 손상되어 읽을 수 없습니다. 파일을 %1(으)로 옮겨 두고 "
                       "새 기록을 시작합니다.")
                .arg(QDir::toNativeSeparators(report.asidePath));
        case LoadResult::NotMoved:
            return QCoreApplication::translate(
                "learning::LearnerFile",
                "글쇠 기록 파일이 손상되어 읽을 수 없고 옮겨 둘 수도 없습니다. 새 기록을 "
                "시작합니다.");
        // Nothing went wrong, so the text is empty and there is nothing to show.
        case LoadResult::NoFile:
        case LoadResult::Read:
            break;
    }
    return {};
}

QString saveFailureMessage() {
    return QCoreApplication::translate(
        "learning::LearnerFile", "글쇠 기록을 저장하지 못했습니다. 다음에 다시 저장해 봅니다.");
}

LearnerRecord::LearnerRecord(QString filePath) : path_(std::move(filePath)) {}

LoadReport LearnerRecord::load() {
    // Starts from an empty record, so that a missing or unreadable file does not leave the figures
    // of an earlier load behind.
    file_ = LearnerFile{};
    // Nothing is written for a fresh record until it holds something.
    saved_ = serialize(file_);
    lastSaveFailed_ = false;
    QFile in(path_);
    if (!in.exists()) return {LoadResult::NoFile, {}};
    std::optional<LearnerFile> read;
    if (in.open(QIODevice::ReadOnly) && in.size() <= kMaxLearnerFileBytes) {
        // Asks for one byte over the limit: if the file grew after the size check, the parser sees
        // too many bytes and refuses them.
        const QByteArray bytes = in.read(kMaxLearnerFileBytes + 1);
        in.close();
        read = parseLearnerFile(bytes);
        if (read) {
            file_ = std::move(*read);
            // The bytes as found, not as serialize() would write them. A file with comments or CR
            // LF line ends therefore differs at the next save and is rewritten.
            saved_ = bytes;
            return {LoadResult::Read, {}};
        }
    }
    // Has to be closed before the rename below, as Windows does not rename a file that is held
    // open this way.
    in.close();
    for (int n = 1; n <= 100; ++n) {
        const QString aside =
            path_ + (n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(n));
        // Earlier damaged files are kept: the names tried are .damaged, .damaged-2 and so on up to
        // .damaged-100. If renaming to a free name fails, the search ends.
        if (QFileInfo::exists(aside)) continue;
        if (QFile::rename(path_, aside)) return {LoadResult::MovedAside, aside};
        break;
    }
    return {LoadResult::NotMoved, {}};
}

SaveResult LearnerRecord::save() {
    const QByteArray bytes = serialize(file_);
    // After a failed save it tries again even if the contents are back to the saved ones, so that
    // a success can clear the failure.
    if (bytes == saved_ && !lastSaveFailed_) return SaveResult::Unchanged;
    // The folder may not exist before the first save. The result is not looked at, since
    // writeWhole() fails if the folder is missing.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (!writeWhole(path_, bytes)) {
        // Tells a first failure from a repeated one, so that a caller need not show the same
        // message each time.
        const SaveResult result = lastSaveFailed_ ? SaveResult::FailedAgain : SaveResult::Failed;
        lastSaveFailed_ = true;
        return result;
    }
    lastSaveFailed_ = false;
    // Updated after a successful write only; after a failure the contents still differ from it and
    // are tried again.
    saved_ = bytes;
    return SaveResult::Saved;
}

// Works in memory; the file changes at the next save. The unlocked keys go back to their starting
// value, and other sections are left alone.
void LearnerRecord::resetKeys() {
    file_.keys.reset();
    // The target speeds are the learner's choice, not progress: they stay.
    CourseProgress fresh;
    for (int l = 0; l < kLanguageCount; ++l)
        fresh.languages[size_t(l)].targetSpeed = file_.course.languages[size_t(l)].targetSpeed;
    file_.course = fresh;
}

namespace {

// QUuid is null for a malformed text, and the comparison refuses upper-case letters, since
// toString() writes lower case.
bool isRecordId(const QString& id) {
    // The canonical lower-case form only, so that the file name is one name.
    return id.size() == 36 && !QUuid(id).isNull() && QUuid(id).toString(QUuid::WithoutBraces) == id;
}

}  // namespace

QString recordIdOf(const core::SettingsStore& store, qint16 userNo) {
    const QString id = shell::store::readRecordId(store, userNo);
    if (!isRecordId(id)) return {};
    // If users 2 and 5 have the same id, it belongs to user 2; user 5 gets an empty result here
    // and a new id from ensureRecordId().
    for (qint16 other = 1; other < userNo; ++other) {
        if (shell::store::readRecordId(store, other) == id) return {};
    }
    return id;
}

QString ensureRecordId(core::SettingsStore& store, qint16 userNo, core::Random& random) {
    QString id = recordIdOf(store, userNo);
    if (!id.isEmpty()) return id;
    for (int attempt = 0;; ++attempt) {
        QByteArray bytes(16, Qt::Uninitialized);
        for (char& b : bytes) b = char(random.below(256));
        // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B.
        bytes[6] = char((bytes[6] & 0x0F) | 0x40);  // version 4: random
        // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF.
        bytes[8] = char((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
        id = QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
        // A random source that keeps repeating itself (a scripted one) gets the system's help.
        if (attempt >= 16) id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        bool taken = false;
        // Looks at all user numbers, not just the lower ones as recordIdOf() does, so a new id
        // does not take a record away from a higher number either.
        for (qint16 other = 1; other <= shell::store::kMaxUsers; ++other) {
            if (other != userNo && shell::store::readRecordId(store, other) == id) taken = true;
        }
        if (!taken) break;
    }
    // Reached with an id no other user has; until then the settings keep their old value.
    shell::store::writeRecordId(store, userNo, id);
    return id;
}

QString recordFilePath(const QString& folder, const QString& recordId) {
    // Without an id the path is empty, not a file named ".txt" in the folder; removeRecordOf()
    // relies on this.
    if (recordId.isEmpty()) return {};
    return QDir(folder).filePath(recordId + QStringLiteral(".txt"));
}

bool removeRecordOf(const core::SettingsStore& store, qint16 userNo, const QString& folder) {
    const QString path = recordFilePath(folder, recordIdOf(store, userNo));
    // Nothing to remove counts as success, so false means that the file exists and could not be
    // deleted. For a shared id the higher user number gets an empty path, which leaves the lower
    // one's file in place.
    if (path.isEmpty() || !QFileInfo::exists(path)) return true;
    return QFile::remove(path);
}

// Only names the folder; LearnerRecord::save() creates the folder of its file when it first has
// something to write.
QString defaultRecordFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("learners"));
}

}  // namespace learning
