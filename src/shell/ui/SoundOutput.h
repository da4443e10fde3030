#pragma once

#include <cstddef>

// What the program asks of a sound output: the one in the sound module (libkerovan_sound.so beside
// the executable, on PulseAudio's simple API), loaded at the first sound, so that the program maps
// no audio library until it plays something. This header is all the program and the module share,
// and it needs no Qt.
namespace shell {

// Uncompressed PCM frames, interleaved: 8 bits unsigned or 16 bits signed little-endian.
struct SoundSamples {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    const char* data = nullptr;
    std::size_t size = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts these samples (copied before returning) and cuts the sound still playing: sounds
    // never queue. Never waits for the audio device or server.
    virtual void play(const SoundSamples& samples) = 0;

    // Whether a sound is being heard now.
    virtual bool isPlaying() const = 0;

    // Lets the sound that is playing end, waiting at most maxMs.
    virtual void finish(int maxMs) = 0;
};

// The module's one entry point, under kSoundOutputEntry: a new output owned by the caller, or
// nullptr when the module cannot make one.
using SoundOutputMaker = SoundOutput* (*)();
inline constexpr const char* kSoundOutputEntry = "kerovan_sound_output_v1";
// The module's file name, looked for in the executable's folder.
inline constexpr const char* kSoundModuleFile = "libkerovan_sound.so";

}  // namespace shell
