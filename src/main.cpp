#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include "core/Clock.h"
#include "core/IniSettingsStore.h"
#include "core/Random.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/Startup.h"
#include "shell/ui/mdiMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kerovan2"));
    shell::initResources();
    QApplication::setWindowIcon(shell::programIcon());

    core::SteadyClock clock;
    // Seeded once from the clock, so that every run draws differently.
    core::SeededRandom random(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
    core::IniSettingsStore store;

    shell::AppState state;
    state.clock = &clock;
    state.random = &random;
    state.store = &store;
    state.IsKorean = true;

    const QString userCopy =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("Kerovan2/DATA"));
    shell::LoadPathsAndCatalogue(state, QCoreApplication::applicationDirPath(), userCopy);
    if (!shell::CheckReadme(state)) return 1;
    shell::AskForExampleFiles(state);

    shell::mdiMain window(state);
    window.Form_Load();
    window.show();
    const int result = QApplication::exec();
    // The window is gone; the end sound is short and plays out before the process ends.
    window.finishSound(1500);
    return result;
}
