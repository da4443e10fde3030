#pragma once

#include <QByteArray>
#include <optional>

// The program's sounds are complete WAV files (PCM, usually one channel, 11025 Hz, 8 bits). This
// reads their format and samples, and converts them for an output device that wants another
// format.
namespace shell {

struct PcmSound {
    int sampleRate = 0;     // Frames per second.
    int channels = 0;       // 1 or 2.
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian).
    QByteArray samples;     // Interleaved frames.
};

// Reads a RIFF/WAVE image with an uncompressed PCM "fmt " chunk and a "data" chunk. std::nullopt
// for anything else (other encodings, truncated headers, no samples). A data chunk that claims
// more bytes than the image holds is cut to what is there.
std::optional<PcmSound> parseWav(const QByteArray& image);

enum class SampleFormat { UInt8, Int16, Float };

// The samples resampled (nearest frame) to sampleRate and channels, in the given sample format,
// interleaved and native-endian.
QByteArray convertPcm(const PcmSound& sound, int sampleRate, int channels, SampleFormat format);

}  // namespace shell
