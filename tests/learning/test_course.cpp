/*
 * Checks how a course opens the keyboard bit by bit: the unlock order, when a key counts as
 * confident, when the next key is added and which key to focus on. Tests feed made-up presses into
 * a KeyRecord and let KeyStats or a Course judge them. A Course works on the caller's record and
 * CourseState, so presses added after it was built count, and advance writes the new number of
 * unlocked keys back to the state. Wrong presses are entered before right ones, because only the
 * recent presses matter.
 */
#include <gtest/gtest.h>

#include <QString>

#include "learning/engine/Course.h"
#include "learning/engine/WordStock.h"

using learning::Course;
using learning::CourseState;
using learning::KeyId;
using learning::KeyRecord;
using learning::KeyStats;
using learning::Language;

namespace {

KeyId key(QChar c) { return learning::keyOfCharacter(c); }

// Joins the labels in the order given, so a whole key order can be compared, and printed on
// failure, as one string. It takes any range of KeyId.
QString labels(const auto& keys, Language language) {
    QString text;
    for (KeyId k : keys) text += learning::keyLabel(k, language);
    return text;
}

// The unlock order: the home row, then by how often the delivered texts type each key.
// Counts from DATA/ (Kor*, Eng*): ㅇ 4270, ㅏ 4266, ㄴ 3579, ㄹ 2867, ㅣ 2793, ㄱ 2618, ㅡ 2125,
// ㅗ 1851, ㅁ 1800, ㅓ 1638, ㄷ 1584, ... ㅊ 472 and ㅆ 472 (key order: C before Shift+T), ...
// ㅃ 62, ㅠ 47, ㅒ 4; E 2659, T 1723, A 1676, O 1439, ... X 54, J 41, Q 38.
const char kKoreanOrder[] = "ㅁㄴㅇㄹㅓㅏㅣ ㄱㅡㅗㄷㅜㅅㅈㅂㅎㅐㅕㅔㅊㅆㄲㅌㅍㄸㅛㅑㅖㅉㅋㅃㅠㅒ";
// The space only separates the seven home-row keys from the rest for the reader; the test removes
// it before comparing.
const char kEnglishOrder[] = "ASDFJKL ETONRIHUCMWGYPBVZXQ";

// Checks the program's order and one counted afresh from the texts against the same string, so a
// change in the texts that shifts the order is noticed.
TEST(UnlockOrder, IsTheHomeRowThenTheKeysByFrequencyInTheProgramsTexts) {
    for (Language language : {Language::Korean, Language::English}) {
        const QString written =
            QString::fromUtf8(language == Language::Korean ? kKoreanOrder : kEnglishOrder)
                .remove(u' ');
        const auto order = learning::unlockOrder(language);
        // toUpper brings the English labels to the case of the written order and leaves Hangul as
        // it is.
        const QString fixed = labels(order, language).toUpper();
        EXPECT_EQ(fixed, written);
        // Equal sizes mean that no key of the layout is left out of the order.
        EXPECT_EQ(order.size(), learning::layoutKeys(language).size());
        const QStringList texts =
            learning::readProgramTexts(QStringLiteral(KEROVAN_SOURCE_DIR "/DATA"), language);
        // Stops here if the folder gave no texts, since an order counted from nothing would only
        // confuse.
        ASSERT_FALSE(texts.isEmpty());
        const QList<KeyId> counted =
            learning::unlockOrderFrom(learning::keysByFrequency(texts, language), language);
        EXPECT_EQ(labels(counted, language).toUpper(), written);
    }
}

// Press a key `right` times right and `wrong` times wrong (the wrong ones first) at ms.
KeyStats statsOf(int right, int wrong, int ms) {
    KeyRecord record;
    const KeyId k = key(u'ㅁ');
    // Here ㅁ is expected and ㄴ typed. Coming first, the misses are the oldest presses: with 30
    // wrong and 50 right they have left the window, while 3 wrong before 47 right still count,
    // giving 94 percent.
    for (int i = 0; i < wrong; ++i) record.press(Language::Korean, k, key(u'ㄴ'), ms, 1);
    for (int i = 0; i < right; ++i) record.press(Language::Korean, k, k, ms, 1);
    return record.stats(Language::Korean, k);
}

struct ConfidenceCase {
    const char* name;
    int right;
    int wrong;
    int ms;
    int speed;  // 타/분
    bool confident;
};

// 200 타/분 is 300 ms a key; 150 is 400 ms.
const ConfidenceCase kConfidenceCases[] = {
    {"twenty_presses_fast_and_right", 20, 0, 300, 200, true},
    {"nineteen_presses_are_too_few", 19, 0, 250, 200, false},
    {"ninety_five_percent", 19, 1, 300, 200, true},
    {"under_ninety_five_percent", 18, 2, 300, 200, false},
    {"a_little_slow", 20, 0, 301, 200, false},
    {"slow_for_200_fast_for_150", 30, 0, 390, 150, true},
    {"old_misses_age_out_of_the_window", 50, 30, 300, 200, true},
    {"recent_misses_count", 47, 3, 300, 200, false},
};

// GoogleTest calls this to print a parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const ConfidenceCase& c, std::ostream* os) { *os << c.name; }

class Confidence : public testing::TestWithParam<ConfidenceCase> {};

TEST_P(Confidence, NeedsPressesAccuracyAndTheTargetSpeed) {
    const ConfidenceCase& c = GetParam();
    const KeyStats stats = statsOf(c.right, c.wrong, c.ms);
    // Strokes a minute become milliseconds a key: 60000 / 200 = 300, and 60000 / 150 = 400. So 390
    // ms is quick enough for 150 but not for 200.
    const double target = learning::msPerKey(c.speed);
    EXPECT_EQ(learning::isConfident(stats, target), c.confident);
    const double confidence = learning::confidenceOf(stats, target);
    if (c.confident) {
        // Exactly 1.0 even for a key faster than its target, so the value is capped and speed
        // beyond the target adds nothing.
        EXPECT_EQ(confidence, 1.0);
    } else {
        EXPECT_LT(confidence, 1.0);
        // The failing cases all miss by a little, so their confidence must stay well above zero.
        EXPECT_GT(confidence, 0.5);
    }
}
// The case names become part of the test names, where GoogleTest allows just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Confidence, testing::ValuesIn(kConfidenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Confidence, GrowsWithPracticeAndIsZeroForANewKey) {
    // A key without presses has no accuracy or speed to divide by, and must give a plain 0.
    EXPECT_EQ(learning::confidenceOf(KeyStats{}, 300), 0.0);
    EXPECT_LT(learning::confidenceOf(statsOf(5, 0, 300), 300),
              learning::confidenceOf(statsOf(15, 0, 300), 300));
    // Both times are slower than the 300 ms target, so neither value is capped and the comparison
    // shows the effect of speed alone.
    EXPECT_LT(learning::confidenceOf(statsOf(20, 0, 600), 300),
              learning::confidenceOf(statsOf(20, 0, 400), 300));
    EXPECT_EQ(learning::msPerKey(200), 300.0);
}

// Twenty right presses are the fewest that suffice, and 250 ms beats both default targets, 300 ms
// for Korean and 400 ms for English.
void makeConfident(KeyRecord& record, Language language, KeyId k, int ms = 250) {
    for (int i = 0; i < 20; ++i) record.press(language, k, k, ms, 1);
}

TEST(Course, UnlocksOneKeyWhenEveryUnlockedKeyIsConfident) {
    KeyRecord record;
    CourseState state;
    Course course(Language::Korean, record, state);
    EXPECT_EQ(labels(course.unlockedKeys(), Language::Korean), QStringLiteral("ㅁㄴㅇㄹㅓㅏㅣ"));
    // One bit for each unlocked key: seven keys fill the low seven bits, 0x7F.
    EXPECT_EQ(course.unlockedMask(), 0x7Fu);
    EXPECT_EQ(*course.nextKey(), key(u'ㄱ'));
    const auto keys = course.unlockedKeys();
    // Leaves out the last key, so six of seven are confident and advance must refuse.
    for (size_t i = 0; i + 1 < keys.size(); ++i) makeConfident(record, Language::Korean, keys[i]);
    EXPECT_FALSE(course.advance());
    makeConfident(record, Language::Korean, keys.back());
    const std::optional<KeyId> unlocked = course.advance();
    // Must stop the test when empty, because the next line dereferences the value.
    ASSERT_TRUE(unlocked);
    EXPECT_EQ(learning::newKeyText(*unlocked, Language::Korean), QStringLiteral("새 글쇠: ㄱ"));
    // The count in the caller's state has gone from 7 to 8.
    EXPECT_EQ(state.unlocked, 8);
    // The new key is not confident yet: nothing more unlocks.
    EXPECT_FALSE(course.advance());
    EXPECT_EQ(course.focusKey(), key(u'ㄱ'));
}

TEST(Course, FinishesWhenEveryKeyIsUnlockedAndConfident) {
    KeyRecord record;
    CourseState state;
    Course course(Language::English, record, state);
    int unlocks = 0;
    // Each round makes all unlocked keys confident and gains at most one key. In the last round
    // advance has nothing left to unlock, but the course is then finished.
    while (!course.finished()) {
        for (KeyId k : course.unlockedKeys()) makeConfident(record, Language::English, k);
        if (course.advance()) ++unlocks;
        // Ends the test if keys keep being unlocked without the course finishing.
        ASSERT_LE(unlocks, 26);
    }
    EXPECT_EQ(unlocks, 26 - learning::kHomeRowKeys);
    EXPECT_FALSE(course.nextKey());
}

TEST(Course, AStateOutOfRangeIsMendedAndTheTargetSpeedDefaults) {
    KeyRecord record;
    // Two keys are fewer than the home row and are raised to seven; a speed of 10 gives way to the
    // Korean default of 200.
    CourseState low{2, 10};
    EXPECT_EQ(Course(Language::Korean, record, low).unlockedKeys().size(), 7u);
    EXPECT_EQ(Course(Language::Korean, record, low).targetSpeed(), 200);
    // 99 keys are cut to the 26 of the English layout, while a speed of 260 is in range and kept.
    CourseState high{99, 260};
    EXPECT_EQ(Course(Language::English, record, high).unlockedKeys().size(), 26u);
    EXPECT_EQ(Course(Language::English, record, high).targetSpeed(), 260);
    CourseState none;
    // Without a chosen speed English uses 150 strokes a minute, which is 400 ms a key.
    EXPECT_EQ(Course(Language::English, record, none).targetMs(), 400.0);
}

// Per home-row key of the Korean course (ㅁㄴㅇㄹㅓㅏㅣ): right presses, wrong presses, ms.
struct FocusCase {
    const char* name;
    std::array<std::array<int, 3>, 7> keys;
    QChar focus;
};

// Each case lets one reason decide. 15 right of 20 is 75 percent; 500 ms is further from 300 than
// 350 is; 8 presses fall short of 20. When all are confident, 290 ms is the closest to the target
// and wins.
const FocusCase kFocusCases[] = {
    {"the_key_never_pressed",
     {{{20, 0, 250},
       {20, 0, 250},
       {20, 0, 250},
       {0, 0, 0},
       {20, 0, 250},
       {20, 0, 250},
       {20, 0, 250}}},
     u'ㄹ'},
    {"the_least_accurate",
     {{{20, 0, 250},
       {20, 0, 250},
       {20, 0, 250},
       {20, 0, 250},
       {15, 5, 250},
       {20, 0, 250},
       {20, 0, 250}}},
     u'ㅓ'},
    {"the_slowest_short_of_the_target",
     {{{20, 0, 250},
       {20, 0, 500},
       {20, 0, 350},
       {20, 0, 250},
       {20, 0, 250},
       {20, 0, 250},
       {20, 0, 250}}},
     u'ㄴ'},
    {"fewest_presses",
     {{{20, 0, 250},
       {20, 0, 250},
       {20, 0, 250},
       {20, 0, 250},
       {20, 0, 250},
       {20, 0, 250},
       {8, 0, 250}}},
     u'ㅣ'},
    {"all_confident_the_slowest_against_the_target",
     {{{20, 0, 250},
       {20, 0, 250},
       {20, 0, 290},
       {20, 0, 250},
       {20, 0, 100},
       {20, 0, 250},
       {20, 0, 250}}},
     u'ㅇ'},
    {"ties_go_to_the_first_unlocked",
     {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
     u'ㅁ'},
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class Focus : public testing::TestWithParam<FocusCase> {};

TEST_P(Focus, IsTheKeyFurthestFromConfident) {
    const FocusCase& c = GetParam();
    KeyRecord record;
    CourseState state;
    Course course(Language::Korean, record, state);
    const auto keys = course.unlockedKeys();
    // The rows stand in unlock order, so index i fits both lists. A row of zeros runs neither loop
    // and leaves its key unpressed.
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& [right, wrong, ms] = c.keys[i];
        for (int n = 0; n < wrong; ++n) record.press(Language::Korean, keys[i], key(u'ㅋ'), ms, 1);
        for (int n = 0; n < right; ++n) record.press(Language::Korean, keys[i], keys[i], ms, 1);
    }
    // Compares labels instead of ids, so that a failure names the character.
    EXPECT_EQ(learning::keyLabel(course.focusKey(), Language::Korean), QString(c.focus));
    // The index counts within the unlocked keys and must point to the same key as focusKey.
    EXPECT_EQ(keys[size_t(course.focusIndex())], course.focusKey());
}
INSTANTIATE_TEST_SUITE_P(Cases, Focus, testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
