#pragma once

#include <QString>
#include <memory>

#include "core/SettingsStore.h"

namespace core {

// The program's store: an INI file through QSettings (application "Kerovan2"), by default
// ~/.config/Kerovan2/Kerovan2.ini. Section and key names are matched without regard to letter
// case, also in a hand-edited file, and the file never holds two sections for one name. Writes go
// through an atomic replace, so a process killed while writing leaves the previous file readable.
// A corrupt or truncated file reads as far as it can and otherwise as empty (defaults); it never
// crashes the program. Two running copies of the program may share the file: each write merges
// into what the other wrote, key by key, and update() makes a read-change-write one step.
class IniSettingsStore final : public SettingsStore {
public:
    // The per-user default location.
    static QString defaultFilePath();

    // One value of the file at filePath, read before the program opens its store (letter case
    // ignored, as in the store); defaultValue when the file or the key is missing. Creates and
    // writes nothing.
    static QString peek(const QString& filePath, const QString& section, const QString& key,
                        const QString& defaultValue = QString());

    explicit IniSettingsStore(const QString& filePath = defaultFilePath());
    ~IniSettingsStore() override;

    QString value(const QString& section, const QString& key,
                  const QString& defaultValue = QString()) const override;
    void setValue(const QString& section, const QString& key, const QString& text) override;
    bool contains(const QString& section, const QString& key) const override;
    bool sync() override;
    // Holds a lock file beside the store ("<file>.update.lock") for the whole step and reads
    // what other copies wrote before running `change`.
    bool update(const std::function<void(SettingsStore&)>& change) override;
    QString location() const override { return filePath(); }

    QString filePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace core
