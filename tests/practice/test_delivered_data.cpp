// Checks the practice files delivered in DATA/: their encoding and line ends, and that every
// keyboard-row word can really be typed with the keys taught up to its level.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>

#include "core/Cp949.h"
#include "hangul/clsConvert.h"

namespace {

const QString kDataDir = QStringLiteral(KEROVAN_SOURCE_DIR "/DATA");

enum class Language { Korean, English };

// The delivered files of the other language's author may not have landed yet; those are skipped,
// while a missing Korean file is a failure.
bool mayBeMissing(Language language) { return language == Language::English; }

struct LoadedFile {
    QStringList lines;  // Without their line ends; a final CR LF opens no further line.
    QString problem;    // Empty when the bytes are well-formed CP949 text with CR LF line ends.
};

std::string show(const QString& text) { return text.toStdString(); }

// Reads a practice file and checks its form: not empty, CP949 throughout (no byte sequence that
// decodes to U+FFFD), every line ended by CR LF (no lone CR, no lone LF, the last line too).
std::optional<LoadedFile> load(const QString& name) {
    QFile file(kDataDir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    LoadedFile loaded;
    if (bytes.isEmpty()) {
        loaded.problem = QStringLiteral("the file is empty");
        return loaded;
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool cr = bytes[i] == '\r';
        const bool lf = bytes[i] == '\n';
        if (cr && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) {
            loaded.problem = QStringLiteral("lone CR at byte %1").arg(i);
            return loaded;
        }
        if (lf && (i == 0 || bytes[i - 1] != '\r')) {
            loaded.problem = QStringLiteral("lone LF at byte %1").arg(i);
            return loaded;
        }
    }
    if (!bytes.endsWith("\r\n")) {
        loaded.problem = QStringLiteral("the last line has no CR LF");
        return loaded;
    }
    const QString text = core::cp949::decode(bytes);
    const qsizetype bad = text.indexOf(QChar(QChar::ReplacementCharacter));
    if (bad >= 0) {
        loaded.problem = QStringLiteral("not code page 949 near character %1").arg(bad);
        return loaded;
    }
    loaded.lines = text.split(QStringLiteral("\r\n"));
    loaded.lines.removeLast();  // After the final CR LF.
    return loaded;
}

// A syllable outside KS X 1001 (code page 949's extension area, such as 똠) weighs no strokes
// in scoring, so a delivered text must not contain one.
QString firstUnscoredSyllable(const QString& line) {
    static const clsConvert convert;
    for (const QChar c : line) {
        qint16 first = 0, second = 0, third = 0;
        const bool hangulSyllable = c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
        if (hangulSyllable && convert.GetFull(QString(c), first, second, third) == 0)
            return QString(c);
    }
    return {};
}

bool hasBlank(const QString& word) {
    for (const QChar c : word) {
        if (c.isSpace()) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Keyboard-row levels.

// Keys each drill level adds, in level order; a level's words may use its own keys and those of
// every level before it. Double consonants and ㅒ, ㅖ are shifted keys of their own. English
// letters are compared without regard to case.
const char* const kKoreanLevelKeys[] = {
    "ㅁㄴㅇㄹㅓㅏㅣ", "ㅂㅈㄷㄱ", "ㄱㅅㅛㅕㄹㅎㅗㅓㅍㅠㅜㅡ", "ㅕㅑㅐㅔ", "ㅋㅌㅊㅍㅠ", "ㅜㅡ",
    "ㅃㅉㄸㄲㅆ",     "ㅒㅖ",
};
const char* const kEnglishLevelKeys[] = {"ASDFJKL", "QWER", "RTYUFGHJVBNM", "UIOP", "ZXCVB", "NM"};

struct LevelCase {
    const char* file;
    Language language;
    int level;
    int minimumWords;
};

// Sixty distinct words a level, except where the keys allow fewer real words.
const LevelCase kLevelCases[] = {
    {"Kor0.kvd", Language::Korean, 0, 60},
    {"Kor1.kvd", Language::Korean, 1, 60},
    {"Kor2.kvd", Language::Korean, 2, 60},
    {"Kor3.kvd", Language::Korean, 3, 60},
    {"Kor4.kvd", Language::Korean, 4, 60},
    {"Kor5.kvd", Language::Korean, 5, 60},
    {"Kor6.kvd", Language::Korean, 6, 60},
    {"Kor7.kvd", Language::Korean, 7, 60},
    // A S D F J K L spell few common words (add, ask, fall, flask, salad ...); the file holds
    // those and leaves out rare and dialect words.
    {"Eng0.kvd", Language::English, 0, 29},
    {"Eng1.kvd", Language::English, 1, 60},
    {"Eng2.kvd", Language::English, 2, 60},
    {"Eng3.kvd", Language::English, 3, 60},
    {"Eng4.kvd", Language::English, 4, 60},
    {"Eng5.kvd", Language::English, 5, 60},
};

QSet<QString> allowedKeys(Language language, int level) {
    QSet<QString> keys;
    for (int i = 0; i <= level; ++i) {
        const QString set = QString::fromUtf8(language == Language::Korean ? kKoreanLevelKeys[i]
                                                                           : kEnglishLevelKeys[i]);
        for (const QChar c : set) keys.insert(QString(c));
    }
    return keys;
}

// The keys of a word as single-jamo or single-letter texts; nothing when a character of it is
// neither a KS X 1001 syllable (Korean) nor a letter (English).
std::optional<QStringList> keysOf(const QString& word, Language language) {
    static const clsConvert convert;
    QStringList keys;
    for (const QChar c : word) {
        if (language == Language::English) {
            if (c.unicode() > 0x7F || !c.isLetter()) return std::nullopt;
            keys.append(QString(c.toUpper()));
            continue;
        }
        const QString sequence = convert.CharSequence(QString(c));
        if (sequence.isEmpty()) return std::nullopt;
        keys.append(sequence.split(QLatin1Char(',')));
    }
    return keys;
}

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.file; }

class LevelFileTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelFileTest, WordsUseOnlyTheKeysTaughtSoFar) {
    const LevelCase& c = GetParam();
    const auto loaded = load(QString::fromLatin1(c.file));
    if (!loaded && mayBeMissing(c.language)) GTEST_SKIP() << c.file << " is not delivered yet";
    ASSERT_TRUE(loaded) << c.file << " is missing";
    ASSERT_TRUE(loaded->problem.isEmpty()) << c.file << ": " << show(loaded->problem);
    // The short practice reads at most this many entries.
    EXPECT_LE(loaded->lines.size(), 2424) << c.file;

    const QSet<QString> allowed = allowedKeys(c.language, c.level);
    QSet<QString> distinct;
    for (qsizetype i = 0; i < loaded->lines.size(); ++i) {
        const QString& word = loaded->lines[i];
        const auto where = [&] { return std::string(c.file) + " line " + std::to_string(i + 1); };
        EXPECT_FALSE(word.isEmpty()) << where() << " is empty";
        EXPECT_FALSE(hasBlank(word)) << where() << ": \"" << show(word) << "\" has a blank";
        const auto keys = keysOf(word, c.language);
        if (!keys) {
            ADD_FAILURE() << where() << ": \"" << show(word) << "\" has a character no key types";
            continue;
        }
        for (const QString& key : *keys) {
            EXPECT_TRUE(allowed.contains(key)) << where() << ": \"" << show(word) << "\" needs "
                                               << show(key) << ", not taught by level " << c.level;
        }
        distinct.insert(word);
    }
    EXPECT_GE(distinct.size(), c.minimumWords) << c.file << " has too few different words";
}

INSTANTIATE_TEST_SUITE_P(Delivered, LevelFileTest, testing::ValuesIn(kLevelCases),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// ---------------------------------------------------------------------------------------------
// Sayings and proverbs.

struct SentenceCase {
    const char* file;
    Language language;
    int minimumLines;
};

const SentenceCase kSentenceCases[] = {
    {"KorWS.kvl", Language::Korean, 60},
    {"KorProv.kvl", Language::Korean, 100},
    {"EngWS.kvl", Language::English, 60},
    {"EngProv.kvl", Language::English, 100},
};

void PrintTo(const SentenceCase& c, std::ostream* out) { *out << c.file; }

class SentenceFileTest : public testing::TestWithParam<SentenceCase> {};

TEST_P(SentenceFileTest, EntriesFitTheEditorsLimit) {
    const SentenceCase& c = GetParam();
    const auto loaded = load(QString::fromLatin1(c.file));
    if (!loaded && mayBeMissing(c.language)) GTEST_SKIP() << c.file << " is not delivered yet";
    ASSERT_TRUE(loaded) << c.file << " is missing";
    ASSERT_TRUE(loaded->problem.isEmpty()) << c.file << ": " << show(loaded->problem);
    EXPECT_LE(loaded->lines.size(), 2424) << c.file;

    QSet<QString> distinct;
    for (qsizetype i = 0; i < loaded->lines.size(); ++i) {
        const QString& line = loaded->lines[i];
        const auto where = [&] { return std::string(c.file) + " line " + std::to_string(i + 1); };
        EXPECT_FALSE(line.trimmed().isEmpty()) << where() << " is empty";
        EXPECT_EQ(line, line.trimmed()) << where() << " has blanks at an end";
        // The content editor accepts at most 34 characters for a saying or a proverb.
        EXPECT_LE(line.size(), 34) << where() << ": \"" << show(line) << "\"";
        EXPECT_EQ(show(firstUnscoredSyllable(line)), "")
            << where() << ": a syllable outside KS X 1001";
        distinct.insert(line);
    }
    EXPECT_GE(distinct.size(), c.minimumLines) << c.file << " has too few different entries";
}

INSTANTIATE_TEST_SUITE_P(Delivered, SentenceFileTest, testing::ValuesIn(kSentenceCases),
                         [](const testing::TestParamInfo<SentenceCase>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// ---------------------------------------------------------------------------------------------
// Game words.

struct GameCase {
    const char* file;
    Language language;
};

const GameCase kGameCases[] = {
    {"KorGAME.kvd", Language::Korean},
    {"EngGAME.kvd", Language::English},
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.file; }

class GameFileTest : public testing::TestWithParam<GameCase> {};

TEST_P(GameFileTest, WordsCanBeShot) {
    const GameCase& c = GetParam();
    const auto loaded = load(QString::fromLatin1(c.file));
    if (!loaded && mayBeMissing(c.language)) GTEST_SKIP() << c.file << " is not delivered yet";
    ASSERT_TRUE(loaded) << c.file << " is missing";
    ASSERT_TRUE(loaded->problem.isEmpty()) << c.file << ": " << show(loaded->problem);
    EXPECT_GE(loaded->lines.size(), 300) << c.file;
    // The game loads only the first 500 lines; words after them would never appear.
    EXPECT_LE(loaded->lines.size(), 500) << c.file;

    for (qsizetype i = 0; i < loaded->lines.size(); ++i) {
        const QString& word = loaded->lines[i];
        const auto where = [&] { return std::string(c.file) + " line " + std::to_string(i + 1); };
        // An empty word would be hit by an empty shot; a blank makes a word impossible to hit,
        // since the shot is trimmed before it is compared.
        EXPECT_FALSE(word.isEmpty()) << where() << " is empty";
        EXPECT_FALSE(hasBlank(word)) << where() << ": \"" << show(word) << "\" has a blank";
        EXPECT_EQ(show(firstUnscoredSyllable(word)), "")
            << where() << ": a syllable outside KS X 1001";
    }
}

INSTANTIATE_TEST_SUITE_P(Delivered, GameFileTest, testing::ValuesIn(kGameCases),
                         [](const testing::TestParamInfo<GameCase>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// ---------------------------------------------------------------------------------------------
// Long texts and every other practice file in DATA.

const char* const kEnglishLongTexts[] = {"Eng01.kvl", "Eng02.kvl", "Eng03.kvl",
                                         "Eng04.kvl", "Eng05.kvl", "Eng06.kvl"};

class EnglishLongTextTest : public testing::TestWithParam<const char*> {};

TEST_P(EnglishLongTextTest, IsCodePage949WithCrLf) {
    const auto loaded = load(QString::fromLatin1(GetParam()));
    if (!loaded) GTEST_SKIP() << GetParam() << " is not delivered yet";
    EXPECT_TRUE(loaded->problem.isEmpty()) << GetParam() << ": " << show(loaded->problem);
}

INSTANTIATE_TEST_SUITE_P(Delivered, EnglishLongTextTest, testing::ValuesIn(kEnglishLongTexts),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// Whatever else lies in DATA is read by the same code-page-949, CR LF readers.
TEST(DeliveredData, EveryPracticeFileIsCodePage949WithCrLf) {
    const QStringList names = QDir(kDataDir).entryList(
        {QStringLiteral("*.kvd"), QStringLiteral("*.kvl"), QStringLiteral("*.lst")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const auto loaded = load(name);
        ASSERT_TRUE(loaded) << show(name) << " cannot be read";
        EXPECT_TRUE(loaded->problem.isEmpty()) << show(name) << ": " << show(loaded->problem);
    }
}

}  // namespace
