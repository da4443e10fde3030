#include "shell/engine/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>
#include <algorithm>

namespace shell {

QString findCaseInsensitive(const QString& folder, const QString& relativePath) {
    QString current = folder;
    QString path = relativePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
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

bool isWritableFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kerovan-probe-XXXXXX")));
    return probe.open();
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

namespace {

// Copies the regular files and folders under from; symbolic links (which may point back into
// the tree or out of it), special files and temporary files of saves are left out.
bool copyTree(const QString& from, const QString& to) {
    const QDir source(from);
    if (!QDir().mkpath(to)) return false;
    const QFileInfoList entries = source.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden |
                                                       QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !(entry.isDir() || entry.isFile())) continue;
        if (entry.isFile() && isSaveLeftover(entry.fileName())) continue;
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir()) {
            if (!copyTree(entry.filePath(), target)) return false;
        } else if (!QFile::copy(entry.filePath(), target)) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString prepareDataPath(const QString& appPath, const QString& userCopy, bool besideIsWritable) {
    QString delivered = findCaseInsensitive(appPath, QStringLiteral("DATA"));
    if (delivered.isEmpty()) delivered = QDir(appPath).filePath(QStringLiteral("DATA"));
    if (besideIsWritable || userCopy.isEmpty()) return delivered;
    if (QFileInfo(userCopy).isDir()) return userCopy;

    const QString partial = userCopy + QStringLiteral(".partial");
    QDir(partial).removeRecursively();
    const bool copied =
        QFileInfo(delivered).isDir() ? copyTree(delivered, partial) : QDir().mkpath(partial);
    if (copied && QDir().rename(partial, userCopy)) return userCopy;
    QDir(partial).removeRecursively();
    return delivered;
}

}  // namespace shell
