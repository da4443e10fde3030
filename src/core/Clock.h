#pragma once

#include <QtGlobal>

namespace core {

// A monotonic clock in milliseconds. It never jumps back (the wall clock may, at midnight or when
// the user changes it), so elapsed times are always non-negative.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
    double nowSeconds() const { return static_cast<double>(nowMs()) / 1000.0; }
};

// The program's clock: milliseconds since an arbitrary fixed start.
class SteadyClock final : public Clock {
public:
    qint64 nowMs() const override;
};

// For tests: time moves only when told to.
class FakeClock final : public Clock {
public:
    explicit FakeClock(qint64 startMs = 0) : now_(startMs) {}
    qint64 nowMs() const override { return now_; }
    void advance(qint64 ms) { now_ += ms; }
    void set(qint64 ms) { now_ = ms; }

private:
    qint64 now_;
};

}  // namespace core
