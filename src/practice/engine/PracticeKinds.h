#pragma once

namespace practice {

// The practice language: the two-set Hangul layout or English.
enum class Language { Korean, English };

// What a short-practice level shows: words of a keyboard region, or whole sentences (sayings,
// proverbs).
enum class Kind { Words, Sentence };

inline Language languageOf(bool isKorean) {
    return isKorean ? Language::Korean : Language::English;
}

}  // namespace practice
