/*
 * Checks the reading of WAV images and the conversion of their samples to an output format. The
 * helpers build an image in memory, field by field, and parseWav returns either a sound or
 * nothing. The convertPcm tests make their PcmSound directly, so they don't depend on the parser.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "shell/engine/WavImage.h"

using namespace shell;

namespace {

// WAV fields are little-endian, so the bytes are put in that order whatever the host uses.
void appendU32(QByteArray& data, quint32 v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    data.append(bytes, 4);
}

void appendU16(QByteArray& data, quint16 v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    data.append(bytes, 2);
}

// A WAV image as the program's sounds are made: PCM, the given channels, rate and bits.
QByteArray wav(const QByteArray& samples, int rate = 11025, int channels = 1, int bits = 8,
               quint16 encoding = 1, qint64 claimedDataSize = -1, bool extraChunk = false) {
    QByteArray body = "WAVE";
    body.append("fmt ");
    appendU32(body, 16);
    appendU16(body, encoding);
    appendU16(body, static_cast<quint16>(channels));
    appendU32(body, static_cast<quint32>(rate));
    appendU32(body, static_cast<quint32>(rate * channels * bits / 8));
    appendU16(body, static_cast<quint16>(channels * bits / 8));
    appendU16(body, static_cast<quint16>(bits));
    if (extraChunk) {
        body.append("LIST");
        // The size leaves out the padding byte, so a reader that doesn't round 3 up to 4 looks for
        // "data" one byte too early.
        appendU32(body, 3);
        body.append("abc");
        body.append('\0');  // Padding to an even length.
    }
    body.append("data");
    // A claimed size of 0 or more replaces the true one, which lets a test declare more data than
    // follows.
    appendU32(body, static_cast<quint32>(claimedDataSize >= 0 ? claimedDataSize : samples.size()));
    body.append(samples);
    QByteArray image = "RIFF";
    appendU32(image, static_cast<quint32>(body.size()));
    return image + body;
}

TEST(WavImage, ReadsTheProgramsFormat) {
    // The length is given because the samples hold a zero byte, which would otherwise end the
    // text.
    const QByteArray samples("\x80\xff\x00\x80", 4);
    const auto sound = parseWav(wav(samples));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->sampleRate, 11025);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->bitsPerSample, 8);
    EXPECT_EQ(sound->samples, samples);
}

TEST(WavImage, SkipsOtherChunks) {
    const auto sound = parseWav(wav(QByteArray(10, '\x80'), 11025, 1, 8, 1, -1, true));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples.size(), 10);
}

TEST(WavImage, CutsADataChunkThatClaimsTooMuch) {
    const auto sound = parseWav(wav(QByteArray(10, '\x80'), 11025, 1, 8, 1, 5000));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples.size(), 10);
}

TEST(WavImage, RefusesWhatItCannotPlay) {
    EXPECT_FALSE(parseWav(QByteArray()));
    EXPECT_FALSE(parseWav(QByteArray("RIFF\0\0\0\0WAVE", 12)));
    EXPECT_FALSE(parseWav(wav(QByteArray(10, 'x'), 11025, 1, 8, 3)));     // Not PCM.
    EXPECT_FALSE(parseWav(wav(QByteArray(10, 'x'), 11025, 1, 24)));       // 24 bits.
    EXPECT_FALSE(parseWav(wav(QByteArray())));                            // No samples.
    // The format chunk's 16 bytes start at byte 20, so 30 bytes leave only 10 of them.
    EXPECT_FALSE(parseWav(wav(QByteArray(10, 'x')).left(30)));             // Cut in the header.
    EXPECT_FALSE(parseWav(QByteArray("RIFX\0\0\0\0WAVEfmt ", 16)));
}

TEST(ConvertPcm, EightBitMonoToSixteenBitStereoAtTwiceTheRate) {
    PcmSound sound{11025, 1, 8, QByteArray("\x80\xff\x00", 3)};
    const QByteArray out = convertPcm(sound, 22050, 2, SampleFormat::Int16);
    // Three samples at twice the rate make 6 frames, each with 2 channels of 2 bytes: 24 bytes.
    ASSERT_EQ(out.size(), 6 * 2 * 2);
    const auto* values = reinterpret_cast<const qint16*>(out.constData());
    EXPECT_EQ(values[0], 0);        // 0x80 is silence.
    EXPECT_EQ(values[1], 0);
    // Eight-bit samples are unsigned around 128, so 0xff is 255 - 128 = 127, scaled by 256; input
    // sample 1 starts at frame 2, which is index 4 in stereo.
    EXPECT_EQ(values[4], 127 * 256);  // 0xff, both channels, held for two frames.
    EXPECT_EQ(values[5], 127 * 256);
    EXPECT_EQ(values[8], -32768);   // 0x00.
}

TEST(ConvertPcm, FloatKeepsTheShape) {
    PcmSound sound{11025, 1, 8, QByteArray("\x80\xc0", 2)};
    const QByteArray out = convertPcm(sound, 11025, 1, SampleFormat::Float);
    ASSERT_EQ(out.size(), 8);
    const auto* values = reinterpret_cast<const float*>(out.constData());
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    // 0xc0 is 192, and (192 - 128) / 128 = 0.5.
    EXPECT_FLOAT_EQ(values[1], 0.5f);
}

}  // namespace
