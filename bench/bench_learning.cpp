#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/Random.h"
#include "learning/engine/Course.h"
#include "learning/engine/KeyRecord.h"
#include "learning/engine/LineBuilder.h"
#include "learning/engine/WordStock.h"

// The key record and the adaptive course's word stock and lines. The data folder is the source
// tree's; the dictionaries are the system's (hunspell-ko, hunspell-en-us) when installed, and
// the figures say which stock was measured.

namespace {

using learning::Language;

QStringList texts(Language language) {
    return learning::readProgramTexts(QStringLiteral(KEROVAN_SOURCE_DIR "/DATA"), language);
}

std::shared_ptr<const learning::WordStock> fullStock(Language language) {
    static std::shared_ptr<const learning::WordStock> stocks[2];
    auto& stock = stocks[learning::languageIndex(language)];
    if (!stock) {
        stock = std::make_shared<learning::WordStock>(learning::WordStock::load(
            language, learning::defaultDictionaryPath(language), texts(language)));
    }
    return stock;
}

}  // namespace

// One judged press into the record: a line's keys, one in ten wrong, timed. Goal: under 1 µs.
static void BM_RecordPress(benchmark::State& state) {
    learning::KeyRecord record;
    std::vector<learning::JudgedPress> presses;
    core::SeededRandom random(1);
    const auto layout = learning::layoutKeys(Language::Korean);
    for (int i = 0; i < 4096; ++i) {
        learning::JudgedPress press;
        press.language = Language::Korean;
        press.expected = layout[size_t(random.below(int(layout.size())))];
        press.pressed = random.below(10) == 0 ? layout[size_t(random.below(int(layout.size())))]
                                              : press.expected;
        press.intervalMs = 150 + random.below(400);
        presses.push_back(press);
    }
    size_t i = 0;
    for (auto _ : state) {
        record.press(presses[i], 2460311 + learning::Day(i >> 20));
        i = (i + 1) & 4095;
    }
    benchmark::DoNotOptimize(record.totalPresses(Language::Korean));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordPress);

// A 40-column line for a pair of unlocked set and focus key already met (the candidates cached),
// over the full stock. Goal: under 1 ms.
static void BM_BuildLine(benchmark::State& state) {
    const Language language = state.range(0) == 0 ? Language::Korean : Language::English;
    const int unlocked = int(state.range(1));
    learning::LineBuilder builder(fullStock(language));
    core::SeededRandom random(2);
    const quint64 mask = (quint64(1) << unlocked) - 1;
    builder.candidates(mask, unlocked - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(builder.buildLine(mask, unlocked - 1, random, 40));
    state.counters["dictionary"] = builder.stock().hasDictionary();
    state.counters["candidates"] =
        double(builder.candidates(mask, unlocked - 1).all->entries.size());
}
BENCHMARK(BM_BuildLine)->Args({0, 7})->Args({0, 20})->Args({0, 33})->Args({1, 7})->Args({1, 26});

// The same when the pair is new: the pass over the whole stock that fills the cache.
static void BM_BuildLineNewPair(benchmark::State& state) {
    const Language language = state.range(0) == 0 ? Language::Korean : Language::English;
    auto stock = fullStock(language);
    core::SeededRandom random(3);
    const int all = int(learning::unlockOrder(language).size());
    int focus = 0;
    for (auto _ : state) {
        learning::LineBuilder builder(stock);
        benchmark::DoNotOptimize(builder.buildLine((quint64(1) << all) - 1, focus, random, 40));
        focus = (focus + 1) % all;
    }
}
BENCHMARK(BM_BuildLineNewPair)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Reading a dictionary and the program's texts into the word stock (done once, off the GUI
// thread, when the adaptive pane is first opened). The index's memory is reported in bytes.
static void BM_ReadWordStock(benchmark::State& state) {
    const Language language = state.range(0) == 0 ? Language::Korean : Language::English;
    const QStringList programTexts = texts(language);
    size_t bytes = 0;
    bool dictionary = false;
    qsizetype words = 0;
    for (auto _ : state) {
        const learning::WordStock stock = learning::WordStock::load(
            language, learning::defaultDictionaryPath(language), programTexts);
        bytes = stock.memoryBytes();
        dictionary = stock.hasDictionary();
        words = stock.wordCount();
    }
    state.counters["index_bytes"] = double(bytes);
    state.counters["words"] = double(words);
    state.counters["dictionary"] = dictionary;
}
BENCHMARK(BM_ReadWordStock)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both stocks and the candidates cached for a course in progress: what the adaptive pane keeps.
// Goal for the index: under 10 MiB.
static void BM_WordIndexMemory(benchmark::State& state) {
    for (auto _ : state) {
        size_t total = 0;
        for (Language language : {Language::Korean, Language::English}) {
            auto stock = fullStock(language);
            total += stock->memoryBytes();
            learning::LineBuilder builder(stock);
            const int all = int(learning::unlockOrder(language).size());
            // A full cache of the largest candidate lists: every key unlocked, four focus keys.
            std::vector<learning::LineBuilder::Candidates> kept;
            for (int focus = 0; focus < 4; ++focus)
                kept.push_back(builder.candidates((quint64(1) << all) - 1, focus));
            const auto listBytes = [](const learning::LineBuilder::List& list) {
                return list.entries.capacity() * sizeof(quint32) +
                       list.weights.capacity() * sizeof(float);
            };
            total += listBytes(*kept.front().all);
            for (const auto& c : kept) total += listBytes(*c.focus);
        }
        state.counters["bytes"] = double(total);
        state.counters["MiB"] = double(total) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_WordIndexMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
