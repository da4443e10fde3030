#pragma once

#include <QString>

class QWidget;

namespace shell {

struct AppState;

// Sets AppPath (the program's folder) and DataPath (DATA beside it when the program may write
// there, else the per-user copy userDataCopy), and loads the long-text catalogue from DataPath.
void LoadPathsAndCatalogue(AppState& state, const QString& appPath, const QString& userDataCopy);

// The installation check: README/README.HTM (letter case ignored) in the program's folder. When
// it is missing, warns and returns false: the program ends without a window.
bool CheckReadme(const AppState& state, QWidget* parent = nullptr);

// Asks whether to fetch more example files when the catalogue's twelfth Korean text is not the
// delivered one; Yes opens the "Config"/"Homepage" address (http and https only).
void AskForExampleFiles(const AppState& state, QWidget* parent = nullptr);

}  // namespace shell
