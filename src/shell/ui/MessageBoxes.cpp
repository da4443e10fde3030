#include "shell/ui/MessageBoxes.h"

#include <QInputDialog>
#include <QMessageBox>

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
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MsgAnswer Messages::show(QWidget* parent, const QString& text, MsgIcon icon, MsgButtons buttons,
                         const QString& title) {
    const MessageRequest request{text, title, icon, buttons};
    if (messageHandler()) return messageHandler()(request);

    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, parent);
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: break;
    }
    return buttons == MsgButtons::YesNo     ? MsgAnswer::No
           : buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel
                                             : MsgAnswer::Ok;
}

std::optional<QString> Messages::prompt(QWidget* parent, const QString& promptText,
                                        const QString& title) {
    const PromptRequest request{promptText, title};
    if (promptHandler()) return promptHandler()(request);

    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, promptText, QLineEdit::Normal, QString(), &ok);
    if (!ok) return std::nullopt;
    return text;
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
