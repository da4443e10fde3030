#include <gtest/gtest.h>

#include <QStringList>

#include "practice/engine/LineMatcher.h"

using practice::ChangeOutcome;
using practice::KeyAction;
using practice::LineMatcher;
using practice::LineTimer;
using practice::PracticeKey;
using practice::Screen;

namespace {

struct Fixture {
    explicit Fixture(Screen s) : matcher(s, timer, clock) {}
    // Types each step as one key press followed by the box's new text.
    ChangeOutcome type(const QString& text) {
        matcher.keyDown(PracticeKey::Other);
        return matcher.textChanged(text);
    }
    core::FakeClock clock{100000};
    LineTimer timer;
    LineMatcher matcher;
};

// Each row: the example, the texts the input box holds after each key (as the composer shows
// them), the check line after the last one, and whether the last change scored the line.
struct MarkCase {
    const char* name;
    Screen screen;
    const char* example;
    std::vector<const char*> steps;
    const char* check;
    bool scored;
    int wrongSounds;
};

const MarkCase kMarkCases[] = {
    // A syllable under composition is not judged until the next character begins.
    {"short_composing_not_judged", Screen::Short, "가나", {"ㄱ", "가"}, "", false, 0},
    {"short_judged_when_next_begins",
     Screen::Short,
     "가나",
     {"ㄱ", "가", "간", "가나"},
     "＿",
     false,
     0},
    {"short_wrong_syllable", Screen::Short, "가나", {"ㄱ", "거", "거ㄴ"}, "가", false, 1},
    {"short_finish_needs_one_more", Screen::Short, "ab", {"a", "ab"}, "__", false, 0},
    {"short_blank_after_finishes", Screen::Short, "ab", {"a", "ab", "ab "}, "__", true, 0},
    {"short_syllable_then_blank", Screen::Short, "가", {"ㄱ", "가", "가 "}, "＿", true, 0},
    {"short_deletion_cuts", Screen::Short, "abc", {"a", "ax", "a"}, "_", false, 1},
    // A character replaced in place (a paste over it, a selection typed over) is judged again
    // at its own position; the sentence does not end.
    {"short_replacement_rejudged", Screen::Short, "abc", {"a", "x"}, "a", false, 1},
    {"long_replacement_rejudged", Screen::Long, "abc ", {"a", "x"}, "a", false, 1},
    {"short_overwritten_in_place",
     Screen::Short,
     "가abcd",
     {"ㄱ", "가", "가x", "가ㄴ", "가ㄴb"},
     "＿a_",
     false,
     2},
    {"long_overwritten_in_place",
     Screen::Long,
     "가abcd ",
     {"ㄱ", "가", "가x", "가ㄴ", "가ㄴb"},
     "＿a_",
     false,
     2},
    // A selection replaced by a syllable: the syllable is judged at its own position once the
    // next character begins, and the characters after it keep their columns.
    {"short_syllable_over_selection",
     Screen::Short,
     "abcd",
     {"a", "ab", "abc", "aㄱ", "a가", "a가c"},
     "_b_",
     false,
     1},
    {"short_syllable_over_last",
     Screen::Short,
     "abcd",
     {"a", "ab", "abc", "abㄱ", "ab가", "ab가d"},
     "__c_",
     false,
     1},
    {"long_syllable_over_last",
     Screen::Long,
     "abcd ",
     {"a", "ab", "abc", "abㄱ", "ab가", "ab가d"},
     "__c_",
     false,
     1},
    {"short_letter_over_middle", Screen::Short, "abcd", {"a", "ab", "abc", "axc"}, "_b_", false, 1},
    // Only the replaced position is judged again: a wrong character after it sounds once.
    {"long_letter_over_middle_only",
     Screen::Long,
     "abcd ",
     {"a", "ab", "abx", "ayx", "abx"},
     "__c",
     false,
     2},
    // Everything selected and typed over starts the marks afresh.
    {"short_all_typed_over", Screen::Short, "abc", {"a", "ab", "x", "xb"}, "a_", false, 1},
    {"short_retyped_judged_again", Screen::Short, "abc", {"a", "ax", "a", "ab"}, "__", false, 1},
    {"short_empty_example_first_char", Screen::Short, "", {"x"}, "", true, 0},
    // Several characters at once (a paste): each gets its mark under its own example character.
    {"short_paste_marks_every_position", Screen::Short, "abcd", {"abc"}, "___", false, 0},
    {"short_paste_marks_wrong_ones", Screen::Short, "abcd", {"axc"}, "_b_", false, 1},
    {"short_paste_after_syllable",
     Screen::Short,
     "가나다",
     {"ㄱ", "가", "가나다"},
     "＿＿",
     false,
     0},
    {"long_line_ends_on_blank", Screen::Long, "ab ", {"a", "ab", "ab "}, "___", true, 0},
    {"long_syllables",
     Screen::Long,
     "가나 ",
     {"ㄱ", "가", "간", "가나", "가나 "},
     "＿＿_",
     true,
     0},
    {"long_double_ending_finished_by_single", Screen::Long, "가", {"ㄱ", "가", "가 "}, "", true, 0},
    // Skipping a character shifts the later comparisons: the final blank lands early, is judged
    // wrong and does not finish the line; one more single-byte character does.
    {"long_skip_shifts", Screen::Long, "abc ", {"a", "ac", "ac "}, "_bc", false, 2},
    {"long_skip_then_one_more", Screen::Long, "abc ", {"a", "ac", "ac ", "ac x"}, "_bc ", true, 3},
    {"long_two_at_once", Screen::Long, "abc ", {"ab"}, "__", false, 0},
    // An input emptied at once (select all, delete) or by taking back the last jamo starts the
    // line over: the next character is judged at once.
    {"short_emptied_at_once", Screen::Short, "abcd", {"a", "ab", "abc", "", "a"}, "_", false, 0},
    {"short_jamo_taken_back", Screen::Short, "1b", {"ㄱ", "", "1"}, "_", false, 0},
    {"long_emptied_at_once",
     Screen::Long,
     "abc ",
     {"a", "ab", "abc", "", "a", "ab"},
     "__",
     false,
     0},
    {"long_jamo_taken_back", Screen::Long, "1b ", {"ㄱ", "", "1"}, "_", false, 0},
    {"long_deletion_cuts_and_rejudges",
     Screen::Long,
     "abc ",
     {"a", "ax", "a", "ab"},
     "__",
     false,
     1},
};

class Marking : public testing::TestWithParam<MarkCase> {};

TEST_P(Marking, MarksAndScoresAsTyped) {
    const MarkCase& c = GetParam();
    Fixture f(c.screen);
    f.matcher.beginLine(QString::fromUtf8(c.example));
    ChangeOutcome last;
    int sounds = 0;
    for (const char* step : c.steps) {
        const QString typed = QString::fromUtf8(step);
        last = f.type(typed);
        sounds += last.wrongKey ? 1 : 0;
        // One mark per judged position: never more marks than typed or example characters.
        EXPECT_LE(f.matcher.checkLine().size(), typed.size()) << step;
        EXPECT_LE(f.matcher.checkLine().size(), f.matcher.example().size()) << step;
        f.clock.advance(250);
    }
    EXPECT_EQ(f.matcher.checkLine(), QString::fromUtf8(c.check));
    EXPECT_EQ(last.scored, c.scored);
    EXPECT_EQ(sounds, c.wrongSounds);
}
INSTANTIATE_TEST_SUITE_P(Lines, Marking, testing::ValuesIn(kMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Speed: strokes of the right characters per minute from the line's first key, halves to even.
struct SpeedCase {
    int strokes;
    int ms;
    qint16 speed;
};
const SpeedCase kSpeedCases[] = {{20, 6000, 200}, {10, 4000, 150}, {3, 8000, 22}, {5, 8000, 38}};

class Speed : public testing::TestWithParam<SpeedCase> {};

TEST_P(Speed, StrokesPerMinuteOfTheLine) {
    const SpeedCase& c = GetParam();
    Fixture f(Screen::Short);
    const QString example(c.strokes, QLatin1Char('a'));
    f.matcher.beginLine(example);
    QString typed;
    for (int i = 0; i < c.strokes; ++i) {
        typed += QLatin1Char('a');
        f.type(typed);
        if (i == 0) f.clock.advance(c.ms);  // All the line's time after its first key.
    }
    ChangeOutcome out = f.type(typed + QLatin1Char(' '));
    ASSERT_TRUE(out.scored);
    ASSERT_TRUE(out.speed.has_value());
    EXPECT_EQ(*out.speed, c.speed);
}
INSTANTIATE_TEST_SUITE_P(Examples, Speed, testing::ValuesIn(kSpeedCases));

TEST(Scoring, WrongSyllableCostsItsFullWeight) {
    Fixture f(Screen::Short);
    f.matcher.beginLine(QStringLiteral("산"));
    f.type(QStringLiteral("선"));
    ChangeOutcome out = f.type(QStringLiteral("선 "));
    ASSERT_TRUE(out.scored);
    EXPECT_EQ(f.matcher.correctStrokes(), 0);
    EXPECT_EQ(f.matcher.wrongStrokes(), 3);
    ASSERT_TRUE(out.accuracy.has_value());
    EXPECT_EQ(*out.accuracy, 0.0f);
}

TEST(Scoring, WrongLoneJamoCostsNothing) {
    Fixture f(Screen::Short);
    f.matcher.beginLine(QStringLiteral("ㄱa"));
    f.type(QStringLiteral("x"));
    f.type(QStringLiteral("xa"));
    ASSERT_TRUE(f.type(QStringLiteral("xa ")).scored);
    EXPECT_EQ(f.matcher.wrongStrokes(), 0);
    EXPECT_EQ(f.matcher.correctStrokes(), 1);

    // On the long screen the wrong jamo as the last character finishes the line: still free.
    Fixture g(Screen::Long);
    g.matcher.beginLine(QStringLiteral("aㄱ"));
    g.type(QStringLiteral("a"));
    ASSERT_TRUE(g.type(QStringLiteral("ax")).scored);
    EXPECT_EQ(g.matcher.wrongStrokes(), 0);
    EXPECT_EQ(g.matcher.correctStrokes(), 1);
}

TEST(Scoring, AccuracyAcrossLinesOfTheScreen) {
    Fixture f(Screen::Long);
    // 2 right and 1 wrong stroke.
    f.matcher.beginLine(QStringLiteral("abc"));
    f.type(QStringLiteral("a"));
    f.type(QStringLiteral("ab"));
    ChangeOutcome out = f.type(QStringLiteral("abx"));
    ASSERT_TRUE(out.scored);
    ASSERT_TRUE(out.accuracy.has_value());
    EXPECT_FLOAT_EQ(*out.accuracy, 2.0f / 3.0f);
    // The counts carry over to the next line of the same screen.
    f.matcher.beginLine(QStringLiteral("z"));
    out = f.type(QStringLiteral("z"));
    ASSERT_TRUE(out.scored);
    EXPECT_FLOAT_EQ(*out.accuracy, 3.0f / 4.0f);
}

// The scored line's own figures, whatever the lines before it: strokes of the right characters
// (가 2, 산 3, a 1) and of the wrong ones (their full weight), characters typed right.
TEST(Scoring, EachLineGivesItsOwnFigures) {
    struct Row {
        const char* example;
        const char* typed;  // Typed one character at a time; the last one scores the line.
        int right, wrong, chars;
    };
    const Row rows[] = {
        {"가산", "가산 ", 5, 0, 2},
        {"가산", "가선 ", 2, 3, 1},
        {"abc", "ab  ", 2, 1, 2},  // A blank where c stands costs c's stroke.
        {"a b", "a b ", 3, 0, 3},  // Blanks count as characters.
    };
    Fixture f(Screen::Short);
    // A line before them all, so that the screen's counts are not the line's.
    f.matcher.beginLine(QStringLiteral("zz"));
    f.type(QStringLiteral("z"));
    f.type(QStringLiteral("zx"));
    ASSERT_TRUE(f.type(QStringLiteral("zx ")).scored);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.example + std::string(" / ") + row.typed);
        f.matcher.beginLine(QString::fromUtf8(row.example));
        const QString typed = QString::fromUtf8(row.typed);
        ChangeOutcome out = f.type(typed.left(1));
        f.clock.advance(1500);
        for (qsizetype n = 2; n <= typed.size(); ++n) out = f.type(typed.left(n));
        ASSERT_TRUE(out.scored);
        ASSERT_TRUE(out.line.has_value());
        EXPECT_EQ(out.line->rightStrokes, row.right);
        EXPECT_EQ(out.line->wrongStrokes, row.wrong);
        EXPECT_EQ(out.line->rightChars, row.chars);
        EXPECT_FLOAT_EQ(out.line->seconds, 1.5f);
    }
}

TEST(KeyHandling, KeysPerScreen) {
    struct Row {
        PracticeKey key;
        KeyAction shortAction, longAction;
    };
    const Row rows[] = {
        {PracticeKey::Navigation, KeyAction::Swallow, KeyAction::Swallow},
        {PracticeKey::Tab, KeyAction::Pass, KeyAction::Swallow},
        {PracticeKey::Paste, KeyAction::Pass, KeyAction::Swallow},
        {PracticeKey::Enter, KeyAction::TypeSpace, KeyAction::TypeSpace},
        {PracticeKey::Other, KeyAction::Pass, KeyAction::Pass},
    };
    for (const Row& r : rows) {
        Fixture s(Screen::Short), l(Screen::Long);
        EXPECT_EQ(s.matcher.keyDown(r.key), r.shortAction);
        EXPECT_EQ(l.matcher.keyDown(r.key), r.longAction);
        // Swallowed keys do not start the line timer.
        EXPECT_EQ(l.timer.WaitFirstKey, r.longAction == KeyAction::Swallow);
    }
}

TEST(KeyHandling, EnterOnEmptyInputStartsTheTimerAndTypesABlank) {
    Fixture f(Screen::Long);
    f.matcher.beginLine(QStringLiteral(" ab "));
    f.clock.advance(5000);  // Reading the example is not timed.
    EXPECT_EQ(f.matcher.keyDown(PracticeKey::Enter), KeyAction::TypeSpace);
    EXPECT_FALSE(f.timer.WaitFirstKey);
    f.matcher.textChanged(QStringLiteral(" "));
    EXPECT_EQ(f.matcher.checkLine(), QStringLiteral("_"));
    f.clock.advance(3000);
    f.type(QStringLiteral(" a"));
    f.type(QStringLiteral(" ab"));
    ChangeOutcome out = f.type(QStringLiteral(" ab "));
    ASSERT_TRUE(out.scored);
    EXPECT_EQ(*out.speed, 80);  // 4 strokes in 3 s.
}

TEST(KeyHandling, LongScreenIgnoresProgramChangesBeforeTheFirstKey) {
    Fixture f(Screen::Long);
    f.matcher.beginLine(QStringLiteral("ab "));
    ChangeOutcome out = f.matcher.textChanged(QStringLiteral("zzzz"));
    EXPECT_FALSE(out.scored);
    EXPECT_TRUE(f.matcher.checkLine().isEmpty());
}

TEST(Limits, CountersStopAtTheirLimitAndPracticeGoesOn) {
    for (Screen s : {Screen::Short, Screen::Long}) {
        Fixture f(s);
        const QString line(4000, QLatin1Char('a'));
        ChangeOutcome out;
        for (int i = 0; i < 10; ++i) {
            f.matcher.beginLine(line);
            f.matcher.keyDown(PracticeKey::Other);
            out = f.matcher.textChanged(line + QStringLiteral("  "));
            ASSERT_TRUE(out.scored);
        }
        EXPECT_LE(f.matcher.correctStrokes(), 32767);
        EXPECT_GE(f.matcher.correctStrokes(), 32767 - 4000);
        ASSERT_TRUE(out.accuracy.has_value());
        EXPECT_EQ(*out.accuracy, 1.0f);
    }
}

TEST(Limits, SpeedAbove32767Shows32767) {
    Fixture f(Screen::Long);
    const QString line(3000, QLatin1Char('a'));
    f.matcher.beginLine(line);
    f.matcher.keyDown(PracticeKey::Other);
    f.clock.advance(10);
    ChangeOutcome out = f.matcher.textChanged(line + QLatin1Char(' '));
    ASSERT_TRUE(out.speed.has_value());
    EXPECT_EQ(*out.speed, 32767);
}

}  // namespace
