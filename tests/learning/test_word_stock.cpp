#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <memory>
#include <vector>

#include "core/Random.h"
#include "learning/engine/Course.h"
#include "learning/engine/LineBuilder.h"
#include "learning/engine/WordStock.h"

using learning::KeyId;
using learning::Language;
using learning::LineBuilder;
using learning::WordStock;

namespace {

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(KEROVAN_TEST_DATA "/learning/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QStringList programTexts(Language language) {
    return learning::readProgramTexts(QStringLiteral(KEROVAN_SOURCE_DIR "/DATA"), language);
}

// The fixtures hold, besides the words kept: duplicates, flags, a count line, words with digits,
// Latin, Hanja, invalid UTF-8, an empty word, a CR LF line end, old Hangul that does not
// compose, a morphological field, too many syllables, names, apostrophes, hyphens, accents, a
// letter name and a word too long for a line.
TEST(HunspellReader, KeepsTheWordsThePracticeCanUseOnceEach) {
    EXPECT_EQ(learning::readHunspellWords(fixture("ko_fixture.dic"), Language::Korean),
              (QStringList{"가나", "나라", "아이", "어머니", "나무", "얘기", "말", "바다"}));
    EXPECT_EQ(learning::readHunspellWords(fixture("en_fixture.dic"), Language::English),
              (QStringList{"apple", "zoo", "ask", "sad", "a", "salad"}));
}

TEST(HunspellReader, AFirstLineThatIsNoCountIsAWord) {
    EXPECT_EQ(learning::readHunspellWords("zoo/M\nask", Language::English),
              (QStringList{"zoo", "ask"}));
    EXPECT_EQ(learning::readHunspellWords("", Language::English), QStringList());
    EXPECT_EQ(learning::readHunspellWords("\n\n\n", Language::Korean), QStringList());
}

TEST(WordStock, TheTextsAddTheirWordsAndMakeThemCommon) {
    const QStringList dictionary =
        learning::readHunspellWords(fixture("ko_fixture.dic"), Language::Korean);
    const WordStock stock = WordStock::build(
        Language::Korean, dictionary, true,
        {QStringLiteral("아이가 바다에 간다. 아이는 바다를 본다. 漢字 ABC 다섯글자낱말")});
    EXPECT_TRUE(stock.hasDictionary());
    const qsizetype child = stock.find(QStringLiteral("아이"));
    const qsizetype tree = stock.find(QStringLiteral("나무"));
    const qsizetype goes = stock.find(QStringLiteral("간다"));
    ASSERT_GE(child, 0);
    ASSERT_GE(tree, 0);
    ASSERT_GE(goes, 0);  // a word of the texts only
    EXPECT_EQ(stock.weight(tree), 1.0f);
    // 아이가 and 아이는 are 아이 with a particle: they make 아이 common.
    EXPECT_GT(stock.weight(child), stock.weight(goes));
    EXPECT_GT(stock.weight(goes), 1.0f);
    EXPECT_EQ(stock.find(QStringLiteral("다섯글자낱말")), -1);  // more than four syllables
    // Its syllables serve as pieces, after the real words.
    bool foundPiece = false;
    for (qsizetype i = stock.wordCount(); i < stock.size(); ++i)
        foundPiece |= stock.text(i) == QStringLiteral("섯");
    EXPECT_TRUE(foundPiece);
    // Masks are over the unlock order: 아이 takes ㅇ ㅏ ㅣ, bits 2, 5 and 6.
    EXPECT_EQ(stock.keyMask(child), (1u << 2) | (1u << 5) | (1u << 6));
}

TEST(WordStock, WithoutTheDictionaryTheProgramsWordsServeAndSaySo) {
    const WordStock stock = WordStock::load(Language::Korean, QStringLiteral("/nonexistent/ko.dic"),
                                            programTexts(Language::Korean));
    EXPECT_FALSE(stock.hasDictionary());
    EXPECT_GT(stock.wordCount(), 1000);
    EXPECT_FALSE(learning::dictionaryMissingText(Language::Korean).isEmpty());
    const WordStock fromFixture = WordStock::load(
        Language::English, QStringLiteral(KEROVAN_TEST_DATA "/learning/en_fixture.dic"), {});
    EXPECT_TRUE(fromFixture.hasDictionary());
    EXPECT_EQ(fromFixture.wordCount(), 6);
}

// Checks each line: only unlocked keys, at least half the words with the focus key, no word
// twice in a row, within the width, every word from the stock.
struct LineCheck {
    int lines = 0;
    int words = 0;
    int focusWords = 0;
};

LineCheck checkLines(LineBuilder& builder, quint64 mask, int focus, int count, int maxChars) {
    core::SeededRandom random(11);
    LineCheck check;
    const WordStock& stock = builder.stock();
    for (int n = 0; n < count; ++n) {
        const QString line = builder.buildLine(mask, focus, random, maxChars);
        EXPECT_LE(line.size(), maxChars) << line.toStdString();
        const QStringList words = line.split(u' ');
        int withFocus = 0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const std::optional<quint64> keys = learning::unlockMaskOf(words[i], stock.language());
            EXPECT_TRUE(keys && (*keys & ~mask) == 0) << words[i].toStdString();
            if (keys && ((*keys >> focus) & 1)) ++withFocus;
            if (i > 0) {
                EXPECT_NE(words[i], words[i - 1]) << line.toStdString();
            }
        }
        EXPECT_GE(2 * withFocus, words.size()) << line.toStdString();
        check.lines++;
        check.words += int(words.size());
        check.focusWords += withFocus;
    }
    return check;
}

struct FilterCase {
    Language language;
    int unlocked;
    int focus;
};

const FilterCase kFilterCases[] = {
    {Language::Korean, 7, 0},   {Language::Korean, 7, 6},    {Language::Korean, 12, 11},
    {Language::Korean, 20, 3},  {Language::Korean, 33, 32},  {Language::English, 7, 4},
    {Language::English, 10, 9}, {Language::English, 26, 25},
};

class Lines : public testing::TestWithParam<FilterCase> {};

TEST_P(Lines, HoldOnlyUnlockedKeysAndTheFocusKeyInHalfTheWords) {
    const FilterCase& c = GetParam();
    auto stock = std::make_shared<WordStock>(
        WordStock::build(c.language, {}, false, programTexts(c.language)));
    LineBuilder builder(stock);
    const quint64 mask = (quint64(1) << c.unlocked) - 1;
    const LineCheck check = checkLines(builder, mask, c.focus, 200, 40);
    EXPECT_GT(check.words, 2 * check.lines);
}
INSTANTIATE_TEST_SUITE_P(Cases, Lines, testing::ValuesIn(kFilterCases));

TEST(Lines, FewWordsBringInTheSyllablesOfTheTexts) {
    // Two words fit the home row; the texts' syllables fill the lines out.
    auto stock = std::make_shared<WordStock>(WordStock::build(
        Language::Korean, {QStringLiteral("나라"), QStringLiteral("아이"), QStringLiteral("바다")},
        true, {QStringLiteral("말이 안 나는 날에 바다로")}));
    LineBuilder builder(stock);
    const LineBuilder::Candidates c = builder.candidates(0x7F, 3);  // focus ㄹ
    QSet<QString> all;
    for (quint32 i : c.all->entries) all.insert(stock->text(i).toString());
    EXPECT_EQ(all, (QSet<QString>{"나라", "아이", "말이", "안", "날", "말", "이", "나"}));
    QSet<QString> focus;
    for (quint32 i : c.focus->entries) focus.insert(stock->text(i).toString());
    EXPECT_EQ(focus, (QSet<QString>{"나라", "말이", "날", "말"}));
    checkLines(builder, 0x7F, 3, 50, 30);
}

TEST(Lines, WhenNothingFitsTheLineIsTheFocusKey) {
    auto stock = std::make_shared<WordStock>(
        WordStock::build(Language::Korean, {QStringLiteral("나라")}, true, {}));
    LineBuilder builder(stock);
    core::ScriptedRandom random{0.3};
    // Only ㅒ, the last key of the order, is unlocked.
    EXPECT_EQ(builder.buildLine(quint64(1) << 32, 32, random, 9), QStringLiteral("ㅒ ㅒ ㅒ ㅒ ㅒ"));
}

TEST(Lines, ACachedPairGivesWhatAFreshBuilderGives) {
    auto stock = std::make_shared<WordStock>(
        WordStock::build(Language::Korean, {}, false, programTexts(Language::Korean)));
    LineBuilder cached(stock);
    const std::vector<std::pair<quint64, int>> pairs = {
        {0x7F, 0}, {0xFF, 7}, {0x7F, 3}, {0x1FF, 8}, {0xFF, 7}, {0x3FF, 1}, {0x7F, 0}, {0x7FF, 10}};
    for (const auto& [mask, focus] : pairs) {
        const LineBuilder::Candidates got = cached.candidates(mask, focus);
        LineBuilder fresh(stock);
        const LineBuilder::Candidates want = fresh.candidates(mask, focus);
        EXPECT_EQ(got.all->entries, want.all->entries);
        EXPECT_EQ(got.all->weights, want.all->weights);
        EXPECT_EQ(got.focus->entries, want.focus->entries);
        EXPECT_EQ(got.focus->weights, want.focus->weights);
    }
}

TEST(Lines, CommonWordsComeUpMoreOften) {
    // 아이 is in the texts many times, 나라 never; both fit and take the focus key ㅏ.
    auto stock = std::make_shared<WordStock>(
        WordStock::build(Language::Korean, {QStringLiteral("나라"), QStringLiteral("아이")}, true,
                         {QStringLiteral("아이 아이 아이 아이 아이 아이 아이 아이 아이")}));
    LineBuilder builder(stock);
    core::SeededRandom random(1);
    int child = 0, country = 0;
    for (int n = 0; n < 200; ++n) {
        for (const QString& word : builder.buildLine(0x7F, 5, random, 30).split(u' ')) {
            if (word == QStringLiteral("아이")) ++child;
            if (word == QStringLiteral("나라")) ++country;
        }
    }
    EXPECT_GT(child, 3 * country);
    EXPECT_GT(country, 0);
}

}  // namespace
