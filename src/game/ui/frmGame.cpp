/*
 * Builds the game screen and stands between the player and InvaderGame, which it owns and serves
 * as its GameView. Typing, level choices, buttons and the timer go in through calls such as Fire,
 * ChooseLevel and GameTick; the game answers through the functions in the second half, which show
 * the result. An answer can arrive before the call that caused it has returned, so the fire box is
 * emptied before its text goes to the game. A flag and a signal blocker keep the screen's own
 * changes from being taken for the player's.
 */
#include "game/ui/frmGame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "game/engine/GameWords.h"
#include "game/ui/InvaderLabel.h"
#include "game/ui/frmGameScore.h"
#include "practice/engine/PracticeFiles.h"
#include "shell/engine/AppState.h"
#include "shell/ui/FreshKeys.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/ScreenReader.h"
#include "widgets/LevelList.h"
#include "widgets/PracticeInput.h"

namespace game {
namespace {

constexpr int kGaugeWidth = 331;
constexpr int kGaugeHeight = 23;
constexpr int kBombWidth = 39;
constexpr int kBombHeight = 19;
constexpr int kBombTop = 3;
constexpr int kFuseStart = 14;
constexpr int kFuseTop = 18;

const QColor kTeal(0, 128, 128);
const QColor kBackground(255, 253, 246);

// Only marked for translation here; FormActivate translates it. The context has to be the class
// name, since that is where tr() looks.
const char* const kHelperText = QT_TRANSLATE_NOOP(
    "game::frmGame",
    "게임을 통해서 자판을 보다 재미있게 익힐 수 있습니다.\n각 단계별로 난이도가 높아집니다.");

QColor toColor(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// The list runs from the highest level down: level 10 is row 0 and level 1 is row 9. The
// constructor adds the entries in the same order.
int rowOfLevel(int level) { return InvaderGame::kLevelCount - level; }
int levelOfRow(int row) { return InvaderGame::kLevelCount - row; }

}  // namespace

// The shield gauge GAMELIFE with the fuse running from its left end to the bomb.
class ShieldGauge final : public QWidget {
public:
    using QWidget::QWidget;
    void setFuseEnd(int x) {
        if (x == fuseEnd_) return;
        fuseEnd_ = x;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(rect(),
                           shell::pixmap(QStringLiteral("GAMELIFE"), size(), devicePixelRatioF()));
        // With a full shield the bomb stands at the start of the fuse, so there is no line to
        // draw.
        if (fuseEnd_ <= kFuseStart) return;
        painter.setPen(QColor(0, 0, 0));
        painter.drawLine(kFuseStart, kFuseTop, fuseEnd_, kFuseTop);
        painter.setPen(QColor(214, 214, 214));
        painter.drawLine(kFuseStart, kFuseTop + 1, fuseEnd_, kFuseTop + 1);
    }

private:
    int fuseEnd_ = kFuseStart;
};

frmGame::frmGame(shell::PaneHost& host, QWidget* parent) : shell::Pane(host, parent) {
    setObjectName(QStringLiteral("frmGame"));
    setAccessibleName(tr("게임"));
    // A click on the screen hands the focus to the box (see focusInEvent); Tab passes the screen
    // by, so that Shift+Tab from the box leaves it instead of coming back to it.
    setFocusPolicy(Qt::ClickFocus);

    battle_ = new BattleArea(this);
    picBattleArea = battle_;
    picBattleArea->setObjectName(QStringLiteral("picBattleArea"));
    picBattleArea->setGeometry(16, 4, InvaderGame::kBattleWidth, InvaderGame::kBattleHeight);
    picBattleArea->setAccessibleName(tr("전장"));
    // The words on screen are its description and the fire box's (see tellWords).

    invaderFont_.setFamilies({QStringLiteral("굴림체"), QStringLiteral("NanumGothicCoding"),
                              QStringLiteral("NanumGothic"), QStringLiteral("monospace")});
    invaderFont_.setPointSize(12);

    gauge_ = new ShieldGauge(this);
    picLife = gauge_;
    picLife->setObjectName(QStringLiteral("picLife"));
    picLife->setGeometry(126, 274, kGaugeWidth, kGaugeHeight);
    imgBomb = new QLabel(picLife);
    imgBomb->setObjectName(QStringLiteral("imgBomb"));
    imgBomb->setGeometry(kFuseStart, kBombTop, kBombWidth, kBombHeight);
    shell::hideFromReaders(imgBomb);  // The shield's count tells how far the fuse has burnt.
    // Kept hidden; drawShield reads the full shield from its maximum.
    pbLife = new QProgressBar(this);
    pbLife->setObjectName(QStringLiteral("pbLife"));
    pbLife->setRange(0, InvaderGame::kFullShield);
    pbLife->setGeometry(picLife->geometry());
    pbLife->hide();

    QPalette teal = palette();
    teal.setColor(QPalette::WindowText, kTeal);
    lblCont = new QLabel(tr("보호막 "), this);
    lblCont->setObjectName(QStringLiteral("lblCont"));
    lblCont->setPalette(teal);
    lblCont->move(15, 277);
    lblCont->adjustSize();
    lblLife = new QLabel(this);
    lblLife->setObjectName(QStringLiteral("lblLife"));
    // Values read as themselves; what they stand for is their description.
    lblLife->setAccessibleDescription(tr("보호막"));
    lblLife->setPalette(teal);
    lblLife->setGeometry(57, 277, 54, 15);

    lblScore = new QLabel(QStringLiteral("0"), this);
    lblScore->setObjectName(QStringLiteral("lblScore"));
    lblScore->setAccessibleDescription(tr("점수"));
    lblScore->setGeometry(470, 177, 85, 20);
    lblScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblScore->setMargin(2);
    lblScore->setAutoFillBackground(true);
    QPalette white = lblScore->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblScore->setPalette(white);
    QFont scoreFont;
    scoreFont.setFamilies(
        {QStringLiteral("궁서체"), QStringLiteral("NanumMyeongjo"), QStringLiteral("serif")});
    scoreFont.setPointSize(12);
    lblScore->setFont(scoreFont);

    lblSay = new QLabel(this);
    lblSay->setObjectName(QStringLiteral("lblSay"));
    lblSay->setAccessibleDescription(tr("알림"));
    lblSay->setGeometry(15, 302, 274, 15);
    QPalette sayPalette = palette();
    sayPalette.setColor(QPalette::WindowText, QColor(255, 128, 128));
    lblSay->setPalette(sayPalette);

    lstLevel = new widgets::LevelList(this);
    lstLevel->setObjectName(QStringLiteral("lstLevel"));
    lstLevel->setAccessibleName(tr("단계"));
    lstLevel->setToolTip(tr("단계를 고르면 게임이 그 단계로 진행됩니다"));
    lstLevel->setGeometry(472, 4, 85, 122);
    QPalette listPalette = lstLevel->palette();
    listPalette.setColor(QPalette::Base, QColor(255, 255, 233));
    lstLevel->setPalette(listPalette);
    // All ten levels in view, without a scroll bar.
    QFont listFont = lstLevel->font();
    listFont.setPixelSize(11);
    lstLevel->setFont(listFont);
    lstLevel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstLevel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstLevel->setUniformItemSizes(true);
    // With a frame 1 pixel wide this is (122 - 2) / 10 = 12, enough for the 11 pixel font.
    const int rowHeight = (lstLevel->height() - 2 * lstLevel->frameWidth()) / 10;
    for (int level = InvaderGame::kLevelCount; level >= 1; --level) {
        auto* item = new QListWidgetItem(tr("%1단계").arg(level), lstLevel);
        item->setSizeHint(QSize(lstLevel->width() - 2 * lstLevel->frameWidth(), rowHeight));
    }
    // Mouse presses reach the viewport, not the list itself, so the filter has to sit there.
    lstLevel->viewport()->installEventFilter(this);

    cmdStart = new QPushButton(tr("시작!(&S)"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setAccessibleName(tr("시작"));
    cmdStart->setGeometry(470, 294, 87, 23);
    Command1 = new QPushButton(tr("점수보기"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(tr("점수보기"));
    Command1->setGeometry(470, 198, 85, 21);

    txtFire = new widgets::PracticeInput(host.state().inputMode, this);
    txtFire->setObjectName(QStringLiteral("txtFire"));
    txtFire->setAccessibleName(tr("발사할 낱말"));
    txtFire->setGeometry(302, 298, 155, 19);

    tmZergQeen = new QTimer(this);
    tmZergQeen->setObjectName(QStringLiteral("tmZergQeen"));
    tmZergQeen->setTimerType(Qt::PreciseTimer);

    setTabOrder(txtFire, cmdStart);
    setTabOrder(cmdStart, lstLevel);
    setTabOrder(lstLevel, Command1);

    QStringList promoWords;
    for (qint16 k = 1; k <= 7; ++k) promoWords << shell::PromoWord(k);
    shell::AppState& state = host.state();
    // The game keeps references to this screen, the clock and the random source, so all three must
    // outlive it.
    game_ = std::make_unique<InvaderGame>(static_cast<GameView&>(*this), *state.clock,
                                          *state.random, promoWords);

    connect(tmZergQeen, &QTimer::timeout, this, [this] {
        game_->GameTick();
        // The words fall at their own speeds: one may pass another on its way down.
        tellWords();
    });
    // The arrow keys browse the levels; Enter, Space or a click chooses one.
    connect(lstLevel, &widgets::LevelList::levelChosen, this, [this](int row) {
        // rowChangedByPress_ makes one mouse click count as one choice. The press sets it to -2;
        // if the press then changes the level to row 3, it becomes 3 here and the level starts.
        // The itemClicked that follows finds 3, starts nothing and sets it back to -1. Choices by
        // key find no -2 and go straight through.
        if (rowChangedByPress_ == -2) rowChangedByPress_ = row;
        levelClick(row);
    });
    connect(lstLevel, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = lstLevel->row(item);
        // A press on the entry that is already current changes no level, so -2 still stands and
        // the click itself starts the level again.
        const bool alreadyHandled = row == rowChangedByPress_;
        rowChangedByPress_ = -1;
        if (!alreadyHandled) levelClick(row);
    });
    connect(lstLevel, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { cmdStart->click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { game_->StartGame(); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Stopped before the modal table opens, whose event loop would otherwise go on delivering
        // ticks.
        tmZergQeen->stop();
        showScoreTable();
    });
    txtFire->setKeyFilter([this](QKeyEvent* event) {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
        // The text has to be taken before the box is emptied. Enter fires whatever stands there;
        // fireChanged waits for a space and passes it on with the word.
        const QString text = txtFire->text();
        clearFire();
        game_->Fire(text);
        return true;
    });
    connect(txtFire, &widgets::PracticeInput::typedTextChanged, this, &frmGame::fireChanged);

    // The load sequence: level 1 chosen, the pictures, a full shield, the game idle.
    game_->Load();
    shell::DrawShadow(this, false);
    LoadPictures();
}

frmGame::~frmGame() {
    // The timer and the list are children, which Qt deletes only after this class's own members
    // are gone. Until then neither may call back into the game or the filter.
    tmZergQeen->stop();
    lstLevel->viewport()->removeEventFilter(this);
}

void frmGame::LoadPictures() {
    restoreBomb();
    QPalette inputPalette = txtFire->palette();
    inputPalette.setColor(QPalette::Base, kBackground);
    txtFire->setPalette(inputPalette);
    // The same place that drawShield works out for a full shield; with less life the next line
    // moves the bomb on.
    placeBomb(kFuseStart);
    drawShield(game_->life());
}

const InvaderLabel* frmGame::lblZerg(int slot) const { return battle_->invader(slot); }

int frmGame::bombLeft() const { return imgBomb->x(); }

void frmGame::FormActivate() {
    LoadWords();
    shell::SetImeMode(txtFire, host().state().IsKorean);
    host().setHelperSay(tr(kHelperText));
}

void frmGame::LoadWords() {
    const shell::AppState& state = host().state();
    // The old words go first, so that a failed read leaves the game with none instead of those of
    // the previous language. They are already gone while the message below is open.
    game_->setWords({}, state.IsKorean);
    std::optional<QStringList> words = readGameWords(state.DataPath, state.LangTag());
    if (!words) {
        const practice::MissingFileMessage message =
            practice::missingFileMessage(practice::PracticeUse::WordGame);
        shell::Messages::show(this, message.text, shell::MsgIcon::Critical, shell::MsgButtons::Ok,
                              message.title);
        return;
    }
    game_->setWords(std::move(*words), state.IsKorean);
}

void frmGame::Form_Deactivate() { game_->Form_Deactivate(); }

void frmGame::SetLevel(qint16) {}

void frmGame::focusInEvent(QFocusEvent* event) {
    shell::Pane::focusInEvent(event);
    if (txtFire->isEnabled()) txtFire->setFocus();
}

bool frmGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstLevel->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A press that changes the level is followed by a click on the same entry: one choice.
        rowChangedByPress_ = -2;
    }
    return shell::Pane::eventFilter(watched, event);
}

void frmGame::levelClick(int row) {
    if (row < 0 || row >= lstLevel->count()) return;
    game_->ChooseLevel(levelOfRow(row));
}

// A space ends the word: "ab" waits, "ab " is fired with its space. Changes made by clearFire are
// passed over, and so is typing while no game runs, which stays in the box.
void frmGame::fireChanged(const QString& typed) {
    if (programChange_ || !game_->running() || typed.isEmpty()) return;
    if (!typed.endsWith(u' ')) return;
    clearFire();
    game_->Fire(typed);
}

void frmGame::clearFire() {
    // The earlier value is put back rather than false, so a call made while the flag is already
    // set leaves it set.
    const bool was = programChange_;
    programChange_ = true;
    txtFire->clear();
    programChange_ = was;
}

void frmGame::placeBomb(float x) {
    const int left = qRound(x);
    imgBomb->move(left, kBombTop);
    gauge_->setFuseEnd(left);
}

// --- What the game asks of the screen --------------------------------------------------------

void frmGame::showInvader(int slot, const Invader& invader) {
    InvaderLabel* label =
        battle_->create(slot, invader.word, toColor(invader.colour), invaderFont_);
    // A new label stands at (0, 0) in the plain face, and create does not ask for it to be
    // painted. BattleArea::update skips a call that changes nothing, so a plain invader meant for
    // (0, 0) would stay unseen without this difference.
    label->setBold(!invader.bold);  // Makes the update below draw it.
    battle_->update(slot, invader.left, invader.top, invader.bold);
    tellWords();
}

// The words are not told here, since a tick may move many invaders; the timer's handler tells them
// once after the whole tick.
void frmGame::updateInvader(int slot, const Invader& invader) {
    battle_->update(slot, invader.left, invader.top, invader.bold);
}

void frmGame::removeInvader(int slot) {
    battle_->remove(slot);
    tellWords();
}

void frmGame::tellWords() {
    // A screen reader hears them on the box the learner types into, whenever they change.
    const QString words = battle_->words();
    // The order counts too: when one word passes another, "ab, cd" becomes "cd, ab" and is told
    // again.
    if (words == txtFire->note()) return;
    picBattleArea->setAccessibleDescription(words);
    txtFire->tellNote(words);
}

// The 2 is twice kMargin of InvaderLabel.cpp, so the two must change together. The font has to be
// the one showInvader hands to the label.
int frmGame::wordWidth(const QString& word) const {
    // The label's width: its text and its margin on both sides.
    return QFontMetrics(invaderFont_).horizontalAdvance(word) + 2;
}

void frmGame::showSay(const QString& text) { lblSay->setText(text); }

void frmGame::showScore(qint16 score) { lblScore->setText(QString::number(score)); }

void frmGame::drawShield(qint16 life) {
    lblLife->setText(QString::number(life));
    const int shown = qBound(0, int(life), pbLife->maximum());
    // The bomb has 331 - 2 - 14 - 39 = 276 pixels to travel, cut into 11 steps of about 25.09.
    // Life 10 gives 14, life 9 gives 39 and life 0 gives 265 after rounding. The eleventh step, to
    // 290, is left for burstBomb.
    const float x = float(kFuseStart) + float(pbLife->maximum() - shown) *
                                            float(kGaugeWidth - 2 - kFuseStart - kBombWidth) /
                                            float(pbLife->maximum() + 1);
    placeBomb(x);
}

void frmGame::burstBomb() {
    bombBurst_ = true;
    imgBomb->setPixmap(
        shell::pixmap(QStringLiteral("BOMBBURST"), imgBomb->size(), imgBomb->devicePixelRatioF()));
    placeBomb(float(kGaugeWidth - 2 - kBombWidth));
}

// Changes the picture and the flag only; the bomb stays where it burst until placeBomb or
// drawShield moves it.
void frmGame::restoreBomb() {
    bombBurst_ = false;
    imgBomb->setPixmap(
        shell::pixmap(QStringLiteral("BOMB"), imgBomb->size(), imgBomb->devicePixelRatioF()));
}

void frmGame::setInputEnabled(bool enabled) { txtFire->setEnabled(enabled); }

void frmGame::focusInput() {
    if (isVisible() && txtFire->isEnabled()) txtFire->setFocus();
}

void frmGame::clearInput() { clearFire(); }

void frmGame::typeSpaceIntoInput() {
    txtFire->typeSpace();
    // Runs whatever is pending, which can include a tick or more typing, so the game may be
    // entered again before this returns.
    QCoreApplication::processEvents();
}

void frmGame::setScoreButtonEnabled(bool enabled) { Command1->setEnabled(enabled); }

void frmGame::selectLevel(int level) {
    // Without the blocker the new row could come back as the player's choice and make levelClick
    // call ChooseLevel again. The row is still shown as current, because only the list's own
    // signals are held.
    const QSignalBlocker blocker(lstLevel);
    lstLevel->setCurrentRow(rowOfLevel(level));
}

void frmGame::startTimer(int periodMs) { tmZergQeen->start(periodMs); }

void frmGame::stopTimer() { tmZergQeen->stop(); }

void frmGame::playSound(const QString& name) { host().PlaySnd(name); }

void frmGame::showMessage(GameMessage message, const QString& text) {
    // The player is typing when these come up: the keys still under way must not close them.
    const shell::FreshKeysOnly freshKeys(*host().state().clock);
    // The guard above is a named local so that it lasts until the box has closed; an unnamed one
    // would be gone before the box opened.
    switch (message) {
        case GameMessage::NextLevel:
            shell::Messages::show(this, text, shell::MsgIcon::None, shell::MsgButtons::Ok,
                                  tr("게임 단계"));
            break;
        case GameMessage::GameOver:
            shell::Messages::show(this, text, shell::MsgIcon::Critical);
            break;
        case GameMessage::EndingGame:
            shell::Messages::show(this, text, shell::MsgIcon::Information);
            break;
    }
}

void frmGame::showScoreTable() {
    shell::AppState& state = host().state();
    // Without a store there is no table to read or write, so nothing opens. Otherwise the score,
    // level and life are taken as they stand now, so the game must not reset them before this
    // call.
    if (!state.store) return;
    const shell::FreshKeysOnly freshKeys(*state.clock);
    const bool saved = frmGameScore::showModal(
        *state.store, {state.CurUserName, game_->score(), game_->level(), game_->life()}, this);
    if (!saved) shell::ShowSaveFailure(state, this);
}

}  // namespace game
