/*
 * Turns the executable's folder into the paths the program works with, then talks to the learner
 * in message boxes. LoadPaths fills AppPath and DataPath in the shared state and hands back the
 * update that TellDataUpdate puts into words. CheckReadme searches AppPath, so it needs LoadPaths
 * to have run; AskForExampleFiles needs the state's store instead.
 */
#include "shell/ui/Startup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "BuildInfo.h"
#include "shell/engine/AppState.h"
#include "shell/engine/DataFolder.h"
#include "shell/engine/ShellText.h"
#include "shell/engine/StoreLayout.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"

namespace shell {

namespace {

// LoadPaths and SoundModuleFolder both resolve their folders here, from the same two build-time
// settings, so files and modules come from one layout.
ProgramFolders programFolders(const QString& executableFolder) {
    return locateProgramFolders(executableFolder, QString::fromUtf8(build::kFilesFromExecutable),
                                QString::fromUtf8(build::kModulesFromExecutable));
}

}  // namespace

DataUpdate LoadPaths(AppState& state, const QString& executableFolder,
                     const QString& userDataCopy) {
    const ProgramFolders folders = programFolders(executableFolder);
    state.AppPath = folders.files;
    PreparedData data = prepareDataPath(folders.files, userDataCopy, folders.buildTree);
    state.DataPath = data.path;
    // Runs only once DataPath is settled, since that is the folder it clears.
    removeSaveLeftovers(state.DataPath, QDateTime::currentDateTimeUtc());
    return data.update;
}

QString SoundModuleFolder(const QString& executableFolder) {
    return programFolders(executableFolder).modules;
}

void TellDataUpdate(const DataUpdate& update, QWidget* parent) {
    const QString note = dataUpdateNote(update);
    if (!note.isEmpty()) Messages::show(parent, note, MsgIcon::Information, MsgButtons::Ok);
}

bool CheckReadme(const AppState& state, QWidget* parent) {
    if (!findCaseInsensitive(state.AppPath, QStringLiteral("README/README.HTM")).isEmpty()) {
        return true;
    }
    Messages::show(
        parent,
        QCoreApplication::translate("shell::Startup", "README파일이 없습니다. 실행할 수 없습니다"),
        MsgIcon::Warning, MsgButtons::Ok);
    return false;
}

void AskForExampleFiles(const AppState& state, const QList<QString>& koreanTitles,
                        QWidget* parent) {
    // The titles alone decide whether to ask; the store is read only after a Yes.
    if (!needsExampleQuestion(koreanTitles)) return;
    if (Messages::show(parent,
                       QCoreApplication::translate("shell::Startup",
                                                   "더 많은 양의 예제 파일을 다운받으시겠습니까?"),
                       MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return;
    }
    // state.store must be set by now. An address that fails the check below is dropped without a
    // message.
    const QUrl address(store::readHomepage(*state.store));
    // Only web addresses: the setting must never make the start open a file or run a program.
    if (isOpenableWebAddress(address)) openExternal(address);
}

}  // namespace shell
