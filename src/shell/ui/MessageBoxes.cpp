#include "shell/ui/MessageBoxes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/ui/Helpers.h"
#include "widgets/PracticeInput.h"

namespace shell {

namespace {

Messages::MessageHandler& messageHandler() {
    static Messages::MessageHandler handler;
    return handler;
}

Messages::PromptHandler& promptHandler() {
    static Messages::PromptHandler handler;
    return handler;
}

QMessageBox::Icon boxIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Width a message box needs for its title in a window manager's title bar: the title in a bold
// face a point larger than the box's text (as title bars commonly draw it), beside the window
// icon and the minimize, maximize and close buttons. Capped for very long titles.
int titleBarWidth(const QString& title, const QFont& boxFont) {
    constexpr int kDecorations = 4 * 30;
    constexpr int kMaxWidth = 800;
    QFont font = boxFont;
    font.setBold(true);
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() + 1);
    return std::min(QFontMetrics(font).horizontalAdvance(title) + kDecorations, kMaxWidth);
}

QString windowTitleOr(const QString& title) { return title.isEmpty() ? kProgramTitle : title; }

QSpacerItem* addTitleSpacer(QMessageBox& box, const QString& title);
void setButtons(QMessageBox& box, const MessageRequest& request);

// A message box kept by its window between messages. Making one is slow for a box: its window, its
// buttons, and its icon looked up in the desktop's icon theme took 6 ms to 16 ms, on the way of
// the key that ended a level. Kept, it is only given its new text, and its icon and buttons when
// they change.
class KeptMessageBox final : public QMessageBox {
public:
    explicit KeptMessageBox(QWidget* window) : QMessageBox(window) {
        setObjectName(QString::fromLatin1(kObjectName));
    }

    static constexpr const char* kObjectName = "kerovanMessageBox";

    // The box of window, made at its first message; nullptr when it is open already (a message
    // over a message gets a box of its own).
    static KeptMessageBox* of(QWidget* window) {
        auto* box = window->findChild<KeptMessageBox*>(QString::fromLatin1(kObjectName),
                                                       Qt::FindDirectChildrenOnly);
        if (!box) return new KeptMessageBox(window);
        return box->isVisible() ? nullptr : box;
    }

    void prepare(const MessageRequest& request) {
        setWindowTitle(request.title);
        setText(request.text);
        const Icon wanted = boxIcon(request.icon);
        // A new icon lays the box out afresh, without the spacer.
        if (!spacer_ || wanted != icon()) {
            setIcon(wanted);
            spacer_ = addTitleSpacer(*this, request.title);
        } else {
            spacer_->changeSize(titleBarWidth(request.title, font()), 0, QSizePolicy::Minimum,
                                QSizePolicy::Fixed);
            if (layout()) layout()->invalidate();
        }
        setButtons(*this, request);
    }

private:
    QSpacerItem* spacer_ = nullptr;  // Owned by the layout.
};

// The box sizes itself to its text and leaves the title too little room: a short text cut
// "연습 결과" down to "연… 과". A spacer under everything keeps it wide enough.
QSpacerItem* addTitleSpacer(QMessageBox& box, const QString& title) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return nullptr;
    auto* spacer = new QSpacerItem(titleBarWidth(title, box.font()), 0, QSizePolicy::Minimum,
                                   QSizePolicy::Fixed);
    grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    return spacer;
}

void setButtons(QMessageBox& box, const MessageRequest& request) {
    QMessageBox::StandardButtons wanted = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    QMessageBox::StandardButton preset = QMessageBox::Ok;
    switch (request.buttons) {
        case MsgButtons::Ok:
            break;
        case MsgButtons::OkCancel:
            wanted = QMessageBox::Ok | QMessageBox::Cancel;
            escape = QMessageBox::Cancel;
            preset =
                request.defaultButton == MsgDefault::Second ? QMessageBox::Cancel : QMessageBox::Ok;
            break;
        case MsgButtons::YesNo:
            wanted = QMessageBox::Yes | QMessageBox::No;
            escape = QMessageBox::No;
            preset =
                request.defaultButton == MsgDefault::Second ? QMessageBox::No : QMessageBox::Yes;
            break;
    }
    // Setting the buttons makes them anew, each with its icon from the theme.
    if (box.standardButtons() != wanted) box.setStandardButtons(wanted);
    box.setEscapeButton(escape);
    box.setDefaultButton(preset);
}

MsgAnswer answerOf(int result, MsgButtons buttons) {
    switch (result) {
        case QMessageBox::Ok:
            return MsgAnswer::Ok;
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        default:
            break;
    }
    return buttons == MsgButtons::YesNo      ? MsgAnswer::No
           : buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel
                                             : MsgAnswer::Ok;
}

}  // namespace

MsgAnswer Messages::show(QWidget* parent, const QString& text, MsgIcon icon, MsgButtons buttons,
                         const QString& title, MsgDefault defaultButton) {
    // Every window has a title, so a screen reader can tell what it is.
    const MessageRequest request{text, windowTitleOr(title), icon, buttons, defaultButton};
    if (messageHandler()) return messageHandler()(request);

    if (KeptMessageBox* kept = parent ? KeptMessageBox::of(parent->window()) : nullptr) {
        kept->prepare(request);
        return answerOf(kept->exec(), buttons);
    }
    QMessageBox box(boxIcon(icon), request.title, text, QMessageBox::NoButton, parent);
    addTitleSpacer(box, request.title);
    setButtons(box, request);
    return answerOf(box.exec(), buttons);
}

std::optional<QString> Messages::prompt(QWidget* parent, widgets::InputMode& mode,
                                        const QString& promptText, const QString& title,
                                        int maxCharacters) {
    const PromptRequest request{promptText, windowTitleOr(title), maxCharacters};
    if (promptHandler()) return promptHandler()(request);

    // The program's own input box, so that a name can be typed in Hangul without a system input
    // method.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgPrompt"));
    dialog.setWindowTitle(request.title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(promptText, &dialog);
    auto* box = new widgets::PracticeInput(mode, &dialog);
    box->setObjectName(QStringLiteral("txtPrompt"));
    if (maxCharacters > 0) LimitTypedCharacters(box, maxCharacters);
    // Input modes are shared by all boxes: the prompt starts in Hangul for a name and gives the
    // mode back when it closes, so the practice box below keeps its own.
    const bool previousMode = box->hangulMode();
    box->setHangulMode(true);
    box->setMinimumWidth(220);
    label->setBuddy(box);
    box->setAccessibleName(promptText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addWidget(buttons);
    box->setFocus();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    box->commitComposition();
    const QString typed = box->text();
    box->setHangulMode(previousMode);
    if (!accepted) return std::nullopt;
    return typed;
}

void Messages::setMessageHandler(MessageHandler handler) { messageHandler() = std::move(handler); }

void Messages::setPromptHandler(PromptHandler handler) { promptHandler() = std::move(handler); }

MessageScript::MessageScript() {
    Messages::setMessageHandler([this](const MessageRequest& request) {
        shown.append(request);
        if (onMessage) onMessage(request);
        if (!answers.isEmpty()) return answers.takeFirst();
        return request.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    });
    Messages::setPromptHandler([this](const PromptRequest& request) -> std::optional<QString> {
        prompted.append(request);
        if (!typed.isEmpty()) return typed.takeFirst();
        return std::nullopt;
    });
}

MessageScript::~MessageScript() {
    Messages::setMessageHandler({});
    Messages::setPromptHandler({});
}

}  // namespace shell
