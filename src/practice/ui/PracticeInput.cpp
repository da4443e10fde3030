#include "practice/ui/PracticeInput.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>

namespace practice {

namespace {

// Native scan code of the right Alt key under X11 and Wayland (evdev code 100 plus 8).
constexpr quint32 kRightAltScanCode = 108;

// The input mode is one for the whole program, as the desktop's input context is.
bool gHangulMode = false;
QList<PracticeInput*>& allBoxes() {
    static QList<PracticeInput*> boxes;
    return boxes;
}

bool isModeKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    switch (event->key()) {
        case Qt::Key_Hangul:
        case Qt::Key_AltGr:
            return true;
        case Qt::Key_Alt:
            return event->nativeScanCode() == kRightAltScanCode;
        case Qt::Key_Space:
            return mods == Qt::ShiftModifier;
        default:
            return false;
    }
}

// Keys that change no text by themselves and must not end a syllable (Shift comes before
// every shifted jamo).
bool isModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return false;
    }
}

const QString kHangulMark = QStringLiteral("한");
const QString kLatinMark = QStringLiteral("A");

}  // namespace

PracticeInput::PracticeInput(QWidget* parent) : QLineEdit(parent) {
    allBoxes().append(this);
    connect(this, &QLineEdit::textChanged, this, &PracticeInput::onTextChanged);
    updateMarkMargin();
}

PracticeInput::~PracticeInput() { allBoxes().removeOne(this); }

QString PracticeInput::typedText() const {
    QString typed = text();
    if (!systemPreedit_.isEmpty()) {
        typed.insert(qBound(0, cursorPosition(), int(typed.size())), systemPreedit_);
    }
    return typed;
}

bool PracticeInput::hangulMode() const { return gHangulMode; }

void PracticeInput::setHangulMode(bool on) {
    if (on == gHangulMode) return;
    gHangulMode = on;
    // Copy: a handler of hangulModeChanged may create or delete boxes.
    const QList<PracticeInput*> boxes = allBoxes();
    for (PracticeInput* box : boxes) {
        box->commitComposition();
        box->update();
    }
    for (PracticeInput* box : boxes) {
        if (allBoxes().contains(box)) emit box->hangulModeChanged(on);
    }
}

void PracticeInput::setKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

void PracticeInput::typeSpace() {
    if (!isEnabled()) return;
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    event(&space);
}

void PracticeInput::commitComposition() {
    if (!composer_.isComposing() && preeditLength_ == 0) return;
    composer_.flush();
    preeditLength_ = 0;
}

bool PracticeInput::event(QEvent* event) {
    // The filter comes before QWidget's own handling of Tab, which never reaches keyPressEvent.
    if (event->type() == QEvent::KeyPress && isEnabled() && keyFilter_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (keyFilter_(key)) {
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void PracticeInput::keyPressEvent(QKeyEvent* event) {
    if (isModeKey(event)) {
        setHangulMode(!gHangulMode);
        event->accept();
        return;
    }
    if (!gHangulMode || isReadOnly() || !systemPreedit_.isEmpty() || isModifierKey(event->key())) {
        editByKey(event);
        return;
    }
    const Qt::KeyboardModifiers mods =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const bool plain = (mods & ~Qt::ShiftModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // The jamo follows the key and Shift, never the text, which Caps Lock changes.
        const char letter = char((mods & Qt::ShiftModifier ? 'A' : 'a') + (key - Qt::Key_A));
        composeKey(letter);
        event->accept();
        return;
    }
    if (plain && key == Qt::Key_Backspace && isComposing()) {
        backspaceJamo();
        event->accept();
        return;
    }
    commitComposition();
    editByKey(event);
}

void PracticeInput::editByKey(QKeyEvent* event) {
    const QScopedValueRollback<bool> keyEdit(inKeyEdit_, true);
    QLineEdit::keyPressEvent(event);
}

void PracticeInput::composeKey(char key) {
    if (!isComposing()) {
        // A new syllable starts at the caret and replaces a selection, as a typed letter does.
        composer_.reset();
        composeStart_ = hasSelectedText() ? selectionStart() : cursorPosition();
    }
    composer_.feed(key);
    showComposition();
}

void PracticeInput::backspaceJamo() {
    composer_.backspace();
    showComposition();
}

void PracticeInput::showComposition() {
    const QString committed = composer_.committed();
    const QString preedit = composer_.preedit();
    const int start = composeStart_;
    const int oldLength = preeditLength_;

    QString expected = text();
    if (oldLength == 0 && hasSelectedText())
        expected.remove(selectionStart(), selectedText().size());
    expected.replace(start, oldLength, committed + preedit);

    composeStart_ = start + int(committed.size());
    preeditLength_ = int(preedit.size());
    composedText_ = expected;

    if (oldLength > 0) setSelection(start, oldLength);
    // One edit, so one textChanged, and the caret ends behind the syllable. A handler may
    // change the text again from inside; nothing here runs after it.
    insert(committed + preedit);
}

void PracticeInput::dropComposition() {
    composer_.reset();
    preeditLength_ = 0;
}

void PracticeInput::onTextChanged() {
    if (inSystemEvent_) return;
    // The program replaced the text under the syllable: the syllable is gone with it.
    if (isComposing() && text() != composedText_) dropComposition();
    // A change by the program resets the system input method, which drops its pre-edit.
    if (!inKeyEdit_ && !systemPreedit_.isEmpty()) systemPreedit_.clear();
    notifyTyped();
}

void PracticeInput::notifyTyped() {
    const QString typed = typedText();
    if (typed == lastTyped_) return;
    lastTyped_ = typed;
    emit typedTextChanged(typed);
}

void PracticeInput::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The system's composition begins where ours ends.
    commitComposition();
    {
        const QScopedValueRollback<bool> systemEvent(inSystemEvent_, true);
        QLineEdit::inputMethodEvent(event);
    }
    systemPreedit_ = event->preeditString();
    notifyTyped();
}

void PracticeInput::focusOutEvent(QFocusEvent* event) {
    commitComposition();
    QLineEdit::focusOutEvent(event);
}

void PracticeInput::mousePressEvent(QMouseEvent* event) {
    // The caret is about to move away from the syllable.
    commitComposition();
    QLineEdit::mousePressEvent(event);
}

QFont PracticeInput::markFont() const {
    QFont small = font();
    if (small.pixelSize() > 0) {
        small.setPixelSize(qMax(8, small.pixelSize() * 3 / 4));
    } else {
        small.setPointSizeF(qMax(6.0, small.pointSizeF() * 0.75));
    }
    return small;
}

void PracticeInput::updateMarkMargin() {
    const QFontMetrics metrics(markFont());
    markWidth_ =
        qMax(metrics.horizontalAdvance(kHangulMark), metrics.horizontalAdvance(kLatinMark)) + 6;
    // Text never runs under the mark.
    setTextMargins(0, 0, markWidth_ + 2, 0);
}

QRect PracticeInput::markRect() const {
    const int frame =
        hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const int height = qMin(inner.height(), QFontMetrics(markFont()).height() + 2);
    return QRect(inner.right() - markWidth_, inner.center().y() - height / 2 + 1, markWidth_,
                 height);
}

void PracticeInput::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect mark = markRect();
    const bool hangul = gHangulMode;
    painter.setPen(Qt::NoPen);
    painter.setBrush(hangul ? QColor(214, 228, 255) : QColor(228, 228, 228));
    painter.drawRoundedRect(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(hangul ? QColor(30, 60, 150) : QColor(90, 90, 90));
    painter.setFont(markFont());
    painter.drawText(mark, Qt::AlignCenter, hangul ? kHangulMark : kLatinMark);
}

void PracticeInput::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateMarkMargin();
    }
}

}  // namespace practice
