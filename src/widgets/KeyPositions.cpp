/*
 * Translates a key press into a layout-independent key code, and that code into the character the
 * board types. keyCodeOf tries the native scan code through fromInputCode first and falls back to
 * fromQtKey; both helpers answer 0 for a key they do not know. hasKnownPosition tells a caller
 * beforehand which of the two routes keyCodeOf will take. boardCharOf then works on the code
 * alone, so both routes must produce the same numbering. The functions share only constant tables
 * and keep no state.
 */
#include "widgets/KeyPositions.h"

#include <iterator>

namespace widgets {
namespace {

// Not 0, which the two helpers use internally for "no match"; boardCharOf has no character for it
// and gives 0.
constexpr qint16 kUnknownKey = 255;

// Linux input codes (linux/input-event-codes.h) of a PC keyboard -> virtual-key codes.
qint16 fromInputCode(quint32 code) {
    // The index is the input code itself, so an entry added or dropped in the middle shifts every
    // key after it. Input code 16, for example, gives 81, the Q key. A 0 marks a code without a
    // key.
    static constexpr qint16 kMain[] = {
        0,   27,  49,  50,  51,  52,  53,  54,  55,
        56,  // 0-9: reserved, Esc, 1-8
        57,  48,  189, 187, 8,   9,   81,  87,  69,
        82,  // 10-19: 9 0 - = BS Tab Q W E R
        84,  89,  85,  73,  79,  80,  219, 221, 13,
        17,  // 20-29: T Y U I O P [ ] Enter LCtrl
        65,  83,  68,  70,  71,  72,  74,  75,  76,
        186,  // 30-39: A S D F G H J K L ;
        222, 192, 16,  220, 90,  88,  67,  86,  66,
        78,  // 40-49: ' ` LShift \ Z X C V B N
        77,  188, 190, 191, 16,  106, 18,  32,  20,
        112,  // 50-59: M , . / RShift KP* LAlt Space Caps F1
        113, 114, 115, 116, 117, 118, 119, 120, 121,
        144,  // 60-69: F2-F10 NumLock
        145, 103, 104, 105, 109, 100, 101, 102, 107,
        97,                                           // 70-79: Scroll KP7 KP8 KP9 KP- KP4-6 KP+ KP1
        98,  99,  96,  110, 0,   0,   226, 122, 123,  // 80-88: KP2 KP3 KP0 KP. - - 102nd F11 F12
    };
    // Codes 84 and 85 return their 0 from here and never reach the switch, so a case for them
    // below would have no effect.
    if (code < std::size(kMain)) return kMain[code];
    // The codes above 88 that matter are sparse, so they are listed singly instead of lengthening
    // the table.
    switch (code) {
        case 96:
            return 13;  // keypad Enter
        case 97:
            return 17;  // right Ctrl
        case 98:
            return 111;  // keypad /
        case 99:
            return 44;  // Print Screen
        // The same 18 as the left Alt, so a key code cannot tell the two apart; isInputModeKey
        // compares the raw scan code (100 + 8 = 108) for that reason.
        case 100:
            return 18;  // right Alt (often the Hangul key on Korean desktops)
        case 102:
            return 36;  // Home
        case 103:
            return 38;  // Up
        case 104:
            return 33;  // Page Up
        case 105:
            return 37;  // Left
        case 106:
            return 39;  // Right
        case 107:
            return 35;  // End
        case 108:
            return 40;  // Down
        case 109:
            return 34;  // Page Down
        case 110:
            return 45;  // Insert
        case 111:
            return 46;  // Delete
        case 119:
            return 19;  // Pause
        case 122:
            return 21;  // Hangul
        case 123:
            return 25;  // Hanja
        case 125:
            return 91;  // left Meta
        case 126:
            return 92;  // right Meta
        case 127:
            return 93;  // Menu
        default:
            return 0;
    }
}

// Only the symbol is known here, not the position, so signs are placed as on a US layout. Digits
// and letters need no table, because their Qt values equal their key codes (Key_A is 65).
qint16 fromQtKey(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<qint16>(key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<qint16>(key);
    // F5 gives 112 + 4 = 116, the same as entry 63 of the input code table.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<qint16>(112 + key - Qt::Key_F1);
    switch (key) {
        // The shifted symbols are their unshifted keys.
        case Qt::Key_Exclam:
            return 49;
        case Qt::Key_At:
            return 50;
        case Qt::Key_NumberSign:
            return 51;
        case Qt::Key_Dollar:
            return 52;
        case Qt::Key_Percent:
            return 53;
        case Qt::Key_AsciiCircum:
            return 54;
        case Qt::Key_Ampersand:
            return 55;
        case Qt::Key_Asterisk:
            return 56;
        case Qt::Key_ParenLeft:
            return 57;
        // The closing parenthesis sits on the 0 key, matching index 0 of kShiftedDigits in
        // boardCharOf. The two mappings have to change together.
        case Qt::Key_ParenRight:
            return 48;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return 189;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return 219;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return 221;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return 220;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return 186;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return 222;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return 191;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Key_Backtab, yet it is the same physical key.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Hangul:
            return 21;
        case Qt::Key_Hangul_Hanja:
            return 25;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Print:
            return 44;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        // The Qt key does not say which side was pressed, so the left key's code stands for both;
        // only the scan code route can give 92.
        case Qt::Key_Meta:
            return 91;
        case Qt::Key_Menu:
            return 93;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        default:
            return 0;
    }
}

}  // namespace

qint16 keyCodeOf(quint32 nativeScanCode, int qtKey, ScanCodes scanCodes) {
    // Xkb codes are input codes plus 8. The subtraction is unsigned, so a smaller value, such as
    // the 0 of a synthetic event, would wrap to a huge number; 8 itself would be the reserved
    // input code 0.
    if (scanCodes == ScanCodes::Xkb && nativeScanCode > 8) {
        // A 0 falls through to the Qt key. With a French layout the key right of Tab has scan code
        // 24 and Qt key A; 24 - 8 = 16 gives 81, so it still counts as Q.
        if (const qint16 code = fromInputCode(nativeScanCode - 8)) return code;
    }
    const qint16 code = fromQtKey(qtKey);
    return code ? code : kUnknownKey;
}

bool hasKnownPosition(quint32 nativeScanCode, ScanCodes scanCodes) {
    // Has to stay the same condition as the scan code branch of keyCodeOf, since hangulBoardCharOf
    // relies on a true result meaning that the position was used.
    return scanCodes == ScanCodes::Xkb && nativeScanCode > 8 && fromInputCode(nativeScanCode - 8);
}

char boardCharOf(qint16 keyCode, bool shift) {
    // Letter codes are the capitals' ASCII values, so only the unshifted case is converted: 81 -
    // 65 + 97 = 113, 'q'.
    if (keyCode >= 'A' && keyCode <= 'Z') return char(shift ? keyCode : keyCode - 'A' + 'a');
    if (keyCode >= '0' && keyCode <= '9') {
        // Indexed by digit, so it starts with the sign of the 0 key: code 49 with Shift reads
        // index 1, '!'.
        static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
        return shift ? kShiftedDigits[keyCode - '0'] : char(keyCode);
    }
    struct Sign {
        qint16 code;
        char plain;
        char shifted;
    };
    // The space bar and the sign keys, by their key codes.
    static constexpr Sign kSigns[] = {
        {32, ' ', ' '},  {186, ';', ':'},  {187, '=', '+'}, {188, ',', '<'},
        {189, '-', '_'}, {190, '.', '>'},  {191, '/', '?'}, {192, '`', '~'},
        {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'},
    };
    for (const Sign& sign : kSigns) {
        if (sign.code == keyCode) return shift ? sign.shifted : sign.plain;
    }
    // Keypad digits end here as well, because their codes (96 to 105) lie outside the ranges
    // above; the caller then lets the key type its own text.
    return 0;
}

}  // namespace widgets
