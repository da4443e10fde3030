#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <span>
#include <vector>

#include "keyboard/engine/KeyboardModel.h"

// The keys the key record counts: a key of the board that types a character, with or without
// Shift, numbered densely so that a record can keep its figures in flat arrays. The board key is
// the drill's key code (the Windows virtual-key numbering of keyboard/engine/KeyboardModel.h), so
// a key here is the key the on-screen keyboard draws. Shift is one flag: the left and the right
// Shift key count alike.
namespace learning {

using keyboard::Language;

// 0 to kKeyCount - 1, or kNoKey.
using KeyId = quint8;
inline constexpr KeyId kNoKey = 255;

// The 48 board keys that type: the letters A to Z, the digits 0 to 9, the eleven symbol keys
// (` - = [ ] \ ; ' , . /) and the space bar; each plain and shifted.
inline constexpr int kBoardKeyCount = 48;
inline constexpr int kKeyCount = 2 * kBoardKeyCount;

inline constexpr int kLanguageCount = 2;
inline constexpr int languageIndex(Language language) {
    return language == Language::Korean ? 0 : 1;
}
inline constexpr Language languageAt(int index) {
    return index == 0 ? Language::Korean : Language::English;
}

struct BoardKey {
    qint16 code = 0;  // the drill's key code: 65 for A, 32 for the space bar
    bool shift = false;
};

// The key id of a board key; kNoKey for a code that types nothing (Enter, Tab, Ctrl...).
KeyId keyIdOf(qint16 code, bool shift);
// The board key of an id; code 0 for kNoKey and ids out of range.
BoardKey boardKeyOf(KeyId key);

// The key that types a character on the board: a compatibility jamo (ㅁ: A; ㅃ: Shift+Q), a Latin
// letter (a: A; A: Shift+A), a digit, an ASCII symbol (!: Shift+1) or the blank. kNoKey for any
// other character, syllables included (see appendKeysOf).
KeyId keyOfCharacter(QChar character);

// Appends the keys that type the text to out, in typing order: syllables as their jamo keys
// (앉 = ㅇ ㅏ ㄴ ㅈ, 의 = ㅇ ㅡ ㅣ), other characters as keyOfCharacter; a character that no key
// types (Hanja, U+2026) adds nothing. Returns how many keys were added.
int appendKeysOf(QStringView text, std::vector<KeyId>& out);

// How many keys a character takes (0 for a character no key types).
int keyCountOf(QChar character);
// The keys of one character into out (kMaxKeysPerCharacter at most); returns how many.
int keysOfCharacter(QChar character, KeyId* out);

// The record a key pressed for a character belongs to: jamo to Korean, Latin letters to English,
// everything else (digits, symbols, the blank) to the practice language.
Language languageOfCharacter(QChar character, Language practice);

// What the key shows in the practice language, for lists and messages: the jamo or letter it types
// (ㄷ, ㄸ, a, A), the symbol (1, !), "SPACE" for the space bar. A shifted letter that types no
// other jamo in Korean is "Shift+ㅁ". Empty for kNoKey.
QString keyLabel(KeyId key, Language language);

// The keys of the layout the course teaches: in Korean the 26 letter keys and the seven shifted
// jamo (ㅃ ㅉ ㄸ ㄲ ㅆ ㅒ ㅖ), in English the 26 letter keys unshifted. In key id order.
std::span<const KeyId> layoutKeys(Language language);

// The key id's tokens in the record file: the key code, "S" in front when shifted ("81", "S81").
QString keyToken(KeyId key);
// kNoKey for a token that names no key.
KeyId keyFromToken(QStringView token);

}  // namespace learning
