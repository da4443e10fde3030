/*
 * Writes one learner's key record as CSV from the command line and ends with an exit status,
 * without opening a window. The arguments are parsed first; if they ask for no export, control
 * goes back to the caller before any application object exists. Otherwise the program's name and
 * language are set, the store is opened, the learner is looked up in it, and that learner's record
 * is read, turned into CSV in memory and written in one go. Settings and record are only read, and
 * messages go to the error stream, so CSV on standard output stays unmixed.
 */
#include "learning/engine/StatsExport.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <memory>

#include "core/IniSettingsStore.h"
#include "learning/engine/LearnerFile.h"
#include "shell/engine/InterfaceLanguage.h"
#include "shell/engine/StoreLayout.h"

namespace learning {

namespace {

// Latin-1 views, not QStrings: nothing to construct when the program starts.
constexpr QLatin1StringView kExportOption("--export-stats");
constexpr QLatin1StringView kUserOption("--user");

// Text without special characters passes unchanged. Inner quotes are doubled before the outer ones
// are added, or the outer pair would be doubled too: a"b becomes "a""b", and a lone comma becomes
// ",".
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Two passes, so that an exact match wins over an earlier name differing only in case: with "kim"
// as 1 and "Kim" as 2, asking for "Kim" gives 2, while "KIM" gives 1.
std::optional<qint16> findLearner(const core::SettingsStore& store, const QString& name) {
    const QList<shell::store::UserEntry> users = shell::store::readNamedUsers(store);
    for (const auto& user : users) {
        if (user.name == name) return user.number;
    }
    for (const auto& user : users) {
        if (user.name.compare(name, Qt::CaseInsensitive) == 0) return user.number;
    }
    return std::nullopt;
}

}  // namespace

QString statsCsv(const KeyRecord& record) {
    QString csv = QStringLiteral(
        "language,key,presses,misses,accuracy_percent,mean_ms,most_frequent_wrong_key\r\n");
    for (int l = 0; l < kLanguageCount; ++l) {
        const Language language = languageAt(l);
        const QString name =
            language == Language::Korean ? QStringLiteral("Korean") : QStringLiteral("English");
        for (KeyId key = 0; key < kKeyCount; ++key) {
            const KeyStats& stats = record.stats(language, key);
            if (stats.presses == 0) continue;
            const std::optional<double> mean = stats.meanTimeMs();
            const QList<WrongKey> wrong = record.wrongKeys(language, key, 1);
            // The order must match the header's seven columns. A missing mean or wrong key still
            // gives an empty field, which keeps later columns in place. An accuracy of 0.9567 is
            // written as 95.7, a mean of 182.6 as 183.
            const QStringList fields{
                name,
                csvField(keyLabel(key, language)),
                QString::number(stats.presses),
                QString::number(stats.misses),
                QString::number(stats.accuracy().value_or(0) * 100.0, 'f', 1),
                mean ? QString::number(qRound(*mean)) : QString(),
                wrong.isEmpty() ? QString() : csvField(keyLabel(wrong.first().key, language)),
            };
            csv += fields.join(u',') + QStringLiteral("\r\n");
        }
    }
    return csv;
}

// Ends in one of three states: neither member set (no export), only error set, or only request
// set. runExportCommand relies on the two never being set together.
ParsedExport parseExportArguments(const QStringList& arguments) {
    ParsedExport parsed;
    // --user on its own is therefore no error here; the program just starts as usual.
    if (!arguments.contains(kExportOption)) return parsed;
    ExportRequest request;
    bool haveFile = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == kExportOption || argument == kUserOption) {
            if (i + 1 >= arguments.size()) {
                parsed.error =
                    argument == kExportOption
                        ? QCoreApplication::translate(
                              "learning::StatsExport",
                              "--export-stats 다음에 파일 이름(표준 출력은 -)이 "
                              "있어야 합니다.")
                        : QCoreApplication::translate("learning::StatsExport",
                                                      "--user 다음에 사용자 이름이 있어야 합니다.");
                return parsed;
            }
            // Steps past the value, so it is never itself read as an option, whatever it looks
            // like. When an option is repeated, the last value wins.
            const QString& value = arguments[++i];
            if (argument == kExportOption) {
                request.file = value;
                haveFile = true;
            } else {
                request.user = value;
            }
        }
    }
    if (haveFile) parsed.request = request;
    return parsed;
}

int exportStats(const ExportRequest& request, const core::SettingsStore& store,
                const QString& recordFolder, QTextStream& out, QTextStream& err) {
    QString name = request.user;
    if (name.isEmpty()) name = shell::store::readRememberedUser(store, QString());
    // An empty name is not looked up at all, and it also selects the first of the two messages
    // below.
    const std::optional<qint16> number = name.isEmpty() ? std::nullopt : findLearner(store, name);
    if (!number) {
        err << (name.isEmpty()
                    ? QCoreApplication::translate(
                          "learning::StatsExport",
                          "kerovan: 현재 사용자가 없습니다. --user 이름으로 사용자를 "
                          "고르세요.\n")
                    : QCoreApplication::translate("learning::StatsExport",
                                                  "kerovan: '%1'(이)라는 사용자가 없습니다.\n")
                          .arg(name));
        err.flush();
        return 1;
    }
    // Stays empty when the learner has no record file, which leaves the CSV with its header line
    // alone.
    LearnerFile file;
    const QString path = recordFilePath(recordFolder, recordIdOf(store, *number));
    if (!path.isEmpty() && QFile::exists(path)) {
        QFile in(path);
        // Remains unset both when the file cannot be opened and when it does not parse, so one
        // message covers both. Reading stops one byte past the limit: memory stays bounded, yet an
        // oversized file still yields more bytes than allowed.
        std::optional<LearnerFile> read;
        if (in.open(QIODevice::ReadOnly))
            read = parseLearnerFile(in.read(kMaxLearnerFileBytes + 1));
        if (!read) {
            // Reported, and left where it is for the program to move aside at its next start.
            err << QCoreApplication::translate(
                       "learning::StatsExport",
                       "kerovan: 글쇠 기록 파일 %1을(를) 읽을 수 없습니다.\n")
                       .arg(path);
            err.flush();
            return 1;
        }
        file = std::move(*read);
    }
    const QByteArray csv = statsCsv(file.keys).toUtf8();
    if (request.file == QStringLiteral("-")) {
        // The stream takes text, so the UTF-8 bytes meant for a file are decoded again.
        out << QString::fromUtf8(csv);
        out.flush();
        return 0;
    }
    if (!writeWhole(request.file, csv)) {
        err << QCoreApplication::translate("learning::StatsExport",
                                           "kerovan: %1에 쓸 수 없습니다.\n")
                   .arg(request.file);
        err.flush();
        return 1;
    }
    return 0;
}

std::optional<int> runExportCommand(int argc, char* argv[]) {
    QStringList arguments;
    // Taken from argv directly, since no application object exists yet to supply the arguments.
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const ParsedExport parsed = parseExportArguments(arguments);
    // Must come before the application object below: a process may hold only one at a time, and on
    // this path the caller makes its own.
    if (!parsed.request && parsed.error.isEmpty()) return std::nullopt;
    // A core application only: the paths need the program's name, the messages the interface's
    // language, and nothing here needs a display.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kerovan2"));
    const QString storePath = core::IniSettingsStore::defaultFilePath();
    // The language is peeked from the settings file before the store is opened, so that every
    // message from here on can be translated.
    shell::language::install(
        arguments,
        core::IniSettingsStore::peek(storePath, shell::store::kConfig, shell::store::kLanguage));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parsed.error.isEmpty()) {
        // Parsed again: the first reading had no catalogue to say it in.
        err << QStringLiteral("kerovan: ") << parseExportArguments(arguments).error << u'\n';
        err.flush();
        // Status 2 marks a faulty command line, apart from the 1 that exportStats returns for a
        // failed export.
        return 2;
    }
    // No store, no learner: said so without making the store's folder.
    const std::unique_ptr<core::SettingsStore> store =
        QFile::exists(storePath)
            ? std::unique_ptr<core::SettingsStore>(new core::IniSettingsStore(storePath))
            : std::unique_ptr<core::SettingsStore>(new core::MemorySettingsStore);
    // The request is certain to be set here: the cases without one have returned above, either as
    // no export or as an error. With the empty memory store no learner is found, so the result is
    // 1.
    return exportStats(*parsed.request, *store, defaultRecordFolder(), out, err);
}

}  // namespace learning
