/*
 * Lets the current user change a name, the practised language, the repetition count, sound, screen
 * size, interface language and the learner's own options. FormActivate copies the shared AppState,
 * the store and the learner's record into the controls. From there changes go different ways:
 * language, count and sound into AppState at once, screen size and interface language into the
 * store at once, while the name waits until the panel is left or closed. The target speed goes
 * into the record in memory and is saved on those same two ways out.
 */
#include "users/ui/frmUser.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include "learning/engine/Course.h"
#include "shell/engine/AppState.h"
#include "shell/engine/InterfaceLanguage.h"
#include "shell/engine/ShellText.h"
#include "shell/engine/StoreLayout.h"
#include "shell/engine/WindowScale.h"
#include "shell/ui/Helpers.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/Pixmaps.h"
#include "users/engine/UserList.h"
#include "users/engine/UserOptions.h"
#include "users/ui/LevelGateOption.h"
#include "users/ui/frmHelp.h"
#include "widgets/PracticeInput.h"

#ifndef KEROVAN_VERSION
#define KEROVAN_VERSION ""
#endif

namespace users {

namespace {

const char* const kScaleNote =
    QT_TRANSLATE_NOOP("users::frmUser", "화면 크기와 화면 언어는 다음에 시작할 때부터 적용됩니다.");
const char* const kHelperText = QT_TRANSLATE_NOOP(
    "users::frmUser",
    "사용자 이름, 연습할 언어, 반복 횟수, 소리, 화면 크기와 화면 언어를 정합니다.");

const QColor kBoxBackground(255, 255, 233);
constexpr QSize kLanguageSize(38, 38);
constexpr QSize kHelpSize(44, 37);

// adjustSize comes first so the height fits the font; a width above 0 then widens the label to
// give the alignment room to act. Plain text keeps a text with angle brackets from being read as
// markup.
QLabel* caption(QWidget* parent, const QString& text, QPoint place,
                Qt::Alignment alignment = Qt::AlignLeft, int width = 0) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->adjustSize();
    label->move(place);
    if (width > 0) label->resize(width, label->height());
    return label;
}

// The box at its place, at least as wide as its design but wide enough for `widest` beside the
// box's input-mode mark.
void placeBox(widgets::PracticeInput* box, QRect design, const QString& widest, int maxWidth) {
    // The widest text, both margins and 8 pixels more, held between the design's width and
    // maxWidth. For the name box, 83 to 124: a need of 70 gives 83, 100 gives 100 and 130 gives
    // 124. maxWidth must not be less than the design's width.
    const int needed = box->fontMetrics().horizontalAdvance(widest) + box->textMargins().left() +
                       box->textMargins().right() + 8;
    design.setWidth(qBound(design.width(), needed, maxWidth));
    box->setGeometry(design);
}

void giveBoxBackground(QWidget* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kBoxBackground);
    box->setPalette(palette);
}

// The two language pictures are one choice: a screen reader reads each as a radio button, checked
// when its language is the one practised, and can press it.
class LanguagePictureAccessible final : public QAccessibleWidget {
public:
    explicit LanguagePictureAccessible(LanguagePicture* picture)
        : QAccessibleWidget(picture, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = picture()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            // click() sends pressed, released and clicked as the mouse does, so the language
            // changes by the same path. Enabled is tested again because the picture may have been
            // disabled since the action names were asked for.
            if (picture()->isEnabled()) picture()->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    LanguagePicture* picture() const { return static_cast<LanguagePicture*>(widget()); }
};

QAccessibleInterface* languagePictureFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(LanguagePicture::staticMetaObject.className())) return nullptr;
    auto* picture = qobject_cast<LanguagePicture*>(object);
    return picture ? new LanguagePictureAccessible(picture) : nullptr;
}

}  // namespace

LanguagePicture::LanguagePicture(QWidget* parent) : QAbstractButton(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(languagePictureFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // One of two: the chosen language is the checked one. The panel keeps one of them checked;
    // Tab reaches both, as it does the other controls.
    setCheckable(true);
    setFixedSize(kLanguageSize);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void LanguagePicture::setPicture(const QString& name) {
    // The name is kept, not the pixmap; paintEvent looks that up with the size and pixel ratio in
    // force then.
    picture_ = name;
    update();
}

void LanguagePicture::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    // The focus is marked around the picture, as on every control (widgets::FocusMark).
    painter.drawPixmap(0, 0, shell::pixmap(picture_, size(), devicePixelRatioF()));
}

frmUser::frmUser(shell::PaneHost& host, QWidget* parent, learning::LearnerSession* learners)
    : shell::Pane(host, parent), feed_(learners, host.state()) {
    setObjectName(QStringLiteral("frmUser"));
    setAccessibleName(tr("사용자설정"));
    // Enter in the repetition box and a click on the sound box give the focus to the panel.
    setFocusPolicy(Qt::ClickFocus);
    widgets::InputMode& mode = host.state().inputMode;

    QLabel* lblName = caption(this, tr("사용자 이름"), {20, 18});
    txtUserName = new widgets::PracticeInput(mode, this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setAccessibleName(tr("사용자 이름"));
    shell::LimitTypedCharacters(txtUserName, shell::store::kMaxNameLength);
    // Eight syllables stay in view; the product picture begins at x 228.
    placeBox(txtUserName, {100, 16, 83, 18}, QString(shell::store::kMaxNameLength, QChar(0xAC00)),
             124);
    lblName->setBuddy(txtUserName);

    caption(this, tr("타수"), {20, 44});
    lblSpeed = caption(this, QString(), {100, 44});
    lblSpeed->setObjectName(QStringLiteral("lblSpeed"));
    // Values read as themselves; the caption beside them is their description.
    lblSpeed->setAccessibleDescription(tr("타수"));
    // The label starts empty, so adjustSize gave it almost no width; FormActivate sets its text
    // without resizing, so 110 pixels are kept for it here.
    lblSpeed->resize(110, lblSpeed->height());
    caption(this, tr("정확도"), {20, 66});
    lblAccu = caption(this, QString(), {100, 66});
    lblAccu->setObjectName(QStringLiteral("lblAccu"));
    lblAccu->setAccessibleDescription(tr("정확도"));
    lblAccu->resize(110, lblAccu->height());

    caption(this, tr("언어 선택"), {20, 104});
    const QString languageNames[] = {tr("한글"), tr("영문")};
    const QString languageTips[] = {tr("한글 연습"), tr("영문 연습")};
    for (int i = 0; i < 2; ++i) {
        auto* picture = new LanguagePicture(this);
        picture->setObjectName(QStringLiteral("imgLang%1").arg(i));
        picture->setAccessibleName(languageNames[i]);
        picture->setToolTip(languageTips[i]);
        picture->move(i == 0 ? 100 : 144, 88);
        imgLang[size_t(i)] = picture;
        const Language language = i == 0 ? Language::Korean : Language::English;
        const QString pressed = i == 0 ? QStringLiteral("KorP") : QStringLiteral("EngP");
        // On a click Qt sends pressed, released, clicked. With Korean chosen, a click on English
        // shows EngP, then EngD from the release while IsKorean is still true, then Eng once
        // languageReleased has changed it. The lambdas copy their values, because the loop's
        // locals are gone by then.
        connect(picture, &QAbstractButton::pressed, this,
                [picture, pressed] { picture->setPicture(pressed); });
        // A release outside the picture is no click: the pictures only return to their looks.
        connect(picture, &QAbstractButton::released, this, [this] { showLanguagePictures(); });
        connect(picture, &QAbstractButton::clicked, this,
                [this, language] { languageReleased(language); });
    }
    const QString hints[] = {tr("위 그림을 눌러서"), tr("한/영을"), tr("전환하십시오.")};
    for (int i = 0; i < 3; ++i) caption(this, hints[i], {94, 138 + 14 * i}, Qt::AlignHCenter, 102);

    lblRecur = caption(this, tr("반복횟수"), {20, 212});
    lblRecur->setObjectName(QStringLiteral("lblRecur"));
    txtRecur = new widgets::PracticeInput(mode, this);
    txtRecur->setObjectName(QStringLiteral("txtRecur"));
    txtRecur->setAccessibleName(tr("반복횟수"));
    // A count: which letters the keys would give is nothing to it.
    txtRecur->setModeDescribed(false);
    txtRecur->setAccessibleDescription(tr("1부터 %1까지").arg(shell::store::kMaxRecur));
    placeBox(txtRecur, {100, 208, 29, 19}, QStringLiteral("9999"), 80);
    lblRecur->setBuddy(txtRecur);

    lblSound = caption(this, tr("소리사용"), {20, 246});
    lblSound->setObjectName(QStringLiteral("lblSound"));
    chkSound = new QCheckBox(this);
    chkSound->setObjectName(QStringLiteral("chkSound"));
    chkSound->setAccessibleName(tr("소리사용"));
    chkSound->setGeometry(100, 248, 13, 13);
    chkSound->resize(chkSound->sizeHint().expandedTo(QSize(13, 13)));
    lblSound->setBuddy(chkSound);

    lblScale = caption(this, tr("화면 크기"), {20, 272});
    lblScale->setObjectName(QStringLiteral("lblScale"));
    cboScale = new QComboBox(this);
    cboScale->setObjectName(QStringLiteral("cboScale"));
    cboScale->setAccessibleName(tr("화면 크기"));
    cboScale->setAccessibleDescription(tr(kScaleNote));
    cboScale->setToolTip(tr(kScaleNote));
    cboScale->setGeometry(100, 268, 104, 22);
    lblScale->setBuddy(cboScale);

    lblLanguage = caption(this, tr("화면 언어"), {20, 298});
    lblLanguage->setObjectName(QStringLiteral("lblLanguage"));
    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setAccessibleName(tr("화면 언어"));
    cboLanguage->setAccessibleDescription(tr(kScaleNote));
    cboLanguage->setToolTip(tr(kScaleNote));
    cboLanguage->setGeometry(100, 294, 104, 22);
    // The language's own name for each language, as every program offers it.
    cboLanguage->addItem(tr("자동"), QStringLiteral("auto"));
    // The second value of each item is what languageChosen writes to the store and
    // showLanguageChoice searches for; changing it here would leave choices already stored
    // unmatched.
    cboLanguage->addItem(QStringLiteral("한국어"), QStringLiteral("ko"));
    cboLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
    lblLanguage->setBuddy(cboLanguage);

    // That a size or language chosen holds from the next start is the boxes' tooltip and
    // description, and the helper line's when one is chosen: the learner's options below the
    // title take the room beside the boxes.

    imgKerovan = new QLabel(this);
    imgKerovan->setObjectName(QStringLiteral("imgKerovan"));
    imgKerovan->setAccessibleName(tr("Kerovan 그림"));
    imgKerovan->setGeometry(228, 4, 318, 220);
    imgKerovan->setPixmap(
        shell::pixmap(QStringLiteral("KEROVANSMALL"), imgKerovan->size(), devicePixelRatioF()));

    const QString version = QStringLiteral(KEROVAN_VERSION);
    lblTitle = caption(this,
                       tr("한글 타자 연습 프로그램 / Kerovan") +
                           (version.isEmpty() ? QString() : QLatin1Char(' ') + version),
                       {220, 226}, Qt::AlignHCenter, 341);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));

    // Lies within imgKerovan's rectangle, 228 to 545 across and 4 to 223 down, so it must be
    // created after that label to stack above it.
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAccessibleName(tr("도움말"));
    Command2->setToolTip(tr("도움말"));
    Command2->setFlat(true);
    Command2->setGeometry(QRect(QPoint(494, 178), kHelpSize));
    Command2->setIconSize(kHelpSize);
    Command2->setIcon(QIcon(shell::pixmap(QStringLiteral("HELP"), kHelpSize, devicePixelRatioF())));
    Command2->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    connect(Command2, &QPushButton::clicked, this, [this] { frmHelp::showContents(this); });

    cmdAbout = new QPushButton(this);
    cmdAbout->setObjectName(QStringLiteral("cmdAbout"));
    cmdAbout->setGeometry(216, 298, 169, 19);

    // The learner's own options, under the product's title.
    lblTarget = caption(this, QString(), {236, 251});
    lblTarget->setObjectName(QStringLiteral("lblTarget"));
    spnTarget = new QSpinBox(this);
    spnTarget->setObjectName(QStringLiteral("spnTarget"));
    spnTarget->setRange(learning::kMinTargetSpeed, learning::kMaxTargetSpeed);
    spnTarget->setSingleStep(10);
    spnTarget->setSuffix(tr(" 타/분"));
    spnTarget->setToolTip(
        tr("맞춤 연습에서 글쇠가 익었다고 보는 빠르기입니다. 한글과 영문이 따로 "
           "있습니다."));
    spnTarget->setGeometry(344, 248, 100, 20);
    spnTarget->setAttribute(Qt::WA_InputMethodEnabled, false);
    lblTarget->setBuddy(spnTarget);
    cmdResetKeys = new QPushButton(tr("글쇠 기록 지우기"), this);
    cmdResetKeys->setObjectName(QStringLiteral("cmdResetKeys"));
    cmdResetKeys->setToolTip(tr("이 사용자의 글쇠 기록과 맞춤 연습의 진도를 모두 지웁니다."));
    cmdResetKeys->setGeometry(396, 298, 150, 19);

    // Load.
    shell::DrawShadow(this, false);
    cmdAbout->setText(QStringLiteral("Kerovan README"));
    cmdAbout->show();
    giveBoxBackground(txtUserName);
    giveBoxBackground(txtRecur);

    // eventFilter sees these four before they handle an event themselves: the boxes for the focus,
    // the labels for mouse presses, which a QLabel does not turn into a click.
    txtUserName->installEventFilter(this);
    txtRecur->installEventFilter(this);
    lblRecur->installEventFilter(this);
    lblSound->installEventFilter(this);
    // Returning true takes the key from the box: Return and the keypad's Enter end the entry by
    // moving the focus to the panel. Other keys, and events that are not presses, pass through.
    txtRecur->setKeyFilter([this](QKeyEvent* key) {
        if (key->type() != QEvent::KeyPress) return false;
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        setFocus(Qt::OtherFocusReason);
        return true;
    });
    connect(txtRecur, &widgets::PracticeInput::typedTextChanged, this, &frmUser::recurChanged);
    // clicked, and the combo boxes' activated below, come from the user's own action and not from
    // setChecked or setCurrentIndex, so filling these controls in FormActivate writes nothing
    // back.
    connect(chkSound, &QCheckBox::clicked, this, &frmUser::soundClicked);
    connect(cboScale, &QComboBox::activated, this, &frmUser::scaleChosen);
    connect(cboLanguage, &QComboBox::activated, this, &frmUser::languageChosen);
    connect(cmdAbout, &QPushButton::clicked, this,
            [this] { shell::OpenReadme(this->host().state(), this); });
    // valueChanged also follows changes made by code. It is connected after setRange, which may
    // clamp the first value, and showTarget blocks it while filling the box.
    connect(spnTarget, &QSpinBox::valueChanged, this, &frmUser::targetChanged);
    connect(cmdResetKeys, &QPushButton::clicked, this, &frmUser::resetKeys);

    if (learners) {
        // Under the learner's target speed: the accuracy a level needs before the next.
        gateOption = new LevelGateOption(host, *learners, this);
        gateOption->move(228, 273);
    }
}

// Refills the controls each time it runs, since the values may have changed while the panel was
// not in use. feed_.activate must come before showTarget, which reads the record, and the name box
// takes the focus last, when its text is in place.
void frmUser::FormActivate() {
    shell::AppState& state = host().state();
    // The pane's own line, not the one of the pane opened before it.
    host().setHelperSay(tr(kHelperText));
    // Remembers whose name the box shows. saveNameChange hands it to decideRename beside the user
    // current at that time, so a switch of user in between can be told from a rename.
    RememberedUser = state.CurUserNo;
    txtRecur->setText(QString::number(state.RecurCount));
    chkSound->setChecked(state.SoundOn);
    txtUserName->setText(state.CurUserName);

    const QString speed = host().lblToolText(shell::PaneHost::Speed);
    lblSpeed->setText(shell::speedWithUnit(speed.isEmpty() ? QStringLiteral("0") : speed));
    const QString accuracy = host().lblToolText(shell::PaneHost::Accuracy);
    lblAccu->setText(accuracy.isEmpty() ? QStringLiteral("0%") : accuracy);

    showLanguagePictures();
    showScaleChoice();
    showLanguageChoice();
    feed_.activate(this);
    showTarget();
    if (gateOption) gateOption->load();
    txtUserName->setFocus(Qt::OtherFocusReason);
}

// Shows the target speed of the language practised. With no learner record the caption, the box
// and the reset button hide and nothing is read; they come back when a later call finds one.
void frmUser::showTarget() {
    const learning::LearnerRecord* record = feed_.record();
    lblTarget->setVisible(record != nullptr);
    spnTarget->setVisible(record != nullptr);
    cmdResetKeys->setVisible(record != nullptr);
    if (!record) return;
    const bool korean = host().state().IsKorean;
    const learning::Language language =
        korean ? learning::Language::Korean : learning::Language::English;
    const QString name = korean ? tr("한글 목표 속도") : tr("영문 목표 속도");
    lblTarget->setText(name);
    lblTarget->adjustSize();
    spnTarget->setAccessibleName(name);
    // Without the blocker setValue would call targetChanged, and the speed shown would be written
    // into the record as if the learner had chosen it.
    const QSignalBlocker blocker(spnTarget);
    spnTarget->setValue(learning::targetSpeedOf(record->file().course.of(language), language));
}

// Writes into the record in memory, under the language practised now; the file follows at the next
// feed_.save, on leaving, closing or resetting the keys.
void frmUser::targetChanged(int speed) {
    learning::LearnerRecord* record = feed_.record();
    if (!record) return;
    const learning::Language language =
        host().state().IsKorean ? learning::Language::Korean : learning::Language::English;
    record->file().course.of(language).targetSpeed = speed;
}

void frmUser::resetKeys() {
    learning::LearnerRecord* record = feed_.record();
    if (!record) return;
    const QString who = host().state().CurUserName;
    // The second button, No, is the default, so pressing Enter at once deletes nothing. The
    // message names both languages because the reset is not limited to the one practised.
    const shell::MsgAnswer answer = shell::Messages::show(
        this,
        tr("%1 님의 글쇠 기록(한글과 영문)과 맞춤 연습의 진도를 모두 지웁니다. 지운 "
           "기록은 되살릴 수 없습니다.\r\n\r\n지우시겠습니까?")
            .arg(who),
        shell::MsgIcon::Question, shell::MsgButtons::YesNo, shell::kProgramTitle,
        shell::MsgDefault::Second);
    if (answer != shell::MsgAnswer::Yes) return;
    record->resetKeys();
    feed_.save(this);
    host().setHelperSay(tr("글쇠 기록을 지웠습니다."));
}

void frmUser::showScaleChoice() {
    // The automatic size names the step it gives on the screen the window is on.
    const QScreen* screen = this->screen();
    // Qt gives the geometry in logical pixels; times the ratio it is the screen's real size: 1536
    // by 864 at 1.25 is 1920 by 1080. Without a screen an empty size goes to fittingStep.
    const QSize nativeSize =
        screen ? screen->geometry().size() * screen->devicePixelRatio() : QSize();
    // Built anew at each opening, because the automatic item's percentage depends on the screen
    // the window is on now.
    cboScale->clear();
    cboScale->addItem(tr("자동 (%1%)").arg(shell::scale::fittingStep(nativeSize)),
                      QStringLiteral("auto"));
    for (const int step : shell::scale::kSteps) {
        cboScale->addItem(QStringLiteral("%1%").arg(step), QString::number(step));
    }
    const shell::AppState& state = host().state();
    // The stored text goes through parseStep and stepText, so that it is compared in the same form
    // as the items' data. No store counts as auto.
    const QString stored = state.store
                               ? shell::scale::stepText(shell::scale::parseStep(state.store->value(
                                     shell::store::kConfig, shell::store::kScale)))
                               : QStringLiteral("auto");
    // findData gives -1 for a value not in the list, which max turns into 0, the automatic item.
    cboScale->setCurrentIndex(std::max(0, cboScale->findData(stored)));
}

void frmUser::scaleChosen(int index) {
    shell::AppState& state = host().state();
    if (!state.store) return;
    state.store->setValue(shell::store::kConfig, shell::store::kScale,
                          cboScale->itemData(index).toString());
    host().setHelperSay(tr(kScaleNote));
}

void frmUser::showLanguageChoice() {
    const shell::AppState& state = host().state();
    const QString stored =
        state.store ? shell::language::choiceText(shell::language::parseChoice(
                          state.store->value(shell::store::kConfig, shell::store::kLanguage)))
                    : QStringLiteral("auto");
    cboLanguage->setCurrentIndex(std::max(0, cboLanguage->findData(stored)));
}

void frmUser::languageChosen(int index) {
    shell::AppState& state = host().state();
    // Without a store the choice cannot be kept, so the helper line does not announce it either.
    if (!state.store) return;
    state.store->setValue(shell::store::kConfig, shell::store::kLanguage,
                          cboLanguage->itemData(index).toString());
    host().setHelperSay(tr(kScaleNote));
}

// Draws the state in IsKorean: Kor and EngD when true, KorD and Eng when false. It also sets both
// checks, because a click on the picture already chosen makes Qt uncheck it; setChecked sends no
// clicked signal, so this does not come back to languageReleased.
void frmUser::showLanguagePictures() {
    const bool korean = host().state().IsKorean;
    imgLang[0]->setPicture(korean ? QStringLiteral("Kor") : QStringLiteral("KorD"));
    imgLang[1]->setPicture(korean ? QStringLiteral("EngD") : QStringLiteral("Eng"));
    // What the pictures' looks show: which language is chosen.
    imgLang[0]->setChecked(korean);
    imgLang[1]->setChecked(!korean);
}

void frmUser::languageReleased(Language language) {
    // Changed first, as both calls below read it. showTarget then fills the box with the other
    // language's speed; the speed entered before is already in the record under its own language.
    host().state().IsKorean = language == Language::Korean;
    showLanguagePictures();
    showTarget();
}

// Passes each edit through correctRecur together with the count held so far, and puts the
// corrected count into AppState at once, so nothing is left to do when the panel closes.
void frmUser::recurChanged(const QString& text) {
    if (correctingRecur_) return;
    shell::AppState& state = host().state();
    const RecurCorrection corrected = correctRecur(text, state.RecurCount);
    state.RecurCount = corrected.count;
    // Rewritten only when the text differs, since setText moves the cursor to the end. The flag
    // makes a call that setText may cause return at once, so a correction is not corrected again.
    if (txtRecur->text() != corrected.boxText) {
        correctingRecur_ = true;
        txtRecur->setText(corrected.boxText);
        correctingRecur_ = false;
    }
}

void frmUser::soundClicked() {
    host().state().SoundOn = chkSound->isChecked();
    // Takes the focus off the check box, so a Space pressed next does not switch the sound again.
    setFocus(Qt::OtherFocusReason);
}

// Runs on leaving and on closing the panel. decideRename judges the typed name against the names
// in the store at that moment; without a store the name is not changed, not even in memory.
void frmUser::saveNameChange() {
    shell::AppState& state = host().state();
    if (!state.store) return;
    const QString typed = txtUserName->text();
    const RenameOutcome outcome = decideRename(
        {typed, state.CurUserName, state.CurUserNo, RememberedUser}, readNamedUsers(*state.store));
    switch (outcome) {
        case RenameOutcome::Rename:
            state.CurUserName = typed;
            shell::store::writeUserName(*state.store, state.CurUserNo, typed);
            break;
        case RenameOutcome::RefusedEmpty:
        case RenameOutcome::RefusedTooLong:
        case RenameOutcome::RefusedTaken:
            // The old name stays, in the store and in the box, so a second run has nothing to do.
            txtUserName->setText(state.CurUserName);
            shell::Messages::show(this, renameMessage(outcome),
                                  outcome == RenameOutcome::RefusedTaken
                                      ? shell::MsgIcon::Critical
                                      : shell::MsgIcon::Information);
            break;
        case RenameOutcome::Unchanged:
        case RenameOutcome::OtherUser:
        case RenameOutcome::NoUser:
            break;
    }
}

// Takes the same saving steps as closeEvent for a panel that is left without being closed. Target
// speeds set by targetChanged stay in memory until one of the two runs or the keys are reset.
void frmUser::leftByMainWindow() {
    saveNameChange();
    feed_.save(this);
}

void frmUser::closeEvent(QCloseEvent* event) {
    saveNameChange();
    feed_.save(this);
    shell::Pane::closeEvent(event);
}

// Focus events are acted on and then passed on, so the boxes still handle their focus; a press on
// one of the two labels ends here with true.
bool frmUser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtUserName) shell::SetImeMode(txtUserName, true);
        // Put off to the next turn of the event loop: a mouse press sets the cursor after the
        // focus arrives and would undo a selection made now.
        if (watched == txtRecur) QTimer::singleShot(0, txtRecur, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblRecur) {
            txtRecur->setFocus(Qt::MouseFocusReason);
            return true;
        }
        if (watched == lblSound) {
            // click() toggles the box and sends clicked, so soundClicked stores the new state just
            // as for a click on the box itself.
            chkSound->click();
            return true;
        }
    }
    return shell::Pane::eventFilter(watched, event);
}

}  // namespace users
