/*
 * Checks how the shell::store functions turn stored text into options, user names, language, saved
 * place and history, and back. Each test fills its own core::MemorySettingsStore, so no state
 * passes between tests and their order does not matter. Values are planted with setValue to test a
 * reader on raw text, or written by a store function and then compared as raw text or read back.
 * Missing or out-of-range values are expected to yield a default or a limited value, not an error.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/engine/StoreLayout.h"

namespace store = shell::store;

namespace {

struct RecurCase {
    const char* name;
    const char* stored;  // nullptr: absent.
    qint16 expected;
};

// Text that gives no number from 1 to 9999 reads as 1, so "10000" falls back to 1 and is not
// clamped to 9999. A leading number is enough: "7x" gives 7.
const RecurCase kRecurCases[] = {
    {"absent", nullptr, 1},     {"one", "1", 1},
    {"three", "3", 3},          {"largest", "9999", 9999},
    {"letters", "abc", 1},      {"zero", "0", 1},
    {"negative", "-5", 1},      {"most negative", "-32768", 1},
    {"too large", "10000", 1},  {"rounded half to even", "2.5", 2},
    {"with a suffix", "7x", 7},
};

class RecurTest : public testing::TestWithParam<RecurCase> {};

TEST_P(RecurTest, ReadsWithinTheOptionsRange) {
    core::MemorySettingsStore memory;
    // A null pointer skips the write, so the key is truly absent and not merely empty.
    if (GetParam().stored) memory.setValue("Config", "Recur", QString::fromUtf8(GetParam().stored));
    EXPECT_EQ(store::readOptions(memory).recurCount, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, RecurTest, testing::ValuesIn(kRecurCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        // GoogleTest accepts only letters, digits and underscores here, so "too large" becomes
        // "too_large". The cast matters because isalnum is undefined for negative char values.
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

TEST(StoreLayout, OptionsRoundTripAndSoundIsExactlyOn) {
    core::MemorySettingsStore memory;
    EXPECT_TRUE(store::readOptions(memory).soundOn);
    // Sound is on by default, so the false below also proves that the lower-case section and key
    // were found. Only the value is compared with case: "on" is not "ON".
    memory.setValue("config", "sound", "on");
    EXPECT_FALSE(store::readOptions(memory).soundOn);
    store::writeOptions(memory, {true, 12});
    EXPECT_EQ(memory.value("Config", "Sound"), "ON");
    EXPECT_EQ(memory.value("Config", "Recur"), "12");
    store::writeOptions(memory, {false, 1});
    EXPECT_EQ(memory.value("Config", "Sound"), "OFF");
}

TEST(StoreLayout, NamesAreCutToEightCharactersAndLoseNuls) {
    core::MemorySettingsStore memory;
    memory.setValue("user1", "Name", QString(20'000'000, u'가'));
    EXPECT_EQ(store::readUserName(memory, 1), QString(8, u'가'));
    // The NUL is dropped before "c" and does not end the name.
    memory.setValue("user2", "Name", QStringLiteral("ab") + QChar(0) + "c");
    EXPECT_EQ(store::readUserName(memory, 2), "abc");
    memory.setValue("CurrentUser", "Name", QString(300, u'x'));
    EXPECT_EQ(store::readRememberedUser(memory, "first"), QString(8, u'x'));
}

struct NameCase {
    const char* name;
    std::u32string stored;
    std::u32string readBack;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

QString fromUcs4(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// U+20000 and U+1F600 are one character each, held in two UTF-16 units.
const NameCase kNameCases[] = {
    {"eight_syllables", U"가나다라마바사아", U"가나다라마바사아"},
    {"nine_syllables", U"가나다라마바사아자", U"가나다라마바사아"},
    {"eight_with_one_beyond_the_bmp", U"가나다라마바사𠀀", U"가나다라마바사𠀀"},
    {"ninth_beyond_the_bmp", U"가나다라마바사아𠀀", U"가나다라마바사아"},
    {"eighth_beyond_the_bmp_of_nine", U"가나다라마바사𠀀자", U"가나다라마바사𠀀"},
    {"nine_beyond_the_bmp", std::u32string(9, U'😀'), std::u32string(8, U'😀')},
};

class NameReadBack : public testing::TestWithParam<NameCase> {};

// Counting UTF-16 units would fail here: seven syllables and U+20000 take nine units, so a cut at
// eight would split the surrogate pair.
TEST_P(NameReadBack, IsCutByCharacters) {
    core::MemorySettingsStore memory;
    memory.setValue("user1", "Name", fromUcs4(GetParam().stored));
    memory.setValue("CurrentUser", "Name", fromUcs4(GetParam().stored));
    EXPECT_EQ(store::readUserName(memory, 1), fromUcs4(GetParam().readBack));
    EXPECT_EQ(store::readRememberedUser(memory, "first"), fromUcs4(GetParam().readBack));
}
INSTANTIATE_TEST_SUITE_P(Stored, NameReadBack, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreLayout, RememberedUserMayBeEmptyButFallsBackWhenAbsent) {
    core::MemorySettingsStore memory;
    EXPECT_EQ(store::readRememberedUser(memory, "first"), "first");
    // Writing an empty name still creates the key, so the fallback "first" no longer applies.
    store::writeRememberedUser(memory, QString());
    EXPECT_EQ(store::readRememberedUser(memory, "first"), QString());
}

TEST(StoreLayout, LanguageIsKoreanUnlessExactlyFalse) {
    core::MemorySettingsStore memory;
    EXPECT_TRUE(store::readIsKorean(memory, 3));
    memory.setValue("User3", "IsKorean", "false");
    EXPECT_TRUE(store::readIsKorean(memory, 3));
    store::writeIsKorean(memory, 3, false);
    EXPECT_EQ(memory.value("user3", "IsKorean"), "False");
    EXPECT_FALSE(store::readIsKorean(memory, 3));
}

// Panes 0 to 5 are stored, but pane 3 leaves the earlier level 4 untouched, and pane 6 changes
// nothing.
TEST(StoreLayout, SavedPlaceKeepsOnlyPanesZeroToFiveAndLevelsOfTheLevelPanes) {
    core::MemorySettingsStore memory;
    store::writeSavedPlace(memory, 1, 2, qint16(4));
    EXPECT_EQ(memory.value("user1", "SelPan"), "2");
    EXPECT_EQ(memory.value("user1", "SelLevel"), "4");
    store::writeSavedPlace(memory, 1, 3, qint16(9));  // No level of its own is kept.
    EXPECT_EQ(memory.value("user1", "SelPan"), "3");
    EXPECT_EQ(memory.value("user1", "SelLevel"), "4");
    store::writeSavedPlace(memory, 1, 6, std::nullopt);  // The options pane is never stored.
    EXPECT_EQ(memory.value("user1", "SelPan"), "3");

    // An invalid pane falls back to 0, while a level that is too large is clamped to the qint16
    // maximum.
    memory.setValue("user2", "SelPan", "7");
    memory.setValue("user2", "SelLevel", "99999");
    const store::SavedPlace place = store::readSavedPlace(memory, 2);
    EXPECT_EQ(place.pane, 0);
    EXPECT_EQ(place.level, 32767);
}

TEST(StoreLayout, HistoryEndsAtTheFirstMissingSpeed) {
    core::MemorySettingsStore memory;
    EXPECT_TRUE(store::readHistory(memory, 1).isEmpty());
    memory.setValue("user1", "Speed0", "120");
    memory.setValue("user1", "Accur0", "95");
    memory.setValue("user1", "Speed1", "130");
    memory.setValue("user1", "Speed3", "150");  // After a gap: not part of the history.
    const QList<store::HistoryEntry> history = store::readHistory(memory, 1);
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].speed, "120");
    EXPECT_EQ(history[0].accuracy, "95");
    // A missing accuracy does not end the history; the entry stays, with an empty string.
    EXPECT_EQ(history[1].accuracy, QString());

    // Twenty speeds without a gap must yield exactly kHistoryDays entries, so this check needs
    // that constant to be at most 20.
    for (int i = 0; i < 20; ++i) memory.setValue("user2", store::historySpeedKey(i), "1");
    EXPECT_EQ(store::readHistory(memory, 2).size(), store::kHistoryDays);
}

}  // namespace
