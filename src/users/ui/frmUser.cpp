#include "users/ui/frmUser.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "shell/engine/AppState.h"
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

const QString kScaleNote = QStringLiteral("다음에 시작할 때부터 적용됩니다.");

const QColor kBoxBackground(255, 255, 233);
constexpr QSize kLanguageSize(38, 38);
constexpr QSize kHelpSize(44, 37);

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

}  // namespace

LanguagePicture::LanguagePicture(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(kLanguageSize);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void LanguagePicture::setPicture(const QString& name) {
    picture_ = name;
    update();
}

void LanguagePicture::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, shell::pixmap(picture_, size(), devicePixelRatioF()));
    if (hasFocus()) {
        // The keyboard focus: a thin dotted ring inside the button's square.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

frmUser::frmUser(shell::PaneHost& host, QWidget* parent) : shell::Pane(host, parent) {
    setObjectName(QStringLiteral("frmUser"));
    setAccessibleName(QStringLiteral("사용자설정"));
    // Enter in the repetition box and a click on the sound box give the focus to the panel.
    setFocusPolicy(Qt::ClickFocus);
    widgets::InputMode& mode = host.state().inputMode;

    QLabel* lblName = caption(this, QStringLiteral("사용자 이름"), {20, 18});
    txtUserName = new widgets::PracticeInput(mode, this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setAccessibleName(QStringLiteral("사용자 이름"));
    shell::LimitTypedCharacters(txtUserName, shell::store::kMaxNameLength);
    // Eight syllables stay in view; the product picture begins at x 228.
    placeBox(txtUserName, {100, 16, 83, 18}, QString(shell::store::kMaxNameLength, QChar(0xAC00)),
             124);
    lblName->setBuddy(txtUserName);

    caption(this, QStringLiteral("타수"), {20, 44});
    lblSpeed = caption(this, QString(), {100, 44});
    lblSpeed->setObjectName(QStringLiteral("lblSpeed"));
    // Values read as themselves; the caption beside them is their description.
    lblSpeed->setAccessibleDescription(QStringLiteral("타수"));
    lblSpeed->resize(110, lblSpeed->height());
    caption(this, QStringLiteral("정확도"), {20, 66});
    lblAccu = caption(this, QString(), {100, 66});
    lblAccu->setObjectName(QStringLiteral("lblAccu"));
    lblAccu->setAccessibleDescription(QStringLiteral("정확도"));
    lblAccu->resize(110, lblAccu->height());

    caption(this, QStringLiteral("언어 선택"), {20, 104});
    const QString languageNames[] = {QStringLiteral("한글"), QStringLiteral("영문")};
    for (int i = 0; i < 2; ++i) {
        auto* picture = new LanguagePicture(this);
        picture->setObjectName(QStringLiteral("imgLang%1").arg(i));
        picture->setAccessibleName(languageNames[i]);
        picture->setToolTip(languageNames[i] + QStringLiteral(" 연습"));
        picture->move(i == 0 ? 100 : 144, 88);
        imgLang[size_t(i)] = picture;
        const Language language = i == 0 ? Language::Korean : Language::English;
        const QString pressed = i == 0 ? QStringLiteral("KorP") : QStringLiteral("EngP");
        connect(picture, &QAbstractButton::pressed, this,
                [picture, pressed] { picture->setPicture(pressed); });
        // A release outside the picture is no click: the pictures only return to their looks.
        connect(picture, &QAbstractButton::released, this, [this] { showLanguagePictures(); });
        connect(picture, &QAbstractButton::clicked, this,
                [this, language] { languageReleased(language); });
    }
    const QString hints[] = {QStringLiteral("위 그림을 눌러서"), QStringLiteral("한/영을"),
                             QStringLiteral("전환하십시오.")};
    for (int i = 0; i < 3; ++i) caption(this, hints[i], {94, 138 + 14 * i}, Qt::AlignHCenter, 102);

    lblRecur = caption(this, QStringLiteral("반복횟수"), {20, 212});
    lblRecur->setObjectName(QStringLiteral("lblRecur"));
    txtRecur = new widgets::PracticeInput(mode, this);
    txtRecur->setObjectName(QStringLiteral("txtRecur"));
    txtRecur->setAccessibleName(QStringLiteral("반복횟수"));
    placeBox(txtRecur, {100, 208, 29, 19}, QStringLiteral("9999"), 80);
    lblRecur->setBuddy(txtRecur);

    lblSound = caption(this, QStringLiteral("소리사용"), {20, 246});
    lblSound->setObjectName(QStringLiteral("lblSound"));
    chkSound = new QCheckBox(this);
    chkSound->setObjectName(QStringLiteral("chkSound"));
    chkSound->setAccessibleName(QStringLiteral("소리사용"));
    chkSound->setGeometry(100, 248, 13, 13);
    chkSound->resize(chkSound->sizeHint().expandedTo(QSize(13, 13)));
    lblSound->setBuddy(chkSound);

    lblScale = caption(this, QStringLiteral("화면 크기"), {20, 276});
    lblScale->setObjectName(QStringLiteral("lblScale"));
    cboScale = new QComboBox(this);
    cboScale->setObjectName(QStringLiteral("cboScale"));
    cboScale->setAccessibleName(QStringLiteral("화면 크기"));
    cboScale->setAccessibleDescription(kScaleNote);
    cboScale->setToolTip(kScaleNote);
    cboScale->setGeometry(100, 272, 104, 22);
    lblScale->setBuddy(cboScale);
    auto* lblScaleNote = caption(this, kScaleNote, {20, 300});
    lblScaleNote->setObjectName(QStringLiteral("lblScaleNote"));
    lblScaleNote->resize(190, lblScaleNote->height());
    QPalette notePalette = lblScaleNote->palette();
    notePalette.setColor(QPalette::WindowText, QColor(96, 96, 96));
    lblScaleNote->setPalette(notePalette);

    imgKerovan = new QLabel(this);
    imgKerovan->setObjectName(QStringLiteral("imgKerovan"));
    imgKerovan->setAccessibleName(QStringLiteral("Kerovan 그림"));
    imgKerovan->setGeometry(228, 4, 318, 220);
    imgKerovan->setPixmap(
        shell::pixmap(QStringLiteral("KEROVANSMALL"), imgKerovan->size(), devicePixelRatioF()));

    const QString version = QStringLiteral(KEROVAN_VERSION);
    lblTitle = caption(this,
                       QStringLiteral("한글 타자 연습 프로그램 / Kerovan") +
                           (version.isEmpty() ? QString() : QLatin1Char(' ') + version),
                       {220, 226}, Qt::AlignHCenter, 341);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));

    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAccessibleName(QStringLiteral("도움말"));
    Command2->setToolTip(QStringLiteral("도움말"));
    Command2->setFlat(true);
    Command2->setGeometry(QRect(QPoint(494, 178), kHelpSize));
    Command2->setIconSize(kHelpSize);
    Command2->setIcon(QIcon(shell::pixmap(QStringLiteral("HELP"), kHelpSize, devicePixelRatioF())));
    Command2->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    connect(Command2, &QPushButton::clicked, this, [this] { frmHelp::showContents(this); });

    cmdAbout = new QPushButton(this);
    cmdAbout->setObjectName(QStringLiteral("cmdAbout"));
    cmdAbout->setGeometry(216, 298, 169, 19);

    // Load.
    shell::DrawShadow(this, false);
    cmdAbout->setText(QStringLiteral("Kerovan README"));
    cmdAbout->show();
    giveBoxBackground(txtUserName);
    giveBoxBackground(txtRecur);

    txtUserName->installEventFilter(this);
    txtRecur->installEventFilter(this);
    lblRecur->installEventFilter(this);
    lblSound->installEventFilter(this);
    txtRecur->setKeyFilter([this](QKeyEvent* key) {
        if (key->type() != QEvent::KeyPress) return false;
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        setFocus(Qt::OtherFocusReason);
        return true;
    });
    connect(txtRecur, &widgets::PracticeInput::typedTextChanged, this, &frmUser::recurChanged);
    connect(chkSound, &QCheckBox::clicked, this, &frmUser::soundClicked);
    connect(cboScale, &QComboBox::activated, this, &frmUser::scaleChosen);
    connect(cmdAbout, &QPushButton::clicked, this,
            [this] { shell::OpenReadme(this->host().state()); });
}

void frmUser::setLearnerSession(learning::LearnerSession* session) {
    if (!session || gateOption) return;
    gateOption = new LevelGateOption(host(), *session, this);
    // Below the title line, beside the options of the program.
    gateOption->move(228, 248);
    gateOption->show();
}

void frmUser::FormActivate() {
    shell::AppState& state = host().state();
    RememberedUser = state.CurUserNo;
    txtRecur->setText(QString::number(state.RecurCount));
    chkSound->setChecked(state.SoundOn);
    txtUserName->setText(state.CurUserName);

    const QString speed = host().lblToolText(shell::PaneHost::Speed);
    lblSpeed->setText((speed.isEmpty() ? QStringLiteral("0") : speed) + QStringLiteral(" 타/분"));
    const QString accuracy = host().lblToolText(shell::PaneHost::Accuracy);
    lblAccu->setText(accuracy.isEmpty() ? QStringLiteral("0%") : accuracy);

    showLanguagePictures();
    showScaleChoice();
    if (gateOption) gateOption->load();
    txtUserName->setFocus(Qt::OtherFocusReason);
}

void frmUser::showScaleChoice() {
    // The automatic size names the step it gives on the screen the window is on.
    const QScreen* screen = this->screen();
    const QSize nativeSize =
        screen ? screen->geometry().size() * screen->devicePixelRatio() : QSize();
    cboScale->clear();
    cboScale->addItem(QStringLiteral("자동 (%1%)").arg(shell::scale::fittingStep(nativeSize)),
                      QStringLiteral("auto"));
    for (const int step : shell::scale::kSteps) {
        cboScale->addItem(QStringLiteral("%1%").arg(step), QString::number(step));
    }
    const shell::AppState& state = host().state();
    const QString stored = state.store
                               ? shell::scale::stepText(shell::scale::parseStep(state.store->value(
                                     shell::store::kConfig, shell::store::kScale)))
                               : QStringLiteral("auto");
    cboScale->setCurrentIndex(std::max(0, cboScale->findData(stored)));
}

void frmUser::scaleChosen(int index) {
    shell::AppState& state = host().state();
    if (!state.store) return;
    state.store->setValue(shell::store::kConfig, shell::store::kScale,
                          cboScale->itemData(index).toString());
    host().setHelperSay(kScaleNote);
}

void frmUser::showLanguagePictures() {
    const bool korean = host().state().IsKorean;
    imgLang[0]->setPicture(korean ? QStringLiteral("Kor") : QStringLiteral("KorD"));
    imgLang[1]->setPicture(korean ? QStringLiteral("EngD") : QStringLiteral("Eng"));
    // What the picture's looks show: which language is chosen.
    for (int i = 0; i < 2; ++i) {
        const bool chosen = (i == 0) == korean;
        imgLang[size_t(i)]->setAccessibleDescription(
            imgLang[size_t(i)]->toolTip() + (chosen ? QStringLiteral(", 선택됨") : QString()));
    }
}

void frmUser::languageReleased(Language language) {
    host().state().IsKorean = language == Language::Korean;
    showLanguagePictures();
}

void frmUser::recurChanged(const QString& text) {
    if (correctingRecur_) return;
    shell::AppState& state = host().state();
    const RecurCorrection corrected = correctRecur(text, state.RecurCount);
    state.RecurCount = corrected.count;
    if (txtRecur->text() != corrected.boxText) {
        correctingRecur_ = true;
        txtRecur->setText(corrected.boxText);
        correctingRecur_ = false;
    }
}

void frmUser::soundClicked() {
    host().state().SoundOn = chkSound->isChecked();
    setFocus(Qt::OtherFocusReason);
}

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

void frmUser::leftByMainWindow() { saveNameChange(); }

void frmUser::closeEvent(QCloseEvent* event) {
    saveNameChange();
    shell::Pane::closeEvent(event);
}

bool frmUser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtUserName) shell::SetImeMode(txtUserName, true);
        if (watched == txtRecur) QTimer::singleShot(0, txtRecur, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblRecur) {
            txtRecur->setFocus(Qt::MouseFocusReason);
            return true;
        }
        if (watched == lblSound) {
            chkSound->click();
            return true;
        }
    }
    return shell::Pane::eventFilter(watched, event);
}

}  // namespace users
