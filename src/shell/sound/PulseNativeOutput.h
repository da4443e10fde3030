#pragma once

#include <chrono>
#include <memory>

#include "shell/engine/PulseProtocol.h"
#include "shell/ui/SoundOutput.h"

namespace shell {

// How the first contact with the sound server went.
enum class PulseStart {
    Connected,        // The server took the program and its stream: sounds are heard.
    NoServer,         // Nobody listens at the address, or the server has nowhere to play: silence,
                      // and the server is looked for again at a later sound.
    Unsupported,      // The server is named in a way this output does not speak (TCP…).
    ProtocolTrouble,  // A server is there but did not take what the program said, or did not
                      // answer: another client of it may do better.
};

struct PulseNativeSettings {
    pulse::ServerAddress address;
    pulse::Cookie cookie{};
    // How long the server may take to answer a command while a stream is being set up.
    std::chrono::milliseconds replyTimeout{2000};
    // After a failed connection, the server is looked for again at a sound this much later.
    std::chrono::milliseconds retryAfter{10000};
    // The stream is paused when nothing was sent for this long, so that the server can let its
    // output device sleep; the next sound lets it play again.
    std::chrono::milliseconds pauseAfter{5000};

    // The address from $PULSE_SERVER or $XDG_RUNTIME_DIR, the cookie from $PULSE_COOKIE,
    // ~/.config/pulse/cookie or ~/.pulse-cookie (zeros when there is none).
    static PulseNativeSettings fromEnvironment();
};

// The program's sounds sent to the sound server over its socket in the server's own protocol,
// without its client library. Everything that talks to the server runs on one thread of its own:
// play() never waits for the server, and a new sound flushes the one still playing.
class PulseNativeOutput final : public SoundOutput {
public:
    explicit PulseNativeOutput(PulseNativeSettings settings);
    ~PulseNativeOutput() override;

    // Plays these samples as play() does and waits for the outcome of the first contact with the
    // server, at most a second longer than the reply timeout (ProtocolTrouble then). Samples
    // without data only connect.
    PulseStart start(const SoundSamples& first);

    void play(const SoundSamples& samples) override;
    bool isPlaying() const override;
    void finish(int maxMs) override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace shell
