#include <benchmark/benchmark.h>

#include <QString>

#include "hangul/clsConvert.h"

// CharStrokes over 1 MB of mixed Korean and English text. Goal: over 50 million characters/s.
static void BM_CharStrokesMixedText(benchmark::State& state) {
    const QString piece =
        QStringLiteral("키보드 연습은 매일 조금씩 합니다. Practice a little every day! 값닭괆 ");
    QString text;
    while (text.size() < (1 << 20)) text += piece;
    text.truncate(1 << 20);
    for (auto _ : state) {
        long total = 0;
        for (QChar c : text) total += CharStrokes(c);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_CharStrokesMixedText)->Unit(benchmark::kMillisecond);
