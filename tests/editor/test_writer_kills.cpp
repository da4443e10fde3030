// The editor's writers killed at random moments, many times over: every practice file stays
// whole. A line-list file holds its old entries followed by whole new ones; the catalogue names
// only complete texts; a long text is either absent or complete.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "core/Cp949.h"
#include "editor/engine/ContentWriter.h"
#include "practice/engine/LongCatalogue.h"
#include "practice/engine/PracticeFiles.h"
#include "support/KillAtRandom.h"

using namespace editor;

namespace {

// A word of generation g, a few kilobytes long so that a write takes a while.
QString word(int g) { return QStringLiteral("w%1-").arg(g) + QString(1500, u'ㅁ') + u'-'; }

QString title(int g) { return QStringLiteral("글 %1").arg(g); }

QString body(int g) {
    QString text = QString::number(g) + u'\n';
    for (int line = 0; line < 150; ++line) text += QStringLiteral("가나다라마바사 %1\n").arg(line);
    return text;
}

// The generation a stored word or title names, when it is one of ours.
std::optional<int> generationOf(const QString& text, const QString& prefix) {
    if (!text.startsWith(prefix)) return std::nullopt;
    bool ok = false;
    const int g = text.mid(prefix.size())
                      .section(QRegularExpression(QStringLiteral("[^0-9]")), 0, 0)
                      .toInt(&ok);
    return ok ? std::optional<int>(g) : std::nullopt;
}

class WriterKills : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString dataPath() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A line-list file: the entries of before, then whole words only, ending with a line end.
    void expectWholeWords(const QString& name, QStringList& before) const {
        const QByteArray bytes = read(name);
        ASSERT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << qPrintable(name);
        const QStringList lines =
            practice::readLineList(path(name), 100000).value_or(QStringList());
        ASSERT_GE(lines.size(), before.size()) << qPrintable(name);
        EXPECT_EQ(lines.first(before.size()), before) << qPrintable(name);
        for (const QString& line : lines) {
            const std::optional<int> g = generationOf(line, QStringLiteral("w"));
            ASSERT_TRUE(g.has_value()) << qPrintable(name);
            EXPECT_EQ(line, word(*g)) << qPrintable(name);
        }
        before = lines;
    }

    // The catalogue: whole lines, each naming a complete text; texts it does not name are absent
    // or complete.
    void expectWholeTexts() const {
        const QByteArray bytes = read(QStringLiteral("kvl.lst"));
        ASSERT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        const practice::LongCatalogue catalogue = practice::LoadLongCatalogue(dataPath());
        for (const practice::LongTextEntry& entry : catalogue.KorLongTexts) {
            const std::optional<int> g = generationOf(entry.Title, QStringLiteral("글 "));
            ASSERT_TRUE(g.has_value()) << qPrintable(entry.Title);
            EXPECT_EQ(entry.Title, title(*g));
            ASSERT_TRUE(QFile::exists(entry.FileName)) << qPrintable(entry.FileName);
        }
        for (const QString& file : QDir(dataPath()).entryList({QStringLiteral("Kor*.kvl")})) {
            const QString text = practice::LoadText(path(file)).value_or(QString());
            const std::optional<int> g = generationOf(text, QString());
            ASSERT_TRUE(g.has_value()) << qPrintable(file);
            QString expected = body(*g);
            expected.replace(u'\n', QStringLiteral("\r\n"));
            EXPECT_EQ(text, expected) << qPrintable(file);
        }
    }

    QTemporaryDir dir_;
};

TEST_F(WriterKills, PracticeFilesStayWholeWhateverMomentTheWriterDies) {
    QRandomGenerator random(20240612);
    QStringList gameWords;
    QStringList levelWords;
    const QString levelFile = shortTargetPath(dataPath(), QStringLiteral("Kor"), 2, 10);
    for (int i = 0; i < 200; ++i) {
        const int first = (i + 1) * 100000;
        // A full catalogue takes no more texts: start it over now and then.
        if (practice::LoadLongCatalogue(dataPath()).KorLongCount() >= 15) {
            for (const QString& file :
                 QDir(dataPath()).entryList({QStringLiteral("*.kvl"), QStringLiteral("kvl.lst")})) {
                QFile::remove(path(file));
            }
        }
        // Keep the files small, so that checking them stays quick.
        if (QFileInfo(path(QStringLiteral("KorGAME.kvd"))).size() > 128 * 1024) {
            QFile::remove(path(QStringLiteral("KorGAME.kvd")));
            QFile::remove(levelFile);
            gameWords.clear();
            levelWords.clear();
        }
        const auto delay = std::chrono::microseconds(random.bounded(20000));
        ASSERT_TRUE(testsupport::runAndKill(delay, [&] {
            practice::LongCatalogue catalogue = practice::LoadLongCatalogue(dataPath());
            for (int g = first;; ++g) {
                saveGameWord(dataPath(), QStringLiteral("Kor"), word(g));
                saveShortEntry(levelFile, LevelEntry::Word, word(g));
                if (g % 4 == 0) {
                    saveLongText(catalogue, dataPath(), QStringLiteral("Kor"), title(g), body(g));
                }
            }
        }));
        expectWholeWords(QStringLiteral("KorGAME.kvd"), gameWords);
        expectWholeWords(QFileInfo(levelFile).fileName(), levelWords);
        expectWholeTexts();
        if (HasFatalFailure()) return;
    }
}

}  // namespace
