/*
 * Shows an HTML document from the program's resources in a modeless window that is reused from
 * call to call. showContents keeps the window in a QPointer, makes a new one when there is none or
 * the owner differs, then loads the document again and brings the window to the front.
 */
#include "users/ui/frmHelp.h"

#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/engine/InterfaceLanguage.h"
#include "shell/ui/Pixmaps.h"

namespace users {

frmHelp::frmHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Kerovan 도움말"));
    setWindowIcon(shell::programIcon());
    setModal(false);
    resize(560, 520);
    // Comes before setSource below, which loads the qrc: document at once.
    shell::initResources();

    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setAccessibleName(tr("도움말 내용"));
    txtHelp->setOpenExternalLinks(true);
    txtHelp->setSource(documentUrl());

    auto* cmdClose = new QPushButton(tr("닫기(&C)"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAccessibleName(tr("닫기"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
}

QUrl frmHelp::documentUrl() {
    return QUrl(shell::language::current() == shell::language::Interface::English
                    ? QStringLiteral("qrc:/help/Kerovan_en.html")
                    : QStringLiteral("qrc:/help/Kerovan.html"));
}

frmHelp* frmHelp::showContents(QWidget* parent) {
    // One window for the whole run, owned by the main window, so it outlives the options panel.
    static QPointer<frmHelp> window;
    QWidget* owner = parent ? parent->window() : nullptr;
    // The QPointer turns null when the owner destroys the window, so the next call builds another
    // instead of using a dead pointer.
    if (!window || window->parentWidget() != owner) {
        if (window) window->deleteLater();
        window = new frmHelp(owner);
    }
    // Set again at each call, so a window already open follows the interface's language and leaves
    // a page reached by a link.
    window->txtHelp->setSource(documentUrl());
    window->txtHelp->scrollToAnchor(QStringLiteral("contents"));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace users
