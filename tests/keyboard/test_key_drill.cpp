/*
 * Plays presses into a KeyDrill and checks the judged result, the counters, the next target and
 * the pictures on the board. DrillWorld builds the drill over a seeded or scripted random source,
 * so the targets are known or can be reproduced. SetLevel draws the first target and a right
 * KeyPress draws the next, so a scripted draw has to be queued before the call that uses it. A
 * full stroke is showPressed, KeyPress and KeyRelease in that order; a test that calls KeyPress
 * alone leaves the key held.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>

#include "keyboard/engine/KeyDrill.h"

using namespace keyboard;

namespace {

constexpr ModifierMask kNone = maskOf(Modifier::None);
constexpr ModifierMask kShift = maskOf(Modifier::Shift);
constexpr ModifierMask kCtrl = maskOf(Modifier::Ctrl);
constexpr ModifierMask kAlt = maskOf(Modifier::Alt);

// A drill over a given random source and repetition count.
struct DrillWorld {
    // The drill draws from *random and asks the lambda for the repetition count, so both members
    // are declared before drill: members are built in declaration order and destroyed in reverse.
    // Without a BuildKeyTables call the drill uses the Korean levels.
    explicit DrillWorld(std::unique_ptr<core::Random> r, qint16 recur = 1)
        : random(std::move(r)), recurCount(recur), drill(*random, [this] { return recurCount; }) {}

    // Presses the current target the right way (with Shift when it needs one) and releases it.
    PressOutcome pressTarget() {
        // Key and mask are read before the press, because a right press moves targetKey and
        // needShift on to the next target. Read afterwards, they would release the wrong key and
        // leave the pressed one held.
        const qint16 key = drill.targetKey();
        // The mask carries no side, so targets for the left and for the right Shift are both
        // pressed with kShift.
        const ModifierMask mask = drill.needShift() == ShiftNeed::None ? kNone : kShift;
        drill.showPressed(key);
        const PressOutcome outcome = drill.KeyPress(key, mask);
        drill.KeyRelease(key);
        return outcome;
    }

    std::unique_ptr<core::Random> random;
    qint16 recurCount;
    KeyDrill drill;
};

// The seed is fixed, so the press number in a failure message leads to the same target on the next
// run.
std::unique_ptr<core::Random> seeded(quint64 seed = 7) {
    return std::make_unique<core::SeededRandom>(seed);
}
// Always the first character of the set while it is allowed.
std::unique_ptr<core::Random> firstChar() {
    return std::make_unique<core::ScriptedRandom>(std::initializer_list<double>{0.0});
}

struct LengthCase {
    const char* name;
    Language language;
    qint16 level;
    qint16 recur;
    int rightPresses;  // the press that ends the level
    LevelEnd end;
};

// The counts are 2 * keys * recur + 1. The home row has 7 keys, so one repetition gives 2 * 7 * 1
// + 1 = 15 and three give 2 * 7 * 3 + 1 = 43. Finished belongs to the last level of a language,
// index 8 in Korean and 6 in English; the other levels here end with Next.
const LengthCase kLengthCases[] = {
    {"two_keys_once", Language::Korean, 5, 1, 5, LevelEnd::Next},
    {"home_row_once", Language::Korean, 0, 1, 15, LevelEnd::Next},
    {"last_korean_level_42_keys", Language::Korean, 8, 1, 85, LevelEnd::Finished},
    {"home_row_three_times", Language::Korean, 0, 3, 43, LevelEnd::Next},
    {"last_english_level", Language::English, 6, 1, 85, LevelEnd::Finished},
    {"english_double_consonant_free", Language::English, 5, 2, 9, LevelEnd::Next},
    {"korean_shift_jamo", Language::Korean, 6, 1, 11, LevelEnd::Next},
};

class LevelLengthTest : public ::testing::TestWithParam<LengthCase> {};

// Expects no level end up to the press before the last, then the end on exactly the next one. The
// count is held from both sides, so a level that ends one press early or late fails.
TEST_P(LevelLengthTest, LevelEndsAfterTwiceKeysTimesRepetitions) {
    const LengthCase& c = GetParam();
    DrillWorld w(seeded(), c.recur);
    w.drill.BuildKeyTables(c.language);
    ASSERT_EQ(w.drill.SetLevel(c.level), LevelEnd::None);
    for (int press = 1; press < c.rightPresses; ++press) {
        const PressOutcome outcome = w.pressTarget();
        ASSERT_EQ(outcome.result, PressResult::Right) << "press " << press;
        ASSERT_EQ(outcome.levelEnd, LevelEnd::None) << "press " << press;
    }
    const PressOutcome last = w.pressTarget();
    EXPECT_EQ(last.result, PressResult::Right);
    EXPECT_EQ(last.levelEnd, c.end);
    // The press that ends the level is counted too, so the score equals the number of presses
    // made.
    EXPECT_EQ(w.drill.score(), c.rightPresses);
    EXPECT_EQ(w.drill.faults(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, LevelLengthTest, ::testing::ValuesIn(kLengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The source keeps drawing 0.0, which would give ㅜ every time. Since the last target may not
// repeat, every second draw moves on to ㅡ.
TEST(KeyDrill, TwoKeyLevelAlternates) {
    DrillWorld w(firstChar());
    w.drill.SetLevel(5);
    QString targets = w.drill.targetChar();
    for (int i = 0; i < 3; ++i) {
        w.pressTarget();
        targets += w.drill.targetChar();
    }
    EXPECT_EQ(targets, QStringLiteral("ㅜㅡㅜㅡ"));
}

TEST(KeyDrill, NoTargetFollowsItselfEvenAcrossLevels) {
    DrillWorld w(seeded(3));
    w.drill.SetLevel(0);
    qint16 prev = w.drill.prevDrillCode();
    for (int i = 0; i < 200; ++i) {
        if (i % 7 == 0) {
            // Steps 0 and 21 pick level 0, steps 7 and 14 level 2, so the run covers restarting
            // the same level as well as switching to another.
            w.drill.SetLevel(static_cast<qint16>(i % 3 == 0 ? 0 : 2));
        } else {
            w.pressTarget();
        }
        ASSERT_NE(w.drill.prevDrillCode(), prev) << "step " << i;
        prev = w.drill.prevDrillCode();
    }
}

// What may not repeat is the drill code, which includes the Shift, not the bare key. ㄱ is 82 and ㄲ
// is 1082, so one may follow the other.
TEST(KeyDrill, SameKeyWithShiftMayFollow) {
    // ㄱ (R) then ㄲ (Shift+R) are different characters on one key.
    DrillWorld w(std::make_unique<core::ScriptedRandom>(std::initializer_list<double>{0.0}));
    w.drill.SetLevel(1);  // ㅂㅈㄷㄱ
    // The cast is valid because this test built the source as a ScriptedRandom; DrillWorld only
    // keeps it as the base class.
    auto* random = static_cast<core::ScriptedRandom*>(w.random.get());
    // 0.9 * 4 = 3.6 gives position 3, counted from 0. The push comes before pressTarget because
    // the right press inside it draws the next target.
    random->push(0.9);  // ㄱ
    w.pressTarget();
    ASSERT_EQ(w.drill.targetChar(), QStringLiteral("ㄱ"));
    // 0.7 * 5 = 3.5 gives position 3 again, and SetLevel draws at once, so this push has to come
    // first as well.
    random->push(0.7);  // ㄲ in ㅃㅉㄸㄲㅆ
    w.drill.SetLevel(6);
    EXPECT_EQ(w.drill.targetChar(), QStringLiteral("ㄲ"));
    EXPECT_EQ(w.drill.targetKey(), 82);
}

TEST(KeyDrill, ShiftedTargetNeedsShift) {
    DrillWorld w(firstChar());
    w.drill.SetLevel(6);  // ㅃ first
    ASSERT_EQ(w.drill.targetChar(), QStringLiteral("ㅃ"));
    EXPECT_EQ(w.drill.targetKey(), 81);
    EXPECT_EQ(w.drill.needShift(), ShiftNeed::Right);
    EXPECT_EQ(w.drill.board().picture(81), QStringLiteral("KEYI"));
    EXPECT_EQ(w.drill.board().picture(keys::RightShift), QStringLiteral("KEY98I"));
    EXPECT_EQ(w.drill.board().picture(keys::LeftShift), QStringLiteral("KEY68"));

    // The right key in the wrong Shift state costs a fault and gets a cross, but keeps its blue
    // cap because it is still the target. Releasing it changes neither.
    const PressOutcome plain = w.drill.KeyPress(81, kNone);
    EXPECT_EQ(plain.result, PressResult::WrongShift);
    EXPECT_EQ(w.drill.faults(), 1);
    EXPECT_EQ(w.drill.board().picture(81), QStringLiteral("KEYI"));
    EXPECT_TRUE(w.drill.board().crossShown(81));
    w.drill.KeyRelease(81);
    EXPECT_EQ(w.drill.board().picture(81), QStringLiteral("KEYI"));
    EXPECT_TRUE(w.drill.board().crossShown(81));

    // Ctrl+Shift is not exactly Shift.
    EXPECT_EQ(w.drill.KeyPress(81, kShift | kCtrl).result, PressResult::WrongShift);
    EXPECT_EQ(w.drill.faults(), 2);

    const PressOutcome shifted = w.drill.KeyPress(81, kShift);
    EXPECT_EQ(shifted.result, PressResult::Right);
    EXPECT_EQ(w.drill.score(), 1);
    EXPECT_FALSE(w.drill.board().crossShown(81));
    EXPECT_TRUE(w.drill.WrongKeys().isEmpty());
    // Q is still held: its pressed cap until it is released. The next target is ㅉ.
    ASSERT_EQ(w.drill.targetChar(), QStringLiteral("ㅉ"));
    // showPressed was not called, so the pressed cap comes from the right KeyPress itself. After
    // the release Q is plain, not blue, because W (87) is the target by then.
    EXPECT_EQ(w.drill.board().picture(81), QStringLiteral("KEYP"));
    w.drill.KeyRelease(81);
    EXPECT_EQ(w.drill.board().picture(81), QStringLiteral("KEY"));
    EXPECT_EQ(w.drill.board().picture(87), QStringLiteral("KEYI"));
    // ㅉ is typed by the left hand too, so right Shift stays blue from one target to the next.
    EXPECT_EQ(w.drill.board().picture(keys::RightShift), QStringLiteral("KEY98I"));
}

TEST(KeyDrill, ShiftKeyTurnsBackAfterTheShiftedTarget) {
    // The last level: position 21 is ~ (back-quote key, right Shift), position 0 the digit 1.
    DrillWorld w(std::make_unique<core::ScriptedRandom>(std::initializer_list<double>{0.5}));
    w.drill.SetLevel(8);
    ASSERT_EQ(w.drill.targetChar(), QStringLiteral("~"));
    EXPECT_EQ(w.drill.board().picture(keys::RightShift), QStringLiteral("KEY98I"));
    // Queued ahead of the press that draws with it. The new target needs no Shift, so the press
    // also has to take the blue off right Shift.
    static_cast<core::ScriptedRandom*>(w.random.get())->push(0.0);
    EXPECT_EQ(w.drill.KeyPress(192, kShift).result, PressResult::Right);
    ASSERT_EQ(w.drill.targetChar(), QStringLiteral("1"));
    EXPECT_EQ(w.drill.needShift(), ShiftNeed::None);
    EXPECT_EQ(w.drill.board().picture(keys::RightShift), QStringLiteral("KEY98"));
    EXPECT_EQ(w.drill.board().picture(keys::LeftShift), QStringLiteral("KEY68"));
}

struct ModifierCase {
    const char* name;
    ModifierMask mask;
    PressResult result;
};

// A plain target rejects only a mask that is exactly Shift. Ctrl+Shift differs from kShift, so it
// passes here, while the same mask is wrong on a shifted target.
const ModifierCase kPlainTargetCases[] = {
    {"no_modifier", kNone, PressResult::Right},
    {"shift_is_wrong", kShift, PressResult::WrongShift},
    {"ctrl_is_right", kCtrl, PressResult::Right},
    {"alt_is_right", kAlt, PressResult::Right},
    {"ctrl_shift_is_right", kCtrl | kShift, PressResult::Right},
};

class PlainTargetTest : public ::testing::TestWithParam<ModifierCase> {};

TEST_P(PlainTargetTest, ModifiersOnATargetWithoutShift) {
    DrillWorld w(firstChar());
    w.drill.SetLevel(1);  // ㅂ first
    ASSERT_EQ(w.drill.targetChar(), QStringLiteral("ㅂ"));
    const PressOutcome outcome = w.drill.KeyPress(81, GetParam().mask);
    EXPECT_EQ(outcome.result, GetParam().result);
    // One judged press moves exactly one of the two counters.
    const bool right = GetParam().result == PressResult::Right;
    EXPECT_EQ(w.drill.score(), right ? 1 : 0);
    EXPECT_EQ(w.drill.faults(), right ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, PlainTargetTest, ::testing::ValuesIn(kPlainTargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes a wrong key through its stages: the pressed cap, the plain cap with a cross once it is
// judged, and the same after release. The release redraws the cap but must not remove the cross.
TEST(KeyDrill, WrongKeyKeepsItsCrossUntilTheNextRightPress) {
    DrillWorld w(firstChar());
    w.drill.SetLevel(0);  // ㅁ first
    ASSERT_EQ(w.drill.targetKey(), 65);
    w.drill.showPressed(keys::Space);
    EXPECT_EQ(w.drill.board().picture(keys::Space), QStringLiteral("KEY264P"));
    EXPECT_EQ(w.drill.KeyPress(keys::Space, kNone).result, PressResult::Wrong);
    EXPECT_EQ(w.drill.faults(), 1);
    EXPECT_EQ(w.drill.board().picture(keys::Space), QStringLiteral("KEY264"));
    EXPECT_TRUE(w.drill.board().crossShown(keys::Space));
    w.drill.KeyRelease(keys::Space);
    EXPECT_EQ(w.drill.board().picture(keys::Space), QStringLiteral("KEY264"));
    EXPECT_TRUE(w.drill.board().crossShown(keys::Space));
    EXPECT_EQ(w.drill.WrongKeys(), QList<qint16>{keys::Space});
    // The target stays blue meanwhile.
    EXPECT_EQ(w.drill.board().picture(65), QStringLiteral("KEYI"));

    EXPECT_EQ(w.drill.KeyPress(65, kNone).result, PressResult::Right);
    EXPECT_FALSE(w.drill.board().crossShown(keys::Space));
    EXPECT_TRUE(w.drill.WrongKeys().isEmpty());
}

TEST(KeyDrill, KeysOffTheBoardCountButChangeNoPicture) {
    DrillWorld w(firstChar());
    w.drill.SetLevel(0);
    // This has to be a copy: a reference would follow the drill's own board, and the comparison
    // below would always hold.
    const Board before = w.drill.board();
    w.drill.showPressed(27);
    EXPECT_EQ(w.drill.KeyPress(27, kNone).result, PressResult::Wrong);   // Escape
    EXPECT_EQ(w.drill.KeyPress(112, kNone).result, PressResult::Wrong);  // F1
    w.drill.KeyRelease(27);
    EXPECT_EQ(w.drill.faults(), 2);
    // The outer parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(w.drill.WrongKeys(), (QList<qint16>{27, 112}));
    for (const KeyDef& key : keyTable()) {
        EXPECT_EQ(w.drill.board().picture(key.code), before.picture(key.code));
        EXPECT_FALSE(w.drill.board().crossShown(key.code));
    }
}

TEST(KeyDrill, ModifiersAloneAndTheComposingInputMethodCountNothing) {
    DrillWorld w(firstChar());
    w.drill.SetLevel(0);
    // The mask holds Shift for all three codes, so the key code alone decides that the press is
    // ignored, before key or Shift state is judged.
    for (const qint16 code : {keys::Shift, keys::Ctrl, keys::Alt}) {
        w.drill.showPressed(code);
        EXPECT_EQ(w.drill.KeyPress(code, kShift).result, PressResult::Ignored);
    }
    // The composing input method gets a result of its own, so a caller can tell it from a lone
    // modifier. Neither moves a counter or the target.
    EXPECT_EQ(w.drill.KeyPress(keys::ImeProcessing, kNone).result, PressResult::InputMethodOff);
    EXPECT_EQ(w.drill.score(), 0);
    EXPECT_EQ(w.drill.faults(), 0);
    EXPECT_TRUE(w.drill.WrongKeys().isEmpty());
    EXPECT_EQ(w.drill.targetChar(), QStringLiteral("ㅁ"));
}

TEST(KeyDrill, LastLevelRepeatsItsMessageAndKeepsTheTarget) {
    DrillWorld w(seeded());
    w.drill.BuildKeyTables(Language::English);
    w.drill.SetLevel(6);
    PressOutcome outcome;
    // With 42 keys and one repetition this takes 85 right presses, as in last_english_level.
    do {
        outcome = w.pressTarget();
    } while (outcome.levelEnd == LevelEnd::None);
    ASSERT_EQ(outcome.levelEnd, LevelEnd::Finished);
    const QString target = w.drill.targetChar();
    const qint16 score = w.drill.score();
    // The name is checked in two parts because the seed decides the target, and a width can stand
    // between KEY and I, as in KEY45I for the backslash.
    EXPECT_EQ(w.drill.board().picture(w.drill.targetKey()).left(3), QStringLiteral("KEY"));
    EXPECT_TRUE(w.drill.board().picture(w.drill.targetKey()).endsWith(u'I'));

    // A further right press still scores, but it draws no new target and reports Finished again.
    outcome = w.pressTarget();
    EXPECT_EQ(outcome.result, PressResult::Right);
    EXPECT_EQ(outcome.levelEnd, LevelEnd::Finished);
    EXPECT_EQ(w.drill.targetChar(), target);
    EXPECT_EQ(w.drill.score(), score + 1);

    // Picking a level starts again.
    EXPECT_EQ(w.drill.SetLevel(0), LevelEnd::None);
    EXPECT_EQ(w.drill.levelCorrect(), 0);
}

TEST(KeyDrill, CountersSurviveLeavingAndComingBack) {
    DrillWorld w(firstChar());
    w.drill.SetLevel(0);
    // This press also moves the target off ㅁ. ㅁ and the English A share drill code 65, so A can
    // come first further down without repeating the last target.
    w.pressTarget();
    w.drill.KeyPress(keys::Space, kNone);
    w.drill.KeyRelease(keys::Space);
    w.drill.KeyPress(81, kNone);  // Q, still held when the pane is left
    ASSERT_EQ(w.drill.score(), 1);
    ASSERT_EQ(w.drill.faults(), 2);

    // Deactivate empties the list of wrong keys and gives the held Q its plain cap without a
    // KeyRelease. The score and the faults stay.
    w.drill.Deactivate();
    EXPECT_TRUE(w.drill.WrongKeys().isEmpty());
    EXPECT_EQ(w.drill.board().picture(81), QStringLiteral("KEY"));
    EXPECT_TRUE(w.drill.board().crossShown(81));  // until the next level starts

    // Coming back in the other language restarts at the first level.
    w.drill.BuildKeyTables(Language::English);
    w.drill.SetLevel(0);
    EXPECT_EQ(w.drill.mLevel, 0);
    EXPECT_FALSE(w.drill.board().crossShown(81));
    EXPECT_EQ(w.drill.score(), 1);
    EXPECT_EQ(w.drill.faults(), 2);
    EXPECT_EQ(w.drill.levelCorrect(), 0);
    EXPECT_EQ(w.drill.targetChar(), QStringLiteral("A"));
}

// The level's own right and wrong presses, for its accuracy: wrong keys and wrong Shift states
// both count, and a new level starts from nothing while the run's counts go on.
TEST(KeyDrill, CountsTheLevelsOwnFaults) {
    DrillWorld w(firstChar());
    w.drill.BuildKeyTables(Language::Korean);
    w.drill.SetLevel(6);  // ㅃㅉㄸㄲㅆ: every target needs Shift.
    w.drill.KeyPress(keys::Space, kNone);
    w.drill.KeyPress(w.drill.targetKey(), kNone);  // The right key without Shift.
    w.pressTarget();
    EXPECT_EQ(w.drill.levelCorrect(), 1);
    EXPECT_EQ(w.drill.levelFaults(), 2);
    w.drill.SetLevel(0);
    EXPECT_EQ(w.drill.levelFaults(), 0);
    EXPECT_EQ(w.drill.faults(), 2);
}

TEST(KeyDrill, FingerMarkerAndInstruction) {
    // No level is set, so there is no target yet: the text is only the heading and neither finger
    // is given.
    DrillWorld w(std::make_unique<core::ScriptedRandom>(std::initializer_list<double>{0.5}));
    EXPECT_EQ(w.drill.indicatorText(), QStringLiteral("손가락 안내"));
    EXPECT_EQ(w.drill.shownFinger(), std::nullopt);
    EXPECT_EQ(w.drill.shiftFinger(), std::nullopt);
}

// The target's finger, and for a jamo with Shift the other hand's little finger on that Shift.
struct FingerCase {
    const char* name;
    qint16 level;
    double draw;
    const char16_t* target;
    int finger;
    std::optional<int> shiftFinger;
    const char16_t* instruction;
};
// The draw times the level's size gives the position: 0.5 * 7 = 3.5 is position 3, ㄹ, and 0.99 * 2
// = 1.98 is position 1, ㅖ. The instruction names the finger for the letter only, even when a Shift
// is needed.
const FingerCase kFingerCases[] = {
    {"home row, index finger", 0, 0.5, u"ㄹ", 3, std::nullopt, u"왼손 검지로 누르세요."},
    {"home row, little finger", 0, 0.0, u"ㅁ", 0, std::nullopt, u"왼손 새끼손가락으로 누르세요."},
    {"left hand double consonant, right Shift", 6, 0.0, u"ㅃ", 0, 9,
     u"왼손 새끼손가락으로 누르세요."},
    {"right hand yae, left Shift", 7, 0.0, u"ㅒ", 8, 0, u"오른손 약지로 누르세요."},
    {"right hand ye, left Shift", 7, 0.99, u"ㅖ", 9, 0, u"오른손 새끼손가락으로 누르세요."},
};

class FingerMarkers : public ::testing::TestWithParam<FingerCase> {};

TEST_P(FingerMarkers, ShowTheFingersThatPress) {
    const FingerCase& c = GetParam();
    DrillWorld w(std::make_unique<core::ScriptedRandom>(std::initializer_list<double>{c.draw}));
    w.drill.SetLevel(c.level);
    ASSERT_EQ(w.drill.targetChar(), QString::fromUtf16(c.target));
    EXPECT_EQ(w.drill.shownFinger(), c.finger);
    EXPECT_EQ(w.drill.shiftFinger(), c.shiftFinger);
    EXPECT_EQ(w.drill.indicatorText(), QString::fromUtf16(c.instruction));
}

INSTANTIATE_TEST_SUITE_P(Cases, FingerMarkers, ::testing::ValuesIn(kFingerCases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // spaces and commas of the case names are replaced. The cast matters
                             // because isalnum is undefined for a negative char.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(KeyDrill, ALevelTheListLacksChangesNothing) {
    DrillWorld w(firstChar());
    w.drill.BuildKeyTables(Language::English);
    w.drill.SetLevel(2);
    const QString target = w.drill.targetChar();
    // English has levels 0 to 6, so 7 is the first index past its end, though Korean has a level
    // 7. A successful SetLevel returns None as well, so the level and the target are what show
    // that nothing changed.
    EXPECT_EQ(w.drill.SetLevel(7), LevelEnd::None);
    EXPECT_EQ(w.drill.SetLevel(-1), LevelEnd::None);
    EXPECT_EQ(w.drill.mLevel, 2);
    EXPECT_EQ(w.drill.targetChar(), target);
}

TEST(KeyDrill, CountersStopAtTheSixteenBitLimit) {
    DrillWorld w(firstChar());
    w.drill.SetLevel(0);
    // 32770 is three more than a qint16 can hold, so the counter has to stay at 32767 and not wrap
    // to a negative number. Wrong presses leave the target in place for the right press below.
    for (int i = 0; i < 32770; ++i) w.drill.KeyPress(keys::Space, kNone);
    EXPECT_EQ(w.drill.faults(), 32767);
    // The list of wrong keys is emptied by the next right press.
    EXPECT_EQ(w.drill.KeyPress(w.drill.targetKey(), kNone).result, PressResult::Right);
    EXPECT_TRUE(w.drill.WrongKeys().isEmpty());
}

TEST(KeyDrill, ChangingLevelRestoresTheOldTargetAndShiftKeys) {
    DrillWorld w(firstChar());
    w.drill.SetLevel(6);  // ㅃ: Q and right Shift blue
    w.drill.KeyPress(81, kNone);
    // Q was never released, so SetLevel itself has to clear its blue cap, its cross and the blue
    // right Shift.
    w.drill.SetLevel(0);  // ㅁ
    EXPECT_EQ(w.drill.board().picture(81), QStringLiteral("KEY"));
    EXPECT_FALSE(w.drill.board().crossShown(81));
    EXPECT_EQ(w.drill.board().picture(keys::RightShift), QStringLiteral("KEY98"));
    EXPECT_EQ(w.drill.board().picture(65), QStringLiteral("KEYI"));
}

}  // namespace
