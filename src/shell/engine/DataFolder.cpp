#include "shell/engine/DataFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <optional>

namespace shell {

QString findCaseInsensitive(const QString& folder, const QString& relativePath) {
    QString current = folder;
    QString path = relativePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Each component is looked up inside the match for the one before, so a folder name in the
    // wrong case is corrected before its contents are searched. An empty relative path yields
    // folder itself, unchecked.
    for (const QString& part : parts) {
        const QDir dir(current);
        if (!dir.exists()) return {};
        if (QFileInfo::exists(dir.filePath(part))) {
            current = dir.filePath(part);
            continue;
        }
        QString found;
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // When several entries differ only in case, the first in QDir's listing order wins.
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = dir.filePath(entry);
                break;
            }
        }
        if (found.isEmpty()) return {};
        current = found;
    }
    return current;
}

bool isSaveLeftover(const QString& fileName) {
    // QSaveFile and QTemporaryFile put six of [A-Za-z0-9] in place of "XXXXXX", the first after
    // the file's own name and a dot.
    static const QRegularExpression kSaveFile(
        QStringLiteral("^.+\\.(kvd|kvl|lst)\\.([A-Za-z0-9]{6})$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kProbe(QStringLiteral("^\\.kerovan-probe-[A-Za-z0-9]{6}$"));
    if (kProbe.match(fileName).hasMatch()) return true;
    const QRegularExpressionMatch match = kSaveFile.match(fileName);
    if (!match.hasMatch()) return false;
    // Letters of one case only read as a word someone chose; a random suffix is almost never one.
    const QString suffix = match.captured(2);
    const bool hasDigit =
        std::any_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isDigit(); });
    return hasDigit || (suffix.toLower() != suffix && suffix.toUpper() != suffix);
}

int removeSaveLeftovers(const QString& folder, const QDateTime& now) {
    constexpr qint64 kOldEnoughSeconds = 10 * 60;
    int removed = 0;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        if (!isSaveLeftover(file.fileName())) continue;
        if (file.lastModified().secsTo(now) < kOldEnoughSeconds) continue;
        if (QFile::remove(file.filePath())) ++removed;
    }
    return removed;
}

ProgramFolders locateProgramFolders(const QString& executableFolder,
                                    const QString& filesFromExecutable,
                                    const QString& modulesFromExecutable) {
    const QDir executable(QDir::cleanPath(executableFolder));
    if (QFileInfo(executable.filePath(kBuildTreeMarker)).isFile())
        return {executable.path(), executable.path(), true};
    return {QDir::cleanPath(executable.filePath(filesFromExecutable)),
            QDir::cleanPath(executable.filePath(modulesFromExecutable)), false};
}

namespace {

// A delivered file as the manifest records it: its contents' SHA-256 in hex, and its size and
// time of change, by which an unchanged delivered file is known at the next start without reading
// it again.
struct Delivered {
    QByteArray hash;
    qint64 size = -1;
    qint64 modified = -1;  // Milliseconds since the epoch.
    bool operator==(const Delivered&) const = default;
};
using Deliveries = QMap<QString, Delivered>;  // By relative path.

std::optional<QByteArray> hashOf(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return std::nullopt;
    return hash.result().toHex();
}

// The regular files under folder, subfolders included, without following symbolic links; the
// manifest is not one of them. A file whose size and time of change are as recorded keeps its
// recorded hash, unless it was changed shortly before the record was written (before
// trustedBefore, in milliseconds since the epoch): a change within the file system's tick of
// time could have left both as they were.
Deliveries deliveredFiles(const QString& folder, const Deliveries& recorded, qint64 trustedBefore) {
    Deliveries files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !info.isFile() || isSaveLeftover(info.fileName())) continue;
        const QString relative = root.relativeFilePath(path);
        if (relative == kDeliveredManifest || relative.contains(QLatin1Char('\n'))) continue;
        Delivered file{{}, info.size(), info.lastModified().toMSecsSinceEpoch()};
        const auto known = recorded.constFind(relative);
        if (known != recorded.constEnd() && known->size == file.size &&
            known->modified == file.modified && file.modified < trustedBefore) {
            file.hash = known->hash;
        } else if (const std::optional<QByteArray> hash = hashOf(path)) {
            file.hash = *hash;
        } else {
            continue;
        }
        files.insert(relative, file);
    }
    return files;
}

bool isHexHash(const QByteArray& text) {
    if (text.size() != 64) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The manifest of the copy, one line "<hash> <size> <time of change> <path>" per file; lines that
// do not read so are left out, and so is a path that leaves the folder.
Deliveries readManifest(const QString& copy) {
    Deliveries files;
    QFile file(QDir(copy).filePath(kDeliveredManifest));
    if (!file.open(QIODevice::ReadOnly)) return files;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 4) continue;
        bool sizeRead = false;
        bool timeRead = false;
        const Delivered delivered{fields[0], fields[1].toLongLong(&sizeRead),
                                  fields[2].toLongLong(&timeRead)};
        const QString path =
            QString::fromUtf8(line.mid(fields[0].size() + fields[1].size() + fields[2].size() + 3));
        if (!isHexHash(delivered.hash) || !sizeRead || !timeRead || path.isEmpty() ||
            QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path ||
            path.startsWith(QStringLiteral(".."))) {
            continue;
        }
        files.insert(path, delivered);
    }
    return files;
}

bool writeManifest(const QString& copy, const Deliveries& files) {
    QSaveFile file(QDir(copy).filePath(kDeliveredManifest));
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        file.write(it->hash + ' ' + QByteArray::number(it->size) + ' ' +
                   QByteArray::number(it->modified) + ' ' + it.key().toUtf8() + '\n');
    }
    return file.commit();
}

// Copies from to to, replacing to only once the whole file is written.
bool copyAtomically(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return false;
    if (!QDir().mkpath(QFileInfo(to).path())) return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly)) return false;
    char buffer[65536];
    for (;;) {
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read < 0) return false;
        if (read == 0) break;
        if (target.write(buffer, read) != read) return false;
    }
    return target.commit();
}

// mergeDelivered, telling also whether the manifest is as the copy now stands.
DataUpdate mergeInto(const QString& delivered, const QString& copy, bool& recordKept) {
    DataUpdate update;
    const Deliveries recorded = readManifest(copy);
    const QFileInfo manifest(QDir(copy).filePath(kDeliveredManifest));
    constexpr qint64 tickMargin = 2000;
    const qint64 trustedBefore =
        manifest.exists() ? manifest.lastModified().toMSecsSinceEpoch() - tickMargin : 0;
    const Deliveries now = deliveredFiles(delivered, recorded, trustedBefore);
    // Files no longer delivered keep their record: should they come back changed, an unchanged
    // copy still takes them.
    Deliveries next = recorded;
    const QDir from(delivered);
    const QDir to(copy);
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        const QString& path = it.key();
        const QByteArray& hash = it->hash;
        const std::optional<QByteArray> before =
            recorded.contains(path) ? std::optional(recorded.value(path).hash) : std::nullopt;
        const bool deliveredChanged = before != hash;
        const QString target = to.filePath(path);
        const bool present = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
        if (!present) {
            if (copyAtomically(from.filePath(path), target)) {
                next.insert(path, *it);
                if (deliveredChanged) update.taken.append(path);
            } else {
                update.failed.append(path);
            }
            continue;
        }
        if (!deliveredChanged) {
            // The copy stays as the learner left it; a delivered file touched without a change
            // is recorded anew, so that it is not read again.
            next.insert(path, *it);
            continue;
        }
        const std::optional<QByteArray> current = hashOf(target);
        if (current == hash) {
            next.insert(path, *it);
        } else if (before && current == before) {
            if (copyAtomically(from.filePath(path), target)) {
                next.insert(path, *it);
                update.taken.append(path);
            } else {
                update.failed.append(path);
            }
        } else {
            // The learner's version stays; it is measured against this delivery from now on.
            next.insert(path, *it);
            update.kept.append(path);
        }
    }
    // Should the record not be written, the next start finds the files taken and records them
    // then; the learner's changes are measured against the older record until then.
    recordKept = next == recorded || writeManifest(copy, next);
    return update;
}

}  // namespace

DataUpdate mergeDelivered(const QString& delivered, const QString& copy) {
    bool recordKept = false;
    return mergeInto(delivered, copy, recordKept);
}

PreparedData prepareDataPath(const QString& filesFolder, const QString& userCopy, bool inPlace) {
    QString delivered = findCaseInsensitive(filesFolder, QStringLiteral("DATA"));
    if (delivered.isEmpty()) delivered = QDir(filesFolder).filePath(QStringLiteral("DATA"));
    if (inPlace || userCopy.isEmpty()) return {delivered, {}};
    if (QFileInfo(userCopy).isDir()) return {userCopy, mergeDelivered(delivered, userCopy)};

    const QString partial = userCopy + QStringLiteral(".partial");
    QDir(partial).removeRecursively();
    bool copied = QDir().mkpath(partial);
    if (copied && QFileInfo(delivered).isDir()) {
        bool recordKept = false;
        copied = mergeInto(delivered, partial, recordKept).failed.isEmpty() && recordKept;
    }
    if (copied && QDir().rename(partial, userCopy)) return {userCopy, {}};
    QDir(partial).removeRecursively();
    return {delivered, {}};
}

QString dataUpdateNote(const DataUpdate& update) {
    if (update.isEmpty()) return {};
    // A long list is cut after a few names.
    const auto names = [](const QStringList& paths) {
        constexpr qsizetype shown = 5;
        QString text = paths.mid(0, shown).join(QStringLiteral(", "));
        if (paths.size() > shown)
            text += QCoreApplication::translate("shell::DataFolder", " 외 %1개")
                        .arg(paths.size() - shown);
        return text;
    };
    QString note =
        QCoreApplication::translate("shell::DataFolder", "연습 파일이 새 판으로 바뀌었습니다.\r\n");
    if (!update.taken.isEmpty())
        note += QCoreApplication::translate("shell::DataFolder", "\r\n새로 받은 파일: ") +
                names(update.taken);
    if (!update.kept.isEmpty())
        note += QCoreApplication::translate("shell::DataFolder",
                                            "\r\n직접 고친 파일은 고친 그대로 두었습니다: ") +
                names(update.kept);
    if (!update.failed.isEmpty())
        note +=
            QCoreApplication::translate("shell::DataFolder", "\r\n기록하지 못한 파일: ") +
            names(update.failed) +
            QCoreApplication::translate("shell::DataFolder", "\r\n다음에 시작할 때 다시 받습니다.");
    return note;
}

}  // namespace shell
