#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "editor/engine/ContentWriter.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace shell {
struct AppState;
}

namespace widgets {
class PracticeInput;
}

namespace editor {

class PracticeTextEdit;

// The editing dialog, arranged for one kind: short sentences (a level list, then one line per
// entry), a long text (title and body) or game words (one word at a time). It checks what was
// typed, appends it to the practice files of the current language or creates the long text, and
// extends the long-text catalogue in memory. It closes with "종료" or Esc.
class frmAddItem : public QDialog {
    Q_OBJECT

public:
    // catalogue: the long-text catalogue of the run, extended by a saved long text.
    frmAddItem(ItemKind kind, shell::AppState& state, practice::LongCatalogue& catalogue,
               QWidget* parent = nullptr);

    // For short sentences the full path of the chosen level's file; after a long text was saved
    // the new file's name ("Kor05.kvl").
    QString TargetFile;
    // The level list position chosen for short sentences; -1 before one is.
    qint16 ChosenLevel = -1;

    QListWidget* lstSelLevel = nullptr;
    widgets::PracticeInput* txtText = nullptr;
    PracticeTextEdit* txtLongSentence = nullptr;
    std::array<QLabel*, 2> lblCaption{};  // Over txtText, over txtLongSentence.
    QPushButton* cmdAdd = nullptr;        // 추가
    QPushButton* cmdCancel = nullptr;     // 취소
    QPushButton* cmdSave = nullptr;       // 저장
    QPushButton* cmdRead = nullptr;       // 파일에서 읽기 (a long text only)
    QPushButton* cmdQuit = nullptr;       // 종료

    void cmdAdd_Click();
    void cmdCancel_Click();
    void cmdSave_Click();
    // A long text: asks for a text file and puts what it holds into the body box (and its name
    // into an empty title box).
    void cmdRead_Click();
    // The same with the file chosen: what a test or a drop gives.
    void readFile(const QString& path);

signals:
    // A short sentence (or word) was saved for list position level.
    void shortEntrySaved(int level, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    // Short sentences: typing, or a click on the box, before "추가" with a level chosen starts
    // the entry as "추가" does, the key typed included.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetupShort();
    void SetupLong();
    void SetupGame();
    void placeButtons(int top);
    void setInputMode();
    void chooseLevel();
    bool startEntry();
    bool askDiscard();

    void saveShort();
    void saveLong();
    void saveGame();

    ItemKind kind_;
    shell::AppState& state_;
    practice::LongCatalogue& catalogue_;
    bool activated_ = false;
};

}  // namespace editor
