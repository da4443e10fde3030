#include <malloc.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

#include "PaneFactory.h"
#include "core/Clock.h"
#include "core/IniSettingsStore.h"
#include "core/Random.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/IdleTrim.h"
#include "shell/ui/LatencyProbe.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/Sound.h"
#include "shell/ui/Startup.h"
#include "shell/ui/mdiMain.h"

int main(int argc, char* argv[]) {
    // One heap for every thread: the program's few helper threads (the window system's event
    // reader, sound) allocate little, and a heap of their own each would keep its pages.
    mallopt(M_ARENA_MAX, 1);
    QApplication app(argc, argv);
    // Key-to-screen times for the benchmarks, when the environment names a log for them.
    const auto latencyProbe = shell::LatencyProbe::fromEnvironment();
    QApplication::setApplicationName(QStringLiteral("Kerovan2"));
    shell::initResources();
    // Captions, buttons and dialogs are mostly Hangul: they take the Korean face whole, Latin
    // letters and digits too, at the desktop's size, rather than a Latin face that borrows its
    // Hangul from another. One face fewer to load, shape and keep.
    QFont captionFont = QApplication::font();
    captionFont.setFamilies({QStringLiteral("NanumGothic")});
    QApplication::setFont(captionFont);
    // Memory the program no longer uses goes back to the system whenever the learner pauses.
    shell::IdleTrim idleTrim;
    idleTrim.watchApplication();
    QApplication::setWindowIcon(shell::programIcon());
    // The program speaks Korean whatever the desktop's language, so the standard buttons of its
    // message boxes and dialogs do too ("확인", "취소", "예", "아니요").
    QTranslator qtKorean;
    if (qtKorean.load(QStringLiteral("qtbase_ko"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtKorean);
    }

    core::SteadyClock clock;
    // Seeded once from the clock, so that every run draws differently.
    core::SeededRandom random(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
    shell::AppState state;
    state.clock = &clock;
    state.random = &random;
    state.IsKorean = true;

    const QString userCopy =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("Kerovan2/DATA"));
    shell::LoadPathsAndCatalogue(state, QCoreApplication::applicationDirPath(), userCopy);
    if (!shell::CheckReadme(state)) return 1;

    // Opened only now: a start that fails its check leaves no trace in the store.
    core::IniSettingsStore store;
    state.store = &store;
    shell::AskForExampleFiles(state);

    // The chooser shows before the main window is built; the sound output outlives the window.
    shell::Sound sound(state);
    const shell::frmSplash::Choice choice = shell::StartBeforeMainWindow(state, sound);

    shell::MainWindowParts parts = app::mainWindowParts();
    parts.sound = &sound;
    shell::mdiMain window(state, parts);
    window.Form_LoadAfterChooser(choice);
    window.show();
    // A store that cannot be written is found now, not only when the day's record is lost.
    shell::SaveStore(state, &window);
    const int result = QApplication::exec();
    // The window is gone; the end sound is short and plays out before the process ends.
    window.finishSound(1500);
    return result;
}
