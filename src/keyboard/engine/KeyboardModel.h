#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <span>

namespace keyboard {

// The practice language the board is labelled for.
enum class Language { Korean, English };

inline Language languageOf(bool isKorean) {
    return isKorean ? Language::Korean : Language::English;
}

// Key codes in the Windows virtual-key numbering: 8 Backspace, 9 Tab, 13 Enter, 20 Caps Lock,
// 32 Space, 48-57 digits, 65-90 letters, 186-192 and 219-222 the symbol keys. The modifier keys
// drawn on the board have codes of their own that no key event produces; events report Shift,
// Ctrl and Alt as 16, 17 and 18 without a side.
namespace keys {
inline constexpr qint16 Backspace = 8;
inline constexpr qint16 Tab = 9;
inline constexpr qint16 Enter = 13;
inline constexpr qint16 Shift = 16;
inline constexpr qint16 Ctrl = 17;
inline constexpr qint16 Alt = 18;
inline constexpr qint16 CapsLock = 20;
inline constexpr qint16 ImeProcessing = 229;  // The input method is composing.
inline constexpr qint16 Space = 32;
inline constexpr qint16 LeftShift = 10016;
inline constexpr qint16 RightShift = 1016;
inline constexpr qint16 LeftCtrl = 10017;
inline constexpr qint16 RightCtrl = 1017;
inline constexpr qint16 LeftAlt = 10018;
inline constexpr qint16 RightAlt = 1018;
}  // namespace keys

// One key of the 58-key board: its place in pixels of the drill screen and the finger that
// presses it (nullopt for the wide keys, which have no finger of their own).
struct KeyDef {
    int row;  // 1 (digits) to 5 (space bar)
    qint16 code;
    int left;
    int top;
    int width;
    int height;
    std::optional<int> finger;
};

// The board in drawing order, row by row from the left.
std::span<const KeyDef> keyTable();

// The key of that code, or nullptr for a code that is not on the board (16, 17, 18, Escape...).
const KeyDef* findKey(qint16 code);

// The text on a key cap: digits and symbols as they are unshifted, letters as capitals in English
// and as jamo in Korean (both jamo where Shift gives another, as ㅂㅃ), "DEL", "TAB", "SHIFT" and
// so on for the wide keys. Empty for any other code.
QString KeyLabel(qint16 code, Language language);

// The picture a key shows.
enum class KeyPictureState {
    Normal = 0,      // the plain cap
    Indicated = 1,   // the blue cap: press this key
    Pressed = 2,     // the darker cap, while the key is held
    Wrong = 3,       // the plain cap with the red cross shown
    WrongShift = 4,  // the blue cap with the red cross shown
};

// Picture resource of a key in a state: "KEY" + the width for wide keys ("264", "98"...) + "I"
// for the blue cap or "P" for the pressed one. Empty for a code that is not on the board or a
// state outside the five.
QString keyPictureName(qint16 code, KeyPictureState state);

// Which Shift key a drill character needs.
enum class ShiftNeed { None = 0, Left = 1, Right = 2 };

// A drill character's key and Shift. A DrillCode is the key code plus 1000 when the right Shift
// must be held, plus 10000 for the left Shift; 0 means the character has no key.
struct DrillTarget {
    qint16 key = 0;
    ShiftNeed shift = ShiftNeed::None;
};
DrillTarget decodeDrillCode(qint16 drillCode);

// The character tables of one practice language and the drill levels drawn from them.
struct KeyTables {
    Language language = Language::Korean;
    QString LetterKeys;     // the characters of keys A to Z in order; position p has code 64 + p
    QString ShiftJamoKeys;  // ㅃㅉㄸㄲㅆㅒㅖ
    QList<qint16> ShiftJamoCodes;
    QString SymbolKeys;  // digits 0-9, the eleven unshifted symbols, then the 21 shifted ones
    QList<qint16> SymbolCodes;
    QStringList LevelKeys;   // the characters of each drill level
    QStringList LevelNames;  // the level list's entries, same order
};

// The tables for a language: nine levels in Korean, seven in English.
KeyTables BuildKeyTables(Language language);

// The DrillCode of a practice character: looked up in LetterKeys, then ShiftJamoKeys, then
// SymbolKeys (exact, case-sensitive); 0 when no table holds it.
qint16 DrillCodeOf(const KeyTables& tables, QChar character);

// The finger (0 left little ... 9 right little; the thumbs 4 and 5 are never chosen) that
// presses a key, or nullopt for a key with no finger of its own.
std::optional<int> FingerOf(qint16 code);

// The Shift to hold for a key's shifted character: that of the other hand (Right for a key of
// the left hand). None for a key with no finger of its own.
ShiftNeed shiftFor(qint16 code);

// The finger's name, "왼손 새끼손가락" to "오른손 새끼손가락"; empty outside 0 to 9.
QString FingerName(int finger);

}  // namespace keyboard
