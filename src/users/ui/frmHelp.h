#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace users {

// The program's help: its own HTML document, shown in a window of the program at the contents.
class frmHelp : public QDialog {
    Q_OBJECT

public:
    explicit frmHelp(QWidget* parent = nullptr);

    // The help document among the program's resources.
    // The help page in the interface's language.
    static QUrl documentUrl();

    // Shows the one help window over parent's window at the contents, creating it the first time.
    static frmHelp* showContents(QWidget* parent);

    QTextBrowser* txtHelp = nullptr;
};

}  // namespace users
