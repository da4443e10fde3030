#include "hangul/JamoKeys.h"

#include <iterator>

namespace hangul {

namespace {

// Tables of jamo, one row per group, laid out by hand.
// clang-format off

// Unicode order of the initial consonants (U+1100..U+1112).
constexpr const char16_t* kInitials[19] = {
    u"ㄱ", u"ㄲ", u"ㄴ", u"ㄷ", u"ㄸ", u"ㄹ", u"ㅁ", u"ㅂ", u"ㅃ", u"ㅅ",
    u"ㅆ", u"ㅇ", u"ㅈ", u"ㅉ", u"ㅊ", u"ㅋ", u"ㅌ", u"ㅍ", u"ㅎ",
};

// Unicode order of the vowels (U+1161..U+1175, and U+314F..U+3163 for lone vowels).
constexpr const char16_t* kVowels[21] = {
    u"ㅏ", u"ㅐ", u"ㅑ", u"ㅒ", u"ㅓ", u"ㅔ", u"ㅕ", u"ㅖ", u"ㅗ",
    u"ㅗㅏ", u"ㅗㅐ", u"ㅗㅣ",  // ㅘ ㅙ ㅚ
    u"ㅛ", u"ㅜ",
    u"ㅜㅓ", u"ㅜㅔ", u"ㅜㅣ",  // ㅝ ㅞ ㅟ
    u"ㅠ", u"ㅡ",
    u"ㅡㅣ",                    // ㅢ
    u"ㅣ",
};

// Unicode order of the finals (U+11A8..U+11C2); 0 is "no final".
constexpr const char16_t* kFinals[28] = {
    u"", u"ㄱ", u"ㄲ",
    u"ㄱㅅ",                                                    // ㄳ
    u"ㄴ",
    u"ㄴㅈ", u"ㄴㅎ",                                           // ㄵ ㄶ
    u"ㄷ", u"ㄹ",
    u"ㄹㄱ", u"ㄹㅁ", u"ㄹㅂ", u"ㄹㅅ", u"ㄹㅌ", u"ㄹㅍ", u"ㄹㅎ",  // ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ
    u"ㅁ", u"ㅂ",
    u"ㅂㅅ",                                                    // ㅄ
    u"ㅅ", u"ㅆ", u"ㅇ", u"ㅈ", u"ㅊ", u"ㅋ", u"ㅌ", u"ㅍ", u"ㅎ",
};

// The lone compatibility consonants U+3131..U+314E by their keys.
constexpr const char16_t* kLoneConsonants[30] = {
    u"ㄱ", u"ㄲ", u"ㄱㅅ", u"ㄴ", u"ㄴㅈ", u"ㄴㅎ", u"ㄷ", u"ㄸ",        // ㄱ ㄲ ㄳ ㄴ ㄵ ㄶ ㄷ ㄸ
    u"ㄹ", u"ㄹㄱ", u"ㄹㅁ", u"ㄹㅂ", u"ㄹㅅ", u"ㄹㅌ", u"ㄹㅍ", u"ㄹㅎ",  // ㄹ ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ
    u"ㅁ", u"ㅂ", u"ㅃ", u"ㅂㅅ",                                     // ㅁ ㅂ ㅃ ㅄ
    u"ㅅ", u"ㅆ", u"ㅇ", u"ㅈ", u"ㅉ", u"ㅊ", u"ㅋ", u"ㅌ", u"ㅍ", u"ㅎ",
};

// clang-format on

constexpr char16_t kFirstSyllable = 0xAC00;
constexpr char16_t kLastSyllable = 0xD7A3;
constexpr char16_t kFirstLoneConsonant = 0x3131;
constexpr char16_t kFirstLoneVowel = 0x314F;
constexpr char16_t kLastLoneVowel = 0x3163;

QStringView entry(const char16_t* const* table, int size, int index) {
    if (index < 0 || index >= size) return {};
    return QStringView(table[index]);
}

int append(QStringView keys, char16_t* out, int at) {
    for (QChar key : keys) out[at++] = key.unicode();
    return at;
}

}  // namespace

QStringView initialKeys(int initial) {
    return entry(kInitials, int(std::size(kInitials)), initial);
}
QStringView vowelKeys(int vowel) { return entry(kVowels, int(std::size(kVowels)), vowel); }
QStringView finalKeys(int final) {
    if (final == 0) return {};
    return entry(kFinals, int(std::size(kFinals)), final);
}

int jamoKeysOf(QChar character, char16_t* out) {
    const char16_t c = character.unicode();
    if (c >= kFirstSyllable && c <= kLastSyllable) {
        // Syllable = 0xAC00 + (initial * 21 + vowel) * 28 + final.
        const int s = c - kFirstSyllable;
        int n = append(initialKeys(s / 588), out, 0);
        n = append(vowelKeys((s % 588) / 28), out, n);
        return append(finalKeys(s % 28), out, n);
    }
    if (c >= kFirstLoneConsonant && c < kFirstLoneVowel)
        return append(QStringView(kLoneConsonants[c - kFirstLoneConsonant]), out, 0);
    if (c >= kFirstLoneVowel && c <= kLastLoneVowel)
        return append(vowelKeys(c - kFirstLoneVowel), out, 0);
    return 0;
}

}  // namespace hangul
