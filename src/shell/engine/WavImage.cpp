/*
 * Turns a WAV image into raw PCM samples and converts those to the rate, channel count and sample
 * format of an output device. parseWav walks the chunks, checks the format and returns at the
 * first data chunk. convertPcm then picks a source frame for each output frame and passes every
 * sample through sampleAt, whose float scale is the common ground between the input and output
 * formats.
 */
#include "shell/engine/WavImage.h"

#include <QtEndian>
#include <cstring>

namespace shell {

namespace {

quint32 readU32(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 readU16(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// One sample as a float in [-1, 1).
float sampleAt(const PcmSound& sound, qsizetype frame, int channel) {
    const int bytes = sound.bitsPerSample / 8;
    // In 16-bit stereo, frame 3, channel 1 starts at byte (3 * 2 + 1) * 2 = 14.
    const qsizetype at = (frame * sound.channels + channel) * bytes;
    if (bytes == 1) {
        // Unsigned 8-bit silence is 128: byte 0 gives -1, 128 gives 0 and 255 gives 127/128.
        return (static_cast<quint8>(sound.samples.at(at)) - 128) / 128.0f;
    }
    return qFromLittleEndian<qint16>(sound.samples.constData() + at) / 32768.0f;
}

}  // namespace

std::optional<PcmSound> parseWav(const QByteArray& image) {
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    PcmSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= image.size()) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype size = readU32(image, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            // Only the first 16 bytes of the chunk are read, so a longer one is accepted and its
            // extra bytes are skipped.
            if (size < 16 || body + 16 > image.size()) return std::nullopt;
            const quint16 encoding = readU16(image, body);
            sound.channels = readU16(image, body + 2);
            // A rate too large for int turns negative here and is refused by the check below.
            sound.sampleRate = static_cast<int>(readU32(image, body + 4));
            sound.bitsPerSample = readU16(image, body + 14);
            if (encoding != 1 || (sound.channels != 1 && sound.channels != 2) ||
                (sound.bitsPerSample != 8 && sound.bitsPerSample != 16) || sound.sampleRate <= 0) {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data") {
            // The frame size comes from the format, so "fmt " has to precede "data".
            if (!haveFormat) return std::nullopt;
            const qsizetype available = qMin<qsizetype>(size, image.size() - body);
            const qsizetype frameBytes = sound.channels * sound.bitsPerSample / 8;
            // Drops a partial last frame: with 4-byte frames, 10 available bytes become 8.
            sound.samples = image.mid(body, available - available % frameBytes);
            if (sound.samples.isEmpty()) return std::nullopt;
            return sound;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

QByteArray convertPcm(const PcmSound& sound, int sampleRate, int channels, SampleFormat format) {
    const int frameBytes = sound.channels * sound.bitsPerSample / 8;
    // A default PcmSound has a frame size of 0 and returns here, before any division.
    if (frameBytes <= 0 || sampleRate <= 0 || channels <= 0) return {};
    const qsizetype sourceFrames = sound.samples.size() / frameBytes;
    // Multiplying before dividing keeps the ratio exact until the end: 1000 frames at 11025 Hz
    // become 4000 at 44100 Hz.
    const qsizetype frames = sourceFrames * sampleRate / sound.sampleRate;
    const int outBytes = format == SampleFormat::UInt8 ? 1 : format == SampleFormat::Int16 ? 2 : 4;
    QByteArray out(frames * channels * outBytes, Qt::Uninitialized);
    char* write = out.data();
    for (qsizetype frame = 0; frame < frames; ++frame) {
        // The division rounds down, so going from 11025 to 44100 Hz, output frames 4 to 7 all take
        // source frame 1.
        const qsizetype source = qMin(sourceFrames - 1, frame * sound.sampleRate / sampleRate);
        for (int channel = 0; channel < channels; ++channel) {
            // Mono is repeated on every output channel; stereo reduced to one channel keeps
            // channel 0 without mixing.
            const float value = sampleAt(sound, source, qMin(channel, sound.channels - 1));
            switch (format) {
            case SampleFormat::UInt8: {
                // An 8-bit source survives unchanged: 200 becomes 72/128, then 72 + 128 = 200.
                const quint8 v = static_cast<quint8>(qBound(0, static_cast<int>(value * 128) + 128, 255));
                *write = static_cast<char>(v);
                break;
            }
            case SampleFormat::Int16: {
                const qint16 v = static_cast<qint16>(qBound(-32768, static_cast<int>(value * 32768), 32767));
                // The output is a plain byte buffer, so memcpy stores the value without relying on
                // alignment.
                std::memcpy(write, &v, 2);
                break;
            }
            case SampleFormat::Float:
                std::memcpy(write, &value, 4);
                break;
            }
            write += outBytes;
        }
    }
    return out;
}

}  // namespace shell
