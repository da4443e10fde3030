/*
 * Decides from the arguments and environment variables whether the program starts or only prints
 * an answer and ends. answerCommandLine decodes the arguments and startRequest classifies them,
 * asking canShowOn about each candidate platform. A normal start returns before an application
 * object exists; the other requests create a short-lived one, install the interface language and
 * print their text. No connection to a display is tried: only names and variables are looked at.
 */
#include "shell/engine/CommandLine.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "BuildInfo.h"
#include "core/IniSettingsStore.h"
#include "shell/engine/InterfaceLanguage.h"
#include "shell/engine/StoreLayout.h"

namespace shell {

namespace {

bool canShowOn(const QString& platform, const QString& displayArgument,
               const std::function<QString(const char*)>& environment) {
    if (platform == QLatin1String("xcb"))
        return !displayArgument.isEmpty() || !environment("DISPLAY").isEmpty();
    // The prefix also takes in names such as "wayland-egl". A display argument plays no part here;
    // it counts for xcb alone.
    if (platform.startsWith(QLatin1String("wayland")))
        return !environment("WAYLAND_DISPLAY").isEmpty() ||
               !environment("WAYLAND_SOCKET").isEmpty();
    return !platform.isEmpty();
}

}  // namespace

StartRequest startRequest(const QStringList& arguments,
                          const std::function<QString(const char*)>& environment) {
    QString platformArgument;
    QString displayArgument;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return StartRequest::Help;
        if (argument == QLatin1String("--version")) return StartRequest::Version;
        const bool hasValue = i + 1 < arguments.size();
        // Qt takes its options with one dash or two.
        if ((argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) &&
            hasValue) {
            // Stepping over the value keeps it from being read as an option: in "-platform --help"
            // the second word is the platform's name, not a call for help. A repeated option
            // overwrites the earlier value, and one without a value after it is passed over.
            platformArgument = arguments[++i];
        } else if ((argument == QLatin1String("-display") ||
                    argument == QLatin1String("--display")) &&
                   hasValue) {
            displayArgument = arguments[++i];
        }
    }
    // The argument replaces the variable's whole list; the two are not combined.
    const QString named =
        platformArgument.isEmpty() ? environment("QT_QPA_PLATFORM") : platformArgument;
    QStringList platforms;
    for (const QString& entry : named.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "offscreen:fontengine=freetype": the platform's name, then its options.
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!name.isEmpty()) platforms.append(name);
    }
    // Also reached when the setting holds separators or options but no name, such as ";" or ":x".
    if (platforms.isEmpty()) platforms = {QStringLiteral("xcb"), QStringLiteral("wayland")};
    // One usable entry is enough: "wayland;offscreen" without any Wayland variable still runs,
    // through offscreen.
    for (const QString& platform : platforms) {
        if (canShowOn(platform, displayArgument, environment)) return StartRequest::Run;
    }
    return StartRequest::NoDisplay;
}

QString helpText() {
    // The Korean text is also the key of its translation, so an edit here needs the same edit in
    // the catalogue; without a match Qt returns the Korean itself.
    return QCoreApplication::translate(
        "shell::CommandLine",
        "사용법: kerovan [-h|--help] [--version] [--scale 크기] [--lang ko|en]\n"
        "두벌식 한글과 영문 타자 연습 프로그램 Kerovan을 시작합니다.\n"
        "\n"
        "  -h, --help     이 도움말을 보이고 끝냅니다\n"
        "      --version  판 번호를 보이고 끝냅니다\n"
        "      --scale 크기  이번 실행의 화면 크기: 100, 125, 150, 175, 200(%) 또는 auto\n"
        "      --lang ko|en  이번 실행의 화면 언어: 한국어(ko) 또는 영어(en). 없으면\n"
        "                 사용자설정의 화면 언어를, 그것도 자동이면 데스크톱의 언어를 따릅니다\n"
        "      --export-stats 파일 [--user 이름]\n"
        "                 글쇠 기록을 CSV로 씁니다(파일이 -이면 표준 출력). 창을 열지 않습니다\n"
        "\n"
        "Qt의 선택(-platform 이름, -display 화면 등)도 받습니다.\n");
}

QString versionText(const QString& version) { return QStringLiteral("kerovan %1\n").arg(version); }

QString noDisplayText() {
    return QCoreApplication::translate(
        "shell::CommandLine",
        "kerovan: 보여 줄 화면이 없습니다(DISPLAY도 WAYLAND_DISPLAY도 비어 있습니다). 실행할 수 "
        "없습니다\n");
}

std::optional<int> answerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto environment = [](const char* name) {
        return QString::fromLocal8Bit(std::getenv(name));
    };
    const StartRequest request = startRequest(arguments, environment);
    // Must come before the application object below: Qt allows one at a time, and a normal start
    // needs its own.
    if (request == StartRequest::Run) return std::nullopt;
    // The answer in the interface's language: an application object of Qt Core only, which
    // touches no window system, holds the catalogue while the answer is printed.
    int coreArgc = 1;
    // Qt keeps referring to the count and the array, so both are declared before core and outlive
    // it. It is given the program's name alone.
    char* coreArgv[] = {argv[0], nullptr};
    QCoreApplication core(coreArgc, coreArgv);
    QCoreApplication::setApplicationName(QStringLiteral("Kerovan2"));
    arguments.prepend(QString::fromLocal8Bit(argv[0]));
    language::install(arguments,
                      core::IniSettingsStore::peek(core::IniSettingsStore::defaultFilePath(),
                                                   store::kConfig, store::kLanguage));
    // Run has already returned above; its case keeps the switch complete.
    switch (request) {
        case StartRequest::Run:
            return std::nullopt;
        case StartRequest::Help:
            // Written with fputs, so the percent sign in the usage text is printed as it stands.
            // The output is UTF-8 whatever the locale.
            std::fputs(helpText().toUtf8().constData(), stdout);
            return 0;
        case StartRequest::Version:
            std::fputs(versionText(QString::fromUtf8(build::kVersion)).toUtf8().constData(),
                       stdout);
            return 0;
        case StartRequest::NoDisplay:
            std::fputs(noDisplayText().toUtf8().constData(), stderr);
            return 1;
    }
    return std::nullopt;
}

}  // namespace shell
