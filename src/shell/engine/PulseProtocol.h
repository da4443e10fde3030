#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The part of PulseAudio's native protocol that the program speaks to its sound server (PipeWire's
// PulseAudio service speaks it too): the framing of packets on the socket, the typed values
// ("tags") that commands and replies are made of, the few commands a playback stream needs, and
// where the server's socket is. No I/O here; the sound output owns the socket.
namespace shell::pulse {

using Bytes = std::vector<std::uint8_t>;

// The protocol version the program writes its commands for. A server with an older one is spoken
// to in its dialect, down to kOldestVersion; an older server still is left to the sound module.
inline constexpr std::uint32_t kVersion = 32;
inline constexpr std::uint32_t kOldestVersion = 13;
// The low bits of the version word; the high ones tell about shared memory, never asked for.
inline constexpr std::uint32_t kVersionMask = 0xFFFF;

inline constexpr std::size_t kCookieSize = 256;
using Cookie = std::array<std::uint8_t, kCookieSize>;

// Every packet starts with five big-endian 32-bit words: payload length, channel, seek offset
// (high, low) and flags.
inline constexpr std::size_t kFrameHeaderSize = 20;
// Commands and replies travel on this channel; samples on the stream's own.
inline constexpr std::uint32_t kControlChannel = 0xFFFFFFFF;
// A server packet longer than this is taken for a broken stream of bytes.
inline constexpr std::size_t kLargestPacket = 1 << 20;
// Tag of a command that the server sends on its own.
inline constexpr std::uint32_t kNoTag = 0xFFFFFFFF;
inline constexpr std::uint32_t kInvalidIndex = 0xFFFFFFFF;

enum class Command : std::uint32_t {
    Error = 0,
    Reply = 2,
    CreatePlaybackStream = 3,
    DeletePlaybackStream = 4,
    Auth = 8,
    SetClientName = 9,
    DrainPlaybackStream = 12,
    CorkPlaybackStream = 41,
    FlushPlaybackStream = 42,
    TriggerPlaybackStream = 43,
    // From the server about a stream.
    Request = 61,
    Overflow = 62,
    Underflow = 63,
    PlaybackStreamKilled = 64,
    Started = 86,
};

// The server's error codes that tell about the program's own packets rather than about the
// server's state.
enum class ErrorCode : std::uint32_t {
    Access = 1,
    Command = 2,
    Invalid = 3,
    NoEntity = 5,
    Protocol = 7,
    Version = 17,
    NotSupported = 19,
};

// Whether an error code means the server does not understand the program (as opposed to lacking
// something, such as an output device).
bool isProtocolTrouble(std::uint32_t errorCode);

// A frame's sample encoding on the wire.
enum class SampleType : std::uint8_t { UInt8 = 0, Int16LE = 3 };

struct SampleFormat {
    SampleType type = SampleType::UInt8;
    std::uint8_t channels = 0;
    std::uint32_t rate = 0;
    bool operator==(const SampleFormat&) const = default;
};

// Bytes per second of a format; 0 for one without channels or rate.
std::uint32_t bytesPerSecond(const SampleFormat& format);
// Bytes per frame (all channels of one instant).
std::uint32_t frameSize(const SampleFormat& format);

// The format a sound goes to the server in: 8-bit samples go as 16-bit ones, because some servers
// (PipeWire's 0.3) fill the gaps of an 8-bit stream with zero bytes, which in unsigned 8-bit is the
// loudest negative value, not silence.
SampleFormat wireFormat(const SampleFormat& sound);
// Appends unsigned 8-bit samples as signed 16-bit little-endian ones of the same level.
void appendWidened(Bytes& out, const std::uint8_t* samples, std::size_t count);

// The typed values of a command, written in order.
class TagWriter {
public:
    TagWriter& u8(std::uint8_t value);
    TagWriter& u32(std::uint32_t value);
    TagWriter& boolean(bool value);
    // A NUL-terminated string; std::nullopt is the protocol's "no string".
    TagWriter& string(std::optional<std::string_view> value);
    TagWriter& arbitrary(const std::uint8_t* data, std::size_t size);
    TagWriter& sampleFormat(const SampleFormat& format);
    // Mono, or front left and right.
    TagWriter& channelMap(std::uint8_t channels);
    // Every channel at the same volume.
    TagWriter& volume(std::uint8_t channels, std::uint32_t perChannel);
    // A property list of string values.
    TagWriter& properties(const std::vector<std::pair<std::string, std::string>>& entries);

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// Reads the typed values of a packet in order. Each getter returns std::nullopt when the next
// value is missing or of another type; the reader is then spent and every later getter fails too.
class TagReader {
public:
    TagReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::optional<std::uint8_t> u8();
    std::optional<std::uint32_t> u32();
    std::optional<std::uint64_t> u64();
    std::optional<bool> boolean();
    std::optional<std::string> string();
    // The protocol's "no string"; false (and spent) when the next value is something else.
    bool nullString();
    std::optional<Bytes> arbitrary();
    std::optional<SampleFormat> sampleFormat();
    // The channel positions.
    std::optional<Bytes> channelMap();
    // The volume of each channel.
    std::optional<std::vector<std::uint32_t>> volume();
    // A property list; values keep their bytes (a string value ends in its NUL).
    std::optional<std::vector<std::pair<std::string, Bytes>>> properties();
    bool atEnd() const { return !failed_ && at_ == size_; }

private:
    bool take(std::uint8_t tag);
    bool have(std::size_t count);
    std::uint32_t readU32();

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// A whole packet for the socket: the frame header and the payload.
Bytes controlFrame(const TagWriter& payload);
// The header of a frame of samples for a stream's channel (the samples follow it).
std::array<std::uint8_t, kFrameHeaderSize> sampleFrameHeader(std::uint32_t channel,
                                                             std::uint32_t size);

// The start of every command: the command and the tag its reply will carry.
TagWriter command(Command cmd, std::uint32_t tag);

TagWriter authCommand(std::uint32_t tag, const Cookie& cookie);
// The client's properties: its application name.
TagWriter setClientNameCommand(std::uint32_t tag, const std::string& applicationName);

// What the program asks of a new playback stream. Byte counts are the server's buffer: tlength
// is what it keeps queued, prebuf what it waits for before it starts playing.
struct StreamRequest {
    SampleFormat format;
    std::uint32_t tlength = 0;
    std::uint32_t prebuf = 0;
    std::uint32_t syncId = 0;
    std::string mediaName;
};
// For the protocol version agreed with the server (kOldestVersion to kVersion).
TagWriter createPlaybackStreamCommand(std::uint32_t tag, std::uint32_t version,
                                      const StreamRequest& request);
// FLUSH, DRAIN, TRIGGER and DELETE of a playback stream: the command, its tag and the stream.
TagWriter streamCommand(Command cmd, std::uint32_t tag, std::uint32_t channel);
// Pauses a stream (corked) or lets it play again.
TagWriter corkCommand(std::uint32_t tag, std::uint32_t channel, bool corked);

// One packet from the server, cut out of the byte stream.
struct Frame {
    std::uint32_t channel = 0;
    Bytes payload;
};

// Cuts the server's byte stream into frames, whatever pieces it arrives in.
class FrameReader {
public:
    void feed(const std::uint8_t* data, std::size_t size);
    // The next whole frame, if one has arrived.
    std::optional<Frame> next();
    // A frame too long to be a reply of this protocol arrived: the stream cannot be trusted.
    bool broken() const { return broken_; }

private:
    Bytes buffer_;
    std::size_t at_ = 0;
    bool broken_ = false;
};

// The head of a control packet: its command, its tag and a reader over the rest.
struct Packet {
    std::uint32_t command = 0;
    std::uint32_t tag = 0;
    TagReader rest{nullptr, 0};
};
std::optional<Packet> parsePacket(const Frame& frame);

// The server's answer to CREATE_PLAYBACK_STREAM.
struct StreamCreated {
    std::uint32_t channel = 0;
    std::uint32_t sinkInput = 0;
    // Bytes the server asks for at once.
    std::uint32_t missing = 0;
    // The buffer the server settled on.
    std::uint32_t maxlength = 0;
    std::uint32_t tlength = 0;
    std::uint32_t prebuf = 0;
    std::uint32_t minreq = 0;
};
std::optional<StreamCreated> parseStreamCreated(TagReader reply);

// The server asks for more bytes on a stream (REQUEST).
struct StreamRequestBytes {
    std::uint32_t channel = 0;
    std::uint32_t bytes = 0;
};
std::optional<StreamRequestBytes> parseRequest(TagReader rest);

// Where the server listens.
enum class AddressKind {
    UnixSocket,   // path is the socket's file.
    Unsupported,  // The server is named in a way this program does not speak (TCP, a list…).
};
struct ServerAddress {
    AddressKind kind = AddressKind::Unsupported;
    std::string path;
};

// The server's address from $PULSE_SERVER (pulseServer, nullptr or empty when unset),
// $XDG_RUNTIME_DIR (runtimeDir) and the user's id: "unix:/path" or "/path" in PULSE_SERVER, else
// the runtime folder's pulse/native, else /run/user/<uid>/pulse/native.
ServerAddress serverAddress(const char* pulseServer, const char* runtimeDir, unsigned uid);

}  // namespace shell::pulse
