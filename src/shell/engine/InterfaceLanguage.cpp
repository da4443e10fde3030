#include "shell/engine/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell::language {

namespace {

Interface current_ = Interface::Korean;

// "en", "en-US", "en_US.UTF-8" and "EN" are English; the language part is what counts.
std::optional<Interface> languageOf(const QString& name) {
    const QString language = name.trimmed()
                                 .section(QLatin1Char('-'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .toLower();
    if (language == QLatin1String("ko")) return Interface::Korean;
    if (language == QLatin1String("en")) return Interface::English;
    return std::nullopt;
}

}  // namespace

std::optional<Interface> parseChoice(const QString& text) { return languageOf(text); }

QString choiceText(std::optional<Interface> choice) {
    if (!choice) return QStringLiteral("auto");
    return *choice == Interface::English ? QStringLiteral("en") : QStringLiteral("ko");
}

Interface fromUiLanguages(const QStringList& uiLanguages) {
    bool anyLanguage = false;
    for (const QString& name : uiLanguages) {
        if (const std::optional<Interface> known = languageOf(name)) return *known;
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty() && trimmed != QLatin1String("C") &&
            trimmed != QLatin1String("POSIX")) {
            anyLanguage = true;
        }
    }
    return anyLanguage ? Interface::English : Interface::Korean;
}

Interface choose(const QString& commandLine, const QString& stored,
                 const QStringList& uiLanguages) {
    if (const std::optional<Interface> asked = parseChoice(commandLine)) return *asked;
    if (const std::optional<Interface> option = parseChoice(stored)) return *option;
    return fromUiLanguages(uiLanguages);
}

QString languageArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--lang")) return arguments.value(i + 1);
        if (argument.startsWith(QLatin1String("--lang="))) return argument.mid(7);
    }
    return {};
}

Interface current() { return current_; }

void setCurrent(Interface language) { current_ = language; }

QString englishCatalogue() { return QStringLiteral(":/i18n/kerovan_en.qm"); }

Interface install(const QStringList& arguments, const QString& stored) {
    const Interface language =
        choose(languageArgument(arguments), stored, QLocale::system().uiLanguages());
    setCurrent(language);
    // Kept for the whole process: the application holds only a pointer to each.
    static QTranslator program;
    static QTranslator qt;
    // A second call (a test that starts the program again) replaces the first one's catalogues.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    if (language == Interface::English) {
        // Qt's own texts are English already.
        if (program.load(englishCatalogue())) QCoreApplication::installTranslator(&program);
    } else if (qt.load(QStringLiteral("qtbase_ko"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The standard buttons of message boxes and dialogs in Korean too ("확인", "취소", "예",
        // "아니요"), whatever the desktop's language.
        QCoreApplication::installTranslator(&qt);
    }
    return language;
}

}  // namespace shell::language
