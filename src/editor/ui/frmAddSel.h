#pragma once

#include <array>

#include "editor/engine/ContentWriter.h"
#include "shell/ui/Pane.h"

class QLabel;

namespace learning {
class LearnerSession;
}

namespace editor {

class ItemButton;

// The editor's screen: three picture buttons, for short sentences, a long text and game words.
// Each opens the editing dialog frmAddItem for its kind.
class frmAddSel : public shell::Pane {
    Q_OBJECT

public:
    // catalogue: the long-text catalogue that a new long text extends.
    frmAddSel(shell::PaneHost& host, practice::LongCatalogue& catalogue, QWidget* parent = nullptr);

    void FormActivate() override;

    // The learners' own files: each learner's sentences added here are kept there, for short
    // practice on their own sentences. Without one (nullptr) nothing is kept of a learner.
    void setLearnerSession(learning::LearnerSession* session) { learners_ = session; }

    // The kind last chosen; ShortSentence after each activation.
    ItemKind EditKind = ItemKind::ShortSentence;

    // 0 short sentences, 1 long text, 2 game words.
    std::array<ItemButton*, 3> imgSelItem{};
    std::array<QLabel*, 3> lblSelItem{};

    // Opens the dialog for a kind, modally, as a click on its picture does.
    void openItem(ItemKind kind);

private:
    practice::LongCatalogue& catalogue_;
    learning::LearnerSession* learners_ = nullptr;
};

}  // namespace editor
