#include "widgets/PracticeInput.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <memory>

#include "shell/ui/ScreenReader.h"
#include "widgets/InputKeys.h"

namespace widgets {

namespace {

// The application style, except that the box's panel (its background and rounded frame) is
// painted once per size and look into a picture and then copied. A keystroke repaints only a few
// characters of the box, but the style would stroke the whole frame again for each one.
class PanelCacheStyle final : public QProxyStyle {
public:
    explicit PanelCacheStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelLineEdit || !option || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QString key = QStringLiteral("kerovan-box:%1x%2@%3:%4:%5:%6")
                                .arg(option->rect.width())
                                .arg(option->rect.height())
                                .arg(ratio)
                                .arg(uint(option->state))
                                .arg(option->palette.cacheKey())
                                .arg(int(option->direction));
        QPixmap panel;
        if (!QPixmapCache::find(key, &panel)) {
            panel = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
            panel.setDevicePixelRatio(ratio);
            panel.fill(Qt::transparent);
            QPainter picture(&panel);
            // Copied as what it is: QStyleOption has no virtual destructor, so a frame option must
            // never be deleted through a pointer to its base.
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                QStyleOptionFrame moved(*frame);
                moved.rect.moveTopLeft(QPoint(0, 0));
                QProxyStyle::drawPrimitive(element, &moved, &picture, widget);
            } else {
                QStyleOption moved(*option);
                moved.rect.moveTopLeft(QPoint(0, 0));
                QProxyStyle::drawPrimitive(element, &moved, &picture, widget);
            }
            picture.end();
            QPixmapCache::insert(key, panel);
        }
        painter->drawPixmap(option->rect.topLeft(), panel);
    }
};

QStyle* panelCacheStyle() {
    // One for all boxes, made for the application's style and gone with the application.
    static QPointer<QStyle> style;
    if (!style) {
        QStyle* base = QStyleFactory::create(QApplication::style()->name());
        if (!base) return nullptr;
        style = new PanelCacheStyle(base);
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

PracticeInput::PracticeInput(InputMode& mode, QWidget* parent) : QLineEdit(parent), mode_(mode) {
    // Both: the attribute alone still lets ibus compose.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    modeListener_ = mode_.addListener([this](bool hangul) { onModeChanged(hangul); });
    connect(this, &QLineEdit::textChanged, this, &PracticeInput::onTextChanged);
    if (QStyle* cached = panelCacheStyle()) setStyle(cached);
    updateMarkMargin();
    updateDescription();
}

PracticeInput::~PracticeInput() { mode_.removeListener(modeListener_); }

QVariant PracticeInput::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return false;
    return QLineEdit::inputMethodQuery(query);
}

bool PracticeInput::hangulMode() const { return mode_.hangul(); }

void PracticeInput::setHangulMode(bool on) { mode_.setHangul(on); }

void PracticeInput::onModeChanged(bool hangul) {
    commitComposition();
    update();
    note_.clear();
    updateDescription();
    emit hangulModeChanged(hangul);
}

void PracticeInput::updateDescription() {
    if (!modeDescribed_ && note_.isEmpty()) return;
    const QString text = !note_.isEmpty() ? note_
                         : mode_.hangul() ? tr("한글 입력")
                                          : tr("영문 입력");
    if (accessibleDescription() != text) setAccessibleDescription(text);
}

void PracticeInput::setNote(const QString& note) {
    note_ = note;
    updateDescription();
}

void PracticeInput::tellNote(const QString& note) {
    if (note.isEmpty()) {
        setNote(note);
        return;
    }
    note_ = note;
    shell::tellDescription(this, note_);
}

void PracticeInput::setModeDescribed(bool described) {
    modeDescribed_ = described;
    updateDescription();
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
    if (isInputModeKey(*event)) {
        setHangulMode(!mode_.hangul());
        event->accept();
        return;
    }
    if (!mode_.hangul() || isReadOnly() || isModifierOnlyKey(event->key())) {
        editByKey(event);
        return;
    }
    const bool plain = (plainModifiers(*event) & ~Qt::ShiftModifier) == Qt::NoModifier;
    // The key's place on the board decides, never its text, which the desktop's layout and
    // Caps Lock change.
    const char typed = plain ? hangulBoardCharOf(*event) : 0;
    if (hangul::HangulComposer::isJamoKey(typed)) {
        composeKey(typed);
        event->accept();
        return;
    }
    if (plain && event->key() == Qt::Key_Backspace && isComposing()) {
        backspaceJamo();
        event->accept();
        return;
    }
    commitComposition();
    if (typed) {
        QKeyEvent board = withText(*event, QString(QChar(typed)));
        editByKey(&board);
        event->setAccepted(board.isAccepted());
        return;
    }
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
    // An emptied box forgets its edits: clear() keeps every deletion for undo, and a practice box
    // is emptied after each line, so the history would grow for the whole session. Setting the
    // same empty text resets it without another change.
    if (text().isEmpty() && isUndoAvailable()) setText(QString());
    // The program replaced the text under the syllable: the syllable is gone with it.
    if (isComposing() && text() != composedText_) dropComposition();
    notifyTyped();
}

void PracticeInput::notifyTyped() {
    const QString typed = typedText();
    if (typed == lastTyped_) return;
    lastTyped_ = typed;
    emit typedTextChanged(typed);
}

void PracticeInput::inputMethodEvent(QInputMethodEvent* event) {
    // Input methods are kept out (see inputMethodQuery); one that sends text anyway is ignored,
    // so that no syllable arrives twice.
    event->ignore();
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
    const QRect mark = markRect();
    // A keystroke repaints the text only; the mark is drawn when its place is repainted.
    if (!event->rect().intersects(mark)) return;
    QPainter painter(this);
    if (textMargins().left() < 0) {
        // A screen slides the text left past the box's edge (to keep it under a long example):
        // what lies under the frame and its padding is covered by them again.
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
        constexpr int kLineEditMargin = 2;  // QLineEdit's own margin inside its contents.
        painter.save();
        painter.setClipRect(QRect(0, 0, contents.left() + kLineEditMargin, height()));
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        painter.restore();
    }
    painter.setFont(markFont());
    paintModeMark(painter, mark, mode_.hangul());
}

void PracticeInput::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateMarkMargin();
    }
}

}  // namespace widgets
