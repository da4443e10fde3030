#pragma once

#include <QList>
#include <initializer_list>
#include <random>

namespace core {

// A uniform random source. Screens draw from it; tests script it.
class Random {
public:
    virtual ~Random() = default;
    // A uniform draw in [0, 1), the classic "Rnd" of the practice rules.
    virtual double unit() = 0;
    // A uniform integer in [0, n); 0 when n <= 0.
    int below(int n) {
        if (n <= 0) return 0;
        int v = static_cast<int>(unit() * n);
        return v >= n ? n - 1 : v;
    }
};

// The program's generator, seeded once at start-up.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(quint64 seed = 1) : engine_(seed) {}
    void reseed(quint64 seed) { engine_.seed(seed); }
    double unit() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

// For tests: replays the given draws in order, then repeats the last one (0 when none is given).
class ScriptedRandom final : public Random {
public:
    ScriptedRandom(std::initializer_list<double> units) : units_(units) {}
    void push(double u) { units_.append(u); }
    double unit() override {
        if (units_.isEmpty()) return 0.0;
        double u = units_.at(qMin(next_, units_.size() - 1));
        ++next_;
        return u;
    }

private:
    QList<double> units_;
    qsizetype next_ = 0;
};

}  // namespace core
