/*
 * Checks how keyCodeOf turns a key event into a key code and how modifierMaskOf packs modifiers
 * into bits. With ScanCodes::Xkb the physical key decides and the Qt key is only the fallback;
 * with ScanCodes::None the Qt key decides alone. The table covers single events both ways, then a
 * sweep over the scan codes checks that the keys in keyTable() can be reached.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "keyboard/engine/KeyCodes.h"

using namespace keyboard;

namespace {

struct CodeCase {
    const char* name;
    quint32 scanCode;  // xkb key code: Linux input code + 8
    int qtKey;
    ScanCodes scanCodes;
    qint16 code;
};

// Scan code 38 shows the difference between the modes: it gives 65 under Xkb, but with None it is
// ignored and Key_Q gives 81. A shifted symbol maps to the key that carries it, so Key_ParenRight
// gives 48. An event that matches nothing gives 255.
const CodeCase kCodeCases[] = {
    // By the physical key, whatever the layout makes of it.
    {"shift_one_is_key_one", 10, Qt::Key_Exclam, ScanCodes::Xkb, 49},
    {"a_under_a_french_layout", 38, Qt::Key_Q, ScanCodes::Xkb, 65},
    {"hangul_keysym_on_q", 24, 0x0ab2, ScanCodes::Xkb, 81},
    {"back_quote", 49, Qt::Key_AsciiTilde, ScanCodes::Xkb, 192},
    {"backslash", 51, Qt::Key_Bar, ScanCodes::Xkb, 220},
    {"apostrophe", 48, Qt::Key_QuoteDbl, ScanCodes::Xkb, 222},
    {"slash", 61, Qt::Key_Question, ScanCodes::Xkb, 191},
    {"space", 65, Qt::Key_Space, ScanCodes::Xkb, 32},
    {"backspace", 22, Qt::Key_Backspace, ScanCodes::Xkb, 8},
    {"tab", 23, Qt::Key_Backtab, ScanCodes::Xkb, 9},
    {"caps", 66, Qt::Key_CapsLock, ScanCodes::Xkb, 20},
    {"enter", 36, Qt::Key_Return, ScanCodes::Xkb, 13},
    {"left_shift", 50, Qt::Key_Shift, ScanCodes::Xkb, 16},
    {"right_shift", 62, Qt::Key_Shift, ScanCodes::Xkb, 16},
    {"left_ctrl", 37, Qt::Key_Control, ScanCodes::Xkb, 17},
    {"right_alt_as_hangul_key", 108, Qt::Key_Hangul, ScanCodes::Xkb, 18},
    {"hangul_key", 130, Qt::Key_Hangul, ScanCodes::Xkb, 21},
    {"escape", 9, Qt::Key_Escape, ScanCodes::Xkb, 27},
    {"f12", 96, Qt::Key_F12, ScanCodes::Xkb, 123},
    {"unknown_scan_code_falls_back", 250, Qt::Key_M, ScanCodes::Xkb, 77},
    {"no_scan_code_falls_back", 0, Qt::Key_Slash, ScanCodes::Xkb, 191},
    // Without scan codes the Qt key decides.
    {"qt_letter", 0, Qt::Key_F, ScanCodes::None, 70},
    {"qt_shifted_digit", 0, Qt::Key_ParenRight, ScanCodes::None, 48},
    {"qt_tilde", 0, Qt::Key_AsciiTilde, ScanCodes::None, 192},
    {"qt_colon", 0, Qt::Key_Colon, ScanCodes::None, 186},
    {"qt_greater", 0, Qt::Key_Greater, ScanCodes::None, 190},
    {"qt_plus", 0, Qt::Key_Plus, ScanCodes::None, 187},
    {"qt_underscore", 0, Qt::Key_Underscore, ScanCodes::None, 189},
    {"qt_brace", 0, Qt::Key_BraceRight, ScanCodes::None, 221},
    {"qt_alt", 0, Qt::Key_Alt, ScanCodes::None, 18},
    {"qt_f1", 0, Qt::Key_F1, ScanCodes::None, 112},
    {"scan_code_ignored_without_xkb", 38, Qt::Key_Q, ScanCodes::None, 81},
    {"nothing_known", 0, Qt::Key_unknown, ScanCodes::None, 255},
};

class KeyCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(KeyCodeTest, EventGivesTheKeyCode) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(keyCodeOf(c.scanCode, c.qtKey, c.scanCodes), c.code);
}

INSTANTIATE_TEST_SUITE_P(Tables, KeyCodeTest, ::testing::ValuesIn(kCodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every key of the board is reached by its physical key.
TEST(KeyCodes, EveryBoardKeyHasAScanCode) {
    QSet<qint16> reached;
    // Starts at 9, the xkb code of Escape (1 + 8). Qt key 0 names no key, so the board codes
    // collected here come from the scan code and not from the fallback.
    for (quint32 scan = 9; scan < 256; ++scan) reached.insert(keyCodeOf(scan, 0, ScanCodes::Xkb));
    for (const KeyDef& key : keyTable()) {
        qint16 code = key.code;
        // The board tells left from right, but an event does not: scan codes 50 and 62 both give
        // 16. Without folding the two sides into one code, these keys would never be found in the
        // set.
        if (code == keys::LeftShift || code == keys::RightShift) code = keys::Shift;
        if (code == keys::LeftCtrl || code == keys::RightCtrl) code = keys::Ctrl;
        if (code == keys::LeftAlt || code == keys::RightAlt) code = keys::Alt;
        EXPECT_TRUE(reached.contains(code)) << code;
    }
}

// Shift is 1, and Ctrl and Alt together are 6. Keypad and Meta add no bits, so Shift on a keypad
// key still gives 1.
TEST(KeyCodes, ModifierMask) {
    EXPECT_EQ(modifierMaskOf(Qt::NoModifier), 0);
    EXPECT_EQ(modifierMaskOf(Qt::ShiftModifier), 1);
    EXPECT_EQ(modifierMaskOf(Qt::ShiftModifier | Qt::KeypadModifier), 1);
    EXPECT_EQ(modifierMaskOf(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(modifierMaskOf(Qt::MetaModifier), 0);
}

}  // namespace
