#pragma once

#include <QChar>
#include <QStringView>

// The keys of the two-set keyboard that type a Hangul character, named by the compatibility jamo
// on their caps (U+3131..U+3163): a compound vowel or a compound final is two keys (ㅘ = ㅗ ㅏ,
// ㄳ = ㄱ ㅅ), a double consonant (ㄲ ㄸ ㅃ ㅆ ㅉ) and ㅒ ㅖ are one shifted key. Every other
// part is one key. The tables here are the program's one statement of how Hangul is keyed;
// clsConvert builds its key lists from them.
namespace hangul {

// The jamo keys of the initial consonant, vowel and final consonant with Unicode index initial
// (0..18), vowel (0..20) and final (1..27; 0 means no final) in typing order. An index outside its
// range gives an empty view.
QStringView initialKeys(int initial);
QStringView vowelKeys(int vowel);
QStringView finalKeys(int final);

// Most keys one character takes (괆 = ㄱ ㅗ ㅏ ㄹ ㅁ).
inline constexpr int kMaxKeysPerCharacter = 5;

// Writes the jamo keys of a character into out (up to kMaxKeysPerCharacter) and returns how many:
// any of the 11 172 precomposed syllables (U+AC00..U+D7A3) gives its initial, vowel and final
// keys; a lone compatibility consonant or vowel (ㄱ, ㄳ, ㅘ) gives its own keys. Any other
// character (Latin, digits, blanks, old jamo, conjoining jamo) gives 0 and writes nothing.
int jamoKeysOf(QChar character, char16_t* out);

}  // namespace hangul
