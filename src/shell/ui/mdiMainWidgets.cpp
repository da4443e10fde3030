#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>

#include "shell/engine/Chrome.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/Pixmaps.h"
#include "shell/ui/ScreenReader.h"
#include "shell/ui/StatusPanel.h"
#include "shell/ui/mdiMain.h"
#include "shell/ui/mdiMainParts.h"
#include "widgets/FocusMark.h"

// The main window's parts: the top pane with its title strip, picture buttons, captions and user
// name, the work area, and the helper line with the status panel; and their layout.

namespace shell {

using namespace mainwindow;

static_assert(mdiMain::kPaneCount == chrome::kPaneButtonCount);
static_assert(kPaneFactoryCount == size_t(mdiMain::kExitPane));

namespace {

struct PaneButtonText {
    const char* tooltip;
    const char* name;  // The button's name, and the caption under it.
    // The caption under the button where it must be shorter than the name to leave room for
    // its neighbours; the same text in Korean.
    struct {
        const char* source;
        const char* comment;
    } caption;
};

const PaneButtonText kPaneButtons[mdiMain::kPaneCount] = {
    {QT_TRANSLATE_NOOP("shell::mdiMain", "시작하기 전에"),
     QT_TRANSLATE_NOOP("shell::mdiMain", "준비"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "준비", "caption under the pane button")},
    {QT_TRANSLATE_NOOP("shell::mdiMain", "키보드익히기"),
     QT_TRANSLATE_NOOP("shell::mdiMain", "키보드연습"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "키보드연습", "caption under the pane button")},
    {QT_TRANSLATE_NOOP("shell::mdiMain", "단문연습"),
     QT_TRANSLATE_NOOP("shell::mdiMain", "단문연습"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "단문연습", "caption under the pane button")},
    {QT_TRANSLATE_NOOP("shell::mdiMain", "장문연습"),
     QT_TRANSLATE_NOOP("shell::mdiMain", "장문연습"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "장문연습", "caption under the pane button")},
    {QT_TRANSLATE_NOOP("shell::mdiMain", "타자게임"), QT_TRANSLATE_NOOP("shell::mdiMain", "게임"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "게임", "caption under the pane button")},
    {QT_TRANSLATE_NOOP("shell::mdiMain", "학습상황"),
     QT_TRANSLATE_NOOP("shell::mdiMain", "학습상황"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "학습상황", "caption under the pane button")},
    {QT_TRANSLATE_NOOP("shell::mdiMain", "사용자설정"),
     QT_TRANSLATE_NOOP("shell::mdiMain", "사용자설정"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "사용자설정", "caption under the pane button")},
    {QT_TRANSLATE_NOOP("shell::mdiMain", "추가하기"),
     QT_TRANSLATE_NOOP("shell::mdiMain", "추가하기"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "추가하기", "caption under the pane button")},
    {QT_TRANSLATE_NOOP("shell::mdiMain", "맞춤 연습"),
     QT_TRANSLATE_NOOP("shell::mdiMain", "맞춤연습"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "맞춤연습", "caption under the pane button")},
    {QT_TRANSLATE_NOOP("shell::mdiMain", "종료"), QT_TRANSLATE_NOOP("shell::mdiMain", "종료"),
     QT_TRANSLATE_NOOP3("shell::mdiMain", "종료", "caption under the pane button")},
};

const char* const kWinButtonNames[2] = {QT_TRANSLATE_NOOP("shell::mdiMain", "닫기"),
                                        QT_TRANSLATE_NOOP("shell::mdiMain", "작게 보이기")};

// The user's name is read as the button it is, pressed by the press action as by Enter.
class UserNameAccessible final : public QAccessibleWidget {
public:
    explicit UserNameAccessible(UserNameLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<UserNameLabel*>(widget())->press();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// The main window has no title bar of the window system's: without this, assistive technology
// sees a plain panel instead of the program's window.
QAccessibleInterface* mainWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(UserNameLabel::staticMetaObject.className())) {
        auto* label = qobject_cast<UserNameLabel*>(object);
        return label ? new UserNameAccessible(label) : nullptr;
    }
    if (className != QLatin1String(mdiMain::staticMetaObject.className())) return nullptr;
    auto* window = qobject_cast<mdiMain*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

bool isPressKey(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        default:
            return false;
    }
}

}  // namespace

namespace mainwindow {

UserNameLabel::UserNameLabel(QWidget* parent) : QLabel(parent) {
    // Tab reaches it; a click does not take the focus (a double-click is what the mouse does).
    setFocusPolicy(Qt::TabFocus);
}

void UserNameLabel::keyPressEvent(QKeyEvent* event) {
    if (isPressKey(*event)) {
        event->accept();
        if (!event->isAutoRepeat()) emit activated();
        return;
    }
    QLabel::keyPressEvent(event);
}

void UserNameLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    if (auto* pane = dynamic_cast<BevelPane*>(parentWidget())) pane->update(pane->focusMarkRect());
}

void UserNameLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    if (auto* pane = dynamic_cast<BevelPane*>(parentWidget())) pane->update(pane->focusMarkRect());
}

}  // namespace mainwindow

void mdiMain::buildWidgets() {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(mainWindowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    installReaderSupport();

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));

    picPans = new BevelPane(client_);
    picPans->setObjectName(QStringLiteral("picPans"));

    picTitleBar = new QWidget(picPans);
    picTitleBar->setObjectName(QStringLiteral("picTitleBar"));
    fillBackground(picTitleBar, Qt::black);
    picTitleBar->installEventFilter(this);

    imgTitle = new QLabel(picTitleBar);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setGeometry(2, 3, 16, 16);
    imgTitle->setScaledContents(true);
    imgTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The window's name is read from the window itself.
    hideFromReaders(imgTitle);

    lblTitle = new QLabel(QStringLiteral("Kerovan"), picTitleBar);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(pixelFont(QStringLiteral("NanumGothic"), 12, true));
    setTextColour(lblTitle, Qt::white);
    lblTitle->move(20, 4);
    lblTitle->adjustSize();
    lblTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int i = 0; i < 2; ++i) {
        auto* button = new PictureButton(picTitleBar);
        button->setObjectName(QStringLiteral("picWinButton%1").arg(i));
        button->resize(kWinButtonSize, kWinButtonSize);
        button->setText(tr(kWinButtonNames[i]));
        button->setToolTip(button->text());
        picWinButton[static_cast<size_t>(i)] = button;
    }
    connect(picWinButton[0], &PictureButton::clicked, this, [this] { close(); });
    connect(picWinButton[1], &PictureButton::clicked, this, [this] {
        if (!IsMiniature) enterMiniature();
    });

    const QFont captionFont = pixelFont(QStringLiteral("NanumGothic"), 11);
    for (int i = 0; i < kPaneCount; ++i) {
        auto* button = new PictureButton(picPans);
        button->setObjectName(QStringLiteral("imgSelPan%1").arg(i));
        button->resize(kPaneButtonSize, kPaneButtonSize);
        // The caption under the button is its name; the tooltip describes it.
        button->setText(tr(kPaneButtons[i].name));
        button->setToolTip(tr(kPaneButtons[i].tooltip));
        button->setPicture(QStringLiteral("Button%1").arg(i));
        connect(button, &PictureButton::clicked, this,
                [this, i] { imgSelPan_Click(static_cast<qint16>(i)); });
        connect(button, &PictureButton::pointerEntered, this,
                [this, i] { paneButtonHover(i, true); });
        connect(button, &PictureButton::pointerLeft, this,
                [this, i] { paneButtonHover(i, false); });
        // A pane opened from the keyboard puts every button back to its plain look, the one
        // under the pointer too: the next move over it lights it again.
        connect(button, &PictureButton::moved, this, [this, i, button](QMouseEvent* event) {
            if (button->rect().contains(event->position().toPoint())) paneButtonHover(i, true);
        });
        imgSelPan[static_cast<size_t>(i)] = button;

        auto* caption = new QLabel(
            tr(kPaneButtons[i].caption.source, kPaneButtons[i].caption.comment), picPans);
        caption->setObjectName(QStringLiteral("lblSelPan%1").arg(i));
        caption->setFont(captionFont);
        caption->adjustSize();
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        lblSelPan[static_cast<size_t>(i)] = caption;
    }

    // DotumChe is a Windows font; NanumGothicCoding is its fixed-pitch Korean counterpart here.
    QFont nameFont(QStringLiteral("NanumGothicCoding"));
    nameFont.setPointSize(12);
    nameFont.setBold(true);
    for (int i = 0; i < 2; ++i) {
        // The name is the control; its shadow copy is only a picture.
        auto* label = i == 0 ? new UserNameLabel(picPans) : new QLabel(picPans);
        label->setText(tr("사용자"));
        label->setObjectName(QStringLiteral("lblUserName%1").arg(i));
        label->setFont(nameFont);
        label->setToolTip(tr("두 번 눌러 이용자를 바꿉니다."));
        setTextColour(label, i == 0 ? QColor(Qt::black) : QColor(192, 192, 192));
        label->adjustSize();
        label->installEventFilter(this);
        lblUserName[static_cast<size_t>(i)] = label;
    }
    lblUserName[1]->raise();
    auto* name = static_cast<UserNameLabel*>(lblUserName[0]);
    name->setAccessibleName(tr("사용자 바꾸기"));
    connect(name, &UserNameLabel::activated, this, &mdiMain::lblUserName_DblClick);
    static_cast<BevelPane*>(picPans)->markFocusOf(name);
    widgets::FocusMark::drawnByControl(name);
    // The grey copy under the name is its shadow.
    hideFromReaders(lblUserName[1]);

    picMiniature = new PictureButton(picPans);
    picMiniature->setObjectName(QStringLiteral("picMiniature"));
    picMiniature->resize(chrome::kMiniatureSize, chrome::kMiniatureSize);
    picMiniature->setText(tr("원래 크기로"));
    picMiniature->setToolTip(tr("두 번 눌러 원래 크기로 돌아갑니다."));
    // The mouse drags the miniature and a double-click restores the window; the keyboard and
    // assistive technology restore it by pressing the button.
    picMiniature->setMouseClicks(PictureButton::MouseClicks::Ignored);
    picMiniature->hide();
    connect(picMiniature, &PictureButton::moved, this, [this](QMouseEvent* event) {
        if (event->buttons() & Qt::LeftButton) dragStep(event->globalPosition().toPoint());
    });
    connect(picMiniature, &PictureButton::mousePressed, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton) dragPressed(event->globalPosition().toPoint());
    });
    connect(picMiniature, &PictureButton::mouseReleased, this, [this](QMouseEvent* event) {
        const QPoint at = event->globalPosition().toPoint();
        const bool click =
            event->button() == Qt::LeftButton && pressPosition_ && !manualDrag_ &&
            (at - *pressPosition_).manhattanLength() < QApplication::startDragDistance();
        dragEnded(at);
        if (click && IsMiniature) miniatureHint_.start(QApplication::doubleClickInterval());
    });
    // A single click does not restore the window; it says how to, once the time for a
    // double-click has passed without one.
    miniatureHint_.setSingleShot(true);
    connect(&miniatureHint_, &QTimer::timeout, this, [this] {
        if (!IsMiniature) return;
        QToolTip::showText(picMiniature->mapToGlobal(QPoint(0, picMiniature->height())),
                           picMiniature->toolTip(), picMiniature);
    });
    const auto restore = [this] {
        miniatureHint_.stop();
        if (IsMiniature) leaveMiniature();
    };
    connect(picMiniature, &PictureButton::doubleClicked, this, restore);
    connect(picMiniature, &PictureButton::clicked, this, restore);

    // Tab goes along the pane buttons and the user's name first, then to the title strip's
    // buttons in their left-to-right order: the first focus of the window is never the close
    // button.
    setTabOrder(imgSelPan[kExitPane], lblUserName[0]);
    setTabOrder(lblUserName[0], picWinButton[1]);
    setTabOrder(picWinButton[1], picWinButton[0]);
    setTabOrder(picWinButton[0], picMiniature);

    workArea_ = new QWidget(client_);
    workArea_->setObjectName(QStringLiteral("workArea"));
    fillBackground(workArea_, kWorkAreaGrey);

    picHelper = new QWidget(client_);
    picHelper->setObjectName(QStringLiteral("picHelper"));
    fillBackground(picHelper, Qt::black);

    lblHelperSay = new QLabel(tr("도움말을 출력하는 곳"), picHelper);
    lblHelperSay->setObjectName(QStringLiteral("lblHelperSay"));
    lblHelperSay->setToolTip(tr("도움말이 출력됩니다."));
    lblHelperSay->setFont(pixelFont(QStringLiteral("NanumGothic"), 13));
    lblHelperSay->setIndent(6);
    lblHelperSay->setWordWrap(true);
    setTextColour(lblHelperSay, kHelperGreen);

    picStatus = new StatusPanel(picHelper);
}

// Sets the border and the matching size limit together. Without the border the minimum must go as
// well, or Qt would refuse to shrink the window to the miniature. The client is only moved here;
// its size follows in layoutClient.
void mdiMain::applyBorder(bool withBorder) {
    border_ = withBorder ? kSizingBorder : 0;
    if (withBorder) {
        setMinimumSize(chrome::kMinimumWindow);
    } else {
        setMinimumSize(0, 0);
    }
    client_->move(border_, border_);
    update();
}

void mdiMain::layoutClient() {
    // With a 4 pixel border a 640 x 480 window leaves 632 x 472 inside: the top pane takes 74
    // rows, the work area 472 - 74 - 31 = 367, and the helper line starts at 441.
    const QSize inner = size() - QSize(2 * border_, 2 * border_);
    client_->setGeometry(border_, border_, inner.width(), inner.height());
    picPans->setGeometry(0, 0, inner.width(), kTopPaneHeight);
    // An inner height under 105 would make this negative, so it stops at 0.
    workArea_->setGeometry(0, kTopPaneHeight, inner.width(),
                           qMax(0, inner.height() - kTopPaneHeight - kHelperHeight));
    picHelper->setGeometry(0, inner.height() - kHelperHeight, inner.width(), kHelperHeight);
    // These two read the widths of picPans and picHelper, so they come after the bands are sized.
    layoutTopPane();
    layoutBottomStrip();
}

void mdiMain::layoutTopPane() {
    if (isMinimized() || IsMiniature) return;
    const int width = picPans->width();
    picTitleBar->setGeometry(0, 0, width, kTitleHeight);
    picWinButton[0]->move(picTitleBar->width() - kWinButtonSize - kWinButtonGap, 2);
    picWinButton[1]->move(picWinButton[0]->x() - kWinButtonSize - kWinButtonGap, 2);

    lblUserName[0]->adjustSize();
    lblUserName[1]->adjustSize();
    lblUserName[0]->move(width - lblUserName[0]->width() - 10, 28);
    lblUserName[1]->move(lblUserName[0]->x() + 2, lblUserName[0]->y() + 2);
    picMiniature->move(width - 38, picMiniature->y());
    picPans->update();

    // Under a long name the ten captions come close together: they then take a smaller size, so
    // that each stays clear of the next.
    chrome::ButtonSpread spread;
    for (const int pixels : {11, 10}) {
        std::array<int, chrome::kPaneButtonCount> captionWidths{};
        for (size_t i = 0; i < captionWidths.size(); ++i) {
            if (lblSelPan[i]->font().pixelSize() != pixels) {
                lblSelPan[i]->setFont(pixelFont(QStringLiteral("NanumGothic"), pixels));
                lblSelPan[i]->adjustSize();
            }
            captionWidths[i] = lblSelPan[i]->width();
        }
        spread = chrome::spreadPaneButtons(lblUserName[0]->x(), captionWidths, kPaneButtonSize);
        bool clear = true;
        for (size_t i = 1; i < captionWidths.size(); ++i) {
            clear = clear && spread.captionLeft[i - 1] + captionWidths[i - 1] + kCaptionGap <=
                                 spread.captionLeft[i];
        }
        if (clear) break;
    }
    const int buttonTop = kTitleHeight + 3;
    for (size_t i = 0; i < spread.buttonLeft.size(); ++i) {
        imgSelPan[i]->move(spread.buttonLeft[i], buttonTop);
        lblSelPan[i]->move(spread.captionLeft[i], buttonTop + kPaneButtonSize);
    }
}

void mdiMain::layoutBottomStrip() {
    if (isMinimized() || IsMiniature) return;
    // The status panel keeps its width at the right edge, and the helper text gets what remains
    // less a 2 pixel gap, never below 0. fitHelperSay comes last, once the label has its new size.
    const int statusLeft = picHelper->width() - picStatus->width();
    picStatus->move(statusLeft, (kHelperHeight - StatusPanel::kSize.height()) / 2);
    lblHelperSay->setGeometry(0, (kHelperHeight - 27) / 2, qMax(0, statusLeft - 2), 27);
    fitHelperSay();
}

// finishLoad calls this before it opens the saved pane, so the work area already has its size by
// then.
void mdiMain::SetupChrome() {
    // The pixmap is requested for the label's size and the screen's pixel ratio, so the label must
    // have its geometry already.
    imgTitle->setPixmap(pixmap(QStringLiteral("WinTitle"), imgTitle->size(), devicePixelRatioF()));
    picMiniature->setPicture(QStringLiteral("Miniature"));
    picWinButton[0]->setPicture(QStringLiteral("WinClose"));
    picWinButton[1]->setPicture(QStringLiteral("WinMiniature"));
    picTitleBar->show();
    fillBackground(workArea_, kWorkAreaGrey);
    for (QLabel* caption : lblSelPan) {
        setTextColour(caption, QApplication::palette().color(QPalette::Base));
    }
    layoutClient();
}

}  // namespace shell
