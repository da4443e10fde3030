// The sound module: the program's short WAV sounds played through PulseAudio's simple API (also
// what PipeWire serves). Everything that talks to the server runs on one thread of its own, so a
// sound starts without the caller ever waiting for the server, and a new sound flushes the one
// still playing: sounds never queue.
#include <pulse/simple.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "shell/ui/SoundOutput.h"

namespace {

using Clock = std::chrono::steady_clock;

// The server is kept this far ahead of what is heard: little enough that a new sound, which
// flushes what is left of the one before, is heard at once, also on outputs that cannot take back
// what they were given.
constexpr int kBufferMs = 80;
// Playback starts once this much has arrived.
constexpr int kStartMs = 20;
// Sounds are written in pieces this long; between pieces the thread looks for a newer sound.
constexpr int kPieceMs = 20;
// After a failed connection, the server is looked for again at a sound this much later.
constexpr auto kRetryAfter = std::chrono::seconds(10);

struct Format {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    bool operator==(const Format&) const = default;
};

// What the caller and the thread share; kept alive by both, so that a thread left behind at
// the program's end never reads freed memory.
struct Shared {
    std::mutex mutex;
    std::condition_variable wake;      // A new request for the thread.
    std::condition_variable progress;  // Something the caller waits for (drained, stopped).
    bool quit = false;
    bool stopped = false;
    // The sound to start next; a newer one replaces it unplayed.
    bool havePending = false;
    Format pendingFormat;
    std::vector<char> pending;
    // The caller waits for the end of the sound.
    bool drainWanted = false;
    unsigned drains = 0;
    // Until when the sound last started is heard: its length from when it was asked for.
    Clock::time_point playingUntil;
};

class PulseStream {
public:
    ~PulseStream() { close(); }

    // Opens a stream for the format unless one is open for it; false when there is no server.
    bool openFor(const Format& format) {
        if (stream_ && format == format_) return true;
        close();
        const auto now = Clock::now();
        if (failed_ && now - failedAt_ < kRetryAfter && format == format_) return false;
        format_ = format;
        pa_sample_spec sampleSpec{};
        sampleSpec.format = format.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        sampleSpec.rate = static_cast<uint32_t>(format.sampleRate);
        sampleSpec.channels = static_cast<uint8_t>(format.channels);
        const uint32_t bytesPerSecond =
            sampleSpec.rate * sampleSpec.channels * static_cast<uint32_t>(format.bitsPerSample / 8);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = bytesPerSecond * kBufferMs / 1000;
        attr.prebuf = bytesPerSecond * kStartMs / 1000;
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        int error = 0;
        stream_ = pa_simple_new(nullptr, "Kerovan", PA_STREAM_PLAYBACK, nullptr, "Kerovan",
                                &sampleSpec, nullptr, &attr, &error);
        if (!stream_) {
            failed_ = true;
            failedAt_ = now;
            return false;
        }
        failed_ = false;
        return true;
    }

    void close() {
        if (stream_) pa_simple_free(stream_);
        stream_ = nullptr;
    }

    pa_simple* get() const { return stream_; }
    int bytesPerSecond() const {
        return format_.sampleRate * format_.channels * format_.bitsPerSample / 8;
    }

private:
    pa_simple* stream_ = nullptr;
    Format format_;
    bool failed_ = false;
    Clock::time_point failedAt_;
};

void run(std::shared_ptr<Shared> shared) {
    PulseStream stream;
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(
            lock, [&] { return shared->quit || shared->havePending || shared->drainWanted; });
        if (shared->quit) break;
        if (shared->havePending) {
            const Format format = shared->pendingFormat;
            std::vector<char> samples;
            samples.swap(shared->pending);
            shared->havePending = false;
            lock.unlock();
            int error = 0;
            const auto startedAt = Clock::now();
            bool ok = stream.openFor(format);
            // What is still heard of the sound before is dropped.
            if (ok) ok = pa_simple_flush(stream.get(), &error) >= 0;
            const std::size_t piece = static_cast<std::size_t>(stream.bytesPerSecond()) * kPieceMs /
                                      1000 / (format.channels * format.bitsPerSample / 8) *
                                      (format.channels * format.bitsPerSample / 8);
            std::size_t at = 0;
            while (ok && at < samples.size()) {
                const std::size_t size =
                    std::min(piece > 0 ? piece : samples.size(), samples.size() - at);
                ok = pa_simple_write(stream.get(), samples.data() + at, size, &error) >= 0;
                at += size;
                std::lock_guard peek(shared->mutex);
                if (shared->havePending || shared->quit) break;
            }
            if (!ok) stream.close();  // The server went away: looked for again at the next sound.
            lock.lock();
            // Without a server nothing is heard; a newer sound has set its own time.
            if (!ok && !shared->havePending) shared->playingUntil = startedAt;
            continue;
        }
        if (shared->drainWanted) {
            shared->drainWanted = false;
            lock.unlock();
            int error = 0;
            if (stream.get() && pa_simple_drain(stream.get(), &error) < 0) stream.close();
            lock.lock();
            shared->playingUntil = Clock::now();
            ++shared->drains;
            shared->progress.notify_all();
        }
    }
    lock.unlock();
    stream.close();
    lock.lock();
    shared->stopped = true;
    shared->progress.notify_all();
}

class PulseSoundOutput final : public shell::SoundOutput {
public:
    PulseSoundOutput() : shared_(std::make_shared<Shared>()) { std::thread(run, shared_).detach(); }

    ~PulseSoundOutput() override {
        std::unique_lock lock(shared_->mutex);
        shared_->quit = true;
        shared_->havePending = false;
        shared_->wake.notify_all();
        // A server that hangs does not hold up the program's end; the thread keeps its share.
        shared_->progress.wait_for(lock, std::chrono::seconds(1), [&] { return shared_->stopped; });
    }

    void play(const shell::SoundSamples& samples) override {
        if (!samples.data || samples.size == 0) return;
        std::lock_guard lock(shared_->mutex);
        shared_->pendingFormat = {samples.sampleRate, samples.channels, samples.bitsPerSample};
        shared_->pending.assign(samples.data, samples.data + samples.size);
        shared_->havePending = true;
        // Heard from now for its length, unless the server is missing.
        const int bytesPerSecond =
            samples.sampleRate * samples.channels * samples.bitsPerSample / 8;
        if (bytesPerSecond > 0) {
            shared_->playingUntil =
                Clock::now() + std::chrono::milliseconds(static_cast<long long>(samples.size) *
                                                         1000 / bytesPerSecond);
        }
        shared_->wake.notify_all();
    }

    bool isPlaying() const override {
        std::lock_guard lock(shared_->mutex);
        return shared_->havePending || Clock::now() < shared_->playingUntil;
    }

    void finish(int maxMs) override {
        std::unique_lock lock(shared_->mutex);
        if (!shared_->havePending && Clock::now() >= shared_->playingUntil) return;
        const unsigned before = shared_->drains;
        shared_->drainWanted = true;
        shared_->wake.notify_all();
        shared_->progress.wait_for(lock, std::chrono::milliseconds(maxMs),
                                   [&] { return shared_->drains != before || shared_->stopped; });
    }

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) shell::SoundOutput* kerovan_sound_output_v1() {
    return new PulseSoundOutput;
}
