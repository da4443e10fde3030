#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The language of the interface (captions, messages, the guide and help pages), chosen once at
// start. It is independent of the practice language: an English interface may practise Korean.
namespace shell::language {

enum class Interface { Korean, English };

// A stored or typed choice: "ko" or "en" (any letter case, a region such as "en_US" or "ko-KR"
// allowed) is that language; "auto", empty or anything else is the automatic choice (nullopt).
std::optional<Interface> parseChoice(const QString& text);

// The text stored for a choice: "auto", "ko" or "en".
QString choiceText(std::optional<Interface> choice);

// The desktop's language, from the list of QLocale::uiLanguages() ("en-US", "ko", "C"): the
// first entry that is Korean or English decides; a list of other languages only is English;
// an empty list, or one of the C or POSIX locale only, is Korean, the program's own language.
Interface fromUiLanguages(const QStringList& uiLanguages);

// The language of this run: the command line's choice when it made one (commandLine holds the
// argument of --lang, empty without one), else the stored option, else the desktop's language.
Interface choose(const QString& commandLine, const QString& stored, const QStringList& uiLanguages);

// The value of --lang from the program's arguments ("--lang en", "--lang=en"), the first entry
// (the program's name) skipped; empty when there is none.
QString languageArgument(const QStringList& arguments);

// The language the interface speaks in this run; Korean until setCurrent() is called.
Interface current();
void setCurrent(Interface language);

// The English catalogue compiled into the program, for QTranslator::load().
QString englishCatalogue();

// Chooses the language of this run from the arguments, the stored option "Language" and the
// desktop, makes it current and installs its catalogues in the running application: the
// program's English catalogue, or Qt's own Korean one for the standard buttons and dialogs.
// Needs a QCoreApplication; the catalogues live as long as the process.
Interface install(const QStringList& arguments, const QString& stored);

}  // namespace shell::language
