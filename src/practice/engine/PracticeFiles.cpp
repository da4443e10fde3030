#include "practice/engine/PracticeFiles.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>

#include "core/Cp949.h"
#include "practice/engine/LineReader.h"

namespace practice {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Opens an existing regular file for reading; false for a missing one, a folder or one that
// cannot be opened.
bool openForReading(QFile& file) {
    if (QFileInfo(file.fileName()).isDir()) return false;
    return file.open(QIODevice::ReadOnly);
}

// Whether a file of `size` bytes ends its last line: its last byte is a CR, or it ends in CR LF.
// A lone LF does not end a line.
bool endsWithLineEnd(QFile& file, qint64 size) {
    if (size == 0) return true;
    const qint64 from = std::max<qint64>(size - 2, 0);
    if (!file.seek(from)) return false;
    const QByteArray tail = file.read(size - from);
    return tail.endsWith('\r') || tail.endsWith("\r\n");
}

}  // namespace

QStringView withoutOuterBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.sliced(begin, end - begin);
}

QString levelFileName(const QString& tag, int level) {
    return tag + QString::number(level) + QStringLiteral(".kvd");
}

QString sayingsFileName(const QString& tag) { return tag + QStringLiteral("WS.kvl"); }

QString proverbsFileName(const QString& tag) { return tag + QStringLiteral("Prov.kvl"); }

QString gameWordFileName(const QString& tag) { return tag + QStringLiteral("GAME.kvd"); }

QString dataFilePath(const QString& dataPath, const QString& fileName) {
    if (dataPath.endsWith(u'/')) return dataPath + fileName;
    return dataPath + u'/' + fileName;
}

bool isReadableFile(const QString& path) {
    QFile file(path);
    return openForReading(file);
}

MissingFileMessage missingFileMessage(PracticeUse use) {
    const QString title = QCoreApplication::translate("practice::PracticeFiles", "치명적인 오류");
    switch (use) {
        case PracticeUse::ShortPractice:
            return {QCoreApplication::translate("practice::PracticeFiles",
                                                "단문 연습에 필요한 파일이 없습니다."),
                    title};
        case PracticeUse::LongPractice:
            return {QCoreApplication::translate("practice::PracticeFiles",
                                                "장문 연습에 필요한 파일이 없습니다."),
                    title};
        case PracticeUse::WordGame:
            return {QCoreApplication::translate("practice::PracticeFiles",
                                                "낱말 게임에 필요한 파일이 없습니다."),
                    title};
    }
    return {QString(), title};
}

std::optional<QStringList> readLineList(const QString& path, int limit) {
    QFile file(path);
    if (!openForReading(file)) return std::nullopt;
    QStringList entries;
    LineReader reader(file, kMaxLineListEntryChars);
    QString line;
    while (entries.size() < limit && reader.next(line)) entries.append(line);
    return entries;
}

std::optional<QString> LoadText(const QString& path) {
    QFile file(path);
    if (!openForReading(file)) return std::nullopt;
    QString text;
    // Most practice text is double-byte, so the file's size in bytes is room enough.
    text.reserve(static_cast<qsizetype>(std::min<qint64>(file.size(), kMaxLongTextChars)));
    LineReader reader(file, kMaxLongTextChars);
    QString line;
    // At the top of the loop the text holds at most kMaxLongTextChars - 2 characters, so a
    // paragraph, if only an empty one, still fits with its line end.
    while (reader.next(line)) {
        if (line.isEmpty()) continue;
        const QStringView paragraph = withoutOuterBlanks(line);
        const qsizetype room = kMaxLongTextChars - 2 - text.size();
        if (paragraph.size() > room) {
            text.append(paragraph.first(room));
            text.append(kLineEnd);
            break;
        }
        text.append(paragraph);
        text.append(kLineEnd);
        if (text.size() > kMaxLongTextChars - 2) break;
    }
    return text;
}

namespace {

// Writes bytes into an open QSaveFile and puts it in place of the old file. Every byte must have
// reached the disk first: QSaveFile::commit() alone reports success after a failed write (a full
// disk), and the old file would then be replaced by a truncated one. An unfinished QSaveFile is
// discarded when it goes out of scope.
WriteResult replaceWith(QSaveFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return WriteResult::Failed;
    }
    return file.commit() ? WriteResult::Ok : WriteResult::Failed;
}

// Appends in place: for a folder that takes no new files, where the whole-file replace cannot
// work. A partly written line is taken back when the write fails.
WriteResult appendInPlace(const QString& path, const QByteArray& entry) {
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return WriteResult::Failed;  // Creates a missing file.
    const qint64 oldSize = file.size();

    QByteArray bytes;
    bytes.reserve(entry.size() + 4);
    if (!endsWithLineEnd(file, oldSize)) bytes.append("\r\n");
    bytes.append(entry);
    bytes.append("\r\n");

    const bool written = file.seek(oldSize) && file.write(bytes) == bytes.size() && file.flush();
    if (written) return WriteResult::Ok;
    if (existed) {
        file.resize(oldSize);
        file.close();
    } else {
        file.close();
        QFile::remove(path);
    }
    return WriteResult::Failed;
}

}  // namespace

WriteResult appendLine(const QString& path, const QString& text) {
    const std::optional<QByteArray> encoded = core::cp949::encode(text);
    if (!encoded) return WriteResult::Unencodable;
    if (QFileInfo(path).isDir()) return WriteResult::Failed;

    QByteArray bytes;
    const bool existed = QFileInfo::exists(path);
    if (existed) {
        QFile old(path);
        if (!old.open(QIODevice::ReadWrite)) return WriteResult::Failed;  // Read-only: refused.
        bytes = old.readAll();
        if (old.error() != QFileDevice::NoError) return WriteResult::Failed;
    }
    if (!(bytes.isEmpty() || bytes.endsWith('\r') || bytes.endsWith("\r\n"))) bytes.append("\r\n");
    bytes.append(*encoded);
    bytes.append("\r\n");

    // The whole new file is written beside the old one and renamed over it only when complete:
    // a program killed while saving leaves the old file, never half an entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return appendInPlace(path, *encoded);
    return replaceWith(file, bytes);
}

namespace {

// The lines of a long text joined by CR LF, as stored.
QString longTextLines(const QString& body) {
    QString text;
    text.reserve(body.size() + body.size() / 16 + 2);
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == u'\r') {
            if (i + 1 < body.size() && body.at(i + 1) == u'\n') ++i;
            text.append(kLineEnd);
        } else if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            text.append(kLineEnd);
        } else {
            text.append(c);
        }
    }
    text.append(kLineEnd);
    return text;
}

}  // namespace

WriteResult writeLongText(const QString& path, const QString& body) {
    const std::optional<QByteArray> encoded = core::cp949::encode(longTextLines(body));
    if (!encoded) return WriteResult::Unencodable;
    if (QFileInfo(path).isDir()) return WriteResult::Failed;

    // The new file is written beside the old one and renamed over it only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return WriteResult::Failed;
    return replaceWith(file, *encoded);
}

WriteResult writeNewLongText(const QString& path, const QString& body) {
    const std::optional<QByteArray> encoded = core::cp949::encode(longTextLines(body));
    if (!encoded) return WriteResult::Unencodable;
    if (QFileInfo::exists(path)) return WriteResult::Failed;

    // Written whole beside its place, under the name a save's temporary file has ("Kor05.kvl."
    // and six letters or digits), and then renamed into place. QTemporaryFile's rename never
    // replaces a file: another running copy that took the same name first keeps its text.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) return WriteResult::Failed;
    const bool written = file.write(*encoded) == encoded->size() && file.flush() &&
                         ::fsync(file.handle()) == 0 && file.error() == QFileDevice::NoError;
    // A temporary file is private to its owner; a practice file is read by anyone, as one made
    // by QSaveFile.
    if (!written || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
        return WriteResult::Failed;
    }
    if (!file.rename(path)) return WriteResult::Failed;  // The temporary file is removed.
    file.setAutoRemove(false);
    return WriteResult::Ok;
}

}  // namespace practice
