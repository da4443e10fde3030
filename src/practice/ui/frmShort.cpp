#include "practice/ui/frmShort.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "learning/ui/CurrentLearner.h"
#include "practice/engine/PracticeFiles.h"
#include "practice/engine/ShortLevels.h"
#include "practice/ui/CheckLabel.h"
#include "practice/ui/PracticeFont.h"
#include "practice/ui/PracticeKeys.h"
#include "practice/ui/ResultPanel.h"
#include "practice/ui/SpokenResult.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"
#include "widgets/LevelList.h"
#include "widgets/PracticeInput.h"

namespace practice {
namespace {

constexpr int kExampleStart = 6;       // Pixels from the frame's left edge.
constexpr int kScrollThreshold = 493;  // Wider examples slide left while they are typed.
constexpr int kTypingColumn = 300;     // Where the typing position stays while they slide.
constexpr int kFrameBorder = 4;        // The drawn border of the example frame.
constexpr int kFontPixels = 18;
constexpr int kListTop = 12;
constexpr int kListWidth = 520;
constexpr int kListColumns = 2;

const char* const kHelperText = QT_TRANSLATE_NOOP(
    "practice::frmShort",
    "키보드의 자리별 낱말과 속담과 명언을 통해서 자판에 익숙해 지게 합니다.  입력에 따라 속도와 "
    "정확도가 나타납니다.");

}  // namespace

frmShort::frmShort(shell::PaneHost& host, PracticeState& practice, QWidget* parent,
                   learning::LearnerSession* learners)
    : shell::Pane(host, parent),
      matcher_(Screen::Short, practice.lineTimer, *host.state().clock),
      feed_(learners, host.state()),
      session_(*host.state().clock),
      learners_(learners) {
    setObjectName(QStringLiteral("frmShort"));
    setAccessibleName(tr("단문연습"));
    pauseTimer_ = new QTimer(this);
    pauseTimer_->setSingleShot(true);
    pauseTimer_->setTimerType(Qt::PreciseTimer);
    connect(pauseTimer_, &QTimer::timeout, this, &frmShort::endPause);

    lstLevel = new widgets::LevelList(this);
    lstLevel->setObjectName(QStringLiteral("lstLevel"));
    lstLevel->setAccessibleName(tr("단계"));
    lstLevel->setToolTip(tr("단계를 조절합니다"));
    // Two columns of five levels (of six with the learner's own sentences).
    lstLevel->setFlow(QListView::TopToBottom);
    lstLevel->setWrapping(true);
    lstLevel->setResizeMode(QListView::Adjust);
    layoutLevelList();
    lstLevel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstLevel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette listPalette = lstLevel->palette();
    listPalette.setColor(QPalette::Base, QColor(255, 255, 233));
    lstLevel->setPalette(listPalette);

    picFrame_[0] = new QWidget(this);
    picFrame_[0]->setObjectName(QStringLiteral("picFrame0"));
    picFrame_[0]->setGeometry(24, 150, 520, 66);
    exampleView_ = new QWidget(picFrame_[0]);
    exampleView_->setGeometry(kFrameBorder, kFrameBorder, 520 - 2 * kFrameBorder,
                              66 - 2 * kFrameBorder);

    const QFont font = practiceFont(kFontPixels);
    const int lineHeight = QFontMetrics(font).height() + 2;
    const int exampleTop = (exampleView_->height() - lineHeight) / 2;
    lblExm = new QLabel(exampleView_);
    lblExm->setObjectName(QStringLiteral("lblExm"));
    lblExm->setTextFormat(Qt::PlainText);
    lblExm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblExm->setMargin(0);
    lblExm->setIndent(0);
    lblExm->setFont(font);
    lblExm->setAttribute(Qt::WA_TranslucentBackground);
    lblExm->setGeometry(kExampleStart - kFrameBorder, exampleTop, 1, lineHeight);
    lblCheck = new CheckLabel(exampleView_);
    lblCheck->setObjectName(QStringLiteral("lblCheck"));
    lblCheck->setFont(font);
    lblCheck->setColor(QColor(255, 0, 0));
    lblCheck->setGeometry(lblExm->geometry());
    lblCheck->raise();

    picFrame_[1] = new QWidget(this);
    picFrame_[1]->setObjectName(QStringLiteral("picFrame1"));
    picFrame_[1]->setGeometry(24, 228, 520, 48);
    txtInput = new widgets::PracticeInput(host.state().inputMode, picFrame_[1]);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    lblCheck->setTypingBox(txtInput);
    txtInput->setFont(font);
    txtInput->setGeometry(6, 6, 508, 36);
    // Typed text starts in the example's column.
    txtInput->move(qMax(1, kExampleStart - textOffsetOf(txtInput)), 6);

    picResult = new ResultPanel(2, this);
    picResult->setGeometry(24, 284, 520, 32);
    picResult->setAccessibleName(tr("지난 단계 결과"));

    // On load: no level is loaded yet.
    mLevel = -1;
    shell::DrawShadow(this, true);
    QPalette inputPalette = txtInput->palette();
    inputPalette.setColor(QPalette::Base, picFrame_[1]->palette().color(QPalette::Window));
    txtInput->setPalette(inputPalette);

    installPracticeKeys(
        txtInput, matcher_, [this] { return dropKeyWhilePaused(); },
        [this](const QKeyEvent& key) { feed_.keyDown(key); });
    connect(txtInput, &widgets::PracticeInput::typedTextChanged, this, &frmShort::inputChanged);
    // The arrow keys browse the levels; Enter, Space or a click chooses one. A click or double
    // click on the level already loaded only puts the focus into the box.
    connect(lstLevel, &widgets::LevelList::levelChosen, this, &frmShort::levelChange);
    connect(lstLevel, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { levelChange(lstLevel->row(item)); });
    connect(lstLevel, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { levelChange(lstLevel->row(item)); });
}

QWidget* frmShort::picFrame(int index) const {
    return index == 0 || index == 1 ? picFrame_[index] : nullptr;
}

int frmShort::exampleLeft() const { return lblExm->x() + kFrameBorder; }

void frmShort::layoutLevelList() {
    const int rows = qMax(5, int((lstLevel->count() + kListColumns - 1) / kListColumns));
    const int rowHeight = rows > 5 ? 21 : 23;
    lstLevel->setGridSize(QSize(kListWidth / kListColumns - 4, rowHeight));
    lstLevel->setGeometry(24, kListTop, kListWidth, rows * rowHeight + 4);
}

bool frmShort::isOwnLevel(int position) const {
    return position >= standardLevels_ && position < lstLevel->count();
}

void frmShort::FormActivate() {
    shell::AppState& state = host().state();
    feed_.activate(this);
    const learning::LearnerRecord* record = learning::currentRecord(learners_, state, this);
    const learning::Language language =
        state.IsKorean ? learning::Language::Korean : learning::Language::English;
    {
        // Filling and selecting the list is not a level change; that follows below.
        const QSignalBlocker blocker(lstLevel);
        lstLevel->clear();
        const QStringList captions = shortLevelCaptions(languageOf(state.IsKorean));
        standardLevels_ = int(captions.size());
        lstLevel->addItems(captions);
        // The learner's own sentences, once they have added some.
        if (record && !learning::mySentences(record->file(), language).isEmpty())
            lstLevel->addItem(ownSentencesCaption());
        layoutLevelList();
        // Where the learner was; else the first level, unless the main window is loading: it
        // selects the level saved in the store itself afterwards.
        const std::optional<int> place =
            record ? learning::levelPlace(record->file(), language, learning::LevelPane::Short)
                   : std::nullopt;
        placeRestored_ = place && *place < lstLevel->count();
        if (placeRestored_) {
            lstLevel->setCurrentRow(*place);
        } else if (!host().bFirstTime()) {
            lstLevel->setCurrentRow(0);
        }
    }
    shell::SetImeMode(txtInput, state.IsKorean);
    host().setHelperSay(tr(kHelperText));
    mLevel = -1;
    levelChange(lstLevel->currentRow());
}

void frmShort::selectSavedLevel(int index) {
    // The learner's own file knows the level they were at, whichever pane was open at the end.
    if (placeRestored_) return;
    if (index < 0 || index >= lstLevel->count()) return;
    lstLevel->setCurrentRow(index);
}

void frmShort::levelChange(int position) {
    if (position == mLevel) {
        txtInput->setFocus();
        return;
    }
    shell::AppState& state = host().state();
    lstLevel->setCursor(Qt::BusyCursor);
    mLevel = static_cast<qint16>(position);
    pauseTimer_->stop();
    forgetLineResult();
    learning::LearnerRecord* record = learning::currentRecord(learners_, state, this);
    const learning::Language language =
        state.IsKorean ? learning::Language::Korean : learning::Language::English;
    if (isOwnLevel(position)) {
        LevelFile.clear();
        session_.startOwnLevel(position, languageOf(state.IsKorean), state.RecurCount);
        if (record) session_.setEntries(learning::mySentences(record->file(), language));
    } else {
        LevelFile = dataFilePath(state.DataPath,
                                 shortLevelFileName(position, standardLevels_, state.LangTag()));
        session_.startLevel(position, standardLevels_, languageOf(state.IsKorean),
                            state.RecurCount);
        LoadSentences();
    }
    tally_ = {};
    if (record && position >= 0) {
        missesAtStart_ = learning::snapshotMisses(record->keys());
        learning::setLevelPlace(record->file(), language, learning::LevelPane::Short, position);
        feed_.saveAfterRepaint(this);
    }
    matcher_.waitForFirstKey();
    if (session_.hasEntries()) {
        // The first example of a level comes at once.
        NextSentence();
        if (session_.paused()) {
            session_.cancelPause();
            pauseTimer_->stop();
            showNextExample();
        }
    } else {
        showExample(QString());
    }
    // Without a single entry to show there is nothing to type and nothing is scored.
    txtInput->setEnabled(session_.hasEntries());
    clearInput();
    txtInput->setFocus();
    lstLevel->unsetCursor();
}

void frmShort::LoadSentences() {
    const std::optional<QStringList> entries = readLevelEntries(LevelFile);
    if (!entries || !session_.setEntries(*entries)) {
        // A missing file, or one without a single entry: the entries of the level before stay
        // in use.
        const MissingFileMessage message = missingFileMessage(PracticeUse::ShortPractice);
        shell::Messages::show(this, message.text, shell::MsgIcon::Critical, shell::MsgButtons::Ok,
                              message.title);
    }
}

void frmShort::NextSentence() {
    shell::AppState& state = host().state();
    const int levelCount = standardLevels_;
    const ShortSession::Step step = session_.next(*state.random);
    switch (step.kind) {
        case ShortSession::Step::Kind::Example:
            // The example comes after a short pause, in which typed keys are dropped.
            matcher_.waitForFirstKey();
            clearInput();
            lblCheck->setText(QString());
            pending_ = step;
            session_.beginPause();
            pauseTimer_->start(int(ShortSession::kPauseMs));
            return;
        case ShortSession::Step::Kind::NextLevel:
            if (levelDone(step.kind)) {
                lstLevel->setCurrentRow(mLevel + 1);
            } else {
                restartLevel();
            }
            return;
        case ShortSession::Step::Kind::LevelAgain:
            levelDone(step.kind);
            restartLevel();
            return;
        case ShortSession::Step::Kind::LastLevelDone:
            if (!levelDone(step.kind)) {
                restartLevel();
                return;
            }
            break;
    }
    const shell::MsgAnswer answer = shell::Messages::show(
        this,
        tr("단문연습이 끝났습니다.\r\n\r\n다시 명언에서부터 연습을 하시겠습니까?\r\n"
           "'아니요'를 선택하면 장문연습으로 갑니다."),
        shell::MsgIcon::None, shell::MsgButtons::YesNo);
    if (answer == shell::MsgAnswer::Yes) {
        lstLevel->setCurrentRow(levelCount - 2);
    } else {
        host().imgSelPan_Click(shell::PaneId::Long);
    }
}

bool frmShort::levelDone(ShortSession::Step::Kind kind) {
    shell::AppState& state = host().state();
    learning::LearnerRecord* record = learning::currentRecord(learners_, state, this);
    learning::ResultEntry entry;
    entry.when = learning::resultTime(state);
    entry.kind = learning::ResultKind::ShortLevel;
    entry.language = state.IsKorean ? learning::Language::Korean : learning::Language::English;
    entry.item = QString::number(mLevel);
    entry.title = lstLevel->item(mLevel) ? lstLevel->item(mLevel)->text() : QString();
    entry.tally = tally_;

    const int gate = record ? learning::levelGate(record->file()) : 0;
    const bool advance = kind == ShortSession::Step::Kind::LevelAgain ||
                         learning::judgeLevel(gate, tally_.rightStrokes, tally_.wrongStrokes) ==
                             learning::GateDecision::Advance;
    QString next;
    if (!advance) {
        next = learning::repeatText(entry.accuracyPercent(), gate);
    } else if (kind == ShortSession::Step::Kind::NextLevel) {
        next = tr("다음 단계로 넘어갑니다.");
    } else if (kind == ShortSession::Step::Kind::LevelAgain) {
        next = tr("내 문장을 다시 연습합니다.");
    }
    std::optional<learning::Added> added;
    QList<learning::KeyMiss> missed;
    bool keysCounted = false;
    if (record) {
        if (!tally_.isEmpty()) added = learning::addResult(record->file(), entry);
        missed = learning::mostMissedSince(record->keys(), missesAtStart_);
        keysCounted = learning::pressesSince(record->keys(), missesAtStart_);
        feed_.saveAfterRepaint(this);
    }
    picResult->showParts(learning::resultParts(entry, added, missed, keysCounted, next));
    // Told with the example that follows, in the box that keeps the focus.
    levelSaid_ = picResult->accessibleDescription();
    return advance;
}

void frmShort::restartLevel() {
    const int position = mLevel;
    mLevel = -1;
    levelChange(position);
}

void frmShort::endPause() {
    if (!session_.paused()) return;
    if (const qint64 left = session_.pauseLeftMs(); left > 0) {
        pauseTimer_->start(int(left));
        return;
    }
    session_.cancelPause();
    pauseTimer_->stop();
    showNextExample();
}

void frmShort::showNextExample() {
    clearInput();
    lblCheck->setText(QString());
    placeExample(kExampleStart);
    QString example;
    if (pending_.choice) {
        switch (pending_.choice->source) {
            case ExampleChoice::Source::Entry:
                example = pending_.entry;
                break;
            case ExampleChoice::Source::PromoWord:
                example = shell::PromoWord(qint16(pending_.choice->index));
                break;
            case ExampleChoice::Source::PromoSentence:
                example = shell::PromoText(qint16(pending_.choice->index));
                break;
        }
    }
    const QString shown = trimBlanks(example);
    showExample(shown);
    // The box keeps the focus: a screen reader is told how the line went and what comes next.
    if (!levelSaid_.isEmpty()) {
        txtInput->tellNote(levelSaid_ + QLatin1Char(' ') +
                           spokenLineResult(QString(), QString(), shown));
    } else if (lineScored_) {
        txtInput->tellNote(spokenLineResult(lineSpeed_, lineAccuracy_, shown));
    }
    levelSaid_.clear();
    lineScored_ = false;
    if (isVisible()) txtInput->setFocus();
}

void frmShort::forgetLineResult() {
    lineScored_ = false;
    txtInput->setNote(QString());
}

bool frmShort::dropKeyWhilePaused() {
    if (!session_.paused()) return false;
    // A key after the pause's time is up (its timer has not fired yet) goes to the new example.
    if (session_.pauseLeftMs() > 0) return true;
    endPause();
    return false;
}

void frmShort::showExample(const QString& text) {
    lblExm->setText(text);
    lblCheck->setExample(text);
    // The label takes the width of its text.
    const int width = qMax(1, QFontMetrics(lblExm->font()).horizontalAdvance(text) + 2);
    lblExm->resize(width, lblExm->height());
    lblCheck->resize(width, lblExm->height());
    matcher_.beginLine(text);
    feed_.beginLine(
        text, host().state().IsKorean ? learning::Language::Korean : learning::Language::English);
}

void frmShort::ScoreSentence(const ChangeOutcome& outcome) {
    if (outcome.line) {
        tally_.addLine(outcome.line->rightStrokes, outcome.line->wrongStrokes,
                       outcome.line->rightChars, outcome.line->seconds);
    }
    if (outcome.speed) host().ShowSpeed(*outcome.speed);
    if (outcome.accuracy) host().ShowAccuracy(*outcome.accuracy);
    lineScored_ = true;
    lineSpeed_ = host().lblToolText(shell::PaneHost::Speed);
    lineAccuracy_ = host().lblToolText(shell::PaneHost::Accuracy);
    feed_.saveAfterRepaint(this);
    NextSentence();
}

void frmShort::inputChanged(const QString& typed) {
    // Nothing is judged while the next example waits; the box is emptied when it comes.
    if (session_.paused() && !programChange_) return;
    // Before the matcher: a finished line empties the box.
    feed_.textChanged(typed, txtInput->cursorPosition());
    const ChangeOutcome outcome = matcher_.textChanged(typed);
    lblCheck->setText(matcher_.checkLine());
    if (outcome.wrongKey) host().PlaySnd(QStringLiteral("sndWKey"));
    if (outcome.scored) ScoreSentence(outcome);
    scrollStep();
}

void frmShort::scrollStep() {
    if (lblExm->width() <= kScrollThreshold) return;
    const int w = qRound(lblCheck->markedWidth());
    if (w < kTypingColumn + 1) {
        if (exampleLeft() != kExampleStart) placeExample(kExampleStart);
    } else {
        placeExample(kTypingColumn - w);
    }
}

void frmShort::placeExample(int left) {
    lblExm->move(left - kFrameBorder, lblExm->y());
    lblCheck->move(lblExm->pos());
    // The typed text slides as far, so that every typed character stays under the one it is
    // judged against. With the text area widened to the left by as much, the box never needs to
    // scroll on its own: the typing position stays in view at the same column as the example's.
    QMargins margins = txtInput->textMargins();
    margins.setLeft(left - kExampleStart);
    txtInput->setTextMargins(margins);
}

void frmShort::clearInput() {
    const bool wasProgram = programChange_;
    programChange_ = true;
    txtInput->setText(QString());  // Unlike clear(), also drops the undo history.
    programChange_ = wasProgram;
}

void frmShort::Form_Deactivate() {
    matcher_.waitForFirstKey();
    pauseTimer_->stop();
    session_.reset();
    forgetLineResult();
    levelSaid_.clear();
    tally_ = {};
    picResult->clearParts();
    showExample(QString());
    lblCheck->setText(QString());
    clearInput();
}

void frmShort::leftByMainWindow() {
    Form_Deactivate();
    feed_.save(this);
}

}  // namespace practice
