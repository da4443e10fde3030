#include <gtest/gtest.h>

#include <QStringList>
#include <QTranslator>

#include "shell/engine/InterfaceLanguage.h"

namespace {

using shell::language::Interface;

struct DesktopCase {
    const char* name;
    QStringList uiLanguages;  // As QLocale::system().uiLanguages() gives them.
    Interface shown;
};

const DesktopCase kDesktopCases[] = {
    {"English", {"en-US", "en-Latn-US", "en"}, Interface::English},
    {"Korean", {"ko-KR", "ko-Kore-KR", "ko"}, Interface::Korean},
    {"another language only", {"de-DE", "de-Latn-DE", "de"}, Interface::English},
    // LANGUAGE=de:ko: German has no catalogue, Korean is the first that has one.
    {"Korean after a language without a catalogue",
     {"de", "de-DE", "ko", "ko-KR"},
     Interface::Korean},
    // LANGUAGE=ko:en under LANG=en_US.UTF-8.
    {"Korean before English", {"ko", "ko-Kore-KR", "en", "en-US"}, Interface::Korean},
    {"English before Korean", {"en-GB", "ko-KR"}, Interface::English},
    {"the C locale", {"C"}, Interface::Korean},
    {"POSIX", {"POSIX"}, Interface::Korean},
    {"nothing set", {}, Interface::Korean},
};

class DesktopLanguage : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopLanguage, TheFirstLanguageWithACatalogueDecides) {
    EXPECT_EQ(shell::language::fromUiLanguages(GetParam().uiLanguages), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopLanguage, testing::ValuesIn(kDesktopCases));

struct ChoiceCase {
    const char* commandLine;  // The argument of --lang, "" without one.
    const char* stored;       // Config/Language.
    QStringList desktop;
    Interface shown;
};

const ChoiceCase kChoiceCases[] = {
    // The automatic choice follows the desktop.
    {"", "", {"en-US"}, Interface::English},
    {"", "auto", {"ko-KR"}, Interface::Korean},
    // The stored option wins over the desktop.
    {"", "ko", {"en-US"}, Interface::Korean},
    {"", "en", {"ko-KR"}, Interface::English},
    {"", "EN", {"C"}, Interface::English},
    // The command line wins over both, for its run.
    {"ko", "en", {"en-US"}, Interface::Korean},
    {"en", "ko", {"ko-KR"}, Interface::English},
    {"en_US", "", {"C"}, Interface::English},
    {"ko-KR", "", {"en"}, Interface::Korean},
    // A language without a catalogue asks for nothing: the next choice serves.
    {"fr", "en", {"ko"}, Interface::English},
    {"", "klingon", {"ko"}, Interface::Korean},
};

TEST(InterfaceLanguage, TheCommandLineThenTheOptionThenTheDesktop) {
    for (const ChoiceCase& c : kChoiceCases) {
        SCOPED_TRACE(std::string(c.commandLine) + " / " + c.stored);
        EXPECT_EQ(shell::language::choose(QString::fromUtf8(c.commandLine),
                                          QString::fromUtf8(c.stored), c.desktop),
                  c.shown);
    }
}

TEST(InterfaceLanguage, StoredTextsOfTheChoices) {
    using shell::language::choiceText;
    using shell::language::parseChoice;
    for (const std::optional<Interface> choice :
         {std::optional<Interface>(), std::optional(Interface::Korean),
          std::optional(Interface::English)}) {
        EXPECT_EQ(parseChoice(choiceText(choice)), choice);
    }
    EXPECT_EQ(choiceText(std::nullopt), QStringLiteral("auto"));
    EXPECT_EQ(choiceText(Interface::English), QStringLiteral("en"));
    EXPECT_EQ(parseChoice(QStringLiteral(" en ")), Interface::English);
    EXPECT_EQ(parseChoice(QString()), std::nullopt);
}

TEST(InterfaceLanguage, TheArgumentOfLang) {
    struct Case {
        QStringList arguments;
        const char* value;
    };
    const Case cases[] = {
        {{"kerovan"}, ""},
        {{"kerovan", "--lang", "en"}, "en"},
        {{"kerovan", "--scale", "150", "--lang=ko"}, "ko"},
        {{"kerovan", "--lang"}, ""},
        // The program's own name is never an argument.
        {{"--lang=en"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(shell::language::languageArgument(c.arguments), QString::fromUtf8(c.value));
    }
}

// The compiled catalogue travels in the program's resources and answers in English.
TEST(InterfaceLanguage, TheEnglishCatalogueIsInTheProgram) {
    QTranslator english;
    ASSERT_TRUE(english.load(shell::language::englishCatalogue()));
    EXPECT_EQ(english.translate("shell::mdiMain", "종료"), QStringLiteral("Quit"));
    EXPECT_EQ(english.translate("keyboard::KeyboardModel", "왼손 검지"),
              QStringLiteral("left index finger"));
}

}  // namespace
