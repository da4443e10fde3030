/*
 * Checks the tables behind the key drill against values written out by hand: drill codes, labels,
 * fingers, board geometry and key pictures. DrillCodeOf turns a character into one number for key
 * and Shift, decodeDrillCode splits it again, and FingerOf and shiftFor tell which finger and
 * which Shift the key takes. The character tables are built per language, while the key layout is
 * one list for both. Board is the part with changing state, and each test that uses it starts from
 * a new one.
 */
#include <gtest/gtest.h>

#include "keyboard/engine/KeyDrill.h"
#include "keyboard/engine/KeyboardModel.h"

using namespace keyboard;

namespace {

// drillCode holds key and Shift in one number: the bare key code without Shift, 1000 more for
// right Shift, 10000 more for left Shift. 0 means the character was not found in that language's
// tables.
struct DrillCodeCase {
    const char* name;
    Language language;
    const char* character;  // UTF-8, one character
    qint16 drillCode;
};

// ㄸ is on E (69), a left-hand key, so right Shift gives 1000 + 69 = 1069. ㅖ is on P (80), a
// right-hand key, so left Shift gives 10000 + 80 = 10080. Shifted jamo are found in the English
// tables too, but A is found only in English, and a small a not even there.
const DrillCodeCase kDrillCodeCases[] = {
    {"double_jamo_right_shift", Language::Korean, "ㄸ", 1069},
    {"double_vowel_left_shift", Language::Korean, "ㅖ", 10080},
    {"tilde_right_shift", Language::Korean, "~", 1192},
    {"question_left_shift", Language::English, "?", 10191},
    {"korean_letter", Language::Korean, "ㅁ", 65},
    {"latin_letter_in_korean", Language::Korean, "A", 0},
    {"latin_letter_in_english", Language::English, "A", 65},
    {"lower_case_is_not_found", Language::English, "a", 0},
    {"last_letter", Language::Korean, "ㅋ", 90},
    {"jamo_in_english", Language::English, "ㅃ", 1081},
    {"digit_zero", Language::English, "0", 48},
    {"back_quote", Language::Korean, "`", 192},
    {"close_paren_left_shift", Language::Korean, ")", 10048},
    {"bar_left_shift", Language::English, "|", 10220},
    {"hangul_syllable", Language::Korean, "가", 0},
};

class DrillCodeTest : public ::testing::TestWithParam<DrillCodeCase> {};

TEST_P(DrillCodeTest, CharacterGivesItsKeyAndShift) {
    const DrillCodeCase& c = GetParam();
    const KeyTables tables = BuildKeyTables(c.language);
    const QString character = QString::fromUtf8(c.character);
    // The lookup takes a single QChar, so longer text would be tested on its first UTF-16 unit
    // only.
    ASSERT_EQ(character.size(), 1);
    EXPECT_EQ(DrillCodeOf(tables, character.at(0)), c.drillCode);
}

INSTANTIATE_TEST_SUITE_P(Tables, DrillCodeTest, ::testing::ValuesIn(kDrillCodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    qint16 drillCode;
    qint16 key;
    ShiftNeed shift;
};

TEST(DrillCode, DecodesKeyAndShift) {
    // 10191 is above 1000 as well as above 10000, so the larger offset has to be tried first:
    // taking off 1000 would leave 9191, which is no key. 1000 itself stays a bare key code,
    // because the right Shift range starts above it.
    const DecodeCase cases[] = {{1069, 69, ShiftNeed::Right},  {10080, 80, ShiftNeed::Left},
                                {1192, 192, ShiftNeed::Right}, {10191, 191, ShiftNeed::Left},
                                {65, 65, ShiftNeed::None},     {1000, 1000, ShiftNeed::None}};
    for (const DecodeCase& c : cases) {
        const DrillTarget t = decodeDrillCode(c.drillCode);
        EXPECT_EQ(t.key, c.key) << c.drillCode;
        EXPECT_EQ(t.shift, c.shift) << c.drillCode;
    }
}

struct LabelCase {
    const char* name;
    qint16 code;
    const char* korean;
    const char* english;
};

// In Korean a key with a double form shows both characters, while a digit key shows no shifted
// symbol. Left, right and plain codes of a modifier share one label, as 10016 and 16 do. Keys that
// are not on the board, such as Escape, have an empty one.
const LabelCase kLabelCases[] = {
    {"double_vowel_key", 79, "ㅐㅒ", "O"},
    {"backspace", 8, "DEL", "DEL"},
    {"plain_jamo", 65, "ㅁ", "A"},
    {"double_consonant", 81, "ㅂㅃ", "Q"},
    {"digit", 55, "7", "7"},
    {"back_quote", 192, "`", "`"},
    {"backslash", 220, "\\", "\\"},
    {"apostrophe", 222, "'", "'"},
    {"space", 32, "SPACE", "SPACE"},
    {"left_shift", 10016, "SHIFT", "SHIFT"},
    {"plain_shift", 16, "SHIFT", "SHIFT"},
    {"right_ctrl", 1017, "CTRL", "CTRL"},
    {"left_alt", 10018, "ALT", "ALT"},
    {"caps", 20, "CAPS", "CAPS"},
    {"enter", 13, "ENTER", "ENTER"},
    {"tab", 9, "TAB", "TAB"},
    {"escape", 27, "", ""},
    {"function_key", 112, "", ""},
};

class KeyLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(KeyLabelTest, LabelInBothLanguages) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(KeyLabel(c.code, Language::Korean), QString::fromUtf8(c.korean));
    EXPECT_EQ(KeyLabel(c.code, Language::English), QString::fromUtf8(c.english));
}

INSTANTIATE_TEST_SUITE_P(Tables, KeyLabelTest, ::testing::ValuesIn(kLabelCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FingerCase {
    qint16 code;
    std::optional<int> finger;
};

// The left hand reaches as far as the digit 6 (54) and B (66), both finger 3, and the right hand
// starts at 7 (55) with finger 6. No finger is given for a wide key such as Space or for a key off
// the board (27).
TEST(FingerOf, FingerTable) {
    const FingerCase cases[] = {
        {81, 0},
        {65, 0},
        {90, 0},
        {49, 0},
        {192, 0},
        {87, 1},
        {50, 1},
        {69, 2},
        {51, 2},
        {82, 3},
        {70, 3},
        {66, 3},
        {54, 3},
        {89, 6},
        {77, 6},
        {55, 6},
        {73, 7},
        {188, 7},
        {79, 8},
        {190, 8},
        {57, 8},
        {80, 9},
        {48, 9},
        {220, 9},
        {186, 9},
        {222, 9},
        {191, 9},
        {189, 9},
        {187, 9},
        {32, std::nullopt},
        {13, std::nullopt},
        {keys::LeftShift, std::nullopt},
        {27, std::nullopt},
    };
    for (const FingerCase& c : cases) EXPECT_EQ(FingerOf(c.code), c.finger) << c.code;
    EXPECT_EQ(FingerName(3), QStringLiteral("왼손 검지"));
    EXPECT_EQ(FingerName(9), QStringLiteral("오른손 새끼손가락"));
    // 10 is one past the last finger and gives an empty name.
    EXPECT_EQ(FingerName(10), QString());
}

// The whole board in drawing order, row by row from the left, as the drill screen shows it: row,
// key code, left edge and width in px, finger (0 left little ... 9 right little).
struct BoardKey {
    int row;
    qint16 code;
    int left;
    int width;
    int finger;  // kNone: a wide key without a finger of its own.
};
// Fingers count from 0, so -1 cannot be mistaken for one. It keeps the table in plain ints and
// becomes nullopt in the test.
constexpr int kNone = -1;
// Neighbouring 32 px keys of one hand step by 35 px, and the step is wider where the hands meet:
// 51 px from 6 at 213 to 7 at 264. Every row starts at 3 and ends at 534, for example 436 + 98 for
// right Shift and 481 + 53 for right Ctrl, so a changed width has to be made up elsewhere in its
// row.
const BoardKey kBoard[] = {
    {1, 192, 3, 32, 0},         // back-quote
    {1, 49, 38, 32, 0},         // 1
    {1, 50, 73, 32, 1},         // 2
    {1, 51, 108, 32, 2},        // 3
    {1, 52, 143, 32, 3},        // 4
    {1, 53, 178, 32, 3},        // 5
    {1, 54, 213, 32, 3},        // 6
    {1, 55, 264, 32, 6},        // 7
    {1, 56, 299, 32, 7},        // 8
    {1, 57, 334, 32, 8},        // 9
    {1, 48, 369, 32, 9},        // 0
    {1, 189, 404, 32, 9},       // -
    {1, 187, 439, 32, 9},       // =
    {1, 8, 474, 60, kNone},     // Backspace
    {2, 9, 3, 49, kNone},       // Tab
    {2, 81, 54, 32, 0},         // Q
    {2, 87, 89, 32, 1},         // W
    {2, 69, 124, 32, 2},        // E
    {2, 82, 159, 32, 3},        // R
    {2, 84, 194, 32, 3},        // T
    {2, 89, 244, 32, 6},        // Y
    {2, 85, 279, 32, 6},        // U
    {2, 73, 314, 32, 7},        // I
    {2, 79, 349, 32, 8},        // O
    {2, 80, 384, 32, 9},        // P
    {2, 219, 419, 32, 9},       // [
    {2, 221, 454, 32, 9},       // ]
    {2, 220, 489, 45, 9},       // backslash
    {3, 20, 3, 55, kNone},      // Caps Lock
    {3, 65, 60, 32, 0},         // A
    {3, 83, 95, 32, 1},         // S
    {3, 68, 130, 32, 2},        // D
    {3, 70, 165, 32, 3},        // F
    {3, 71, 200, 32, 3},        // G
    {3, 72, 250, 32, 6},        // H
    {3, 74, 285, 32, 6},        // J
    {3, 75, 320, 32, 7},        // K
    {3, 76, 355, 32, 8},        // L
    {3, 186, 390, 32, 9},       // ;
    {3, 222, 425, 32, 9},       // '
    {3, 13, 460, 74, kNone},    // Enter
    {4, 10016, 3, 68, kNone},   // left Shift
    {4, 90, 73, 32, 0},         // Z
    {4, 88, 108, 32, 1},        // X
    {4, 67, 143, 32, 2},        // C
    {4, 86, 178, 32, 3},        // V
    {4, 66, 213, 32, 3},        // B
    {4, 78, 263, 32, 6},        // N
    {4, 77, 298, 32, 6},        // M
    {4, 188, 333, 32, 7},       // ,
    {4, 190, 368, 32, 8},       // .
    {4, 191, 403, 32, 9},       // /
    {4, 1016, 436, 98, kNone},  // right Shift
    {5, 10017, 3, 53, kNone},   // left Ctrl
    {5, 10018, 78, 53, kNone},  // left Alt
    {5, 32, 133, 264, kNone},   // Space
    {5, 1018, 399, 53, kNone},  // right Alt
    {5, 1017, 481, 53, kNone},  // right Ctrl
};

TEST(KeyTable, TheWholeBoard) {
    const auto table = keyTable();
    // The sizes are asserted first because the loop uses one index for both tables. By row the
    // keys are 14 + 14 + 13 + 12 + 5 = 58.
    ASSERT_EQ(table.size(), std::size(kBoard));
    ASSERT_EQ(table.size(), 58u);
    // Rows lie 34 px apart, 32 px of key and 2 px of gap. They are numbered from 1, hence the row
    // - 1 in the lookup below.
    const int rowTops[] = {63, 97, 131, 165, 199};
    for (size_t i = 0; i < std::size(kBoard); ++i) {
        const BoardKey& expected = kBoard[i];
        const KeyDef& key = table[i];
        SCOPED_TRACE(testing::Message() << "key " << i << ", code " << expected.code);
        EXPECT_EQ(key.row, expected.row);
        EXPECT_EQ(key.code, expected.code);
        EXPECT_EQ(key.left, expected.left);
        EXPECT_EQ(key.width, expected.width);
        EXPECT_EQ(key.top, rowTops[expected.row - 1]);
        EXPECT_EQ(key.height, 32);
        // Both branches need one common type, so the int is wrapped in an optional by hand.
        const std::optional<int> finger =
            expected.finger == kNone ? std::nullopt : std::optional<int>(expected.finger);
        EXPECT_EQ(key.finger, finger);
        EXPECT_EQ(FingerOf(expected.code), finger);
        // Compares addresses, so findKey has to return the entry of this very table, and keyTable
        // has to give access to it without copying. It also rules out a code listed twice, since
        // both entries could not be the one found.
        EXPECT_EQ(findKey(expected.code), &key);
        EXPECT_FALSE(KeyLabel(expected.code, Language::Korean).isEmpty());
    }
    // Key events report Shift, Ctrl and Alt without a side; those are not on the board.
    for (const qint16 code : {keys::Shift, keys::Ctrl, keys::Alt})
        EXPECT_EQ(findKey(code), nullptr);
}

TEST(KeyTables, EveryLevelCharacterHasAKeyAndAFinger) {
    for (const Language language : {Language::Korean, Language::English}) {
        const KeyTables tables = BuildKeyTables(language);
        // Asserted before last() is called, because last() needs a list that is not empty.
        ASSERT_EQ(tables.LevelKeys.size(), language == Language::Korean ? 9 : 7);
        ASSERT_EQ(tables.LevelNames.size(), tables.LevelKeys.size());
        // The same 42 gives the last level its length in the drill: 2 * 42 + 1 = 85 right presses
        // at one repetition.
        EXPECT_EQ(tables.LevelKeys.last().size(), 42);
        EXPECT_EQ(tables.SymbolKeys.size(), 42);
        EXPECT_EQ(tables.SymbolCodes.size(), 42);
        for (const QString& level : tables.LevelKeys) {
            for (const QChar c : level) {
                const qint16 code = DrillCodeOf(tables, c);
                // 0 is the answer for a character without a key, so the finger lookup that follows
                // would have nothing to look up.
                ASSERT_NE(code, 0) << QString(c).toStdString();
                const std::optional<int> finger = FingerOf(decodeDrillCode(code).key);
                ASSERT_TRUE(finger.has_value()) << QString(c).toStdString();
                // 4 and 5 lie between the two index fingers, 3 and 6, and no level character is
                // typed with them.
                EXPECT_NE(*finger, 4);
                EXPECT_NE(*finger, 5);
            }
        }
    }
    // The digits start with 1 in Korean and with 0 in English, so a draw of position 0 gives a
    // different key in each language.
    EXPECT_EQ(BuildKeyTables(Language::Korean).LevelKeys.last().left(10),
              QStringLiteral("1234567890"));
    EXPECT_EQ(BuildKeyTables(Language::English).LevelKeys.last().left(11),
              QStringLiteral("0123456789`"));
    EXPECT_EQ(BuildKeyTables(Language::English).LevelNames.last(),
              QStringLiteral("숫자/기호글쇠 익히기"));
}

// The shifted character takes the Shift of the other hand, as shiftFor says.
TEST(KeyTables, ShiftOfTheOtherHand) {
    const KeyTables tables = BuildKeyTables(Language::Korean);
    // A copy, so the append leaves the tables as they are. The symbols include characters typed
    // without Shift, such as the back-quote (192), and the loop skips those.
    QList<qint16> shifted = tables.ShiftJamoCodes;
    shifted.append(tables.SymbolCodes);
    for (qint16 code : shifted) {
        const DrillTarget t = decodeDrillCode(code);
        if (t.shift == ShiftNeed::None) continue;
        // The result is used without a check, so every shifted code has to lie on a key with a
        // finger. For 1069 that is key 69 with finger 2, a left-hand finger, so right Shift is
        // due; for 10080 it is key 80 with finger 9, so left Shift.
        const int finger = *FingerOf(t.key);
        EXPECT_EQ(t.shift, finger <= 4 ? ShiftNeed::Right : ShiftNeed::Left) << code;
        EXPECT_EQ(shiftFor(t.key), t.shift) << code;
    }
    // Space and Enter have no finger, so there is no opposite hand to take a Shift from.
    EXPECT_EQ(shiftFor(keys::Space), ShiftNeed::None);
    EXPECT_EQ(shiftFor(keys::Enter), ShiftNeed::None);
}

struct PictureCase {
    const char* name;
    qint16 code;
    // A plain int, so that a case can also hold a number outside the named states.
    int state;
    const char* picture;  // the key's picture afterwards
    bool cross;
};

// A picture name is KEY, then the width unless it is 32, then a letter for the state: Space is 264
// px wide, so state 1 gives KEY264I. States 3 and 4 show the cross, and 4 has the blue cap as
// well. State 7 ends with the plain cap and no cross.
const PictureCase kPictureCases[] = {
    {"space_indicated", 32, 1, "KEY264I", false},
    {"right_shift_pressed", 1016, 2, "KEY98P", false},
    {"letter_wrong_shows_cross", 65, 3, "KEY", true},
    {"letter_wrong_shift_blue_and_cross", 65, 4, "KEYI", true},
    {"backslash_normal", 220, 0, "KEY45", false},
    {"enter_pressed", 13, 2, "KEY74P", false},
    {"left_shift_indicated", 10016, 1, "KEY68I", false},
    {"state_out_of_range", 65, 7, "KEY", false},
};

class SetKeyPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SetKeyPictureTest, PictureAndCross) {
    const PictureCase& c = GetParam();
    Board board;
    board.SetKeyPicture(c.code, static_cast<KeyPictureState>(c.state));
    EXPECT_EQ(board.picture(c.code), QString::fromLatin1(c.picture));
    EXPECT_EQ(board.crossShown(c.code), c.cross);
}

INSTANTIATE_TEST_SUITE_P(Tables, SetKeyPictureTest, ::testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetKeyPicture, CodeOffTheBoardChangesNothing) {
    Board board;
    const Board before = board;
    // Runs states 0 to 4 on two codes without a cap: Shift without a side, since the board has
    // only 10016 and 1016, and Escape.
    for (int state = 0; state <= 4; ++state) {
        board.SetKeyPicture(keys::Shift, static_cast<KeyPictureState>(state));
        board.SetKeyPicture(27, static_cast<KeyPictureState>(state));
    }
    for (const KeyDef& key : keyTable()) {
        EXPECT_EQ(board.picture(key.code), before.picture(key.code));
        EXPECT_FALSE(board.crossShown(key.code));
    }
    // Asking for the picture of a key that is not there gives an empty string.
    EXPECT_EQ(board.picture(keys::Shift), QString());
}

// The cross is kept apart from the picture: Pressed and Normal change the cap and leave the cross
// from Wrong standing until hideCrosses. The drill depends on this to redraw a released key and
// still show the mistake.
TEST(SetKeyPicture, LaterStatesKeepTheCross) {
    Board board;
    board.SetKeyPicture(65, KeyPictureState::Wrong);
    board.SetKeyPicture(65, KeyPictureState::Pressed);
    board.SetKeyPicture(65, KeyPictureState::Normal);
    EXPECT_EQ(board.picture(65), QStringLiteral("KEY"));
    EXPECT_TRUE(board.crossShown(65));
    board.hideCrosses();
    EXPECT_FALSE(board.crossShown(65));
}

}  // namespace
