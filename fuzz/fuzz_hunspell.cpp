// The hunspell word list reader on arbitrary bytes, for both languages: it never crashes, and
// every word it gives is one the course can type (Korean: one to four precomposed syllables;
// English: a-z, two letters or more, or "a"), each once. A stock built from the words and a fuzzed
// text gives lines of unlocked keys only, at least half of their words with the focus key.

#include <QSet>

#include "FuzzSupport.h"
#include "learning/engine/Course.h"
#include "learning/engine/LineBuilder.h"
#include "learning/engine/WordStock.h"

using namespace learning;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    FuzzedDataProvider data(raw, size);
    const Language language = data.ConsumeBool() ? Language::Korean : Language::English;
    const int unlocked =
        data.ConsumeIntegralInRange<int>(kHomeRowKeys, int(unlockOrder(language).size()));
    const int focus = data.ConsumeIntegralInRange<int>(-1, unlocked);
    const QString text = fuzz::takeText(data, 200);
    const QByteArray bytes = fuzz::takeBytes(data, 1 << 16);

    const QStringList words = readHunspellWords(bytes, language);
    QSet<QString> seen;
    for (const QString& word : words) {
        FUZZ_CHECK(!seen.contains(word));
        seen.insert(word);
        FUZZ_CHECK(!word.isEmpty());
        if (language == Language::Korean) {
            FUZZ_CHECK(word.size() <= 4);
            for (QChar c : word) FUZZ_CHECK(c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3);
        } else {
            FUZZ_CHECK(word.size() >= 2 || word == QStringLiteral("a"));
            for (QChar c : word) FUZZ_CHECK(c >= u'a' && c <= u'z');
        }
        FUZZ_CHECK(unlockMaskOf(word, language).has_value());
    }

    auto stock = std::make_shared<WordStock>(WordStock::build(language, words, true, {text}));
    for (const QString& word : words) FUZZ_CHECK(stock->find(word) >= 0);
    LineBuilder builder(stock);
    core::SeededRandom random(size);
    const quint64 mask = (quint64(1) << unlocked) - 1;
    const QString line = builder.buildLine(mask, focus, random, 40);
    FUZZ_CHECK(!line.isEmpty());
    int withFocus = 0;
    const QStringList parts = line.split(u' ');
    for (const QString& part : parts) {
        const std::optional<quint64> keys = unlockMaskOf(part, language);
        FUZZ_CHECK(keys && (*keys & ~mask) == 0);
        if (focus >= 0 && focus < unlocked && ((*keys >> focus) & 1)) ++withFocus;
    }
    if (focus >= 0 && focus < unlocked) FUZZ_CHECK(2 * withFocus >= parts.size());
    return 0;
}
