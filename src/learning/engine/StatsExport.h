#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

#include "core/SettingsStore.h"
#include "learning/engine/KeyRecord.h"

// The key record as CSV, and the command line that writes it without starting the program's
// window: kerovan --export-stats FILE [--user NAME].
namespace learning {

// A header line, then one row per key with at least one press, Korean first, in key order:
// language ("Korean", "English"), key label, presses, misses, accuracy in percent (one decimal),
// smoothed mean ms (whole, empty when untimed), the key most often pressed instead (empty when
// none). Fields with a comma, a quote or a line end are quoted (RFC 4180). Lines end with CR LF.
QString statsCsv(const KeyRecord& record);

struct ExportRequest {
    QString file;  // "-" for standard output
    QString user;  // empty: the current learner
};
// The request in the command line's arguments (the program name first): nullopt when they hold
// no --export-stats; an error text for --export-stats without FILE or --user without NAME.
struct ParsedExport {
    std::optional<ExportRequest> request;
    QString error;
};
ParsedExport parseExportArguments(const QStringList& arguments);

// Writes the learner's key record as CSV to request.file (atomically) or to out. The learner is
// found by name among learners 1 to 8 (exactly, or else ignoring letter case); without a name
// the learner current at the last exit. Returns the exit status: 0 written, 1 an unknown learner
// or a file that cannot be written or read (the reason goes to err). A learner who never
// practised gets the header line alone.
int exportStats(const ExportRequest& request, const core::SettingsStore& store,
                const QString& recordFolder, QTextStream& out, QTextStream& err);

// The command line's hook, called from main() before the application is made: nullopt when
// the arguments do not ask for an export (the program starts as usual), else the exit status
// after doing it with the program's own store and learner folder. Needs no display.
std::optional<int> runExportCommand(int argc, char* argv[]);

}  // namespace learning
