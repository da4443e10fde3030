#include <benchmark/benchmark.h>

#include <QStringList>

#include "practice/engine/LineMatcher.h"

// One change of the input box on a 60-column Korean line, as the composer produces them
// (jamo, syllable, next jamo ...). Goal: under 2 microseconds per change.
static void BM_ChangeOnKoreanLine(benchmark::State& state) {
    // 60 columns: 26 syllables and 8 blanks, the last one ending the line.
    const QString example =
        QStringLiteral("오늘은 바람이 불고 하늘이 맑아서 산책하기 좋은 날입니다 ");
    QStringList steps;
    QString typed;
    for (QChar c : example) {
        if (c == QLatin1Char(' ')) {
            typed += c;
            steps << typed;
        } else {
            steps << typed + QChar(0x3131);  // A jamo first, then the finished syllable.
            typed += c;
            steps << typed;
        }
    }
    core::FakeClock clock;
    practice::LineTimer timer;
    practice::LineMatcher matcher(practice::Screen::Long, timer, clock);
    for (auto _ : state) {
        matcher.beginLine(example);
        matcher.keyDown(practice::PracticeKey::Other);
        for (const QString& s : steps) {
            clock.advance(100);
            benchmark::DoNotOptimize(matcher.textChanged(s));
        }
    }
    state.SetItemsProcessed(state.iterations() * steps.size());
}
BENCHMARK(BM_ChangeOnKoreanLine);
