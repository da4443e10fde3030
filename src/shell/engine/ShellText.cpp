/*
 * Formats the numbers and names the shell shows, and tests or parses stored text. The functions
 * keep no state of their own, but speedWithUnit and firstUserName go through the installed
 * translator, and speedWithUnit also asks language::current(), so their results depend on the
 * language set before the call. Name lengths are counted in code points, by characterCount and
 * firstCharacters.
 */
#include "shell/engine/ShellText.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "shell/engine/InterfaceLanguage.h"

namespace shell {

QString formatElapsed(qint64 elapsedMs) {
    const qint64 seconds = elapsedMs > 0 ? elapsedMs / 1000 : 0;
    // 25 h 1 min 1 s is 90061 seconds; less one day of 86400 that leaves 3661, shown as
    // "01:01:01".
    const qint64 daySeconds = seconds % (24 * 3600);
    return QStringLiteral("%1:%2:%3")
        .arg(daySeconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(daySeconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(daySeconds % 60, 2, 10, QLatin1Char('0'));
}

QString speedText(qint16 strokesPerMinute) { return QString::number(strokesPerMinute); }

int wordsPerMinute(int strokesPerMinute) { return qRound(strokesPerMinute / 5.0); }

QString speedWithUnit(const QString& strokesPerMinute) {
    // Text that is not a number still appears before the unit but counts as 0 for the WPM, since
    // toInt() gives 0 on failure.
    QString text =
        QCoreApplication::translate("shell::ShellText", "%1 타/분").arg(strokesPerMinute);
    // Words per minute are what English typing tutors count in; Korean ones count strokes only.
    if (language::current() == language::Interface::English)
        text += QStringLiteral(" (%1 WPM)").arg(wordsPerMinute(strokesPerMinute.toInt()));
    return text;
}

QString accuracyText(float fraction) {
    // The single-precision fraction, multiplied exactly (in double): a float product would round
    // 0.94999999 * 100 up to 95.
    const double percent = static_cast<double>(fraction) * 100.0;
    return QString::number(static_cast<qint64>(std::floor(percent))) + QLatin1Char('%');
}

QString LangTag(bool isKorean) { return isKorean ? QStringLiteral("Kor") : QStringLiteral("Eng"); }

QString firstUserName(const QString& loginName) {
    // A name of 22 characters outside the BMP takes 44 UTF-16 units and still passes.
    if (loginName.isEmpty() || characterCount(loginName) > 22)
        return QCoreApplication::translate("shell::ShellText", "사용자");
    return loginName;
}

namespace {

// Strips only U+0020, unlike QString::trimmed(), so a title that ends in a tab keeps it.
QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' ')) ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}

}  // namespace

bool needsExampleQuestion(const QList<QString>& koreanTitles) {
    const QString twelfth = koreanTitles.size() >= 12 ? koreanTitles.at(11) : QString();
    return trimSpaces(twelfth) != QStringLiteral("파란남비");
}

bool isOpenableWebAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString firstCharacters(const QString& text, int n) {
    // Walked unit by unit rather than converted whole: the text may be a damaged store's value of
    // millions of characters, of which only the first few are wanted.
    qsizetype end = 0;
    for (int count = 0; count < n && end < text.size(); ++count) {
        // An unpaired surrogate counts as one character of one unit, so damaged text still moves
        // the walk forward and never past the end.
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return end == text.size() ? text : text.first(end);
}

qsizetype characterCount(const QString& text) { return text.toUcs4().size(); }

QHash<int, QString> parseStringTable(const QString& text) {
    QHash<int, QString> table;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Covers both a line without a tab (-1) and one that starts with it (0).
        if (tab <= 0) continue;
        bool ok = false;
        const int number = line.left(tab).trimmed().toInt(&ok);
        if (!ok) continue;
        // Only the first tab separates; later ones stay in the text.
        table.insert(number, line.mid(tab + 1));
    }
    return table;
}

}  // namespace shell
