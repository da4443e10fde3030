/*
 * Tests the catalogue checker on small hand-made catalogues, then uses it on the program's English
 * one. The first part feeds single messages through the checker and expects one named problem or
 * none. The second lets lupdate merge the current sources into a copy of the catalogue and expects
 * the checker to find nothing, so it fails as soon as a source text changes without its
 * translation.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "CatalogueCheck.h"

namespace {

// Wraps message elements in the least catalogue the reader needs; the context name "demo" becomes
// the start of each problem line.
QString ts(const QString& messages) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS>"
               "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"ko\"><context>"
               "<name>demo</name>") +
           messages + QStringLiteral("</context></TS>");
}

struct CheckCase {
    const char* name;
    const char* messages;
    const char* problem;  // A part of the one problem found; empty for none.
};

// Each faulty entry has just one fault, since the test expects exactly one problem. In the numerus
// case "%n time" keeps its placeholder and only "times" loses it; in the carriage return case the
// %1 after the byte element must still be read as part of the source.
const CheckCase kCases[] = {
    {"finished", "<message><source>다음</source><translation>Next</translation></message>", ""},
    {"unfinished",
     "<message><source>다음</source><translation type=\"unfinished\">Next</translation></message>",
     "no finished translation"},
    {"empty", "<message><source>다음</source><translation></translation></message>",
     "no finished translation"},
    {"gone from the program",
     "<message><source>다음</source><translation type=\"vanished\">Next</translation></message>",
     "no longer in the program"},
    {"placeholder kept",
     "<message><source>%1단계</source><translation>Level %1</translation></message>", ""},
    {"placeholder lost",
     "<message><source>%1위 %2</source><translation>Rank %1</translation></message>", "lost %2"},
    {"mnemonic kept",
     "<message><source>시작!(&amp;S)</source><translation>&amp;Start!</translation></message>", ""},
    {"mnemonic lost",
     "<message><source>시작!(&amp;S)</source><translation>Start!</translation></message>",
     "lost the mnemonic"},
    {"a doubled ampersand is no mnemonic",
     "<message><source>A &amp;&amp; B</source><translation>A and B</translation></message>", ""},
    {"each numerus form keeps %n",
     "<message numerus=\"yes\"><source>%n회</source><translation><numerusform>%n time"
     "</numerusform><numerusform>times</numerusform></translation></message>",
     "lost %n"},
    {"a carriage return inside",
     "<message><source>끝<byte value=\"xd\"/>\n%1</source><translation>End<byte value=\"xd\"/>\n"
     "</translation></message>",
     "lost %1"},
};

class CatalogueCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(CatalogueCheck, FindsWhatKeepsACatalogueIncomplete) {
    const CheckCase& c = GetParam();
    const QStringList found = catalogue::problems(ts(QString::fromUtf8(c.messages)));
    // A search for an empty text would succeed in any problem line, so the clean cases need a
    // branch of their own.
    if (QByteArray(c.problem).isEmpty()) {
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    } else {
        // Stops here on a wrong count, as first() must not be called on an empty list.
        ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(found.first().contains(QString::fromUtf8(c.problem)))
            << found.first().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CatalogueCheck, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CheckCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "placeholder kept" becomes "placeholder_kept". Two names
                             // must not become equal this way.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The English catalogue as lupdate brings it up to date with today's sources: every source text
// has a finished translation that keeps its placeholders and mnemonic, and no entry is stale.
TEST(EnglishCatalogue, TranslatesEverySourceText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // lupdate rewrites the file it is given, so it gets a copy and the source tree stays
    // untouched.
    const QString copy = dir.filePath(QStringLiteral("kerovan_en.ts"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KEROVAN_SOURCE_DIR "/translations/kerovan_en.ts"), copy));
    // The copy takes over the permissions of the original; from a read-only source tree it could
    // not be written.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // Puts error output into the same stream, so that the readAll() below shows it when lupdate
    // fails.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(
        QStringLiteral(KEROVAN_LUPDATE),
        {QStringLiteral("-silent"), QStringLiteral("-source-language"), QStringLiteral("ko"),
         QStringLiteral("-target-language"), QStringLiteral("en"), QStringLiteral("-locations"),
         QStringLiteral("none"), QStringLiteral("-no-ui-lines"),
         QStringLiteral(KEROVAN_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
    // Also false when lupdate could not be started; the limit is two minutes.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString updated = QString::fromUtf8(file.readAll());
    // A catalogue that is empty or cannot be parsed yields no messages and so no problems; this
    // keeps the check below from passing on nothing.
    EXPECT_GT(catalogue::readMessages(updated).size(), 100);
    const QStringList found = catalogue::problems(updated);
    EXPECT_TRUE(found.isEmpty())
        << "Run `cmake --build --preset dev --target update_translations` and translate:\n"
        << found.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
