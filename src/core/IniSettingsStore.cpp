#include "core/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace core {

namespace {

// QSettings addresses a key by "section/key"; a key without a section lives in the file's
// [General] part. Every name is held in lower case, so "User3" and "user3" are one section.
QString canonicalPath(const QString& section, const QString& key) {
    if (section.isEmpty()) return key.toLower();
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

// A hand-written value with a comma ("1,2") comes back from QSettings as a string list, and an
// "@ByteArray(...)" value as bytes; the store deals in plain text only.
QString plainText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString();
        case QMetaType::QStringList:
            return value.toStringList().join(QLatin1Char(','));
        case QMetaType::QByteArray:
            return QString::fromUtf8(value.toByteArray());
        default:
            return value.canConvert<QString>() ? value.toString() : QString();
    }
}

// QSettings stops reading at a NUL byte and would then write back only the part before it. NULs
// are never part of a setting (a damaged disk block is full of them), so they are dropped from the
// file before it is read.
const QString& withoutNulBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return path;
    QByteArray bytes = file.readAll();
    file.close();
    if (!bytes.contains('\0')) return path;
    bytes.replace('\0', QByteArray());
    QSaveFile cleaned(path);
    if (cleaned.open(QIODevice::WriteOnly)) {
        cleaned.write(bytes);
        cleaned.commit();  // On failure the file stays as it was and reads up to the NUL.
    }
    return path;
}

// Keys that QSettings lists but cannot address ("[a]" with "=x", "[/]"), left as they are.
bool isAddressable(const QString& path) {
    return !path.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty();
}

}  // namespace

struct IniSettingsStore::Impl {
    explicit Impl(const QString& path)
        : filePath(path), settings(withoutNulBytes(path), QSettings::IniFormat) {
        // A killed writer must leave the previous file: QSettings then writes through QSaveFile
        // (a temporary file renamed over the old one) and never falls back to writing in place.
        settings.setAtomicSyncRequired(true);
        normalise();
    }

    // Brings every name to its canonical spelling and every value to plain text. A hand-edited
    // file may spell a section "User3" or hold both "[User3]" and "[user3]"; afterwards the store
    // holds one lower-case section. Where two spellings disagree, the canonical one wins, else
    // the first in QSettings' (sorted) order. Returns whether anything changed.
    bool normalise() {
        bool changed = false;
        const QStringList keys = settings.allKeys();
        for (const QString& path : keys) {
            if (!isAddressable(path)) continue;
            const QString canonical = path.toLower();
            const QVariant raw = settings.value(path);
            if (!raw.isValid()) continue;
            const bool isText = raw.typeId() == QMetaType::QString;
            if (canonical == path) {
                if (!isText) {
                    settings.setValue(path, plainText(raw));
                    changed = true;
                }
                continue;
            }
            // Moving "User3/Name" to "user3/name": keep an existing canonical value.
            if (!settings.contains(canonical)) settings.setValue(canonical, plainText(raw));
            settings.remove(path);
            changed = true;
        }
        return changed;
    }

    QString filePath;
    QSettings settings;
};

QString IniSettingsStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kerovan2/Kerovan2.ini");
}

QString IniSettingsStore::peek(const QString& filePath, const QString& section, const QString& key,
                               const QString& defaultValue) {
    if (key.isEmpty() || !QFileInfo::exists(filePath)) return defaultValue;
    const QSettings settings(filePath, QSettings::IniFormat);
    const QString wanted = canonicalPath(section, key);
    for (const QString& path : settings.allKeys()) {
        if (isAddressable(path) && path.toLower() == wanted) return plainText(settings.value(path));
    }
    return defaultValue;
}

IniSettingsStore::IniSettingsStore(const QString& filePath) {
    // QSaveFile does not create folders; a fresh installation has none.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    impl_ = std::make_unique<Impl>(filePath);
}

IniSettingsStore::~IniSettingsStore() {
    // The store cannot report a failure from here; a failed write leaves the previous file.
    impl_->settings.sync();
}

QString IniSettingsStore::value(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    if (key.isEmpty()) return defaultValue;
    const QVariant raw = impl_->settings.value(canonicalPath(section, key));
    return raw.isValid() ? plainText(raw) : defaultValue;
}

void IniSettingsStore::setValue(const QString& section, const QString& key, const QString& text) {
    if (key.isEmpty()) return;
    // Stored as a QString, so a text such as "1,2" stays one text (QSettings quotes it).
    impl_->settings.setValue(canonicalPath(section, key), QVariant(text));
}

bool IniSettingsStore::contains(const QString& section, const QString& key) const {
    if (key.isEmpty()) return false;
    return impl_->settings.contains(canonicalPath(section, key));
}

bool IniSettingsStore::sync() {
    QSettings& settings = impl_->settings;
    settings.sync();
    // sync() merges what another writer (or a hand edit) put into the file meanwhile; bring
    // those names to their canonical spelling too.
    if (impl_->normalise()) settings.sync();
    // A format error only says that part of the file could not be read; the file was still
    // written. An access error means it was not. QSettings keeps the first error it met, so an
    // access error after a format error shows only in isWritable().
    return settings.isWritable() && settings.status() != QSettings::AccessError;
}

bool IniSettingsStore::update(const std::function<void(SettingsStore&)>& change) {
    // QSettings itself locks "<file>.lock" only while it writes, so the lock of the whole step has
    // a name of its own. A copy killed while holding it leaves a lock that QLockFile finds stale.
    QLockFile lock(impl_->filePath + QStringLiteral(".update.lock"));
    // A copy that holds the lock this long has hung; the step then goes ahead without it rather
    // than drop what the learner has just done. Where no lock can be made at all (a read-only
    // folder), the write below fails and says so.
    constexpr int kLockWaitMs = 5000;
    lock.tryLock(kLockWaitMs);
    // Writes what is pending and reads in what others wrote since the last sync.
    sync();
    change(*this);
    return sync();
}

QString IniSettingsStore::filePath() const { return impl_->filePath; }

}  // namespace core
