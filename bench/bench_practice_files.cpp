#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "core/Cp949.h"
#include "practice/engine/PracticeFiles.h"

namespace {

// A long text of about `bytes` bytes of CP949: Korean paragraphs of 200 to 400 characters with
// some Latin words, indented blanks and an empty line between paragraphs, as a typed essay has.
QByteArray makeText(qint64 bytes) {
    static const QString kWords[] = {
        QStringLiteral("가을"),   QStringLiteral("하늘은"),   QStringLiteral("높고"),
        QStringLiteral("바람이"), QStringLiteral("붑니다"),   QStringLiteral("우리는"),
        QStringLiteral("글자를"), QStringLiteral("천천히"),   QStringLiteral("정확하게"),
        QStringLiteral("칩니다"), QStringLiteral("keyboard"), QStringLiteral("2024년"),
        QStringLiteral("닭"),     QStringLiteral("읽기와"),   QStringLiteral("쓰기,"),
    };
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    QByteArray out;
    out.reserve(bytes + 1024);
    while (out.size() < bytes) {
        QString paragraph = next(4) == 0 ? QStringLiteral("    ") : QString();
        const auto target = 200 + next(200);
        while (paragraph.size() < target) {
            paragraph += kWords[next(std::size(kWords))];
            paragraph += u' ';
        }
        paragraph += QStringLiteral("\r\n\r\n");
        out += core::cp949::encode(paragraph).value();
    }
    return out;
}

// Reads a long text with the practice rules; the argument is the file size in KB.
void BM_LoadText(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kor01.kvl"));
    const QByteArray bytes = makeText(state.range(0) * 1024);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the text");
            return;
        }
    }
    qsizetype chars = 0;
    for (auto _ : state) {
        auto text = practice::LoadText(path);
        chars = text ? text->size() : 0;
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["chars"] = static_cast<double>(chars);
}
BENCHMARK(BM_LoadText)->Arg(2560)->Arg(5120)->Arg(10240)->Unit(benchmark::kMillisecond);

}  // namespace
