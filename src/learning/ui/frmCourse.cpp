/*
 * Deals typing lines built from the keys a learner has unlocked, scores them, and redraws the
 * unlocked-key row and the next-key hints as the learner types. FormActivate() fixes the language
 * and either starts a line or has a thread read that language's words; stockLoaded() brings them
 * back to the screen's thread and starts the line then. Each edit passes through inputChanged() to
 * feed_, which keeps the key record, and then to matcher_, which scores. A finished line goes to
 * lineDone(), which may unlock a key and calls startLine() again. The example, matcher_ and feed_
 * must hold the same line, so showExample() sets them together.
 */
#include "learning/ui/frmCourse.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include "keyboard/ui/BoardView.h"
#include "learning/ui/HeatMap.h"
#include "practice/ui/CheckLabel.h"
#include "practice/ui/PracticeFont.h"
#include "practice/ui/PracticeKeys.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/PaneHost.h"
#include "widgets/PracticeInput.h"

namespace learning {

namespace {

// The macro marks the text for translation but leaves it untranslated; FormActivate() passes it to
// tr(). The context string must stay equal to the class's full name, or tr() finds no translation.
const char* const kHelperText = QT_TRANSLATE_NOOP(
    "learning::frmCourse",
    "익힌 글쇠로만 된 낱말을 칩니다. 가장 덜 익은 글쇠가 자주 나오고, 익힌 글쇠가 모두 빠르고 "
    "정확해지면 새 글쇠가 열립니다.");

constexpr int kFontPixels = 18;
constexpr int kFrameBorder = 4;
constexpr int kExampleStart = 6;  // Pixels from the frame's left edge, as in short practice.
// Characters of a line: it fits the frame whole, Hangul syllables being two cells wide.
constexpr int kKoreanLineChars = 24;
constexpr int kEnglishLineChars = 46;
constexpr int kNewKeyMs = 4000;

const QColor kTeal(0, 128, 128);
const QColor kBarBack(215, 230, 244);
const QColor kGreen(52, 164, 92);
const QColor kFocusBlue(33, 106, 180);
const QColor kCream(255, 255, 233);

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& box, int pixels = 12,
                  bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(box);
    return label;
}

// What a screen reader is to hear now: the description of the control the learner is on,
// changed and announced.
void tell(QWidget* widget, const QString& text) {
    // A changed description is announced by setAccessibleDescription() itself. Setting an equal
    // one does nothing, so two lines in a row with the same result would be silent without the
    // event sent by hand below.
    if (widget->accessibleDescription() != text) {
        widget->setAccessibleDescription(text);
        return;
    }
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// Takes a share of one, not a percentage: 0.847 becomes "85%".
QString percentOf(double share) { return QStringLiteral("%1%").arg(qRound(share * 100)); }

}  // namespace

KeyBars::KeyBars(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("keyBars"));
    setAccessibleName(tr("익힌 글쇠"));
    // Tab reaches the row but a click does not, so clicking a key leaves the focus in the typing
    // box.
    setFocusPolicy(Qt::TabFocus);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
}

void KeyBars::setKeys(const QList<KeyProgress>& keys, KeyId focus, std::optional<KeyId> next,
                      Language language) {
    keys_ = keys;
    focus_ = focus;
    next_ = next;
    language_ = language;
    // spoken() reads the members, so they must be assigned before it is called.
    setAccessibleDescription(spoken());
    update();
}

QString KeyBars::spoken() const {
    QStringList each;
    for (const KeyProgress& key : keys_)
        each << keyLabel(key.key, language_) + QLatin1Char(' ') + percentOf(key.confidence);
    QString text = tr("익힌 글쇠 %1개: %2").arg(keys_.size()).arg(each.join(u", "));
    if (focus_ != kNoKey) text += tr("; 집중 글쇠 ") + keyLabel(focus_, language_);
    if (next_) text += tr("; 다음에 열릴 글쇠 ") + keyLabel(*next_, language_);
    return text;
}

// Measured from the translated caption in the current font, so the cells begin after it in
// whatever language the interface runs.
int KeyBars::captionWidth() const { return fontMetrics().horizontalAdvance(tr("익힌 글쇠")) + 10; }

// Cells are at most 24 pixels wide and shrink so that the row still fits. In a row 544 wide with a
// caption width of 64, 476 pixels remain: 14 cells would get 34 and are held to 24, while 28 cells
// get 17 each. With no cells the answer is 0, which also avoids the division.
qreal KeyBars::cellWidth() const {
    const int cells = int(keys_.size()) + (next_ ? 1 : 0);
    if (cells == 0) return 0;
    return std::min<qreal>(24, qreal(width() - captionWidth() - 4) / cells);
}

// Painting and tooltips both take their places from here, so they cannot disagree. The upcoming
// key sits one cell past the last unlocked one. A key not in the row gives an empty rectangle,
// which contains no point.
QRectF KeyBars::cellOf(KeyId key) const {
    const qreal w = cellWidth();
    for (qsizetype i = 0; i < keys_.size(); ++i) {
        if (keys_.at(i).key == key) return {captionWidth() + i * w, 2, w, qreal(height() - 4)};
    }
    if (next_ && *next_ == key)
        return {captionWidth() + keys_.size() * w, 2, w, qreal(height() - 4)};
    return {};
}

void KeyBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kTeal);
    painter.drawText(QRect(0, 2, captionWidth(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("익힌 글쇠"));
    // Draws one cell: the frame, the label and, for unlocked keys, the bar. The bar's fill is the
    // confidence times its width, so confidence must lie in 0 to 1: a 24-pixel cell leaves 22
    // after the gaps and a bar of 18, of which 0.5 fills 9. The colour follows the confident flag,
    // not the length of the fill.
    const auto drawCell = [&](KeyId key, double confidence, bool confident, bool upcoming) {
        const QRectF cell = cellOf(key).adjusted(1, 0, -1, 0);
        if (key == focus_) {
            painter.setPen(QPen(kFocusBlue, 1.5));
            painter.setBrush(kCream);
            painter.drawRoundedRect(cell, 3, 3);
        } else if (upcoming) {
            painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(cell, 3, 3);
        }
        painter.setPen(upcoming ? QColor(140, 140, 140) : QColor(Qt::black));
        painter.drawText(QRectF(cell.x(), cell.y() + 1, cell.width(), 18), Qt::AlignCenter,
                         keyLabel(key, language_));
        if (upcoming) return;
        const QRectF bar(cell.x() + 2, cell.bottom() - 8, cell.width() - 4, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBarBack);
        painter.drawRect(bar);
        painter.setBrush(confident ? kGreen : kTeal);
        painter.drawRect(QRectF(bar.x(), bar.y(), bar.width() * confidence, bar.height()));
    };
    for (const KeyProgress& key : keys_) drawCell(key.key, key.confidence, key.confident, false);
    if (next_) drawCell(*next_, 0, false, true);
    // Drawn last so that the focus ring lies over the cells.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kFocusBlue, 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
}

bool KeyBars::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        for (const KeyProgress& key : keys_) {
            if (!cellOf(key.key).contains(help->pos())) continue;
            QString text =
                tr("%1: 익음 %2").arg(keyLabel(key.key, language_), percentOf(key.confidence));
            if (key.key == focus_) text += tr(" (집중 글쇠)");
            QToolTip::showText(help->globalPos(), text, this);
            return true;
        }
        if (next_ && cellOf(*next_).contains(help->pos())) {
            QToolTip::showText(help->globalPos(),
                               tr("다음에 열릴 글쇠: ") + keyLabel(*next_, language_), this);
            return true;
        }
        // Between cells or over the caption, a tip left from the previous cell is taken away; the
        // event counts as handled either way.
        QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
    return QWidget::event(event);
}

// An empty dictionary function is replaced by the default one, so loadStock() can call it
// untested. The clock comes from the host's state and must be set there before the pane is built.
frmCourse::frmCourse(shell::PaneHost& host, practice::PracticeState& practice, QWidget* parent,
                     LearnerSession* learners, DictionaryPath dictionary)
    : shell::Pane(host, parent),
      practice_(practice),
      dictionary_(dictionary ? std::move(dictionary) : DictionaryPath(defaultDictionaryPath)),
      matcher_(practice::Screen::Short, practice.lineTimer, *host.state().clock),
      feed_(learners, host.state()),
      scratch_(QString()) {
    setObjectName(QStringLiteral("frmCourse"));
    setAccessibleName(tr("맞춤 연습"));
    // record() dereferences what feed_ returns, so the fallback is in place before anything asks
    // for the record.
    feed_.setFallback(&scratch_);

    keyBars = new KeyBars(this);
    keyBars->setGeometry(12, 8, 544, 38);

    picFrame_[0] = new QWidget(this);
    picFrame_[0]->setObjectName(QStringLiteral("picFrame0"));
    picFrame_[0]->setGeometry(24, 52, 520, 44);
    auto* exampleView = new QWidget(picFrame_[0]);
    exampleView->setGeometry(kFrameBorder, kFrameBorder, 520 - 2 * kFrameBorder,
                             44 - 2 * kFrameBorder);
    const QFont font = practice::practiceFont(kFontPixels);
    const int lineHeight = QFontMetrics(font).height() + 2;
    lblExm = new QLabel(exampleView);
    lblExm->setObjectName(QStringLiteral("lblExm"));
    lblExm->setTextFormat(Qt::PlainText);
    lblExm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblExm->setMargin(0);
    lblExm->setIndent(0);
    lblExm->setFont(font);
    lblExm->setAttribute(Qt::WA_TranslucentBackground);
    // The view already starts kFrameBorder inside the frame, so the label sits at 6 - 4 = 2 within
    // it, which is 6 pixels from the frame's edge.
    lblExm->setGeometry(kExampleStart - kFrameBorder, (exampleView->height() - lineHeight) / 2,
                        exampleView->width() - kExampleStart, lineHeight);
    // Shares the example's font and box and is raised over it, so that the marks fall on the
    // characters they belong to.
    lblCheck = new practice::CheckLabel(exampleView);
    lblCheck->setObjectName(QStringLiteral("lblCheck"));
    lblCheck->setFont(font);
    lblCheck->setColor(QColor(255, 0, 0));
    lblCheck->setGeometry(lblExm->geometry());
    lblCheck->raise();

    picFrame_[1] = new QWidget(this);
    picFrame_[1]->setObjectName(QStringLiteral("picFrame1"));
    picFrame_[1]->setGeometry(24, 100, 520, 40);
    txtInput = new widgets::PracticeInput(host.state().inputMode, picFrame_[1]);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    txtInput->setFont(font);
    txtInput->setGeometry(6, 4, 508, 32);
    // Shifts the box left by its own inner text offset, so typed text starts under the example's
    // first character: an offset of 2 puts the box at 4. The box stays at 1 or more, inside the
    // frame.
    txtInput->move(qMax(1, kExampleStart - practice::textOffsetOf(txtInput)), 4);
    lblCheck->setTypingBox(txtInput);

    board = new keyboard::BoardView(this);
    board->setObjectName(QStringLiteral("board"));
    board->setAccessibleName(tr("글쇠판"));
    board->setGeometry(8, 146, 385, 121);

    hands = new keyboard::HandsView(this);
    hands->setObjectName(QStringLiteral("hands"));
    hands->setGeometry(398, 148, 162, 75);

    lblNext = makeLabel(this, QStringLiteral("lblNext"), QRect(398, 228, 164, 40));
    lblNext->setWordWrap(true);
    lblNext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResult = makeLabel(this, QStringLiteral("lblResult"), QRect(12, 274, 548, 18));
    lblNote = makeLabel(this, QStringLiteral("lblNote"), QRect(12, 294, 548, 18));
    for (QLabel* label : {lblNext, lblResult, lblNote}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(48, 48, 48));
        label->setPalette(palette);
    }

    lblNewKey = makeLabel(this, QStringLiteral("lblNewKey"), QRect(100, 178, 200, 48), 22, true);
    lblNewKey->setAlignment(Qt::AlignCenter);
    // The label lies over the board, so it needs a filled background, and the raise() further down
    // keeps it on top.
    lblNewKey->setAutoFillBackground(true);
    lblNewKey->setFrameShape(QFrame::Box);
    {
        QPalette palette = lblNewKey->palette();
        palette.setColor(QPalette::Window, QColor(244, 250, 238));
        palette.setColor(QPalette::WindowText, kTeal);
        lblNewKey->setPalette(palette);
    }
    lblNewKey->hide();
    newKeyTimer_ = new QTimer(this);
    // Starting a running timer restarts it, so a second key unlocked while the first is still
    // announced gets its full time.
    newKeyTimer_->setSingleShot(true);
    connect(newKeyTimer_, &QTimer::timeout, lblNewKey, &QWidget::hide);

    shell::DrawShadow(this, true);
    QPalette inputPalette = txtInput->palette();
    inputPalette.setColor(QPalette::Base, picFrame_[1]->palette().color(QPalette::Window));
    txtInput->setPalette(inputPalette);
    lblNewKey->raise();

    // feed_ gets the key presses here, apart from the text they produce, which arrives through
    // inputChanged().
    practice::installPracticeKeys(txtInput, matcher_, {},
                                  [this](const QKeyEvent& key) { feed_.keyDown(key); });
    connect(txtInput, &widgets::PracticeInput::typedTextChanged, this, &frmCourse::inputChanged);
    setTabOrder(txtInput, keyBars);
}

// Destroying a std::thread that is still joinable ends the program, and the reader uses this
// object to post its result. Closing therefore waits for a reading under way.
frmCourse::~frmCourse() {
    for (Stock& stock : stocks_) {
        if (stock.reader.joinable()) stock.reader.join();
    }
}

QWidget* frmCourse::picFrame(int index) const {
    return index == 0 || index == 1 ? picFrame_[index] : nullptr;
}

LearnerRecord& frmCourse::record() { return *feed_.record(); }

// Built anew on each call from the record and the current language, so no member can go stale when
// the learner or the language changes. Callers that need several answers keep one local copy.
Course frmCourse::course() {
    LearnerRecord& held = record();
    return Course(language_, held.keys(), held.file().course.of(language_));
}

bool frmCourse::ready() const { return stocks_[size_t(languageIndex(language_))].lines != nullptr; }

// feed_ is activated and language_ set first, since the progress row, ready() and the note all
// depend on them. Without a stock the box is emptied and disabled until stockLoaded() starts a
// line.
void frmCourse::FormActivate() {
    shell::AppState& state = host().state();
    feed_.activate(this);
    language_ = state.IsKorean ? Language::Korean : Language::English;
    board->setLanguage(language_);
    shell::SetImeMode(txtInput, state.IsKorean);
    host().setHelperSay(tr(kHelperText));
    lblResult->clear();
    // A result left from an earlier visit is not to be read out with the first line of this one.
    announce_.clear();
    showProgress();
    if (ready()) {
        startLine();
    } else {
        showExample(QString());
        clearInput();
        txtInput->setEnabled(false);
        showNextKey();
        loadStock(language_);
    }
    showNote();
    if (isVisible() && txtInput->isEnabled()) txtInput->setFocus();
}

void frmCourse::loadStock(Language language) {
    Stock& stock = stocks_[size_t(languageIndex(language))];
    // One reader per language: coming back while the first is still reading starts no second. It
    // also keeps the assignment below from replacing a joinable std::thread, which would end the
    // program.
    if (stock.words || stock.reading) return;
    stock.reading = true;
    // Both paths are fetched on this thread and copied into the reader, which then touches neither
    // the application state nor dictionary_.
    const QString dataPath = host().state().DataPath;
    const QString dictionary = dictionary_(language);
    // Some 100 ms for the Korean dictionary: the screen stays live meanwhile, and the stock comes
    // back to this thread through its event queue.
    stock.reader = std::thread([this, language, dataPath, dictionary] {
        std::shared_ptr<const WordStock> words;
        // An exception leaving a thread's function would end the program, so a failed load is
        // caught here and a smaller stock built instead.
        try {
            words = std::make_shared<const WordStock>(
                WordStock::load(language, dictionary, readProgramTexts(dataPath, language)));
        } catch (...) {
            // Out of memory: the program's own words alone.
            words = std::make_shared<const WordStock>(
                WordStock::build(language, {}, false, readProgramTexts(dataPath, language)));
        }
        QMetaObject::invokeMethod(
            this, [this, language, words] { stockLoaded(language, words); }, Qt::QueuedConnection);
    });
}

void frmCourse::stockLoaded(Language language, std::shared_ptr<const WordStock> words) {
    Stock& stock = stocks_[size_t(languageIndex(language))];
    // The reader posts this call as its last step, so the join waits for little more than its
    // return.
    if (stock.reader.joinable()) stock.reader.join();
    stock.reading = false;
    // Copied before the move below: showNote() asks the stock itself, while the builder shares its
    // ownership.
    stock.words = words;
    stock.lines = std::make_unique<LineBuilder>(std::move(words));
    // If the learner has changed language or left the screen meanwhile, the stock is just kept,
    // and the next FormActivate() finds it ready.
    if (language == language_ && isVisible()) {
        startLine();
        showNote();
        txtInput->setFocus();
    }
    emit stockReady(language);
}

// The new example is set before the box is emptied, so the change that clearing causes is matched
// against the new line and not the finished one.
void frmCourse::startLine() {
    Stock& stock = stocks_[size_t(languageIndex(language_))];
    if (!stock.lines) return;
    const Course current = course();
    const QString line = stock.lines->buildLine(
        current.unlockedMask(), current.focusIndex(), *host().state().random,
        language_ == Language::Korean ? kKoreanLineChars : kEnglishLineChars);
    matcher_.waitForFirstKey();
    showExample(line);
    clearInput();
    txtInput->setEnabled(true);
    showNextKey();
    // The line itself is the box's name; what changed since the last one is told on it.
    if (!announce_.isEmpty()) tell(txtInput, announce_);
    // Emptied once told, so that the next line does not repeat it.
    announce_.clear();
}

void frmCourse::showExample(const QString& line) {
    lblExm->setText(line);
    lblCheck->setExample(line);
    lblCheck->setText(QString());
    matcher_.beginLine(line);
    feed_.beginLine(line, language_);
}

void frmCourse::clearInput() {
    // Emptying the box can come back through inputChanged(), where the flag keeps it from being
    // scored as a line. The earlier value is restored rather than false, so a clear nested in
    // another program change does not end the outer one.
    const bool wasProgram = programChange_;
    programChange_ = true;
    txtInput->setText(QString());  // Unlike clear(), also drops the undo history.
    programChange_ = wasProgram;
}

void frmCourse::inputChanged(const QString& typed) {
    if (!ready()) return;
    // Before the matcher: a finished line empties the box.
    feed_.textChanged(typed, txtInput->cursorPosition());
    const practice::ChangeOutcome outcome = matcher_.textChanged(typed);
    lblCheck->setText(matcher_.checkLine());
    if (outcome.wrongKey) host().PlaySnd(QStringLiteral("sndWKey"));
    // lineDone() ends in startLine(), which shows the next key itself, hence the return.
    if (outcome.scored && !programChange_) {
        lineDone(outcome);
        return;
    }
    showNextKey();
}

// The order matters: the result text reads the speed and accuracy back from the host's labels, so
// they are shown first; the unlock comes before showProgress() and showNote(), which build the
// course again; and startLine() comes last because it speaks announce_ and clears it. A new key is
// put ahead of the line's result in that text.
void frmCourse::lineDone(const practice::ChangeOutcome& outcome) {
    // Scored as in short practice, and counted in the day's results the same way.
    if (outcome.speed) host().ShowSpeed(*outcome.speed);
    if (outcome.accuracy) host().ShowAccuracy(*outcome.accuracy);
    lblResult->setText(tr("지난 줄: 속도 %1타/분, 정확도 %2")
                           .arg(host().lblToolText(shell::PaneHost::Speed),
                                host().lblToolText(shell::PaneHost::Accuracy)));
    announce_ = lblResult->text();
    Course current = course();
    if (const std::optional<KeyId> unlocked = current.advance()) {
        const QString text = newKeyText(*unlocked, language_);
        lblNewKey->setText(text);
        lblNewKey->show();
        newKeyTimer_->start(kNewKeyMs);
        announce_ = text + QStringLiteral(". ") + announce_;
    }
    feed_.saveAfterRepaint(this);
    showProgress();
    showNote();
    startLine();
}

// Points the board, the hands and the spoken description at one key. With no example, or no key to
// press next, all three are cleared so that no old hint remains.
void frmCourse::showNextKey() {
    const std::optional<TargetKeys::Next> next =
        lblExm->text().isEmpty() ? std::nullopt
                                 : feed_.nextKey(txtInput->typedText(), txtInput->cursorPosition());
    if (!next) {
        board->setTarget(0);
        hands->setFingers(std::nullopt);
        board->setAccessibleDescription(QString());
        return;
    }
    const BoardKey key = boardKeyOf(next->key);
    const keyboard::ShiftNeed shift =
        key.shift ? keyboard::shiftFor(key.code) : keyboard::ShiftNeed::None;
    board->setTarget(key.code, shift);
    const std::optional<int> finger = keyboard::FingerOf(key.code);
    // 0 is the finger for the left Shift and 9 for the right; -1 means no Shift and becomes an
    // empty value on the way to setFingers().
    const std::optional<int> shiftFinger = shift == keyboard::ShiftNeed::Left    ? 0
                                           : shift == keyboard::ShiftNeed::Right ? 9
                                                                                 : -1;
    hands->setFingers(finger, shiftFinger == -1 ? std::nullopt : shiftFinger);
    QString spoken = tr("누를 글쇠 ") + keyLabel(next->key, next->language);
    if (finger) spoken += QStringLiteral(", ") + keyboard::FingerName(*finger);
    board->setAccessibleDescription(spoken);
}

// Reads the course afresh, so it must run after anything that may unlock a key.
void frmCourse::showProgress() {
    const Course current = course();
    const std::optional<KeyId> next = current.nextKey();
    keyBars->setKeys(current.progress(), current.focusKey(), next, language_);
    QString text = next ? tr("다음에 열릴 글쇠: ") + keyLabel(*next, language_)
                        : tr("모든 글쇠가 열렸습니다.");
    text += tr("\n목표: %1타/분, 정확도 %2%")
                .arg(current.targetSpeed())
                .arg(qRound(kConfidentAccuracy * 100));
    lblNext->setText(text);
}

// One note at a time, the most pressing first: words still being read, then no dictionary, then
// the focus key. Lines still come without a dictionary, since startLine() asks just for a builder.
void frmCourse::showNote() {
    const Stock& stock = stocks_[size_t(languageIndex(language_))];
    if (!stock.words) {
        lblNote->setText(tr("준비 중: 연습할 낱말을 읽고 있습니다."));
    } else if (!stock.words->hasDictionary()) {
        lblNote->setText(dictionaryMissingText(language_));
    } else {
        const KeyId focus = course().focusKey();
        lblNote->setText(tr("집중 글쇠 ") + keyDescription(record().keys(), language_, focus));
    }
}

// The unfinished line is dropped unscored, because clearInput() marks the change as the program's
// own, and the record is saved. FormActivate() deals a new line on return.
void frmCourse::leftByMainWindow() {
    matcher_.waitForFirstKey();
    clearInput();
    feed_.save(this);
}

}  // namespace learning
