// The store on an arbitrary file: reading never fails, names are found whatever their letter
// case, and (in one run of eight, writing being slow) after a value is set and the store written, a
// fresh store on the same file reads that value back, letter case of names aside, as well as every
// value the first store read before the write.

#include <QStringList>

#include "FuzzSupport.h"
#include "core/IniSettingsStore.h"

namespace {

// Names as the program uses them: letters and digits.
QString takeName(FuzzedDataProvider& data) {
    static const QStringList names = {QStringLiteral("Config"), QStringLiteral("user1"),
                                      QStringLiteral("User3"),  QStringLiteral("Name"),
                                      QStringLiteral("Speed0"), QStringLiteral("GameScore")};
    if (data.ConsumeBool())
        return names[data.ConsumeIntegralInRange<qsizetype>(0, names.size() - 1)];
    QString name;
    const int n = data.ConsumeIntegralInRange<int>(1, 8);
    for (int i = 0; i < n; ++i) {
        const char c = data.PickValueInArray({'a', 'B', 'z', 'Q', '0', '7', 'x', 'R'});
        name.append(QLatin1Char(c));
    }
    return name;
}

// A value as the program stores it: any text of whole characters (a name typed by the learner,
// a number, a list with commas).
QString takeValue(FuzzedDataProvider& data) {
    QString text = fuzz::takeText(data, 24);
    for (QChar& c : text) {
        if (c.isSurrogate() || c.unicode() == 0) c = QChar(u'?');
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    static int run = 0;
    FuzzedDataProvider data(raw, size);
    const QString section = takeName(data);
    const QString key = takeName(data);
    const QString value = takeValue(data);
    const QString otherSection = takeName(data);
    const QString otherKey = takeName(data);
    // A new file name each run: QSettings caches files by name.
    const bool write =
        data.ConsumeIntegralInRange<int>(0, 7) == 0;  // Writing is slow: now and then.
    const QString path = fuzz::scratchPath(QStringLiteral("store%1.ini").arg(++run));
    fuzz::writeFile(path, fuzz::takeBytes(data, 4096));
    {
        core::IniSettingsStore store(path);
        const bool had = store.contains(otherSection, otherKey);
        const QString before = store.value(otherSection, otherKey, QStringLiteral("-"));
        FUZZ_CHECK(had || before == QStringLiteral("-"));
        FUZZ_CHECK(store.value(otherSection.toUpper(), otherKey.toLower(), QStringLiteral("-")) ==
                   before);
        if (!write) {
            QFile::remove(path);
            return 0;
        }
        store.setValue(section, key, value);
        FUZZ_CHECK(store.value(section.toUpper(), key.toLower()) == value);
        const bool synced = store.sync();
        FUZZ_CHECK(synced);

        core::IniSettingsStore fresh(path);
        FUZZ_CHECK(fresh.contains(section, key));
        FUZZ_CHECK(fresh.value(section, key) == value);
        const bool same = section.compare(otherSection, Qt::CaseInsensitive) == 0 &&
                          key.compare(otherKey, Qt::CaseInsensitive) == 0;
        if (!same) {
            FUZZ_CHECK(fresh.contains(otherSection, otherKey) == had);
            FUZZ_CHECK(fresh.value(otherSection, otherKey, QStringLiteral("-")) == before);
        }
    }
    QFile::remove(path);
    return 0;
}
