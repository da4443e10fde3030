#include "editor/ui/PracticeTextEdit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>

#include "widgets/InputKeys.h"

namespace editor {
namespace {

// The 한 / A mark in the box's upper right corner.
class ModeMark : public QWidget {
public:
    ModeMark(const widgets::InputMode& mode, QWidget* parent) : QWidget(parent), mode_(mode) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        widgets::paintModeMark(painter, rect(), mode_.hangul());
    }

private:
    const widgets::InputMode& mode_;
};

}  // namespace

PracticeTextEdit::PracticeTextEdit(widgets::InputMode& mode, QWidget* parent)
    : QPlainTextEdit(parent), mode_(mode) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mark_ = new ModeMark(mode_, this);
    QFont small = font();
    // Three quarters of the box's font, but at least 6 points: 12 gives 9, while 7 would give 5.25
    // and becomes 6.
    small.setPointSizeF(qMax(6.0, small.pointSizeF() * 0.75));
    mark_->setFont(small);
    // The mark's strip beside the text has the text's background.
    setAutoFillBackground(true);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, strip.color(QPalette::Base));
    setPalette(strip);
    placeMark();
    // The listener captures this, so the destructor has to remove it; the mode object is not owned
    // here and may go on notifying after the box is gone.
    modeListener_ = mode_.addListener([this](bool) { onModeChanged(); });
    connect(document(), &QTextDocument::contentsChange, this, &PracticeTextEdit::onContentsChange);
    onModeChanged();
}

PracticeTextEdit::~PracticeTextEdit() { mode_.removeListener(modeListener_); }

QVariant PracticeTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

void PracticeTextEdit::onModeChanged() {
    commitComposition();
    setAccessibleDescription(mode_.hangul() ? tr("한글 입력") : tr("영문 입력"));
    mark_->update();
}

void PracticeTextEdit::commitComposition() {
    if (!composer_.isComposing() && preeditLength_ == 0) return;
    // The syllable is already in the document, so ending it only clears the bookkeeping and leaves
    // the text alone.
    composer_.flush();
    preeditLength_ = 0;
}

void PracticeTextEdit::keyPressEvent(QKeyEvent* event) {
    if (widgets::isInputModeKey(*event)) {
        setHangulMode(!mode_.hangul());
        event->accept();
        return;
    }
    if (!mode_.hangul() || isReadOnly() || widgets::isModifierOnlyKey(event->key())) {
        if (!widgets::isModifierOnlyKey(event->key())) commitComposition();
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const bool plain = (widgets::plainModifiers(*event) & ~Qt::ShiftModifier) == Qt::NoModifier;
    // The key's place on the board decides, never its text, which the desktop's layout and
    // Caps Lock change.
    const char typed = plain ? widgets::hangulBoardCharOf(*event) : 0;
    if (hangul::HangulComposer::isJamoKey(typed)) {
        composeKey(typed);
        event->accept();
        return;
    }
    if (plain && event->key() == Qt::Key_Backspace && isComposing()) {
        composer_.backspace();
        showComposition();
        event->accept();
        return;
    }
    commitComposition();
    if (typed) {
        QKeyEvent board = widgets::withText(*event, QString(QChar(typed)));
        QPlainTextEdit::keyPressEvent(&board);
        event->setAccepted(board.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PracticeTextEdit::composeKey(char key) {
    if (!isComposing()) {
        // A new syllable starts at the caret and replaces a selection, as a typed letter does.
        composer_.reset();
        composeStart_ = textCursor().selectionStart();
    }
    composer_.feed(key);
    showComposition();
}

void PracticeTextEdit::showComposition() {
    const QString committed = composer_.committed();
    const QString preedit = composer_.preedit();
    QTextCursor cursor = textCursor();
    // Selects the syllable shown so far so that insertText replaces it. With composeStart_ 10 and
    // one syllable open, a committed 가 and a preedit 나 replace that one character by two;
    // composeStart_ becomes 11 and preeditLength_ stays 1.
    if (preeditLength_ > 0) {
        cursor.setPosition(composeStart_);
        cursor.setPosition(composeStart_ + preeditLength_, QTextCursor::KeepAnchor);
    }
    {
        // insertText raises contentsChange before it returns; without this flag onContentsChange
        // would take the edit for a foreign one and reset the composer in mid-syllable.
        const QScopedValueRollback<bool> own(ownEdit_, true);
        cursor.insertText(committed + preedit);
    }
    composeStart_ += int(committed.size());
    preeditLength_ = int(preedit.size());
    setTextCursor(cursor);
}

void PracticeTextEdit::onContentsChange() {
    // The program replaced the text under the syllable: the syllable is gone with it.
    if (!ownEdit_ && (composer_.isComposing() || preeditLength_ > 0)) {
        composer_.reset();
        preeditLength_ = 0;
    }
}

void PracticeTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Input methods are kept out (see inputMethodQuery), so that no syllable arrives twice.
    event->ignore();
}

void PracticeTextEdit::focusOutEvent(QFocusEvent* event) {
    commitComposition();
    QPlainTextEdit::focusOutEvent(event);
}

void PracticeTextEdit::mousePressEvent(QMouseEvent* event) {
    commitComposition();
    QPlainTextEdit::mousePressEvent(event);
}

void PracticeTextEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeMark();
}

void PracticeTextEdit::placeMark() {
    const QFontMetrics metrics(mark_->font());
    const int width = metrics.horizontalAdvance(QStringLiteral("한")) + 8;
    const int height = metrics.height() + 2;
    // The mark has a strip of its own right of the text, left of the scroll bar.
    setViewportMargins(0, 0, width + 4, 0);
    // The strip is width + 4 pixels: the mark starts 2 pixels into it, because right() is the
    // viewport's last pixel, and leaves 2 after it.
    const QRect viewportRect = viewport()->geometry();
    mark_->setGeometry(viewportRect.right() + 3, viewportRect.top() + 2, width, height);
}

}  // namespace editor
