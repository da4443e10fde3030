#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "learning/engine/Course.h"
#include "learning/engine/LearnerSession.h"
#include "learning/engine/LineBuilder.h"
#include "learning/engine/WordStock.h"
#include "learning/ui/KeyFeed.h"
#include "practice/engine/LineMatcher.h"
#include "practice/engine/PracticeState.h"
#include "shell/ui/Pane.h"

class QLabel;
class QTimer;

namespace keyboard {
class BoardView;
class HandsView;
}  // namespace keyboard

namespace practice {
class CheckLabel;
}

namespace widgets {
class PracticeInput;
}

namespace learning {

// The row of unlocked keys, each with a bar of how close it is to confident, the focus key
// marked, and the key that unlocks next at the end.
class KeyBars : public QWidget {
    Q_OBJECT

public:
    explicit KeyBars(QWidget* parent = nullptr);
    void setKeys(const QList<KeyProgress>& keys, KeyId focus, std::optional<KeyId> next,
                 Language language);
    const QList<KeyProgress>& keys() const { return keys_; }
    KeyId focus() const { return focus_; }
    std::optional<KeyId> next() const { return next_; }
    // The cell of a key in the row; empty when the row does not show it.
    QRectF cellOf(KeyId key) const;
    // The row in words, as a screen reader hears it.
    QString spoken() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    qreal cellWidth() const;
    int captionWidth() const;

    QList<KeyProgress> keys_;
    KeyId focus_ = kNoKey;
    std::optional<KeyId> next_;
    Language language_ = Language::Korean;
};

// 맞춤 연습, the adaptive course: keys unlock one at a time, the lines are real words of the
// unlocked keys that drill the key furthest from confident, and the drill's board and hands show
// the key to press next. Each line is scored as a short-practice line is, and every key typed goes
// to the learner's key record (in learners; without, to a record of this run only). The word stock
// is read the first time a language is practised, away from the screen's thread.
class frmCourse : public shell::Pane {
    Q_OBJECT

public:
    // Where a language's spelling dictionary lies; the system's by default.
    using DictionaryPath = std::function<QString(Language)>;

    frmCourse(shell::PaneHost& host, practice::PracticeState& practice, QWidget* parent = nullptr,
              LearnerSession* learners = nullptr, DictionaryPath dictionary = {});
    ~frmCourse() override;

    void FormActivate() override;
    QWidget* picFrame(int index) const override;

    Language language() const { return language_; }
    // The record the course reads and the presses go to.
    LearnerRecord& record();
    Course course();
    // Whether the language's word stock is read and the lines can come.
    bool ready() const;
    const practice::LineMatcher& matcher() const { return matcher_; }

    // Controls, for the program and its tests.
    KeyBars* keyBars = nullptr;
    QLabel* lblExm = nullptr;
    practice::CheckLabel* lblCheck = nullptr;
    widgets::PracticeInput* txtInput = nullptr;
    keyboard::BoardView* board = nullptr;
    keyboard::HandsView* hands = nullptr;
    QLabel* lblNext = nullptr;    // the key that unlocks next
    QLabel* lblResult = nullptr;  // the last line's speed and accuracy
    QLabel* lblNote = nullptr;    // "준비 중", or the missing dictionary
    QLabel* lblNewKey = nullptr;  // "새 글쇠: ㄱ", for a moment

signals:
    // A language's word stock has been read (the first line is up).
    void stockReady(Language language);

protected:
    void leftByMainWindow() override;

private:
    void loadStock(Language language);
    void stockLoaded(Language language, std::shared_ptr<const WordStock> stock);
    void startLine();
    void showExample(const QString& line);
    void inputChanged(const QString& typed);
    void lineDone(const practice::ChangeOutcome& outcome);
    void showNextKey();
    void showProgress();
    void showNote();
    void clearInput();

    practice::PracticeState& practice_;
    DictionaryPath dictionary_;
    practice::LineMatcher matcher_;
    KeyFeed feed_;
    LearnerRecord scratch_;
    Language language_ = Language::Korean;
    struct Stock {
        std::shared_ptr<const WordStock> words;
        std::unique_ptr<LineBuilder> lines;
        std::thread reader;
        bool reading = false;
    };
    std::array<Stock, kLanguageCount> stocks_;
    QWidget* picFrame_[2] = {nullptr, nullptr};
    QTimer* newKeyTimer_ = nullptr;
    QString announce_;  // told with the next line: a new key, the last line's result
    bool programChange_ = false;
};

}  // namespace learning
