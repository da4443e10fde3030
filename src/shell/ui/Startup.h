#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace shell {

struct AppState;

// Sets AppPath (the program's folder) and DataPath (DATA beside it when the program may write
// there, else the per-user copy userDataCopy).
void LoadPaths(AppState& state, const QString& appPath, const QString& userDataCopy);

// The installation check: README/README.HTM (letter case ignored) in the program's folder. When
// it is missing, warns and returns false: the program ends without a window.
bool CheckReadme(const AppState& state, QWidget* parent = nullptr);

// Asks whether to fetch more example files when the twelfth of koreanTitles (the Korean long
// texts' titles in catalogue order) is not the delivered one; Yes opens the "Config"/"Homepage"
// address (http and https only).
void AskForExampleFiles(const AppState& state, const QList<QString>& koreanTitles,
                        QWidget* parent = nullptr);

}  // namespace shell
