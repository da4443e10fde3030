#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace widgets {
class InputMode;
}

namespace shell {

inline const QString kProgramTitle = QStringLiteral("Kerovan");

enum class MsgIcon { None, Information, Question, Warning, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgAnswer { Ok, Cancel, Yes, No };
// Which button Enter presses: the first (Ok, Yes) or the second (Cancel, No).
enum class MsgDefault { First, Second };

struct MessageRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgDefault defaultButton = MsgDefault::First;
};

struct PromptRequest {
    QString prompt;
    QString title;
    int maxCharacters = 0;  // 0: no limit.
};

// Every message box and text prompt of the program goes through here. The program shows real
// QMessageBox and QInputDialog windows; tests install handlers that answer instead.
class Messages {
public:
    using MessageHandler = std::function<MsgAnswer(const MessageRequest&)>;
    // The typed text, or std::nullopt when the prompt was cancelled.
    using PromptHandler = std::function<std::optional<QString>(const PromptRequest&)>;

    // Shows a modal message box and returns the button pressed (Esc or closing the box gives No
    // for Yes/No, Cancel for OK/Cancel and Ok for OK alone).
    static MsgAnswer show(QWidget* parent, const QString& text, MsgIcon icon,
                          MsgButtons buttons = MsgButtons::Ok, const QString& title = kProgramTitle,
                          MsgDefault defaultButton = MsgDefault::First);

    // Asks for a line of text with an empty preset, typed in the practice input box in Hangul
    // mode; the shared input mode is given back when the prompt closes. With maxCharacters, the
    // box takes no more characters than that as they are typed.
    static std::optional<QString> prompt(QWidget* parent, widgets::InputMode& mode,
                                         const QString& promptText,
                                         const QString& title = kProgramTitle,
                                         int maxCharacters = 0);

    // Empty handlers restore the real windows.
    static void setMessageHandler(MessageHandler handler);
    static void setPromptHandler(PromptHandler handler);
};

// For tests: answers message boxes and prompts from scripts, in order, and records what was
// shown. A message without a scripted answer gets the first button (Ok or Yes); a prompt without
// one is cancelled. Installed for the object's lifetime.
class MessageScript {
public:
    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    QList<MsgAnswer> answers;
    QList<std::optional<QString>> typed;
    QList<MessageRequest> shown;
    QList<PromptRequest> prompted;
    // Called before each message is answered, with the message; lets a test look at the screen
    // while the box would be open.
    std::function<void(const MessageRequest&)> onMessage;
};

}  // namespace shell
