#pragma once

#include <QListWidget>

namespace widgets {

// A pane's list of levels. The arrow keys (and Page Up/Down, Home, End, or typing the start of a
// name) browse the entries without choosing one; Enter or Space chooses the entry browsed to, and
// so does a click or a selection by the program. A list left while browsing shows the chosen entry
// again.
class LevelList final : public QListWidget {
    Q_OBJECT

public:
    explicit LevelList(QWidget* parent = nullptr);

    // The entry chosen last (by the learner or the program); -1 before any.
    int chosenRow() const { return chosenRow_; }
    // Shows the chosen entry again as the current one, without choosing anything.
    void showChosen();

    void keyboardSearch(const QString& search) override;

    // Whether a press is one of the keys that browse.
    static bool isBrowseKey(const QKeyEvent& event);
    // Whether a press is Enter or Space without a modifier.
    static bool isChooseKey(const QKeyEvent& event);

signals:
    // An entry was chosen: by Enter or Space (also the one chosen already), by the mouse or by
    // the program's setCurrentRow. Not sent while the program changes the row under a
    // QSignalBlocker.
    void levelChosen(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int chosenRow_ = -1;
    bool browsing_ = false;
};

}  // namespace widgets
