#include "keyboard/ui/frmKeyboard.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QToolTip>

#include "keyboard/ui/BoardView.h"
#include "learning/engine/Progress.h"
#include "learning/ui/CurrentLearner.h"
#include "learning/ui/HeatMap.h"
#include "shell/engine/AppState.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/ScreenReader.h"
#include "widgets/InputKeys.h"
#include "widgets/LevelList.h"

namespace keyboard {
namespace {

const char* const kHelperText = QT_TRANSLATE_NOOP(
    "keyboard::frmKeyboard",
    "키보드 위에 각 글쇠의 위치를 익힙니다. 가장 중요한 것은 지정된 손가락을 사용해야 한다는 "
    "점입니다. 파란 색으로 표시된 글쇠를 누릅니다.");

// The fixed-pitch Korean gothic stands in for GulimChe and DotumChe.
const QString kFontFamily = QStringLiteral("NanumGothicCoding");

constexpr int kLabelDrop = 8;   // Key labels sit this far below the key's top.
constexpr int kCrossInset = 3;  // The red lines stop this far inside the key.
constexpr int kCrossWidth = 3;
const QColor kShadowText(192, 192, 192);
const QColor kIndicatorBack(244, 250, 238);
const QColor kIndicatorText(0, 128, 128);
const QColor kListBack(255, 255, 233);
constexpr int kListRowGap = 4;

constexpr QPoint kHandsPlace(147, 232);
constexpr QSize kHandsSize(239, 111);
constexpr QSize kBumpSize(10, 3);
constexpr int kBumpTop = 22;  // On the home-row caps, below the label.
// The drill has no lines: the key record is written at the end of each level, when the pane is
// left and after this many judged presses.
constexpr int kPressesPerSave = 50;

// Sizes are in pixels, not points, because the boxes on this screen are fixed pixel rectangles; a
// point size would grow with the display's DPI and overrun them.
QFont pixelFont(int pixels, bool bold = false) {
    QFont font(kFontFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The parent owns the returned label. Plain text format keeps a cap such as "<" from being taken
// for markup, and zero margin and indent make the text start exactly at the edge of the box, which
// the shadow offset relies on.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& box,
                  Qt::Alignment alignment, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setFont(font);
    label->setMargin(0);
    label->setIndent(0);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(box);
    return label;
}

}  // namespace

// Clicks fall through the picture to the widget beneath, so clicking a key cap gives the pane
// itself the focus.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const QString& name) {
    // refresh sets the picture of every key after each press; returning early on an unchanged name
    // means that only the keys that really changed are painted again.
    if (name == picture_) return;
    picture_ = name;
    update();
}

void PictureBox::setPictureSize(const QSize& size) {
    if (size == pictureSize_) return;
    pictureSize_ = size;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    if (picture_.isEmpty()) return;
    QPainter painter(this);
    const QSize drawn = pictureSize_.isEmpty() ? size() : pictureSize_;
    painter.drawPixmap(0, 0, shell::pixmap(picture_, drawn, devicePixelRatioF()));
}

CrossLine::CrossLine(Direction direction, QWidget* parent)
    : QWidget(parent), direction_(direction) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CrossLine::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), kCrossWidth, Qt::SolidLine, Qt::FlatCap));
    // Both ends are pulled in by the inset and the flat cap adds no length. On a 30 by 30 key the
    // LeftTop line runs from (3, 3) to (27, 27), and the other from (27, 3) to (3, 27).
    const qreal l = kCrossInset, t = kCrossInset;
    const qreal r = width() - kCrossInset, b = height() - kCrossInset;
    if (direction_ == Direction::LeftTop) {
        painter.drawLine(QPointF(l, t), QPointF(r, b));
    } else {
        painter.drawLine(QPointF(r, t), QPointF(l, b));
    }
}

frmKeyboard::frmKeyboard(shell::PaneHost& host, QWidget* parent, learning::LearnerSession* learners)
    : shell::Pane(host, parent),
      drill_(*host.state().random, [&state = host.state()] { return state.RecurCount; }),
      feed_(learners, host.state()),
      scanCodes_(widgets::platformScanCodes()),
      learners_(learners) {
    setObjectName(QStringLiteral("frmKeyboard"));
    setAccessibleName(tr("키보드 익히기"));
    // Presses stay plain key presses: no input method composes on this screen.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::ClickFocus);

    imgChr = new PictureBox(this);
    imgChr->setObjectName(QStringLiteral("imgChr"));
    shell::hideFromReaders(imgChr);  // The key-cap frame about the character.
    lblChr = makeLabel(this, QStringLiteral("lblChr"), QString(), QRect(204, 10, 81, 35),
                       Qt::AlignCenter, pixelFont(37, true));
    lblChr->setForegroundRole(QPalette::WindowText);
    // Values read as themselves; what they stand for is their description.
    lblChr->setAccessibleDescription(tr("누를 글자"));

    const QFont smallFont = pixelFont(12);
    makeLabel(this, QStringLiteral("lblScoreCaption"), tr("옳은 글쇠 :"), QRect(371, 10, 68, 16),
              Qt::AlignLeft | Qt::AlignTop, smallFont);
    lblScore = makeLabel(this, QStringLiteral("lblScore"), QStringLiteral("0"),
                         QRect(439, 10, 34, 16), Qt::AlignRight | Qt::AlignTop, smallFont);
    lblScore->setAccessibleDescription(tr("옳은 글쇠"));
    makeLabel(this, QStringLiteral("lblFaultCaption"), tr("틀린 글쇠 :"), QRect(371, 26, 68, 16),
              Qt::AlignLeft | Qt::AlignTop, smallFont);
    lblFault = makeLabel(this, QStringLiteral("lblFault"), QStringLiteral("0"),
                         QRect(439, 26, 34, 16), Qt::AlignRight | Qt::AlignTop, smallFont);
    lblFault->setAccessibleDescription(tr("틀린 글쇠"));

    lblIndicator = new QLabel(tr("손가락 안내"), this);
    lblIndicator->setObjectName(QStringLiteral("lblIndicator"));
    lblIndicator->setAccessibleDescription(tr("손가락 안내"));
    lblIndicator->setGeometry(304, 42, 228, 20);
    lblIndicator->setFont(pixelFont(16, true));
    lblIndicator->setAlignment(Qt::AlignCenter);
    lblIndicator->setFrameShape(QFrame::Box);
    lblIndicator->setLineWidth(1);
    lblIndicator->setAutoFillBackground(true);
    {
        QPalette palette = lblIndicator->palette();
        palette.setColor(QPalette::Window, kIndicatorBack);
        palette.setColor(QPalette::WindowText, kIndicatorText);
        lblIndicator->setPalette(palette);
    }

    for (const KeyDef& key : keyTable()) {
        auto* picture = new PictureBox(this);
        picture->setObjectName(QStringLiteral("imgKey%1").arg(key.code));
        picture->setGeometry(key.left, key.top, key.width, key.height);
        keys_[key.code].imgKey = picture;
    }

    imgHands = new PictureBox(this);
    imgHands->setObjectName(QStringLiteral("imgHands"));
    imgHands->setAccessibleName(tr("손가락 그림"));
    // The wrists reach past the pane's body: the picture is cut at its edge, so the shadow strip
    // below shows the same under the hands as along the rest of the edge.
    imgHands->setGeometry(QRect(kHandsPlace, kHandsSize) & shell::paneBody(size()));
    imgHands->setPictureSize(kHandsSize);
    for (int i = 0; i < 10; ++i) {
        auto* marker = new PictureBox(imgHands);
        marker->setObjectName(QStringLiteral("imgFinger%1").arg(i));
        marker->setGeometry(QRect(kFingerPlaces[i], kFingerSize));
        marker->setPicture(QStringLiteral("FingerMark"));
        marker->hide();
        shell::hideFromReaders(marker);  // The hands picture names the finger.
        imgFinger[size_t(i)] = marker;
    }

    lstLevel = new widgets::LevelList(this);
    lstLevel->setObjectName(QStringLiteral("lstLevel"));
    lstLevel->setAccessibleName(tr("단계"));
    lstLevel->setToolTip(tr("단계를 고릅니다"));
    // Wide enough for the longest level name whole ("오른손 아랫줄 익히기").
    lstLevel->setGeometry(391, 232, 145, 86);
    lstLevel->setFont(pixelFont(12));
    lstLevel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstLevel->setTextElideMode(Qt::ElideRight);
    lstLevel->setUniformItemSizes(true);
    lstLevel->setAttribute(Qt::WA_InputMethodEnabled, false);

    // The heat map's switch and legend in the free corner above the board's left half.
    lblHeat = makeLabel(this, QStringLiteral("lblHeat"), tr("글쇠 색(&H)"), QRect(12, 14, 64, 16),
                        Qt::AlignLeft | Qt::AlignVCenter, pixelFont(12));
    lblHeat->setTextFormat(Qt::AutoText);
    cboHeat = new QComboBox(this);
    cboHeat->setObjectName(QStringLiteral("cboHeat"));
    cboHeat->setAccessibleName(tr("글쇠 색"));
    cboHeat->setToolTip(tr("글쇠마다 정확도나 빠르기를 색으로 보여 줍니다"));
    cboHeat->addItems({tr("끄기"), tr("정확도"), tr("속도")});
    cboHeat->setGeometry(78, 11, 96, 22);
    cboHeat->setAttribute(Qt::WA_InputMethodEnabled, false);
    lblHeat->setBuddy(cboHeat);
    heatLegend = new HeatLegend(this);
    heatLegend->setObjectName(QStringLiteral("heatLegend"));
    heatLegend->setGeometry(12, 38, 184, 18);
    heatLegend->hide();

    // Screen load: the shadow, then the board.
    shell::DrawShadow(this, false);
    BuildKeyboard();

    cboHeat->installEventFilter(this);
    connect(cboHeat, &QComboBox::currentIndexChanged, this, [this] { showHeat(); });
    lstLevel->installEventFilter(this);
    lstLevel->viewport()->installEventFilter(this);
    connect(lstLevel, &widgets::LevelList::levelChosen, this,
            [this](int row) { SetLevel(static_cast<qint16>(row)); });
    // A click on the entry that is already current starts its level again.
    connect(lstLevel, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = lstLevel->row(item);
        if (row >= 0 && row == rowAtPress_) SetLevel(static_cast<qint16>(row));
        rowAtPress_ = -1;
    });
    refresh();
}

frmKeyboard::~frmKeyboard() = default;

void frmKeyboard::BuildKeyboard() {
    // Over the caps, under the labels and crosses made below.
    heatLayer_ = new HeatLayer(this);
    QPalette listPalette = lstLevel->palette();
    listPalette.setColor(QPalette::Base, kListBack);
    lstLevel->setPalette(listPalette);

    // The frame is centred on the character's box.
    const QSize frame = shell::pictureSize(QStringLiteral("KeyboardLabel")).isValid()
                            ? shell::pictureSize(QStringLiteral("KeyboardLabel"))
                            : QSize(93, 48);
    imgChr->setGeometry(lblChr->x() - (frame.width() - lblChr->width()) / 2,
                        lblChr->y() - (frame.height() - lblChr->height()) / 2, frame.width(),
                        frame.height());
    imgChr->setPicture(QStringLiteral("KeyboardLabel"));
    lblChr->raise();
    imgHands->setPicture(QStringLiteral("Hands"));

    const QFont keyFont = pixelFont(12);
    for (const KeyDef& key : keyTable()) {
        KeyParts& parts = keys_[key.code];
        const QRect box(key.left, key.top, key.width, key.height);
        if (key.code == 70 || key.code == 74) {
            // The home-row bump of ㄹ/F and ㅓ/J, part of the cap.
            auto* bump = new PictureBox(this);
            bump->setObjectName(QStringLiteral("imgBump%1").arg(key.code));
            bump->setGeometry(key.left + (key.width - kBumpSize.width()) / 2, key.top + kBumpTop,
                              kBumpSize.width(), kBumpSize.height());
            bump->setPicture(QStringLiteral("KeyBump"));
            shell::hideFromReaders(bump);
            bump->raise();
        }
        const QRect labelBox = box.translated(0, kLabelDrop);
        parts.lblShadow =
            makeLabel(this, QStringLiteral("lblShadow%1").arg(key.code), QString(),
                      labelBox.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, keyFont);
        QPalette shadowPalette = parts.lblShadow->palette();
        shadowPalette.setColor(QPalette::WindowText, kShadowText);
        parts.lblShadow->setPalette(shadowPalette);
        shell::hideFromReaders(parts.lblShadow);
        parts.lblKey = makeLabel(this, QStringLiteral("lblKey%1").arg(key.code), QString(),
                                 labelBox, Qt::AlignHCenter | Qt::AlignTop, keyFont);
        QPalette keyPalette = parts.lblKey->palette();
        keyPalette.setColor(QPalette::WindowText, Qt::black);
        parts.lblKey->setPalette(keyPalette);
        // The key's picture is named after the label.
        shell::hideFromReaders(parts.lblKey);
        parts.lnLT = new CrossLine(CrossLine::Direction::LeftTop, this);
        parts.lnLT->setObjectName(QStringLiteral("lnLT%1").arg(key.code));
        parts.lnLT->setGeometry(box);
        parts.lnRT = new CrossLine(CrossLine::Direction::RightTop, this);
        parts.lnRT->setObjectName(QStringLiteral("lnRT%1").arg(key.code));
        parts.lnRT->setGeometry(box);
        parts.lnLT->hide();
        parts.lnRT->hide();
        // The crosses over a wrong key: its sound and the count of wrong keys tell of it.
        shell::hideFromReaders(parts.lnLT);
        shell::hideFromReaders(parts.lnRT);
        for (QWidget* part :
             {static_cast<QWidget*>(parts.lblShadow), static_cast<QWidget*>(parts.lblKey),
              static_cast<QWidget*>(parts.lnLT), static_cast<QWidget*>(parts.lnRT)}) {
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
            part->raise();
        }
        parts.imgKey->setPicture(keyPictureName(key.code, KeyPictureState::Normal));
        parts.lblShadow->show();
        parts.lblKey->show();
    }

    // The pane's edges and shadow stay on top of the board's parts.
    for (const char* name : {"lnBody0", "lnBody1", "imgShadow0", "imgShadow1"}) {
        if (QWidget* part = findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
            part->raise();
        }
    }
}

void frmKeyboard::setKeyLabels() {
    // The language comes from the drill's tables, so BuildKeyTables must have run first; otherwise
    // the caps would show the labels of the previous tables.
    const Language language = drill_.tables().language;
    for (const KeyDef& key : keyTable()) {
        const QString text = KeyLabel(key.code, language);
        KeyParts& parts = keys_[key.code];
        parts.lblKey->setText(text);
        parts.lblShadow->setText(text);
        parts.imgKey->setAccessibleName(text);
    }
}

void frmKeyboard::FormActivate() {
    shell::AppState& state = host().state();
    feed_.activate(this);
    drill_.BuildKeyTables(languageOf(state.IsKorean));
    setKeyLabels();
    {
        // Filling the list is not a level change; the first level starts below.
        const QSignalBlocker blocker(lstLevel);
        lstLevel->clear();
        lstLevel->addItems(drill_.tables().LevelNames);
        // The fixed-pitch font has no line gap of its own.
        const int rowHeight = QFontMetrics(lstLevel->font()).height() + kListRowGap;
        for (int i = 0; i < lstLevel->count(); ++i) {
            lstLevel->item(i)->setSizeHint(QSize(lstLevel->viewport()->width(), rowHeight));
        }
        lstLevel->setCurrentRow(0);
    }
    // Where the learner was, when their file knows it; else the first level.
    const learning::LearnerRecord* record = learning::currentRecord(learners_, state, this);
    const std::optional<int> place =
        record ? learning::levelPlace(record->file(), languageOf(state.IsKorean),
                                      learning::LevelPane::Drill)
               : std::nullopt;
    placeRestored_ = place && *place < drill_.levelCount();
    SetLevel(placeRestored_ ? qint16(*place) : qint16(0));
    shell::SetImeMode(this, false);
    host().setHelperSay(tr(kHelperText));
    lblHeat->setVisible(feed_.keepsRecords());
    cboHeat->setVisible(feed_.keepsRecords());
    showHeat();
    // Also while the main window loads, not shown yet: the list has the focus when it shows.
    if (isVisibleTo(window())) lstLevel->setFocus();
}

void frmKeyboard::SetLevel(qint16 level) {
    if (level < 0 || level >= drill_.levelCount()) return;
    if (lstLevel->currentRow() != level) {
        const QSignalBlocker blocker(lstLevel);
        lstLevel->setCurrentRow(level);
    }
    const bool otherEntry = level != mLevel();
    const LevelEnd end = drill_.SetLevel(level);
    // A list that has the focus gives it to another level's entry, which is read with the target
    // as it takes it.
    describeTarget(otherEntry && lstLevel->hasFocus() ? Telling::Quiet : Telling::Aloud);
    feed_.timing().restart();
    shell::AppState& state = host().state();
    if (learning::LearnerRecord* record = learning::currentRecord(learners_, state, this)) {
        learning::setLevelPlace(record->file(), languageOf(state.IsKorean),
                                learning::LevelPane::Drill, level);
        feed_.saveAfterRepaint(this);
    }
    refresh();
    afterLevelEnd(end);
}

void frmKeyboard::selectSavedLevel(int index) {
    // The learner's own file knows the level they were at, whichever pane was open at the end.
    if (placeRestored_) return;
    // A level the list does not have leaves the first level selected.
    if (index < 0 || index >= lstLevel->count()) return;
    lstLevel->setCurrentRow(index);
}

// Writes the shared input mode that keyDown reads at each press: while it is on, a press is judged
// as ImeProcessing whatever key was hit.
void frmKeyboard::setHangulMode(bool on) { host().state().inputMode.setHangul(on); }

void frmKeyboard::afterLevelEnd(LevelEnd end) {
    switch (end) {
        case LevelEnd::None:
            break;
        case LevelEnd::Next: {
            const learning::LearnerRecord* record =
                learning::currentRecord(learners_, host().state(), this);
            const int gate = record ? learning::levelGate(record->file()) : 0;
            if (learning::judgeLevel(gate, drill_.levelCorrect(), drill_.levelFaults()) ==
                learning::GateDecision::Repeat) {
                const qint64 presses = qint64(drill_.levelCorrect()) + drill_.levelFaults();
                shell::Messages::show(
                    this,
                    learning::repeatText(int(qint64(drill_.levelCorrect()) * 100 / presses), gate),
                    shell::MsgIcon::Information);
                SetLevel(mLevel());
                break;
            }
            shell::Messages::show(this, tr("다음 단계로 넘어갑니다."), shell::MsgIcon::Information);
            lstLevel->setCurrentRow(mLevel() + 1);
            break;
        }
        case LevelEnd::Finished:
            shell::Messages::show(this, tr("키보드 익히기가 끝났습니다."),
                                  shell::MsgIcon::Information);
            break;
    }
}

// Press and release share this mapping, so that a release names the same key code as the press it
// belongs to.
qint16 frmKeyboard::keyCodeOfEvent(const QKeyEvent* event) const {
    return keyCodeOf(event->nativeScanCode(), event->key(), scanCodes_);
}

void frmKeyboard::keyDown(QKeyEvent* event) {
    qint16 code = keyCodeOfEvent(event);
    // Hangul input was switched on behind the drill's back: this press only switches it off.
    if (host().state().inputMode.hangul()) code = keys::ImeProcessing;

    drill_.showPressed(code);
    if (PictureBox* picture = keys_.value(code).imgKey) {
        picture->setPicture(drill_.board().picture(code));
        picture->repaint();
    }
    // The target the press is judged against; a right press moves the drill on to the next one.
    const qint16 target = drill_.targetKey();
    const ShiftNeed shift = drill_.needShift();
    const ModifierMask modifiers = modifierMaskOf(event->modifiers());
    const PressOutcome outcome = drill_.KeyPress(code, modifiers);
    bool judged = false;
    switch (outcome.result) {
        case PressResult::Ignored:
            break;
        case PressResult::InputMethodOff:
            shell::SetImeMode(this, false);
            break;
        case PressResult::Right:
            host().PlaySnd(QStringLiteral("sndKey"));
            judged = true;
            break;
        case PressResult::Wrong:
        case PressResult::WrongShift:
            host().PlaySnd(QStringLiteral("sndWKey"));
            judged = true;
            break;
    }
    if (judged && target != 0) {
        feed_.press(learning::judgeDrillPress(drill_.tables().language, target, shift, code,
                                              modifiers, feed_.timing().press(feed_.nowMs())));
        ++unsavedPresses_;
        showKeyHeat(target);
    }
    // After a judged press, right or wrong, the learner hears the next target.
    if (judged) describeTarget(Telling::Aloud);
    refresh();
    if (outcome.levelEnd != LevelEnd::None || unsavedPresses_ >= kPressesPerSave) {
        unsavedPresses_ = 0;
        feed_.saveAfterRepaint(this);
    }
    afterLevelEnd(outcome.levelEnd);
}

void frmKeyboard::keyUp(QKeyEvent* event) {
    // A held key repeats its press only; the one release comes when it is let go.
    if (event->isAutoRepeat()) return;
    drill_.KeyRelease(keyCodeOfEvent(event));
    refresh();
}

bool frmKeyboard::event(QEvent* event) {
    // With the heat map on, a key's tooltip gives its figures in words.
    if (event->type() == QEvent::ToolTip && heatLayer_->isVisible()) {
        auto* help = static_cast<QHelpEvent*>(event);
        for (const KeyDef& key : keyTable()) {
            const QRect cap(key.left, key.top, key.width, key.height);
            if (!cap.contains(help->pos())) continue;
            const QString words = heatLayer_->heat().value(key.code).description;
            if (words.isEmpty()) break;
            QToolTip::showText(help->globalPos(), words, this, cap);
            return true;
        }
        QToolTip::hideText();
        return true;
    }
    // Tab is a key of the board: it is judged, and never moves the focus away from the drill.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return shell::Pane::event(event);
}

void frmKeyboard::keyPressEvent(QKeyEvent* event) {
    keyDown(event);
    // Accepting the event keeps the key from travelling on to the parent widget.
    event->accept();
}

void frmKeyboard::keyReleaseEvent(QKeyEvent* event) {
    keyUp(event);
    event->accept();
}

void frmKeyboard::focusInEvent(QFocusEvent* event) {
    shell::SetImeMode(this, false);
    shell::Pane::focusInEvent(event);
}

QVariant frmKeyboard::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return false;
    return shell::Pane::inputMethodQuery(query);
}

bool frmKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboHeat && event->type() == QEvent::KeyPress) {
        // Enter or Esc on the closed switch goes back to the drill.
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool back = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
        if (back && !cboHeat->view()->isVisible()) {
            lstLevel->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (watched == lstLevel) {
        switch (event->type()) {
            case QEvent::KeyPress: {
                // The arrow keys browse the levels, and Enter or Space chooses the one browsed
                // to; every other key, and Enter or Space on the level being drilled, is a key
                // of the drill.
                auto* key = static_cast<QKeyEvent*>(event);
                if (widgets::LevelList::isBrowseKey(*key)) return false;
                const bool browsed = lstLevel->currentRow() != lstLevel->chosenRow();
                if (browsed && widgets::LevelList::isChooseKey(*key)) return false;
                lstLevel->showChosen();
                keyDown(key);
                return true;
            }
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (!widgets::LevelList::isBrowseKey(*key)) keyUp(key);
                return true;
            }
            case QEvent::FocusIn:
                shell::SetImeMode(this, false);
                break;
            case QEvent::InputMethodQuery: {
                auto* query = static_cast<QInputMethodQueryEvent*>(event);
                if (query->queries() & Qt::ImEnabled) {
                    query->setValue(Qt::ImEnabled, false);
                    query->accept();
                    return true;
                }
                break;
            }
            default:
                break;
        }
    } else if (watched == lstLevel->viewport() && event->type() == QEvent::MouseButtonPress) {
        rowAtPress_ = lstLevel->currentRow();
    }
    return shell::Pane::eventFilter(watched, event);
}

void frmKeyboard::Form_Deactivate() {
    // The drill changes first and refresh then shows the result, so the screen does not keep the
    // old target or held keys.
    drill_.Deactivate();
    refresh();
}

void frmKeyboard::leftByMainWindow() {
    Form_Deactivate();
    saveRecord();
}

namespace {

std::optional<learning::HeatKind> heatKindAt(int index) {
    if (index == 1) return learning::HeatKind::Accuracy;
    if (index == 2) return learning::HeatKind::Speed;
    return std::nullopt;
}

}  // namespace

void frmKeyboard::showHeat() {
    const learning::LearnerRecord* record = feed_.record();
    const std::optional<learning::HeatKind> kind = heatKindAt(cboHeat->currentIndex());
    BoardHeat heat;
    if (record && kind) {
        const Language language = drill_.tables().language;
        const int speed = learning::targetSpeedOf(record->file(), language);
        heat = learning::boardHeat(record->keys(), language, *kind, learning::msPerKey(speed));
        heatLegend->setEnds(learning::heatWorstText(*kind, speed),
                            learning::heatBestText(*kind, speed));
    }
    heatLegend->setVisible(!heat.isEmpty());
    for (const KeyDef& key : keyTable()) {
        keys_[key.code].imgKey->setAccessibleDescription(heat.value(key.code).description);
    }
    heatLayer_->setHeat(std::move(heat));
}

void frmKeyboard::showKeyHeat(qint16 code) {
    const learning::LearnerRecord* record = feed_.record();
    const std::optional<learning::HeatKind> kind = heatKindAt(cboHeat->currentIndex());
    if (!record || !kind || !heatLayer_->isVisible()) return;
    const Language language = drill_.tables().language;
    const std::optional<KeyHeat> heat = learning::keyHeat(
        record->keys(), language, code, *kind, learning::targetMsOf(record->file(), language));
    if (!heat) return;
    heatLayer_->setKeyHeat(code, *heat);
    if (PictureBox* picture = keys_.value(code).imgKey)
        picture->setAccessibleDescription(heat->description);
}

void frmKeyboard::saveRecord() {
    unsavedPresses_ = 0;
    feed_.save(this);
}

void frmKeyboard::refresh() {
    const Board& board = drill_.board();
    for (const KeyDef& key : keyTable()) {
        KeyParts& parts = keys_[key.code];
        parts.imgKey->setPicture(board.picture(key.code));
        const bool cross = board.crossShown(key.code);
        parts.lnLT->setVisible(cross);
        parts.lnRT->setVisible(cross);
    }
    lblChr->setText(drill_.targetChar());
    lblScore->setText(QString::number(drill_.score()));
    lblFault->setText(QString::number(drill_.faults()));
    lblIndicator->setText(drill_.indicatorText());
    // The longest instruction (오른손 새끼손가락으로 누르세요.) takes a smaller size to fit whole.
    const int room = lblIndicator->contentsRect().width() - 4;
    int pixels = 16;
    while (pixels > 11 &&
           QFontMetrics(pixelFont(pixels, true)).horizontalAdvance(lblIndicator->text()) > room) {
        --pixels;
    }
    if (lblIndicator->font().pixelSize() != pixels) lblIndicator->setFont(pixelFont(pixels, true));
    // The key to press keeps its blue over the heat map.
    QList<qint16> untinted{drill_.targetKey()};
    if (drill_.needShift() == ShiftNeed::Left) untinted.append(keys::LeftShift);
    if (drill_.needShift() == ShiftNeed::Right) untinted.append(keys::RightShift);
    heatLayer_->setUntinted(std::move(untinted));
    const std::optional<int> finger = drill_.shownFinger();
    const std::optional<int> shiftFinger = drill_.shiftFinger();
    for (int i = 0; i < 10; ++i) imgFinger[size_t(i)]->setVisible(finger == i || shiftFinger == i);
    describeTarget(Telling::Quiet);
    QString fingerName = finger ? FingerName(*finger) : QString();
    if (shiftFinger) fingerName += QStringLiteral(", Shift ") + FingerName(*shiftFinger);
    if (imgHands->accessibleDescription() != fingerName) {
        imgHands->setAccessibleDescription(fingerName);
    }
}

void frmKeyboard::describeTarget(Telling telling) {
    // The board is a picture; a screen reader hears the target and the finger from the drill area
    // and from the level list, whichever has the focus.
    const QString spoken = spokenTarget();
    if (telling == Telling::Aloud) {
        shell::tellDescription(lstLevel, spoken);
        shell::tellDescription(this, spoken);
        return;
    }
    shell::setDescription(lstLevel, spoken);
    if (accessibleDescription() != spoken) setAccessibleDescription(spoken);
}

QString frmKeyboard::spokenTarget() const {
    const QString target = drill_.targetChar();
    if (target.isEmpty()) return {};
    QString spoken = tr("누를 글자 %1, ").arg(target.trimmed().isEmpty() ? tr("빈칸") : target);
    switch (drill_.needShift()) {
        case ShiftNeed::None:
            break;
        case ShiftNeed::Left:
            spoken += tr("왼쪽 Shift와 함께 ");
            break;
        case ShiftNeed::Right:
            spoken += tr("오른쪽 Shift와 함께 ");
            break;
    }
    return spoken + drill_.indicatorText();
}

}  // namespace keyboard
