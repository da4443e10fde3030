#include <malloc.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QStandardPaths>

#include "PaneFactory.h"
#include "core/Clock.h"
#include "core/IniSettingsStore.h"
#include "core/Random.h"
#include "learning/engine/LearnerSession.h"
#include "learning/engine/Progress.h"
#include "learning/engine/StatsExport.h"
#include "shell/engine/AppState.h"
#include "shell/engine/CommandLine.h"
#include "shell/engine/InterfaceLanguage.h"
#include "shell/engine/StoreLayout.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/IdleTrim.h"
#include "shell/ui/LatencyProbe.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/ScreenReader.h"
#include "shell/ui/Sound.h"
#include "shell/ui/Startup.h"
#include "shell/ui/WindowScaleStart.h"
#include "shell/ui/mdiMain.h"

int main(int argc, char* argv[]) {
    // Jobs of the command line that need no window: --export-stats.
    if (const std::optional<int> status = learning::runExportCommand(argc, argv)) return *status;
    // --help, --version and a missing display are answered before the window system is touched.
    if (const std::optional<int> answered = shell::answerCommandLine(argc, argv)) return *answered;
    // One heap for every thread: the program's few helper threads (the window system's event
    // reader, sound) allocate little, and a heap of their own each would keep its pages.
    mallopt(M_ARENA_MAX, 1);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    // The window's size is set before the application object reads it.
    shell::applyWindowScale(
        arguments, core::IniSettingsStore::peek(core::IniSettingsStore::defaultFilePath(),
                                                shell::store::kConfig, shell::store::kScale));
    QApplication app(argc, argv);
    // Key-to-screen times for the benchmarks, when the environment names a log for them.
    const auto latencyProbe = shell::LatencyProbe::fromEnvironment();
    QApplication::setApplicationName(QStringLiteral("Kerovan2"));
    shell::initResources();
    // Before the first window: a screen reader sees the screens without their decoration.
    shell::installReaderSupport();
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
    // The interface's language for this run: --lang, else the stored option, else the desktop's.
    // Qt's own dialogs and standard buttons follow it.
    shell::language::install(
        arguments, core::IniSettingsStore::peek(core::IniSettingsStore::defaultFilePath(),
                                                shell::store::kConfig, shell::store::kLanguage));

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
    const shell::DataUpdate dataUpdate =
        shell::LoadPaths(state, QCoreApplication::applicationDirPath(), userCopy);
    practice::PracticeState practice;
    practice.LongTexts = practice::LoadLongCatalogue(state.DataPath);
    if (!shell::CheckReadme(state)) return 1;
    shell::TellDataUpdate(dataUpdate);

    // Opened only now: a start that fails its check leaves no trace in the store.
    core::IniSettingsStore store;
    state.store = &store;
    QList<QString> koreanTitles;
    for (const practice::LongTextEntry& entry : practice.LongTexts.KorLongTexts)
        koreanTitles.append(entry.Title);
    shell::AskForExampleFiles(state, koreanTitles);

    // The chooser shows before the main window is built; the sound output outlives the window.
    shell::Sound sound(state, shell::SoundModuleFolder(QCoreApplication::applicationDirPath()));
    const shell::frmSplash::Choice choice = shell::StartBeforeMainWindow(state, sound);

    // Each learner's own file (key record and progress), for the screens that read or feed it.
    learning::LearnerSession learners(learning::defaultRecordFolder());
    shell::MainWindowParts parts = app::mainWindowParts(practice, &learners);
    parts.sound = &sound;
    shell::mdiMain window(state, parts);
    window.Form_LoadAfterChooser(choice);
    window.show();
    // A store that cannot be written is found now, not only when the day's record is lost.
    shell::SaveStore(state, &window);
    const int result = QApplication::exec();
    // The day's record folded in as the window closed: its day is kept beside the learner's
    // other days of the chart.
    if (learning::LearnerRecord* record = learners.recordFor(store, state.CurUserNo, random))
        learning::noteChartDay(record->file(), store, state.CurUserNo);
    // What the last lines added to the learner's file; a failure was shown at the line that
    // could not be saved.
    learners.save(store);
    // The window is gone; the end sound is short and plays out before the process ends.
    window.finishSound(1500);
    return result;
}
