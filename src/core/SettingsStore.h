#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace core {

// The persistent per-user store of texts addressed by section and key. Section and key names are
// matched without regard to letter case ("user3" and "User3" are one section). Values are texts;
// numbers are decimal text, booleans "True"/"False".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultValue when the section or key does not exist.
    virtual QString value(const QString& section, const QString& key,
                          const QString& defaultValue = QString()) const = 0;
    virtual void setValue(const QString& section, const QString& key, const QString& text) = 0;
    // Whether the key exists (an empty stored text exists).
    virtual bool contains(const QString& section, const QString& key) const = 0;
    // Writes pending changes out. Returns false when the store could not be written.
    virtual bool sync() { return true; }
    // Runs `change` on the store as it is now and writes the result out, as one step: another
    // running copy of the program that keeps the same store neither writes in between nor is
    // overwritten with what this copy read earlier. For records that every copy adds to (the
    // score table, the list of users). Returns false when the store could not be written.
    virtual bool update(const std::function<void(SettingsStore&)>& change) {
        change(*this);
        return sync();
    }
    // Where the store is kept, for telling the learner (a file path); empty when in memory.
    virtual QString location() const { return {}; }
};

// An in-memory store for tests and for a program that cannot write its store.
class MemorySettingsStore final : public SettingsStore {
public:
    QString value(const QString& section, const QString& key,
                  const QString& defaultValue = QString()) const override {
        auto it = values_.constFind(fold(section, key));
        return it == values_.constEnd() ? defaultValue : it.value();
    }
    void setValue(const QString& section, const QString& key, const QString& text) override {
        values_.insert(fold(section, key), text);
    }
    bool contains(const QString& section, const QString& key) const override {
        return values_.contains(fold(section, key));
    }
    qsizetype size() const { return values_.size(); }

private:
    static QString fold(const QString& section, const QString& key) {
        return section.toLower() + QLatin1Char('/') + key.toLower();
    }
    QHash<QString, QString> values_;
};

}  // namespace core
