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

}  // namespace

MsgAnswer Messages::show(QWidget* parent, const QString& text, MsgIcon icon, MsgButtons buttons,
                         const QString& title, MsgDefault defaultButton) {
    // Every window has a title, so a screen reader can tell what it is.
    const MessageRequest request{text, windowTitleOr(title), icon, buttons, defaultButton};
    if (messageHandler()) return messageHandler()(request);

    QMessageBox box(boxIcon(icon), request.title, text, QMessageBox::NoButton, parent);
    // The box sizes itself to its text and leaves the title too little room: a short text cut
    // "연습 결과" down to "연… 과". A spacer under everything keeps it wide enough.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(titleBarWidth(request.title, box.font()), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            box.setDefaultButton(defaultButton == MsgDefault::Second ? QMessageBox::Cancel
                                                                     : QMessageBox::Ok);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            box.setDefaultButton(defaultButton == MsgDefault::Second ? QMessageBox::No
                                                                     : QMessageBox::Yes);
            break;
    }
    switch (box.exec()) {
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
