#pragma once

#include <QList>
#include <QString>

#include "shell/engine/DataFolder.h"

class QWidget;

namespace shell {

struct AppState;

// Sets AppPath, the folder of README/ and the delivered DATA/ (the executable's folder in a build
// tree, the installed files' folder otherwise), and DataPath (in a build tree the DATA beside the
// executable, else the per-user copy userDataCopy, made or brought up to the delivered files),
// and clears away what interrupted saves left in DataPath. Returns what the update of the copy
// changed.
DataUpdate LoadPaths(AppState& state, const QString& executableFolder, const QString& userDataCopy);

// The folder of the sound module, for the program whose executable is in executableFolder.
QString SoundModuleFolder(const QString& executableFolder);

// Tells the learner what the update of their practice files changed (information icon, OK);
// nothing when it changed nothing.
void TellDataUpdate(const DataUpdate& update, QWidget* parent = nullptr);

// The installation check: README/README.HTM (letter case ignored) in the program's folder. When
// it is missing, warns and returns false: the program ends without a window.
bool CheckReadme(const AppState& state, QWidget* parent = nullptr);

// Asks whether to fetch more example files when the twelfth of koreanTitles (the Korean long
// texts' titles in catalogue order) is not the delivered one; Yes opens the "Config"/"Homepage"
// address (http and https only).
void AskForExampleFiles(const AppState& state, const QList<QString>& koreanTitles,
                        QWidget* parent = nullptr);

}  // namespace shell
