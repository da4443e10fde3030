#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Random.h"
#include "learning/engine/Course.h"
#include "learning/engine/KeyRecord.h"
#include "learning/engine/LineBuilder.h"
#include "learning/engine/WordStock.h"

// Does the adaptive course teach faster? Simulated learners type lines on the real engine (key
// record, confidence, unlocking, focus key, line builder) until every key of the layout is
// confident, three times each:
//   adaptive   the course's lines: unlocked keys only, the focus key the one furthest from
//              confident;
//   baseline   what a learner would otherwise do: lines of words drawn by frequency from the
//              same whole word stock, no unlocking and no focus key;
//   control    the course with the focus key drawn at random among the unlocked keys. It must
//              miss the goals: a measure that a broken focus rule passes shows nothing.
// A learner's time and miss rate per key fall with how often they have typed it, by a power law
// of practice: time = t0 * (n + 1)^-0.35, misses = m0 * (n + 1)^-0.5. Starting skill differs per
// key; some keys are two to three times worse, Shift keys worse still. Every run stops at 30
// million keystrokes (the baseline's rarest keys, ㅒ above all, can take that long by chance).
// Printed: the keystrokes per seed and the medians of the ratios over the seeds.
// Goals: Korean adaptive / baseline at most 0.10, English at most 0.40.

namespace {

using learning::KeyId;
using learning::Language;

constexpr qint64 kCap = 30'000'000;
constexpr int kSeeds = 11;
constexpr int kLineChars = 40;
constexpr learning::Day kDay = 2460311;
constexpr int kSpaceMs = 180;

enum class Mode { Adaptive, Baseline, Control };

// (n + 1)^-0.35 and (n + 1)^-0.5 for the first million presses of a key.
struct PowerTables {
    static constexpr size_t kSize = 1 << 20;
    std::vector<float> time = std::vector<float>(kSize);
    std::vector<float> miss = std::vector<float>(kSize);
    PowerTables() {
        for (size_t n = 0; n < kSize; ++n) {
            time[n] = float(std::pow(double(n + 1), -0.35));
            miss[n] = float(std::pow(double(n + 1), -0.5));
        }
    }
    double timeFactor(quint64 n) const {
        return n < kSize ? time[n] : std::pow(double(n + 1), -0.35);
    }
    double missFactor(quint64 n) const {
        return n < kSize ? miss[n] : std::pow(double(n + 1), -0.5);
    }
};

const PowerTables& powers() {
    static const PowerTables tables;
    return tables;
}

struct Learner {
    std::vector<double> t0;  // ms, per key of the unlock order
    std::vector<double> m0;
};

Learner makeLearner(Language language, quint64 seed) {
    core::SeededRandom random(seed);
    Learner learner;
    for (KeyId key : learning::unlockOrder(language)) {
        double factor = 1.0;
        if (random.unit() < 0.3) factor = 2.0 + random.unit();  // a weak key: 2 to 3 times
        if (learning::boardKeyOf(key).shift) factor *= 1.5;
        learner.t0.push_back((600.0 + 300.0 * random.unit()) * factor);
        learner.m0.push_back(std::min(0.6, (0.03 + 0.05 * random.unit()) * factor));
    }
    return learner;
}

// A normal draw (Box-Muller) for the spread of the learner's times.
double normal(core::Random& random) {
    const double u = std::max(random.unit(), 1e-12);
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * random.unit());
}

qint64 practise(Language language, const Learner& learner, Mode mode,
                std::shared_ptr<const learning::WordStock> stock, quint64 seed) {
    const std::span<const KeyId> order = learning::unlockOrder(language);
    std::array<int, learning::kKeyCount> index;
    index.fill(-1);
    for (size_t i = 0; i < order.size(); ++i) index[order[i]] = int(i);
    const KeyId space = learning::keyOfCharacter(u' ');

    learning::KeyRecord record;
    learning::CourseState state;
    learning::Course course(language, record, state);
    learning::CourseState everything{int(order.size()), 0};
    const learning::Course whole(language, record, everything);
    learning::LineBuilder builder(std::move(stock));
    core::SeededRandom random(seed);
    std::vector<quint64> practised(order.size(), 0);
    std::vector<KeyId> keys;
    const quint64 allKeys = (quint64(1) << order.size()) - 1;
    qint64 keystrokes = 0;
    while (keystrokes < kCap) {
        QString line;
        if (mode == Mode::Baseline) {
            line = builder.buildLine(allKeys, -1, random, kLineChars);
        } else {
            const int focus = mode == Mode::Adaptive
                                  ? course.focusIndex()
                                  : random.below(int(course.unlockedKeys().size()));
            line = builder.buildLine(course.unlockedMask(), focus, random, kLineChars);
        }
        keys.clear();
        learning::appendKeysOf(line, keys);
        bool first = true;
        for (KeyId key : keys) {
            ++keystrokes;
            const std::optional<int> untimed;
            if (key == space) {
                record.press(language, key, key, first ? untimed : std::optional<int>(kSpaceMs),
                             kDay);
                first = false;
                continue;
            }
            const int i = index[key];
            const quint64 n = practised[size_t(i)]++;
            const double ms =
                learner.t0[size_t(i)] * powers().timeFactor(n) * std::exp(0.15 * normal(random));
            const bool miss = random.unit() < learner.m0[size_t(i)] * powers().missFactor(n);
            KeyId pressed = key;
            if (miss) {
                do {
                    pressed = order[size_t(random.below(int(order.size())))];
                } while (pressed == key);
            }
            record.press(language, key, pressed,
                         first ? untimed : std::optional<int>(int(std::lround(ms))), kDay);
            first = false;
        }
        if (mode == Mode::Baseline) {
            if (whole.allUnlockedConfident()) return keystrokes;
        } else {
            course.advance();
            if (course.finished()) return keystrokes;
        }
    }
    return kCap;
}

struct SeedResult {
    qint64 adaptive = 0;
    qint64 baseline = 0;
    qint64 control = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

QString kindOf(const learning::WordStock& stock) {
    return stock.hasDictionary() ? QStringLiteral("dictionary and texts")
                                 : QStringLiteral("program texts only");
}

}  // namespace

static void BM_SimulatedLearners(benchmark::State& state) {
    const Language language = state.range(0) == 0 ? Language::Korean : Language::English;
    const double goal = language == Language::Korean ? 0.10 : 0.40;
    auto stock = std::make_shared<learning::WordStock>(learning::WordStock::load(
        language, learning::defaultDictionaryPath(language),
        learning::readProgramTexts(QStringLiteral(KEROVAN_SOURCE_DIR "/DATA"), language)));
    std::vector<SeedResult> results(kSeeds);
    for (auto _ : state) {
        std::atomic<int> next{0};
        const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                for (int s = next++; s < kSeeds; s = next++) {
                    const quint64 seed = 1000 + quint64(s);
                    const Learner learner = makeLearner(language, seed);
                    results[size_t(s)] = {
                        practise(language, learner, Mode::Adaptive, stock, seed * 7 + 1),
                        practise(language, learner, Mode::Baseline, stock, seed * 7 + 2),
                        practise(language, learner, Mode::Control, stock, seed * 7 + 3)};
                }
            });
        }
        for (std::thread& worker : workers) worker.join();
    }
    std::vector<double> ratios, controlRatios, adaptive, baseline, control;
    int cappedBaselines = 0;
    std::printf("\n%s (%s, %lld words), %d seeds; keystrokes until every key is confident\n",
                language == Language::Korean ? "Korean" : "English", qPrintable(kindOf(*stock)),
                (long long)stock->wordCount(), kSeeds);
    std::printf("%6s %12s %12s %12s %9s %9s\n", "seed", "adaptive", "baseline", "control", "ratio",
                "control");
    for (int s = 0; s < kSeeds; ++s) {
        const SeedResult& r = results[size_t(s)];
        if (r.baseline >= kCap) ++cappedBaselines;
        ratios.push_back(double(r.adaptive) / double(r.baseline));
        controlRatios.push_back(double(r.control) / double(r.baseline));
        adaptive.push_back(double(r.adaptive));
        baseline.push_back(double(r.baseline));
        control.push_back(double(r.control));
        std::printf("%6d %12lld %12lld%s %12lld %9.4f %9.4f\n", 1000 + s, (long long)r.adaptive,
                    (long long)r.baseline, r.baseline >= kCap ? "*" : " ", (long long)r.control,
                    ratios.back(), controlRatios.back());
    }
    const double ratio = median(ratios);
    const double controlRatio = median(controlRatios);
    std::printf("median %12.0f %12.0f  %12.0f %9.4f %9.4f   (* capped at %lld)\n", median(adaptive),
                median(baseline), median(control), ratio, controlRatio, (long long)kCap);
    std::printf("goal: adaptive/baseline <= %.2f: %s; control misses it: %s\n", goal,
                ratio <= goal ? "met" : "MISSED", controlRatio > goal ? "yes" : "NO");
    state.counters["ratio_median"] = ratio;
    state.counters["control_ratio_median"] = controlRatio;
    state.counters["adaptive_median"] = median(adaptive);
    state.counters["baseline_median"] = median(baseline);
    state.counters["baselines_capped"] = cappedBaselines;
    state.counters["goal_met"] = ratio <= goal;
    state.counters["control_misses_goal"] = controlRatio > goal;
}
BENCHMARK(BM_SimulatedLearners)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
