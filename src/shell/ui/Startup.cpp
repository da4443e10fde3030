#include "shell/ui/Startup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "shell/engine/AppState.h"
#include "shell/engine/DataFolder.h"
#include "shell/engine/ShellText.h"
#include "shell/engine/StoreLayout.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"

namespace shell {

void LoadPaths(AppState& state, const QString& appPath, const QString& userDataCopy) {
    state.AppPath = QDir::cleanPath(appPath);
    const QString delivered = findCaseInsensitive(state.AppPath, QStringLiteral("DATA"));
    const bool besideIsWritable =
        delivered.isEmpty() ? isWritableFolder(state.AppPath) : isWritableFolder(delivered);
    state.DataPath = prepareDataPath(state.AppPath, userDataCopy, besideIsWritable);
    removeSaveLeftovers(state.DataPath, QDateTime::currentDateTimeUtc());
}

bool CheckReadme(const AppState& state, QWidget* parent) {
    if (!findCaseInsensitive(state.AppPath, QStringLiteral("README/README.HTM")).isEmpty()) {
        return true;
    }
    Messages::show(parent, QStringLiteral("README파일이 없습니다. 실행할 수 없습니다"),
                   MsgIcon::Warning, MsgButtons::Ok);
    return false;
}

void AskForExampleFiles(const AppState& state, const QList<QString>& koreanTitles,
                        QWidget* parent) {
    if (!needsExampleQuestion(koreanTitles)) return;
    if (Messages::show(parent, QStringLiteral("더많은 양의 예제 파일을 다운받으시겠습니까?"),
                       MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return;
    }
    const QUrl address(store::readHomepage(*state.store));
    // Only web addresses: the setting must never make the start open a file or run a program.
    if (isOpenableWebAddress(address)) openExternal(address);
}

}  // namespace shell
