#include <gtest/gtest.h>

#include <string_view>

#include "widgets/KeyPositions.h"

using widgets::boardCharOf;
using widgets::keyCodeOf;
using widgets::ScanCodes;

namespace {

// The board's keys in runs of consecutive xkb key codes, from the run's first key code, as a US
// layout types them (the back quote and backslash keys end and start the codes of rows 3 and 4).
struct Row {
    quint32 firstScanCode;
    std::string_view plain;
    std::string_view shifted;
};

const Row kRows[] = {
    {10, "1234567890-=", "!@#$%^&*()_+"},
    {24, "qwertyuiop[]", "QWERTYUIOP{}"},
    {38, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {51, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {65, " ", " "},
};

}  // namespace

// Whatever the desktop's layout, each physical key types what the two-set board's caps show.
TEST(KeyPositions, EveryKeyTypesTheBoardsCharacter) {
    for (const Row& row : kRows) {
        for (std::size_t i = 0; i < row.plain.size(); ++i) {
            const quint32 scanCode = row.firstScanCode + quint32(i);
            // The Qt key is the layout's and must not matter.
            const qint16 code = keyCodeOf(scanCode, Qt::Key_unknown, ScanCodes::Xkb);
            EXPECT_EQ(boardCharOf(code, false), row.plain[i]) << "scan code " << scanCode;
            EXPECT_EQ(boardCharOf(code, true), row.shifted[i]) << "scan code " << scanCode;
        }
    }
}

// Keys that type no character of the board: Enter, Tab, Backspace, Escape, keypad 1, F1, the
// key left of Z on European boards.
TEST(KeyPositions, OtherKeysTypeNothingOfTheirOwn) {
    for (const quint32 scanCode : {36u, 23u, 22u, 9u, 87u, 67u, 94u}) {
        const qint16 code = keyCodeOf(scanCode, Qt::Key_unknown, ScanCodes::Xkb);
        EXPECT_EQ(boardCharOf(code, false), 0) << "scan code " << scanCode;
        EXPECT_EQ(boardCharOf(code, true), 0) << "scan code " << scanCode;
    }
}
