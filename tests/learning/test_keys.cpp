/*
 * Checks the translation between characters, the keys of the board that type them, and the names
 * and tokens of those keys. A KeyId stands for a board code together with its Shift state, so a
 * jamo and a Latin letter typed by the same press share one id. Single characters, whole texts,
 * labels and tokens are each compared with tables or turned back into what they came from. The
 * widest check sends the keys of every Hangul syllable through the program's composer and expects
 * the same syllable back.
 */
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "hangul/HangulComposer.h"
#include "learning/engine/Keys.h"

using learning::KeyId;
using learning::kNoKey;
using learning::Language;

namespace {

struct CharacterCase {
    const char* character;
    qint16 code;  // 0: no key
    bool shift;
};

// ㅁ and a are on the same key and share code 65. ㅃ differs from ㅂ only by Shift.
const CharacterCase kCharacterCases[] = {
    {"ㅁ", 65, false},
    {"ㅂ", 81, false},
    {"ㅃ", 81, true},
    {"ㄸ", 69, true},
    {"ㅒ", 79, true},
    {"ㅖ", 80, true},
    {"ㅋ", 90, false},
    {"a", 65, false},
    {"A", 65, true},
    {"z", 90, false},
    {"1", 49, false},
    {"!", 49, true},
    {"0", 48, false},
    {")", 48, true},
    {";", 186, false},
    {":", 186, true},
    {"`", 192, false},
    {"~", 192, true},
    {"?", 191, true},
    {" ", 32, false},
    // Syllables take several keys; characters the board does not type take none.
    {"가", 0, false},
    {"漢", 0, false},
    {"\t", 0, false},
    {"ㆍ", 0, false},
    {"ᄀ", 0, false},
};

class CharacterKey : public testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterKey, IsTheBoardKeyWithItsShift) {
    const CharacterCase& c = GetParam();
    const QString character = QString::fromUtf8(c.character);
    // keyOfCharacter takes one UTF-16 unit, so a longer entry in the table would be tested only by
    // its first part.
    ASSERT_EQ(character.size(), 1);
    const KeyId key = learning::keyOfCharacter(character[0]);
    if (c.code == 0) {
        EXPECT_EQ(key, kNoKey);
        return;
    }
    ASSERT_NE(key, kNoKey);
    EXPECT_EQ(learning::boardKeyOf(key).code, c.code);
    EXPECT_EQ(learning::boardKeyOf(key).shift, c.shift);
    // The way back: code and Shift together lead to the same id as the character did.
    EXPECT_EQ(key, learning::keyIdOf(c.code, c.shift));
}
INSTANTIATE_TEST_SUITE_P(Cases, CharacterKey, testing::ValuesIn(kCharacterCases));

// The keys of a text, written as the characters that type each key alone.
struct TextCase {
    const char* text;
    const char* keys;
};

// A compound vowel or final is typed as its parts: 뷁 is ㅂ, then ㅜㅔ for ㅞ, then ㄹㄱ for ㄺ.
// Characters without keys add nothing, so 漢字 gives an empty list.
const TextCase kTextCases[] = {
    {"앉", "ㅇㅏㄴㅈ"},   {"의", "ㅇㅡㅣ"},     {"괆", "ㄱㅗㅏㄹㅁ"}, {"뷁", "ㅂㅜㅔㄹㄱ"},
    {"똠", "ㄸㅗㅁ"},  // outside KS X 1001
    {"갔", "ㄱㅏㅆ"},  // the double final is one shifted key
    {"ㄳㅘ", "ㄱㅅㅗㅏ"}, {"값A", "ㄱㅏㅂㅅA"}, {"a b", "a b"},       {"漢字", ""},
};

class TextKeys : public testing::TestWithParam<TextCase> {};

TEST_P(TextKeys, AreTheTwoSetKeysInTypingOrder) {
    const TextCase& c = GetParam();
    std::vector<KeyId> expected;
    // Each character in the keys column must be typed by one key alone, a space included.
    for (QChar k : QString::fromUtf8(c.keys)) expected.push_back(learning::keyOfCharacter(k));
    std::vector<KeyId> keys;
    const int added = learning::appendKeysOf(QString::fromUtf8(c.text), keys);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(added, int(expected.size()));
}
INSTANTIATE_TEST_SUITE_P(Cases, TextKeys, testing::ValuesIn(kTextCases));

// The program's composer, given every syllable's keys, makes that syllable again: the key
// tables and the automaton agree on all 11 172.
TEST(TextKeys, ComposeBackToEverySyllable) {
    // One composer serves all the syllables, so it is reset before each of them to keep the last
    // one from running into the next.
    hangul::HangulComposer composer;
    int wrong = 0;
    for (char16_t u = 0xAC00; u <= 0xD7A3; ++u) {
        std::vector<KeyId> keys;
        learning::appendKeysOf(QString(QChar(u)), keys);
        composer.reset();
        QString text;
        for (KeyId key : keys) {
            const learning::BoardKey board = learning::boardKeyOf(key);
            ASSERT_TRUE(board.code >= 'A' && board.code <= 'Z');
            // The composer takes Latin letters, with upper case for Shift. Board codes are
            // capitals, so code 81 without Shift becomes 81 - 65 + 97 = 113, which is q.
            composer.feed(char(board.shift ? board.code : board.code - 'A' + 'a'));
            text += composer.committed();
        }
        // The syllable still being composed after the last key comes out only with the flush.
        text += composer.flush();
        // Counts every mismatch but prints just the first four, so a broken table does not flood
        // the output.
        if (text != QString(QChar(u)) && ++wrong < 5)
            ADD_FAILURE() << QString(QChar(u)).toStdString();
    }
    EXPECT_EQ(wrong, 0);
}

struct LabelCase {
    qint16 code;
    bool shift;
    const char* korean;
    const char* english;
};

// Shift has its own jamo on ㅂ but not on ㅁ, so the Korean label there falls back to naming the
// Shift key, while the English one is simply A.
const LabelCase kLabelCases[] = {
    {81, false, "ㅂ", "q"},
    {81, true, "ㅃ", "Q"},
    {65, true, "Shift+ㅁ", "A"},
    {49, true, "!", "!"},
    {188, false, ",", ","},
    {32, false, "SPACE", "SPACE"},
    {32, true, "Shift+SPACE", "Shift+SPACE"},
};

class Label : public testing::TestWithParam<LabelCase> {};

TEST_P(Label, NamesWhatTheKeyTypesInTheLanguage) {
    const LabelCase& c = GetParam();
    const KeyId key = learning::keyIdOf(c.code, c.shift);
    EXPECT_EQ(learning::keyLabel(key, Language::Korean), QString::fromUtf8(c.korean));
    EXPECT_EQ(learning::keyLabel(key, Language::English), QString::fromUtf8(c.english));
}
INSTANTIATE_TEST_SUITE_P(Cases, Label, testing::ValuesIn(kLabelCases));

TEST(Keys, EveryKeyHasALabelAndATokenThatReadsBack) {
    for (int id = 0; id < learning::kKeyCount; ++id) {
        const KeyId key = KeyId(id);
        EXPECT_FALSE(learning::keyLabel(key, Language::Korean).isEmpty()) << id;
        EXPECT_FALSE(learning::keyLabel(key, Language::English).isEmpty()) << id;
        EXPECT_EQ(learning::keyFromToken(learning::keyToken(key)), key) << id;
    }
    // A lenient number reader would accept "+81" and " 81", so the token reader has to be stricter
    // than that.
    for (const char* bad : {"", "S", "x81", "81S", "-1", "+81", " 81", "999", "13", "S1000"})
        EXPECT_EQ(learning::keyFromToken(QString::fromLatin1(bad)), kNoKey) << bad;
}

// 33 is the 26 letter keys plus the seven shifted ones listed below. English counts each letter
// once, not again for its capital.
TEST(Keys, TheLayoutsAreTheLettersAndTheShiftedJamo) {
    EXPECT_EQ(learning::layoutKeys(Language::Korean).size(), 33u);
    EXPECT_EQ(learning::layoutKeys(Language::English).size(), 26u);
    QString shifted;
    for (KeyId key : learning::layoutKeys(Language::Korean)) {
        if (learning::boardKeyOf(key).shift) shifted += learning::keyLabel(key, Language::Korean);
    }
    EXPECT_EQ(shifted, QStringLiteral("ㄸㅒㅖㅃㄲㅆㅉ"));  // in key order: E O P Q R T W
}

}  // namespace
