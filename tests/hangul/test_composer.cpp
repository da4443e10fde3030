/*
 * Types Latin letters into a HangulComposer as keys of the two-set layout and checks the syllable
 * as it grows. feed() leaves two results: committed(), the text which that key completed, and
 * preedit(), the syllable still open. backspace() takes the open syllable apart, flush() hands it
 * over and reset() drops it. The table follows whole sequences key by key; the tests after it
 * check return values and leftover state.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "hangul/HangulComposer.h"

namespace {

// Keys: letters are fed as they are; '<' stands for Backspace and '!' for flush().
// After each key the row lists "committed|preedit", committed being what that key completed.
struct KeyCase {
    const char* name;
    const char* keys;
    const char* steps;  // one "committed|preedit" per key, separated by blanks
};

// In rkskek the s first closes 가 to 간. The vowel k then pulls ㄴ over as the initial of a new
// syllable, so 가 is committed and 나 stays open. A cluster gives up only its second half: 갉 becomes
// 갈 and 가.
const KeyCase kKeyCases[] = {
    {"open_syllables", "rkskek", "|ㄱ |가 |간 가|나 |낟 나|다"},
    {"compound_vowel_then_double", "dmlQkd", "|ㅇ |으 |의 의|ㅃ |빠 |빵"},
    {"final_moves_on", "dkssud", "|ㅇ |아 |안 안|ㄴ |녀 |녕"},
    {"double_consonants", "REQWT", "|ㄲ ㄲ|ㄸ ㄸ|ㅃ ㅃ|ㅉ ㅉ|ㅆ"},
    {"shifted_vowels", "rOrP", "|ㄱ |걔 |걕 걔|계"},
    {"shift_without_double_is_plain", "AkSG", "|ㅁ |마 |만 |많"},
    {"double_final", "rkT", "|ㄱ |가 |갔"},
    {"split_cluster", "dlfrdj", "|ㅇ |이 |일 |읽 읽|ㅇ |어"},
    {"cluster_splits_on_vowel", "rkfrk", "|ㄱ |가 |갈 |갉 갈|가"},
    {"vowel_alone", "kk", "|ㅏ ㅏ|ㅏ"},
    {"backspace_by_jamo", "rks<<<<", "|ㄱ |가 |간 |가 |ㄱ | |"},
    {"backspace_compound_vowel", "dml<", "|ㅇ |으 |의 |으"},
    {"backspace_then_go_on", "rks<s", "|ㄱ |가 |간 |가 |간"},
    {"flush_commits_nothing_itself", "rk!k", "|ㄱ |가 | |ㅏ"},
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Keys : public testing::TestWithParam<KeyCase> {};

TEST_P(Keys, CommittedAndPreeditAfterEachKey) {
    const KeyCase& c = GetParam();
    const QStringList steps = QString::fromUtf8(c.steps).split(u' ');
    const QByteArray keys(c.keys);
    // Stops the test before steps[i] could run past the end of a row with too few steps.
    ASSERT_EQ(steps.size(), keys.size()) << "table row is malformed";
    hangul::HangulComposer composer;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const char key = keys[i];
        if (key == '<') {
            composer.backspace();
        } else if (key == '!') {
            // The returned text is dropped here, as the row expects both sides to be empty after a
            // flush.
            composer.flush();
        } else {
            EXPECT_TRUE(composer.feed(key));
        }
        const QString got = composer.committed() + u'|' + composer.preedit();
        EXPECT_EQ(got.toStdString(), steps[i].toStdString())
            << "after key " << i + 1 << " '" << key << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(TwoSet, Keys, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HangulComposer, NonLetterKeysAreRefusedAndKeepTheSyllable) {
    hangul::HangulComposer composer;
    composer.feed('r');
    composer.feed('k');
    for (char key : {'1', ' ', '.', '\r', '\b', '[', '\0', '\x7f'}) {
        EXPECT_FALSE(composer.feed(key)) << int(key);
        EXPECT_EQ(composer.preedit(), QStringLiteral("가"));
    }
}

TEST(HangulComposer, FlushReturnsTheSyllableAndEmptiesIt) {
    hangul::HangulComposer composer;
    composer.feed('r');
    composer.feed('k');
    composer.feed('s');
    EXPECT_EQ(composer.flush(), QStringLiteral("간"));
    EXPECT_FALSE(composer.isComposing());
    EXPECT_EQ(composer.flush(), QString());
    // A new syllable starts afresh: the old final does not come back.
    composer.feed('k');
    EXPECT_EQ(composer.preedit(), QStringLiteral("ㅏ"));
}

// The dropped ㄱ must not turn up later as committed text, nor join the next vowel.
TEST(HangulComposer, ResetDropsTheSyllable) {
    hangul::HangulComposer composer;
    composer.feed('r');
    composer.reset();
    EXPECT_FALSE(composer.isComposing());
    EXPECT_FALSE(composer.backspace());
    composer.feed('k');
    EXPECT_EQ(composer.committed(), QString());
    EXPECT_EQ(composer.preedit(), QStringLiteral("ㅏ"));
}

// A lone ㄱ is a single step, so the second backspace finds nothing left.
TEST(HangulComposer, BackspaceOnNothingReportsFalse) {
    hangul::HangulComposer composer;
    EXPECT_FALSE(composer.backspace());
    composer.feed('r');
    EXPECT_TRUE(composer.backspace());
    EXPECT_FALSE(composer.backspace());
}

}  // namespace
