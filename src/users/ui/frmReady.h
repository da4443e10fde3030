#pragma once

#include <array>

#include "shell/ui/Pane.h"
#include "users/engine/GuidePages.h"

class QLabel;
class QPushButton;

namespace shell {
class PictureButton;
}

namespace users {

class GuideText;

// The guide screen: four pages of advice on typing and on how the course runs, each with a title,
// a body and an illustration. "다음" after the last page opens the key drill.
class frmReady : public shell::Pane {
    Q_OBJECT

public:
    explicit frmReady(shell::PaneHost& host, QWidget* parent = nullptr);

    void FormActivate() override;

    qint16 mPage() const { return paging_.mPage(); }

    // Index 0 "다음", 1 "이전".
    enum Move : int { Next = 0, Previous = 1 };
    void cmdMove_Click(Move index);

    shell::PictureButton* ImgTutor = nullptr;  // Drawn sharp at every pixel ratio.
    QLabel* lblTitle = nullptr;
    GuideText* lblBody = nullptr;
    std::array<QPushButton*, 2> cmdMove{};

private:
    void showPage();

    GuidePaging paging_;
};

}  // namespace users
