#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtGlobal>

// Small texts of the shell: the clocks, the status fields, the language tag, the first user's
// name, the example-files test and the string table.
namespace shell {

// Elapsed milliseconds as "HH:NN:SS", counted like a time of day: whole seconds (a partial second
// is dropped), and the hours start again at 00 after 24 hours (25 h shows "01:00:00"). Negative
// values show "00:00:00".
QString formatElapsed(qint64 elapsedMs);

// The speed field: strokes per minute in decimal digits without unit ("123").
QString speedText(qint16 strokesPerMinute);

// Words per minute for a speed in strokes per minute: five strokes make a word, rounded to the
// nearest whole word (halves away from zero).
int wordsPerMinute(int strokesPerMinute);

// A speed with its unit, in the interface's language: "123 타/분"; the English interface adds
// the words per minute ("123 KPM (25 WPM)"). strokesPerMinute is the shown number.
QString speedWithUnit(const QString& strokesPerMinute);

// The accuracy field: the largest integer not above fraction * 100, the product formed from the
// single-precision value of fraction (and not rounded back to single), followed by "%". 19/20 held
// as a float (0.94999999) shows "94%"; 1 shows "100%".
QString accuracyText(float fraction);

// "Kor" for Korean practice, "Eng" otherwise: the prefix of the practice file names.
QString LangTag(bool isKorean);

// The name of the first user on a fresh installation: the login name, or "사용자" (in the
// interface's language) when it is empty or longer than 22 characters.
QString firstUserName(const QString& loginName);

// Whether the start asks about more example files: the twelfth Korean title, with the spaces at
// both ends removed, is not exactly "파란남비". A catalogue of fewer than twelve Korean texts asks.
bool needsExampleQuestion(const QList<QString>& koreanTitles);

// The web address of the example files: the stored setting, opened only when it is an http or
// https address with a host.
bool isOpenableWebAddress(const QUrl& url);

// The first n characters of a text, counting characters (code points), not UTF-16 units.
QString firstCharacters(const QString& text, int n);

// The number of characters (code points) of a text.
qsizetype characterCount(const QString& text);

// The program's string table, UTF-8 lines "NUMBER<TAB>text". Lines without a leading number and a
// tab are skipped; a later line with the same number replaces an earlier one.
QHash<int, QString> parseStringTable(const QString& text);

}  // namespace shell
