#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/Random.h"
#include "practice/engine/LongSession.h"
#include "practice/engine/ShortSession.h"

using namespace practice;

namespace {

using Kind = ShortSession::Step::Kind;

struct LevelLengthCase {
    const char* name;
    int position, levelCount;
    qint16 recur;
    int examples;  // Examples shown before the level ends.
    Kind end;
};

// A level ends after 5 * recur examples, with 0 counted as one: 3 gives 15, 0 gives 5. It is the
// last level when position is levelCount - 1, as 9 of 10 and 7 of 8 are.
const LevelLengthCase kLevelLengthCases[] = {
    {"first_level_once", 0, 10, 1, 5, Kind::NextLevel},
    {"three_repetitions", 3, 10, 3, 15, Kind::NextLevel},
    {"last_korean_level", 9, 10, 1, 5, Kind::LastLevelDone},
    {"last_english_level", 7, 8, 2, 10, Kind::LastLevelDone},
    {"no_repetitions_counts_as_one", 0, 10, 0, 5, Kind::NextLevel},
};

class LevelLength : public testing::TestWithParam<LevelLengthCase> {};

TEST_P(LevelLength, EndsAfterFiveExamplesPerRepetition) {
    const LevelLengthCase& c = GetParam();
    core::FakeClock clock;
    core::ScriptedRandom random{0.0};
    ShortSession session(clock);
    // The language is English even in the case named for Korean, so no promotional text can come
    // up; the draw 0.0 picks index 0, "one".
    session.startLevel(c.position, c.levelCount, Language::English, c.recur);
    ASSERT_TRUE(session.setEntries({"one", "two"}));
    for (int i = 1; i <= c.examples; ++i) {
        const ShortSession::Step step = session.next(random);
        ASSERT_EQ(step.kind, Kind::Example) << "example " << i;
        EXPECT_EQ(step.entry, "one");
    }
    // The end is reported by one more next call, not together with the last example.
    EXPECT_EQ(session.next(random).kind, c.end);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLength, testing::ValuesIn(kLevelLengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShortSession, EmptyEntriesAreNeverShown) {
    core::FakeClock clock;
    ShortSession session(clock);
    session.startLevel(0, 10, Language::English, 1);
    EXPECT_FALSE(session.setEntries({"", "  ", ""}));
    EXPECT_FALSE(session.hasEntries());
    ASSERT_TRUE(session.setEntries({"", " 가나 ", "  ", "다"}));
    // R * (2 - 1) rounded: 0.4 -> the first usable entry, 0.6 -> the second; blanks trimmed.
    core::ScriptedRandom random{0.4, 0.6};
    EXPECT_EQ(session.next(random).entry, "가나");
    EXPECT_EQ(session.next(random).entry, "다");
    // A file with nothing usable keeps the entries before.
    EXPECT_FALSE(session.setEntries({" "}));
    EXPECT_TRUE(session.hasEntries());
}

TEST(ShortSession, KoreanDrawsPromotionalTexts) {
    core::FakeClock clock;
    ShortSession session(clock);
    session.startLevel(8, 10, Language::Korean, 1);  // Sayings.
    session.setEntries({"가"});
    // 0.9 is high enough for a promotional text, and position 8 of 10 is a sentence level, so a
    // sentence is chosen. Its text is not among the entries: entry stays empty and the caller has
    // to go by choice.
    core::ScriptedRandom random{0.9, 0.0};
    const ShortSession::Step step = session.next(random);
    ASSERT_TRUE(step.choice);
    EXPECT_EQ(step.choice->source, ExampleChoice::Source::PromoSentence);
    EXPECT_EQ(step.entry, QString());
}

// The learner's own sentences: no promotional text even in Korean, and the level runs again.
TEST(ShortSession, OwnSentencesAloneAndAgain) {
    core::FakeClock clock;
    ShortSession session(clock);
    session.startOwnLevel(10, Language::Korean, 1);
    ASSERT_TRUE(session.setEntries({"내가 쓴 문장", "또 하나"}));
    // 0.9 would draw a promotional text in a Korean level; here it is an entry.
    core::ScriptedRandom random{0.9, 0.1, 0.9, 0.1, 0.9};
    for (int i = 0; i < ShortSession::kExamplesPerRepeat; ++i) {
        const ShortSession::Step step = session.next(random);
        ASSERT_TRUE(step.choice);
        EXPECT_EQ(step.choice->source, ExampleChoice::Source::Entry) << i;
    }
    EXPECT_EQ(session.next(random).kind, Kind::LevelAgain);
    // A level of the list after it is one of the list again.
    session.startLevel(9, 10, Language::Korean, 1);
    EXPECT_FALSE(session.isOwnLevel());
}

// endPauseIfDue returns true for the call that ends a pause: it is false with no pause running and
// at 5199 ms, true at 5200.
TEST(ShortSession, PauseLastsTwoHundredMillisecondsOnTheClock) {
    core::FakeClock clock(5000);
    ShortSession session(clock);
    EXPECT_FALSE(session.paused());
    EXPECT_FALSE(session.endPauseIfDue());
    session.beginPause();
    EXPECT_TRUE(session.paused());
    EXPECT_EQ(session.pauseLeftMs(), 200);
    clock.advance(199);
    EXPECT_FALSE(session.endPauseIfDue());
    EXPECT_EQ(session.pauseLeftMs(), 1);
    clock.advance(1);
    EXPECT_TRUE(session.endPauseIfDue());
    EXPECT_FALSE(session.paused());
    // A new level or leaving the pane ends a pause at once.
    session.beginPause();
    session.startLevel(1, 10, Language::Korean, 1);
    EXPECT_FALSE(session.paused());
    session.beginPause();
    session.reset();
    EXPECT_FALSE(session.paused());
    EXPECT_EQ(session.shownCount(), 0);
}

// A body of `lines` short paragraphs: each becomes one line of a page.
QString paragraphs(int lines) {
    QString body;
    for (int i = 0; i < lines; ++i) body += QStringLiteral("line %1\r\n").arg(i);
    return body;
}

struct FlowCase {
    const char* name;
    int lines;
    // After each scored line, in order, until the end of the text.
    std::vector<LongSession::AfterLine> steps;
};

using After = LongSession::AfterLine;
const FlowCase kFlowCases[] = {
    {"one_line", 1, {After::EndOfText}},
    {"three_lines", 3, {After::NextLine, After::NextLine, After::EndOfText}},
    {"one_full_page",
     5,
     {After::NextLine, After::NextLine, After::NextLine, After::NextLine, After::NextPage}},
    {"page_and_a_line",
     6,
     {After::NextLine, After::NextLine, After::NextLine, After::NextLine, After::NextPage,
      After::EndOfText}},
};

class LongFlow : public testing::TestWithParam<FlowCase> {};

TEST_P(LongFlow, LinesPagesAndTheEnd) {
    const FlowCase& c = GetParam();
    LongSession session;
    session.open(paragraphs(c.lines), 1);
    Page page = session.nextPage();
    ASSERT_FALSE(page.endOfText);
    int line = 0;
    for (size_t k = 0; k < c.steps.size(); ++k) {
        // lineScored takes the index within the current page, so line goes back to 0 with each new
        // page, and nextPage has to be called before the next line is scored.
        const After after = session.lineScored(line);
        ASSERT_EQ(after, c.steps[k]) << "step " << k;
        if (after == After::NextLine) {
            ++line;
        } else if (after == After::NextPage) {
            page = session.nextPage();
            line = 0;
            if (page.endOfText) break;
        }
    }
    // A full last page is followed by an empty one: the end of the text.
    if (c.steps.back() == After::NextPage) {
        EXPECT_TRUE(page.endOfText);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LongFlow, testing::ValuesIn(kFlowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// passEnded lowers the count and returns what is left, stopping at 0. restart goes back to the
// first page and leaves the count alone: 3, 2, restart, 1, 0, 0.
TEST(LongSession, PassesCountDownAndRestartFromTheFirstPage) {
    LongSession session;
    session.open(paragraphs(2), 3);
    EXPECT_EQ(session.repeatsLeft(), 3);
    const QString first = session.nextPage().lines.value(0);
    EXPECT_EQ(session.passEnded(), 2);
    session.restart();
    EXPECT_EQ(session.nextPage().lines.value(0), first);
    EXPECT_EQ(session.passEnded(), 1);
    EXPECT_EQ(session.passEnded(), 0);
    EXPECT_EQ(session.passEnded(), 0);
}

// Reopening a text at a page: the page asked for, or the last one of a text that has fewer.
TEST(LongSession, SeeksThePageToReopen) {
    struct Row {
        int lines, page, comes;
    };
    const Row rows[] = {
        {12, 1, 1}, {12, 2, 2}, {12, 3, 3},
        {12, 9, 3}, {10, 3, 2},  // Two full pages: the second is the last.
        {3, 2, 1},  {1, 0, 1},
    };
    for (const Row& row : rows) {
        LongSession session;
        session.open(paragraphs(row.lines), 1);
        EXPECT_EQ(session.seekPage(row.page), row.comes) << row.lines << " " << row.page;
        const Page page = session.nextPage();
        EXPECT_EQ(session.pageNumber(), row.comes);
        EXPECT_EQ(page.lines.value(0),
                  QStringLiteral("line %1 ").arg((row.comes - 1) * kLinesPerPage));
    }
}

TEST(LongSession, RepetitionsBelowOneCountAsOne) {
    // -32768 is the smallest qint16, so the lower limit of 1 is checked at the very end of the
    // range.
    for (qint16 recur : {qint16(0), qint16(-1), qint16(-32768)}) {
        LongSession session;
        session.open(paragraphs(1), recur);
        EXPECT_EQ(session.repeatsLeft(), 1) << recur;
        EXPECT_EQ(session.passEnded(), 0);
    }
}

}  // namespace
