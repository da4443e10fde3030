#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <Qt>

#include "hangul/HangulComposer.h"
#include "learning/engine/PressJudge.h"

using learning::JudgedPress;
using learning::KeyId;
using learning::Language;

namespace {

// The input box as the judge sees it: Latin letters compose Hangul through the program's
// composer (upper case for a shifted key) in Korean, or are typed as they are in English; '<' is
// Backspace, '_' a blank. After each key the judge gets the key and the box's new text.
class Box {
public:
    Box(const QString& target, Language language) : language_(language) {
        judge_.beginLine(target, language);
    }

    // One key; returns the judged press as "expected>pressed" ("ㅏ>ㅓ"), or "-" for none.
    QString type(char key, qint64 nowMs) {
        if (key == '<') {
            judge_.keyDown(Qt::Key_Backspace, nowMs);
            if (!composer_.backspace()) committed_.chop(1);
        } else if (key == '_' || language_ == Language::English) {
            judge_.keyDown(
                key == '_' ? Qt::Key_Space : Qt::Key_A + (QChar(key).toUpper().unicode() - 'A'),
                nowMs);
            committed_ += composer_.flush();
            committed_ += key == '_' ? QChar(u' ') : QChar(key);
        } else {
            judge_.keyDown(Qt::Key_A + (QChar(key).toUpper().unicode() - 'A'), nowMs);
            composer_.feed(key);
            committed_ += composer_.committed();
        }
        const std::optional<JudgedPress> press = judge_.textChanged(text());
        last_ = press;
        if (!press) return QStringLiteral("-");
        return learning::keyLabel(press->expected, press->language) + u'>' +
               learning::keyLabel(press->pressed, press->language);
    }
    QString text() const { return committed_ + composer_.preedit(); }
    const std::optional<JudgedPress>& last() const { return last_; }
    learning::TextPressJudge& judge() { return judge_; }

private:
    Language language_;
    learning::TextPressJudge judge_;
    hangul::HangulComposer composer_;
    QString committed_;
    std::optional<JudgedPress> last_;
};

struct AlignCase {
    const char* name;
    const char* target;
    const char* keys;
    const char* presses;  // per key "expected>pressed", or "-" for no press
    Language language = Language::Korean;
};

const AlignCase kAlignCases[] = {
    // 앉 shows while 안자 is typed: its ㅈ is the ㅈ of 자.
    {"composed_through_a_double_final", "안자", "dkswk", "ㅇ>ㅇ ㅏ>ㅏ ㄴ>ㄴ ㅈ>ㅈ ㅏ>ㅏ"},
    {"double_final_kept", "앉자", "dkswwk", "ㅇ>ㅇ ㅏ>ㅏ ㄴ>ㄴ ㅈ>ㅈ ㅈ>ㅈ ㅏ>ㅏ"},
    {"final_moves_to_the_next_syllable", "가나", "rksk", "ㄱ>ㄱ ㅏ>ㅏ ㄴ>ㄴ ㅏ>ㅏ"},
    {"compound_vowel", "의자", "dmlwk", "ㅇ>ㅇ ㅡ>ㅡ ㅣ>ㅣ ㅈ>ㅈ ㅏ>ㅏ"},
    {"compound_vowel_and_final", "괜찮", "rhoscksg",
     "ㄱ>ㄱ ㅗ>ㅗ ㅐ>ㅐ ㄴ>ㄴ ㅊ>ㅊ ㅏ>ㅏ ㄴ>ㄴ ㅎ>ㅎ"},
    {"compound_final_split_by_a_vowel", "닭이", "ekfrdl", "ㄷ>ㄷ ㅏ>ㅏ ㄹ>ㄹ ㄱ>ㄱ ㅇ>ㅇ ㅣ>ㅣ"},
    {"compound_final_typed_for_two_syllables", "달기", "ekfrl", "ㄷ>ㄷ ㅏ>ㅏ ㄹ>ㄹ ㄱ>ㄱ ㅣ>ㅣ"},
    {"shift_jamo", "빠른", "Qkfmsr", "ㅃ>ㅃ ㅏ>ㅏ ㄹ>ㄹ ㅡ>ㅡ ㄴ>ㄴ -"},
    {"shift_jamo_without_shift", "빠", "qk", "ㅃ>ㅂ ㅏ>ㅏ"},
    {"shift_on_a_plain_jamo_is_the_plain_key", "마", "Ak", "ㅁ>ㅁ ㅏ>ㅏ"},
    {"shifted_vowel", "얘기", "dOrl", "ㅇ>ㅇ ㅒ>ㅒ ㄱ>ㄱ ㅣ>ㅣ"},
    {"wrong_vowel_inside_a_syllable", "가나", "rjsk", "ㄱ>ㄱ ㅏ>ㅓ ㄴ>ㄴ ㅏ>ㅏ"},
    {"wrong_part_of_a_compound_final", "닭", "ekft", "ㄷ>ㄷ ㅏ>ㅏ ㄹ>ㄹ ㄱ>ㅅ"},
    {"wrong_part_of_a_compound_vowel", "과", "rhj", "ㄱ>ㄱ ㅗ>ㅗ ㅏ>ㅓ"},
    {"backspace_is_a_correction", "가나", "rj<ksk", "ㄱ>ㄱ ㅏ>ㅓ - ㅏ>ㅏ ㄴ>ㄴ ㅏ>ㅏ"},
    {"backspace_over_a_syllable", "가 나", "rk_<_sk",
     "ㄱ>ㄱ ㅏ>ㅏ SPACE>SPACE - SPACE>SPACE ㄴ>ㄴ ㅏ>ㅏ"},
    {"blank_between_words", "아 이", "dk_dl", "ㅇ>ㅇ ㅏ>ㅏ SPACE>SPACE ㅇ>ㅇ ㅣ>ㅣ"},
    {"past_the_end", "가", "rkr", "ㄱ>ㄱ ㅏ>ㅏ -"},
    {"consonant_that_does_not_join_the_final", "닭", "ekff", "ㄷ>ㄷ ㅏ>ㅏ ㄹ>ㄹ ㄱ>ㄹ"},
    // The left-out ㅏ is missed for the ㄴ; ㅏ and the rest are judged at their own places.
    {"a_key_left_out", "가나다", "rskek", "ㄱ>ㄱ ㅏ>ㄴ ㅏ>ㅏ ㄷ>ㄷ ㅏ>ㅏ"},
    // An extra character: what follows it lies past the line's end until it is taken back.
    {"an_extra_character", "가나", "rkks<<sk", "ㄱ>ㄱ ㅏ>ㅏ ㄴ>ㅏ - - - ㄴ>ㄴ ㅏ>ㅏ"},
    {"english_capitals", "Hi all", "Hi_all", "H>H i>i SPACE>SPACE a>a l>l l>l", Language::English},
    {"english_wrong_case", "Hi", "hi", "H>h i>i", Language::English},
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class Align : public testing::TestWithParam<AlignCase> {};

TEST_P(Align, ExpectedAndPressedKeyOfEachPress) {
    const AlignCase& c = GetParam();
    Box box(QString::fromUtf8(c.target), c.language);
    QStringList got;
    qint64 now = 0;
    for (const char* k = c.keys; *k; ++k) got << box.type(*k, now += 100);
    EXPECT_EQ(got.join(u' ').toStdString(), c.presses);
}
INSTANTIATE_TEST_SUITE_P(Cases, Align, testing::ValuesIn(kAlignCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Align, TheRecordLanguageFollowsTheTargetCharacter) {
    // A Latin letter in a Korean line is an English key; the blank stays with the line.
    learning::TargetKeys target(QStringLiteral("TV 가"), Language::Korean);
    const auto t = target.lastKey(QStringLiteral("T"));
    const auto space = target.lastKey(QStringLiteral("TV "));
    const auto ga = target.lastKey(QStringLiteral("TV ㄱ"));
    ASSERT_TRUE(t && space && ga);
    EXPECT_EQ(t->language, Language::English);
    EXPECT_EQ(space->language, Language::Korean);
    EXPECT_EQ(ga->language, Language::Korean);
    // A character no key types judges nothing, on either side.
    learning::TargetKeys hanja(QStringLiteral("漢가"), Language::Korean);
    EXPECT_FALSE(hanja.lastKey(QStringLiteral("漢")));
    EXPECT_FALSE(hanja.lastKey(QStringLiteral("ㄱ")));
    EXPECT_TRUE(hanja.lastKey(QStringLiteral("漢ㄱ")));
    EXPECT_FALSE(target.lastKey(QStringLiteral("T…")));
    // The caret decides which character was typed.
    const auto middle = target.lastKey(QStringLiteral("TV 가"), 1);
    ASSERT_TRUE(middle);
    EXPECT_EQ(learning::keyLabel(middle->expected, Language::English), QStringLiteral("T"));
}

// Keys with their times; '#' is Shift alone, 'E' Enter, '<' Backspace.
struct NextCase {
    const char* name;
    const char* target;
    const char* typed;
    int caret;         // -1: at the end
    const char* next;  // the key's label, "-" for none
    Language language = Language::Korean;
};

const NextCase kNextCases[] = {
    {"first_key", "가나", "", -1, "ㄱ"},
    {"vowel_of_the_syllable", "가나", "ㄱ", -1, "ㅏ"},
    {"next_syllable", "가나", "가", -1, "ㄴ"},
    {"final_consonant", "간자", "가", -1, "ㄴ"},
    {"after_the_final", "간자", "간", -1, "ㅈ"},
    {"second_part_of_a_compound_final", "앉자", "안", -1, "ㅈ"},
    {"second_part_of_a_compound_vowel", "과", "고", -1, "ㅏ"},
    // 간 typed for 가나: its ㄴ becomes 나's when the ㅏ comes.
    {"final_that_moves_on", "가나", "간", -1, "ㅏ"},
    {"after_a_wrong_syllable", "가나", "고", -1, "ㄴ"},
    {"blank_between_words", "가 나", "가", -1, "SPACE"},
    {"after_the_blank", "가 나", "가 ", -1, "ㄴ"},
    {"the_blank_ends_the_line", "가나", "가나", -1, "SPACE"},
    {"past_the_end", "가", "가나", -1, "-"},
    {"caret_inside", "가나", "가나", 1, "ㄴ"},
    {"shift_jamo", "빠", "", -1, "ㅃ"},
    {"english_capital", "Hi", "", -1, "H", Language::English},
    {"english_letter", "Hi", "H", -1, "i", Language::English},
};

void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

class Next : public testing::TestWithParam<NextCase> {};

TEST_P(Next, KeyToPressAfterWhatIsTyped) {
    const NextCase& c = GetParam();
    const learning::TargetKeys target(QString::fromUtf8(c.target), c.language);
    const auto next = target.nextKey(QString::fromUtf8(c.typed), c.caret);
    const std::string got =
        next ? learning::keyLabel(next->key, next->language).toStdString() : std::string("-");
    EXPECT_EQ(got, c.next);
}
INSTANTIATE_TEST_SUITE_P(Cases, Next, testing::ValuesIn(kNextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TimingCase {
    const char* name;
    const char* keys;
    std::vector<qint64> times;
    const char* intervals;  // per judged press, "-" for untimed
};

const TimingCase kTimingCases[] = {
    {"first_key_of_the_line_is_not_timed", "rk", {1000, 1250}, "- 250"},
    {"shift_alone_does_not_restart_the_interval", "#Qk", {0, 100, 300}, "- 200"},
    {"backspace_restarts_the_interval", "rj<k", {0, 100, 400, 700}, "- 100 300"},
    {"enter_is_not_a_key_press", "rEk", {0, 100, 350}, "- 350"},
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class Timing : public testing::TestWithParam<TimingCase> {};

TEST_P(Timing, IntervalFromThePreviousKeyPress) {
    const TimingCase& c = GetParam();
    Box box(QStringLiteral("빠가나"), Language::Korean);
    QStringList got;
    for (size_t i = 0; c.keys[i]; ++i) {
        const char key = c.keys[i];
        if (key == '#' || key == 'E') {
            box.judge().keyDown(key == '#' ? Qt::Key_Shift : Qt::Key_Return, c.times[i]);
            EXPECT_FALSE(box.judge().textChanged(box.text()));
            continue;
        }
        if (box.type(key, c.times[i]) == QStringLiteral("-")) continue;
        got << (box.last()->intervalMs ? QString::number(*box.last()->intervalMs)
                                       : QStringLiteral("-"));
    }
    EXPECT_EQ(got.join(u' ').toStdString(), c.intervals);
}
INSTANTIATE_TEST_SUITE_P(Cases, Timing, testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timing, ANewLineAndAChangeByTheProgramJudgeNothing) {
    learning::TextPressJudge judge;
    judge.beginLine(QStringLiteral("가"), Language::Korean);
    judge.keyDown(Qt::Key_R, 0);
    ASSERT_TRUE(judge.textChanged(QStringLiteral("ㄱ")));
    // The box emptied by the program: no key came before the change.
    EXPECT_FALSE(judge.textChanged(QString()));
    judge.beginLine(QStringLiteral("가"), Language::Korean);
    judge.keyDown(Qt::Key_R, 5000);
    const auto press = judge.textChanged(QStringLiteral("ㄱ"));
    ASSERT_TRUE(press);
    EXPECT_FALSE(press->intervalMs);
}

struct DrillCase {
    Language language;
    qint16 target;
    keyboard::ShiftNeed shift;
    qint16 pressed;
    keyboard::ModifierMask modifiers;
    const char* expected;
    const char* typed;
};

const DrillCase kDrillCases[] = {
    {Language::Korean, 81, keyboard::ShiftNeed::Left, 81, 1, "ㅃ", "ㅃ"},
    {Language::Korean, 81, keyboard::ShiftNeed::Right, 81, 0, "ㅃ", "ㅂ"},
    {Language::Korean, 65, keyboard::ShiftNeed::None, 83, 0, "ㅁ", "ㄴ"},
    {Language::English, 49, keyboard::ShiftNeed::Right, 49, 1, "!", "!"},
    {Language::English, 65, keyboard::ShiftNeed::None, 65, 2, "a", "a"},  // Ctrl is not Shift
};

class Drill : public testing::TestWithParam<DrillCase> {};

TEST_P(Drill, TargetAndPressedKeyWithShift) {
    const DrillCase& c = GetParam();
    const JudgedPress press =
        learning::judgeDrillPress(c.language, c.target, c.shift, c.pressed, c.modifiers, 120);
    EXPECT_EQ(learning::keyLabel(press.expected, c.language), QString::fromUtf8(c.expected));
    EXPECT_EQ(learning::keyLabel(press.pressed, c.language), QString::fromUtf8(c.typed));
    EXPECT_EQ(press.right(), std::string(c.expected) == c.typed);
    EXPECT_EQ(press.intervalMs, 120);
}
INSTANTIATE_TEST_SUITE_P(Cases, Drill, testing::ValuesIn(kDrillCases));

}  // namespace
