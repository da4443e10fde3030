/*
 * Checks the rules of the options panel as plain function calls, without any window. Two tables
 * feed parameterised tests: one for the repetition count typed into its box, one for what happens
 * to an edited user name. A last test checks the messages that belong to the rename outcomes. To
 * add a case, add a table row with a unique name, because that name becomes part of the test name.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "users/engine/UserOptions.h"

namespace {

using users::RecurCorrection;
using users::RenameOutcome;

// The typed text and the count in force before it go in; the count to use and the text the box
// must then show are expected back.
struct RecurCase {
    const char* name;
    const char* typed;
    qint16 current;
    qint16 count;
    const char* box;
};

std::ostream& operator<<(std::ostream& os, const RecurCase& c) { return os << c.name; }

class RecurBox : public testing::TestWithParam<RecurCase> {};
TEST_P(RecurBox, CorrectsTheText) {
    const RecurCase& c = GetParam();
    EXPECT_EQ(users::correctRecur(QString::fromUtf8(c.typed), c.current),
              (RecurCorrection{c.count, QString::fromUtf8(c.box)}));
}
// Text that is not a number gives 1, while a number out of range keeps the current count. The
// range is tested before rounding: 0.6 and 9999.4 are refused although they would round to 1 and
// 9999. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
const RecurCase kRecurCases[] = {
    {"zero_keeps_the_previous_count", "0", 3, 3, "3"},
    {"letters_give_one", "abc", 3, 1, "1"},
    {"empty_box_gives_one", "", 5, 1, "1"},
    {"above_9999_keeps_the_previous_count", "12000", 4, 4, "4"},
    {"half_rounds_to_even", "2.5", 7, 2, "2"},
    {"other_half_rounds_to_even", "3.5", 7, 4, "4"},
    {"plain_count", "12", 1, 12, "12"},
    {"largest", "9999", 1, 9999, "9999"},
    {"just_above_the_largest", "9999.4", 6, 6, "6"},
    {"below_one_keeps", "0.6", 2, 2, "2"},
    {"negative_keeps", "-3", 2, 2, "2"},
    {"blanks_around_a_number", " 8 ", 2, 8, "8"},
    {"trailing_letters_are_no_number", "3x", 2, 1, "1"},
    {"hangul_is_no_number", "가", 2, 1, "1"},
    {"infinity_is_no_number", "inf", 2, 1, "1"},
};
INSTANTIATE_TEST_SUITE_P(Options, RecurBox, testing::ValuesIn(kRecurCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RenameCase {
    const char* name;
    const char* typed;
    qint16 currentUser;
    qint16 rememberedUser;
    RenameOutcome outcome;
};

std::ostream& operator<<(std::ostream& os, const RenameCase& c) { return os << c.name; }

class Rename : public testing::TestWithParam<RenameCase> {};
TEST_P(Rename, Decides) {
    const RenameCase& c = GetParam();
    // Users 1 "가", 2 "kim", 3 "다"; user 2 is current as "kim" unless a case says otherwise.
    const QList<users::UserEntry> list{
        {1, QStringLiteral("가")}, {2, QStringLiteral("kim")}, {3, QStringLiteral("다")}};
    // The name before the edit is "kim" in each case, so typing "kim" is the unchanged case
    // whatever the list says.
    const users::RenameRequest request{QString::fromUtf8(c.typed), QStringLiteral("kim"),
                                       c.currentUser, c.rememberedUser};
    EXPECT_EQ(users::decideRename(request, list), c.outcome);
}
// Case counts, so "Kim" is a new name beside "kim". Length is counted in characters: eight Hangul
// syllables pass although they take 24 bytes in UTF-8. Two different user numbers drop the edit,
// and user 0 means that there is nobody to rename.
const RenameCase kRenameCases[] = {
    {"same_name_does_nothing", "kim", 2, 2, RenameOutcome::Unchanged},
    {"new_name_is_written", "Kim", 2, 2, RenameOutcome::Rename},
    {"user_changed_drops_the_edit", "Lee", 3, 2, RenameOutcome::OtherUser},
    {"empty_name_refused", "", 2, 2, RenameOutcome::RefusedEmpty},
    {"another_users_name_refused", "다", 2, 2, RenameOutcome::RefusedTaken},
    {"eight_hangul_characters_accepted", "가나다라마바사아", 2, 2, RenameOutcome::Rename},
    {"nine_characters_refused", "abcdefghi", 2, 2, RenameOutcome::RefusedTooLong},
    {"no_user_nothing_to_rename", "Lee", 0, 0, RenameOutcome::NoUser},
    {"blank_is_a_name", " ", 2, 2, RenameOutcome::Rename},
};
INSTANTIATE_TEST_SUITE_P(Options, Rename, testing::ValuesIn(kRenameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two refusals have fixed wording, the empty-name refusal just needs some text, and a successful
// rename must have none.
TEST(RenameMessages, EveryRefusalSaysWhy) {
    EXPECT_EQ(users::renameMessage(RenameOutcome::RefusedTaken),
              QStringLiteral("이미 등록된 이름이므로 추가할 수 없습니다"));
    EXPECT_EQ(users::renameMessage(RenameOutcome::RefusedTooLong),
              QStringLiteral("이름은 8글자 까지만 입력이 가능합니다"));
    EXPECT_FALSE(users::renameMessage(RenameOutcome::RefusedEmpty).isEmpty());
    EXPECT_TRUE(users::renameMessage(RenameOutcome::Rename).isEmpty());
}

}  // namespace
