#pragma once

#include <QString>

#include "shell/ui/Pane.h"

namespace shell {

// A stand-in pane for the shell's tests: the white body with its drop shadow. Its FormActivate
// puts the pane's title on the helper line.
class PlaceholderPane final : public Pane {
    Q_OBJECT

public:
    PlaceholderPane(PaneHost& host, const QString& name, const QString& title,
                    QWidget* parent = nullptr);

    void FormActivate() override;

private:
    QString title_;
};

}  // namespace shell
