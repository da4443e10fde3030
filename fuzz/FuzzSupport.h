#pragma once

// Shared pieces of the fuzz targets: a scratch folder, file helpers, a check that stops the run,
// and generators of text that reaches the interesting parts of the engines.

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// A property that does not hold ends the run as a crash, so that the fuzzer saves the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace fuzz {

// A folder of this process for the files a run writes; in memory when /dev/shm exists.
inline const QString& scratchDir() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/kerovan-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kerovan-fuzz-XXXXXX"));
    static const QString path = dir.path();
    if (!dir.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        std::abort();
    }
    return path;
}

inline QString scratchPath(const QString& name) { return scratchDir() + u'/' + name; }

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline QByteArray takeBytes(FuzzedDataProvider& data, size_t maxBytes) {
    const std::string bytes = data.ConsumeRandomLengthString(maxBytes);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// One UTF-16 unit, drawn mostly from what practice text holds: ASCII, blanks, line ends,
// precomposed syllables, lone jamo, and now and then any unit at all (surrogates included).
inline QChar takeChar(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
        case 1:
            return QChar(data.ConsumeIntegralInRange<char16_t>(0x20, 0x7E));
        case 2:
            return QChar(u' ');
        case 3:
            return QChar(data.PickValueInArray<char16_t>({u'\r', u'\n', u'\t', 0, 0x2028, 0x3000}));
        case 4:
        case 5:
            return QChar(data.ConsumeIntegralInRange<char16_t>(0xAC00, 0xD7A3));
        case 6:
            return QChar(data.ConsumeIntegralInRange<char16_t>(0x3131, 0x318E));
        default:
            return QChar(data.ConsumeIntegral<char16_t>());
    }
}

inline QString takeText(FuzzedDataProvider& data, int maxChars) {
    const int n = data.ConsumeIntegralInRange<int>(0, maxChars);
    QString text;
    text.reserve(n);
    for (int i = 0; i < n && data.remaining_bytes() > 0; ++i) text.append(takeChar(data));
    return text;
}

}  // namespace fuzz
