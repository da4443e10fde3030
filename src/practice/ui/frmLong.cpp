/*
 * Lets the user type a long text page by page, one line at a time. LoadText opens the text in
 * session_, ShowPage takes the session's next page and startLine opens a line. Typing then runs
 * through inputChanged to matcher_, and a scored line goes to ScoreLine, which leads to the next
 * line, the next page or EndOfText. currentLine_ is the open line, or -1 while none is, and
 * changes in other boxes are ignored. tally_ gathers one page's figures, which pageDone shows and
 * adds to the learner's record if there is one.
 */
#include "practice/ui/frmLong.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "learning/ui/CurrentLearner.h"
#include "practice/engine/LongPages.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/ui/CheckLabel.h"
#include "practice/ui/PracticeFont.h"
#include "practice/ui/PracticeKeys.h"
#include "practice/ui/ResultPanel.h"
#include "practice/ui/SpokenResult.h"
#include "practice/ui/frmLongSel.h"
#include "shell/engine/AppState.h"
#include "shell/engine/InterfaceLanguage.h"
#include "shell/engine/ShellText.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"
#include "widgets/PracticeInput.h"

namespace practice {
namespace {

constexpr int kFontPixels = 16;
constexpr int kFrameLeft = 16, kFrameTop = 10, kFrameWidth = 536, kFrameHeight = 254;
constexpr int kLineTop = 6;
// Distance from one example to the next. It must hold the example, a gap of 1 and the box: 49 - 1
// - 26 leaves 22 pixels for lineHeight before a box meets the example below it.
constexpr int kLinePitch = 49;
constexpr int kStripHeight = 46;  // The strip below the lines: the last result and the buttons.
constexpr int kButtonHeight = 26;
constexpr int kBoxLeft = 8;
constexpr int kBoxHeight = 26;

// Only marked for translation here; FormActivate passes it to tr.
const char* const kHelperText =
    QT_TRANSLATE_NOOP("practice::frmLong", "하나의 완성된 글을 입력합니다.");

}  // namespace

// Builds the controls and leaves the typing boxes disabled, since no text is loaded before
// FormActivate. The clock in host.state() is dereferenced here, so it must be set before the pane
// is made.
frmLong::frmLong(shell::PaneHost& host, PracticeState& practice, QWidget* parent,
                 learning::LearnerSession* learners)
    : shell::Pane(host, parent),
      practice_(practice),
      matcher_(Screen::Long, practice.lineTimer, *host.state().clock),
      feed_(learners, host.state()),
      learners_(learners) {
    setObjectName(QStringLiteral("frmLong"));
    setAccessibleName(tr("장문연습"));

    picFrame_[0] = new QWidget(this);
    picFrame_[0]->setObjectName(QStringLiteral("picFrame0"));
    picFrame_[0]->setGeometry(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);

    const QFont font = practiceFont(kFontPixels);
    const int lineHeight = QFontMetrics(font).height() + 2;
    for (int i = 0; i < kLines; ++i) {
        const int top = kLineTop + i * kLinePitch;
        auto* box = new widgets::PracticeInput(host.state().inputMode, picFrame_[0]);
        box->setObjectName(QStringLiteral("txtInput%1").arg(i));
        box->setFont(font);
        box->setGeometry(kBoxLeft, top + lineHeight + 1, kFrameWidth - 2 * kBoxLeft, kBoxHeight);
        box->setEnabled(false);
        box->installEventFilter(this);
        txtInput[i] = box;

        // The example starts in the column where the box draws its text, so each typed character
        // stands below the one it copies. Margin and indent are zero below to keep that column.
        const int left = kBoxLeft + textOffsetOf(box);
        auto* view = new QLabel(picFrame_[0]);
        view->setObjectName(QStringLiteral("lblView%1").arg(i));
        view->setTextFormat(Qt::PlainText);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setMargin(0);
        view->setIndent(0);
        view->setFont(font);
        view->setAttribute(Qt::WA_TranslucentBackground);
        view->setGeometry(left, top, kFrameWidth - left - 4, lineHeight);
        lblView[i] = view;

        // Made after the view, with the same parent and geometry, so it is stacked on top of the
        // example.
        auto* check = new CheckLabel(picFrame_[0]);
        check->setObjectName(QStringLiteral("lblCheck%1").arg(i));
        check->setFont(font);
        check->setColor(QColor(128, 0, 0));
        check->setGeometry(view->geometry());
        check->setTypingBox(box);
        lblCheck[i] = check;

        // No key is dropped ahead of the matcher here, and feed_ hears only of keys the matcher
        // answers with Pass.
        installPracticeKeys(box, matcher_, {},
                            [this](const QKeyEvent& key) { feed_.keyDown(key); });
        // The index is captured by value, so each box reports its own line.
        connect(box, &widgets::PracticeInput::typedTextChanged, this,
                [this, i](const QString& typed) { inputChanged(i, typed); });
    }

    picFrame_[1] = new QWidget(this);
    picFrame_[1]->setObjectName(QStringLiteral("picFrame1"));
    picFrame_[1]->setGeometry(kFrameLeft, kFrameTop + kFrameHeight + 6, kFrameWidth, kStripHeight);
    const int buttonTop = (kStripHeight - kButtonHeight) / 2;
    // Alt+O and Alt+R from the typing box, where Tab is swallowed; Tab reaches them too. A click
    // leaves the focus in the box.
    cmdOpen = new QPushButton(tr("다른 글 선택(&O)"), picFrame_[1]);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setAccessibleName(tr("다른 글 선택"));
    cmdOpen->setGeometry(kFrameWidth - 124, buttonTop, 120, kButtonHeight);
    cmdOpen->setFocusPolicy(Qt::TabFocus);
    connect(cmdOpen, &QPushButton::clicked, this, &frmLong::chooseText);
    cmdRestart = new QPushButton(tr("처음부터(&R)"), picFrame_[1]);
    cmdRestart->setObjectName(QStringLiteral("cmdRestart"));
    cmdRestart->setAccessibleName(tr("처음부터"));
    cmdRestart->setToolTip(tr("이 글을 첫 쪽부터 다시 합니다"));
    cmdRestart->setGeometry(kFrameWidth - 124 - 92, buttonTop, 88, kButtonHeight);
    cmdRestart->setFocusPolicy(Qt::TabFocus);
    cmdRestart->setEnabled(false);
    connect(cmdRestart, &QPushButton::clicked, this, &frmLong::restartText);
    picResult = new ResultPanel(3, picFrame_[1]);
    // Takes the width left of the buttons, so cmdRestart must be placed first: its x is 536 - 124
    // - 92 = 320, which gives the panel 312 pixels.
    picResult->setGeometry(2, 2, cmdRestart->x() - 8, kStripHeight - 4);
    picResult->setAccessibleName(tr("지난 쪽 결과"));

    // On load.
    shell::DrawShadow(this, true);
    // Base is the colour a line edit fills itself with; taking the strip's Window colour makes the
    // boxes match it.
    const QColor inputBackground = picFrame_[1]->palette().color(QPalette::Window);
    for (widgets::PracticeInput* box : txtInput) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, inputBackground);
        box->setPalette(palette);
    }
}

QWidget* frmLong::picFrame(int index) const {
    return index == 0 || index == 1 ? picFrame_[index] : nullptr;
}

// Form_Deactivate empties TextFile, so coming back after it tries the learner's stored place first
// and asks for a text only if that fails. With TextFile still set, the same file is loaded again.
void frmLong::FormActivate() {
    feed_.activate(this);
    host().setHelperSay(tr(kHelperText));
    const bool korean = host().state().IsKorean;
    for (widgets::PracticeInput* box : txtInput) shell::SetImeMode(box, korean);
    if (TextFile.isEmpty()) {
        if (!reopenLeftText()) chooseText();
    } else {
        LoadText();
    }
}

// Opens the text and page stored for the current learner and language. Returns false, with nothing
// changed, when there is no record, no stored place or no listed file that fits, and the caller
// then shows the chooser.
bool frmLong::reopenLeftText() {
    shell::AppState& state = host().state();
    const learning::LearnerRecord* record = learning::currentRecord(learners_, state, this);
    if (!record) return false;
    const std::optional<learning::LongPlace> place = learning::longPlace(
        record->file(), state.IsKorean ? learning::Language::Korean : learning::Language::English);
    if (!place) return false;
    const QList<LongTextEntry>& texts =
        state.IsKorean ? practice_.LongTexts.KorLongTexts : practice_.LongTexts.EngLongTexts;
    for (const LongTextEntry& entry : texts) {
        // The place stores only the bare file name (see ShowPage), so the folder is left out of
        // the comparison. A listed file that no longer exists is passed over.
        if (entry.FileName.isEmpty() || QFileInfo(entry.FileName).fileName() != place->file ||
            !QFileInfo::exists(entry.FileName))
            continue;
        TextFile = entry.FileName;
        LoadText(place->page);
        // Read after loading, so the message names the page the session is at, not the stored
        // number. It must also come after LoadText because that clears the panel.
        if (pageNumber() > 1) {
            picResult->showParts(
                {tr("%1: %2쪽부터 이어서 합니다.").arg(entry.Title).arg(pageNumber()),
                 tr("첫 쪽부터 하려면 '처음부터'를 누르세요.")});
        } else if (pageNumber() == 1) {
            picResult->showParts({tr("%1: 하던 글을 다시 엽니다.").arg(entry.Title)});
        }
        // LoadText has already opened the line with an empty note, so the message is added to its
        // box afterwards. There may be no open line, hence the test.
        if (currentLine_ >= 0) txtInput[currentLine_]->setNote(picResult->accessibleDescription());
        return true;
    }
    return false;
}

// A file that is not in the list is named after itself without its last extension: "a.b.txt" gives
// "a.b".
QString frmLong::textTitle() const {
    const QList<LongTextEntry>& texts = host().state().IsKorean ? practice_.LongTexts.KorLongTexts
                                                                : practice_.LongTexts.EngLongTexts;
    for (const LongTextEntry& entry : texts) {
        if (entry.FileName == TextFile) return entry.Title;
    }
    return QFileInfo(TextFile).completeBaseName();
}

// The message goes into lineResult_ before ShowPage, because startLine hands it to the first box.
// The figures of the page broken off are dropped without a result, since ShowPage starts a new
// tally_.
void frmLong::restartText() {
    if (!session_.isOpen()) return;
    session_.restart();
    matcher_.waitForFirstKey();
    picResult->showParts({tr("첫 쪽부터 다시 합니다.")});
    lineResult_ = picResult->accessibleDescription();
    ShowPage();
}

// Cancelling the dialog leaves text, page and boxes as they were. After the end of a text that
// means the boxes stay closed.
void frmLong::chooseText() {
    const QList<LongTextEntry>& texts = host().state().IsKorean ? practice_.LongTexts.KorLongTexts
                                                                : practice_.LongTexts.EngLongTexts;
    frmLongSel chooser(texts, this);
    chooser.exec();
    if (chooser.OK) {
        TextFile = texts.value(chooser.chosenIndex()).FileName;
        LoadText();
    }
}

void frmLong::LoadText(int page) {
    // A missing file reads nothing: the text held before stays.
    QString body = session_.body();
    if (std::optional<QString> loaded = practice::LoadText(TextFile)) body = *loaded;
    session_.open(body, host().state().RecurCount);
    lineResult_.clear();
    // Must come before ShowPage, which fetches whatever page the session is to give next.
    if (page > 1) session_.seekPage(page);
    picResult->clearParts();
    ShowPage();
}

// The previous flag value is put back rather than false, so a call made while the flag is already
// set does not end it early.
void frmLong::clearInput(int i) {
    const bool wasProgram = programChange_;
    programChange_ = true;
    txtInput[i]->setText(QString());  // Unlike clear(), also drops the undo history.
    programChange_ = wasProgram;
}

void frmLong::clearPage() {
    for (int i = 0; i < kLines; ++i) {
        clearInput(i);
        lblView[i]->clear();
        lblCheck[i]->setExample(QString());
        lblCheck[i]->setText(QString());
        txtInput[i]->setNote(QString());
    }
}

void frmLong::ShowPage() {
    // Set before the boxes are emptied: with no current line, inputChanged ignores the changes
    // this causes.
    currentLine_ = -1;
    clearPage();
    const practice::Page page = session_.nextPage();
    // A short page leaves the remaining rows blank, and lines beyond kLines have no row to go in.
    for (int i = 0; i < page.lines.size() && i < kLines; ++i) {
        lblView[i]->setText(page.lines.at(i));
        lblCheck[i]->setExample(page.lines.at(i));
    }
    cmdRestart->setEnabled(session_.isOpen());
    if (page.endOfText) {
        // Nothing is open for typing while the end is told.
        for (widgets::PracticeInput* box : txtInput) box->setEnabled(false);
        EndOfText();
        return;
    }
    // Each page starts with empty figures, so ScoreLine must have called pageDone before coming
    // here.
    tally_ = {};
    shell::AppState& state = host().state();
    if (learning::LearnerRecord* record = learning::currentRecord(learners_, state, this)) {
        // The state of the keys as the page begins; pageDone compares against it to report this
        // page's misses alone.
        missesAtStart_ = learning::snapshotMisses(record->keys());
        // Stored when the page is shown, not when it is finished, so leaving halfway brings the
        // learner back to this same page.
        learning::setLongPlace(
            record->file(),
            state.IsKorean ? learning::Language::Korean : learning::Language::English,
            {QFileInfo(TextFile).fileName(), session_.pageNumber()});
        feed_.saveAfterRepaint(this);
    }
    startLine(0);
}

// Shows the result of the page just typed and, with a learner record, stores it. A page without
// scored lines leaves no result. It must run before ShowPage, which moves the session on and would
// change the page number recorded here.
void frmLong::pageDone() {
    if (tally_.isEmpty()) return;
    shell::AppState& state = host().state();
    learning::ResultEntry entry;
    entry.when = learning::resultTime(state);
    entry.kind = learning::ResultKind::LongPage;
    entry.language = state.IsKorean ? learning::Language::Korean : learning::Language::English;
    entry.item = QFileInfo(TextFile).fileName();
    entry.page = session_.pageNumber();
    entry.title = textTitle();
    entry.tally = tally_;
    // Emptied as soon as it is copied, so a second call returns at the top and the page is not
    // counted twice.
    tally_ = {};
    std::optional<learning::Added> added;
    QList<learning::KeyMiss> missed;
    bool keysCounted = false;
    if (learning::LearnerRecord* record = learning::currentRecord(learners_, state, this)) {
        // Without a file name the result is still shown but not stored; added then stays empty.
        if (!entry.item.isEmpty()) added = learning::addResult(record->file(), entry);
        missed = learning::mostMissedSince(record->keys(), missesAtStart_);
        keysCounted = learning::pressesSince(record->keys(), missesAtStart_);
        feed_.saveAfterRepaint(this);
    }
    picResult->showParts(learning::resultParts(entry, added, missed, keysCounted));
    // Told after the last line's result, as the next line's box takes the focus.
    const QString page = picResult->accessibleDescription();
    // The last line's result comes first: "A" and "B." become "A. B.". Going to the end of the
    // text instead, EndOfText clears it.
    lineResult_ = lineResult_.isEmpty() ? page : lineResult_ + QStringLiteral(". ") + page;
}

// Enables line i alone, gives it the focus and puts up its example. The line's box takes the
// focus before the others close: a closing box that has the focus would hand it on to the next
// control of the window, and the focus would stop there on its way to the new line. A screen
// reader reads the box as the focus comes to it, by its example, with the result of the line
// before.
void frmLong::startLine(int i) {
    txtInput[i]->setEnabled(true);
    currentLine_ = i;
    // The matcher and feed_ take up the new example before the box gets the focus and is emptied
    // below.
    matcher_.beginLine(lblView[i]->text());
    feed_.beginLine(lblView[i]->text(), host().state().IsKorean ? learning::Language::Korean
                                                                : learning::Language::English);
    if (txtInput[i]->hasFocus()) {
        // The next page begins in the box that had the last line: nothing moves to be read.
        txtInput[i]->tellNote(lineResult_);
    } else {
        txtInput[i]->setNote(lineResult_);
        txtInput[i]->setFocus();
    }
    // Handed over to the box, so the same result is not told again with a later line.
    lineResult_.clear();
    for (int k = 0; k < kLines; ++k) {
        if (k == i) continue;
        txtInput[k]->setEnabled(false);
        txtInput[k]->setNote(QString());
    }
    clearInput(i);
}

// Only the open line counts; changes from clearing or closing other boxes stop here.
void frmLong::inputChanged(int i, const QString& typed) {
    if (i != currentLine_) return;
    // Before the matcher: a finished line empties the box.
    feed_.textChanged(typed, txtInput[i]->cursorPosition());
    const ChangeOutcome outcome = matcher_.textChanged(typed);
    // Shown before ScoreLine, which may start another line and so give the matcher a new example.
    lblCheck[i]->setText(matcher_.checkLine());
    if (outcome.wrongKey) host().PlaySnd(QStringLiteral("sndWKey"));
    if (outcome.scored) ScoreLine(i, outcome);
}

// Handles a finished line: adds its figures to the page, shows them, then lets the session decide
// what comes next. currentLine_ is -1 from before that decision until a new line opens, so changes
// arriving in between are ignored.
void frmLong::ScoreLine(int i, const ChangeOutcome& outcome) {
    if (outcome.line) {
        tally_.addLine(outcome.line->rightStrokes, outcome.line->wrongStrokes,
                       outcome.line->rightChars, outcome.line->seconds);
    }
    // The spoken result reads speed and accuracy back from the host's labels, so both must be
    // shown first. A figure missing from the outcome leaves its label alone, and the label's
    // present text is used.
    if (outcome.speed) host().ShowSpeed(*outcome.speed);
    if (outcome.accuracy) host().ShowAccuracy(*outcome.accuracy);
    lineResult_ = spokenLineResult(host().lblToolText(shell::PaneHost::Speed),
                                   host().lblToolText(shell::PaneHost::Accuracy), QString());
    feed_.saveAfterRepaint(this);
    matcher_.waitForFirstKey();
    currentLine_ = -1;
    // The line's box closes as the next line opens (see startLine), or before the end is told.
    const LongSession::AfterLine after = session_.lineScored(i);
    // The page is complete in both other cases. Its result is built here because ShowPage replaces
    // both tally_ and the page number.
    if (after != LongSession::AfterLine::NextLine) pageDone();
    switch (after) {
        case LongSession::AfterLine::NextPage:
            ShowPage();
            // The page may have ended the text; a box is only opened on a line that has one.
            if (currentLine_ < 0 && !lblView[0]->text().isEmpty()) startLine(0);
            break;
        case LongSession::AfterLine::EndOfText:
            // Closed before the message boxes of EndOfText, so no line is open for typing while
            // they wait for an answer.
            txtInput[i]->setEnabled(false);
            EndOfText();
            break;
        case LongSession::AfterLine::NextLine:
            startLine(i + 1);
            break;
    }
}

namespace {

// The speed as the result shows it: the number alone in Korean, with its unit and the words per
// minute in English.
QString speedShown(const QString& strokesPerMinute) {
    if (shell::language::current() == shell::language::Interface::Korean) return strokesPerMinute;
    return shell::speedWithUnit(strokesPerMinute);
}

}  // namespace

// Reports the end of the text and asks how to go on. Reached either from the last scored line or
// from ShowPage, when the session has no further page to give; in both cases the boxes are already
// closed.
void frmLong::EndOfText() {
    shell::PaneHost& window = host();
    lineResult_.clear();  // The results window tells them.
    // The text is done: the next visit does not reopen it.
    if (learning::LearnerRecord* record =
            learning::currentRecord(learners_, window.state(), this)) {
        learning::clearLongPlace(record->file(), window.state().IsKorean
                                                     ? learning::Language::Korean
                                                     : learning::Language::English);
        feed_.saveAfterRepaint(this);
    }
    shell::Messages::show(this,
                          tr("속  도 : %1\r\n정확도 : %2")
                              .arg(speedShown(window.lblToolText(shell::PaneHost::Speed)),
                                   window.lblToolText(shell::PaneHost::Accuracy)),
                          shell::MsgIcon::Information, shell::MsgButtons::Ok, tr("연습 결과"));
    // Done after the results have been shown and before a repeat or another text can start, so the
    // next pass begins with a matcher that waits for its first key.
    matcher_.forgetStrokes();
    matcher_.waitForFirstKey();
    // With 2 passes left the question names 2; Yes starts again at the first page and No goes to
    // the chooser. At 0 the closing question below is asked instead.
    if (const qint16 left = session_.passEnded(); left > 0) {
        const shell::MsgAnswer answer = shell::Messages::show(
            this, tr("이 장문 연습을 %n회 더 반복하시겠습니까?", nullptr, left),
            shell::MsgIcon::None, shell::MsgButtons::YesNo);
        if (answer == shell::MsgAnswer::Yes) {
            session_.restart();
            // Also stores a place for the learner again, which was cleared above, so a repeat
            // broken off can be resumed.
            ShowPage();
        } else {
            chooseText();
        }
        return;
    }
    const shell::MsgAnswer answer =
        shell::Messages::show(this, tr("끝났습니다.\r\n다른 글로 연습을 계속하시겠습니까?"),
                              shell::MsgIcon::None, shell::MsgButtons::YesNo);
    if (answer == shell::MsgAnswer::Yes) chooseText();
}

// Empties the pane without calling pageDone, so a half-typed page leaves no result. The learner's
// stored place is not touched, which lets reopenLeftText return to that page.
void frmLong::Form_Deactivate() {
    matcher_.waitForFirstKey();
    matcher_.forgetStrokes();
    // As in ShowPage, set before clearPage so that emptying the boxes is not taken for typing.
    currentLine_ = -1;
    clearPage();
    for (widgets::PracticeInput* box : txtInput) box->setEnabled(false);
    // The empty name is what makes the next FormActivate look for a stored place.
    TextFile.clear();
    session_.close();
    tally_ = {};
    cmdRestart->setEnabled(false);
    picResult->clearParts();
}

// The place stored by ShowPage is still in the record after Form_Deactivate, so the save keeps it.
void frmLong::leftByMainWindow() {
    Form_Deactivate();
    feed_.save(this);
}

// Keeps typing at the end of the line after a click. The event is passed on, not consumed, because
// the box still needs the release; the filter sees it first, hence the timer. With the box as its
// context, the call is dropped if the box is destroyed before it runs.
bool frmLong::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (widgets::PracticeInput* box : txtInput) {
            if (watched != box) continue;
            // After the box has handled the release: the caret goes to the end, nothing stays
            // selected.
            QTimer::singleShot(0, box, [box] {
                box->deselect();
                box->end(false);
            });
        }
    }
    return shell::Pane::eventFilter(watched, event);
}

}  // namespace practice
