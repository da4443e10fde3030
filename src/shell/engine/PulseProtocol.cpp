/*
 * Translates between C++ values and the byte stream of the PulseAudio native protocol, without
 * doing any socket work itself. Outgoing commands are built in a TagWriter, which puts a type tag
 * before each value, and controlFrame wraps the result for sending; samples go out behind a bare
 * sampleFrameHeader. Incoming bytes are fed to a FrameReader in pieces of whatever size, next
 * hands out whole frames, parsePacket splits off command and tag, and the remaining parse
 * functions read the fields from the packet's TagReader. Values carry no names, so writer and
 * reader must keep exactly the protocol's order.
 */
#include "shell/engine/PulseProtocol.h"

#include <cstring>

namespace shell::pulse {

namespace {

// The type of each value on the wire.
enum Tag : std::uint8_t {
    // The enum is unscoped so that a tag converts to a byte without a cast. For true, false and
    // the null string the tag is the whole value; nothing follows it.
    kTagString = 't',
    kTagNullString = 'N',
    kTagU32 = 'L',
    kTagU8 = 'B',
    kTagU64 = 'R',
    kTagSampleFormat = 'a',
    kTagArbitrary = 'x',
    kTagTrue = '1',
    kTagFalse = '0',
    kTagChannelMap = 'm',
    kTagVolume = 'v',
    kTagProperties = 'P',
};

// Channel positions: mono, front left, front right.
constexpr std::uint8_t kPositionMono = 0;
constexpr std::uint8_t kPositionFrontLeft = 1;
constexpr std::uint8_t kPositionFrontRight = 2;

// Numbers travel with the most significant byte first, whatever the machine's own order: 0x10000
// becomes 00 01 00 00. Sample data is the exception, since wireFormat declares it little-endian.
void putU32(Bytes& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value >> 24));
    bytes.push_back(static_cast<std::uint8_t>(value >> 16));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value));
}

// The caller provides room for four bytes; nothing is checked here.
void putU32At(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

std::uint32_t getU32At(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) |
           (std::uint32_t{at[2]} << 8) | std::uint32_t{at[3]};
}

}  // namespace

bool isProtocolTrouble(std::uint32_t errorCode) {
    // Separates trouble with the exchange itself from other failures. A code that is not listed,
    // known or not, counts as the other kind.
    switch (static_cast<ErrorCode>(errorCode)) {
        // Also a cookie the server does not take: the sound module may know where the right one is.
        case ErrorCode::Access:
        case ErrorCode::Command:
        case ErrorCode::Invalid:
        case ErrorCode::Protocol:
        case ErrorCode::Version:
        case ErrorCode::NotSupported:
            return true;
        default:
            return false;
    }
}

std::uint32_t frameSize(const SampleFormat& format) {
    // One frame holds a sample for each channel, so 16-bit stereo takes 4 bytes, and at 44100 Hz
    // bytesPerSecond gives 176400.
    return format.channels * (format.type == SampleType::UInt8 ? 1u : 2u);
}

std::uint32_t bytesPerSecond(const SampleFormat& format) { return format.rate * frameSize(format); }

SampleFormat wireFormat(const SampleFormat& sound) {
    // The stream is 16-bit even for an 8-bit sound, whose samples then have to pass through
    // appendWidened. Sizes for the server must be worked out from this format, since widening
    // doubles the byte count.
    return {SampleType::Int16LE, sound.channels, sound.rate};
}

void appendWidened(Bytes& out, const std::uint8_t* samples, std::size_t count) {
    // The count is of single samples over all channels, whose interleaving is kept. The low byte
    // goes first and is 0; flipping the top bit turns unsigned into signed. Silence, 0x80, becomes
    // 0, 0xFF becomes 0x7F00 = 32512 and 0x00 becomes -32768.
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(samples[i] ^ 0x80));  // (sample - 128) * 256.
    }
}

TagWriter& TagWriter::u8(std::uint8_t value) {
    bytes_.push_back(kTagU8);
    bytes_.push_back(value);
    return *this;
}

TagWriter& TagWriter::u32(std::uint32_t value) {
    bytes_.push_back(kTagU32);
    putU32(bytes_, value);
    return *this;
}

TagWriter& TagWriter::boolean(bool value) {
    bytes_.push_back(value ? kTagTrue : kTagFalse);
    return *this;
}

TagWriter& TagWriter::string(std::optional<std::string_view> value) {
    // A missing string and an empty one differ on the wire: the first is a lone tag, the second a
    // string tag followed by NUL. A value must not contain a NUL, because the reader stops at the
    // first one.
    if (!value) {
        bytes_.push_back(kTagNullString);
        return *this;
    }
    bytes_.push_back(kTagString);
    bytes_.insert(bytes_.end(), value->begin(), value->end());
    bytes_.push_back(0);
    return *this;
}

TagWriter& TagWriter::arbitrary(const std::uint8_t* data, std::size_t size) {
    bytes_.push_back(kTagArbitrary);
    putU32(bytes_, static_cast<std::uint32_t>(size));
    bytes_.insert(bytes_.end(), data, data + size);
    return *this;
}

TagWriter& TagWriter::sampleFormat(const SampleFormat& format) {
    bytes_.push_back(kTagSampleFormat);
    bytes_.push_back(static_cast<std::uint8_t>(format.type));
    bytes_.push_back(format.channels);
    putU32(bytes_, format.rate);
    return *this;
}

TagWriter& TagWriter::channelMap(std::uint8_t channels) {
    bytes_.push_back(kTagChannelMap);
    bytes_.push_back(channels);
    // A single channel is mono; otherwise left and right alternate, so four channels give left,
    // right, left, right.
    if (channels == 1) {
        bytes_.push_back(kPositionMono);
    } else {
        for (std::uint8_t i = 0; i < channels; ++i) {
            bytes_.push_back(i % 2 == 0 ? kPositionFrontLeft : kPositionFrontRight);
        }
    }
    return *this;
}

TagWriter& TagWriter::volume(std::uint8_t channels, std::uint32_t perChannel) {
    bytes_.push_back(kTagVolume);
    bytes_.push_back(channels);
    // The number of volumes has to agree with the channels in the sample format and the channel
    // map, which is why createPlaybackStreamCommand takes all three from one variable.
    for (std::uint8_t i = 0; i < channels; ++i) putU32(bytes_, perChannel);
    return *this;
}

TagWriter& TagWriter::properties(const std::vector<std::pair<std::string, std::string>>& entries) {
    bytes_.push_back(kTagProperties);
    for (const auto& [key, value] : entries) {
        string(key);
        // A string value is stored with its NUL.
        const auto size = static_cast<std::uint32_t>(value.size() + 1);
        // The size is sent twice, once as a number of its own and once inside the arbitrary value,
        // and both include the NUL: "abc" gives 4 each time. TagReader::properties rejects an
        // entry whose two sizes differ.
        u32(size);
        arbitrary(reinterpret_cast<const std::uint8_t*>(value.c_str()), size);
    }
    // A null string where the next key would stand ends the list, so an empty list is just the two
    // tags.
    return string(std::nullopt);
}

bool TagReader::have(std::size_t count) {
    // Failure sticks: after one bad read, every later read fails as well, so callers may read
    // several fields and check them together. Since at_ never passes size_, the subtraction cannot
    // wrap, and a huge count taken from the wire cannot overflow as at_ + count could.
    if (!failed_ && size_ - at_ >= count) return true;
    failed_ = true;
    return false;
}

bool TagReader::take(std::uint8_t tag) {
    // A wrong tag fails the reader for good, so this cannot be used to try one type and then
    // another; boolean and properties look at the byte first.
    if (!have(1) || data_[at_] != tag) {
        failed_ = true;
        return false;
    }
    ++at_;
    return true;
}

std::uint32_t TagReader::readU32() {
    // Does no check of its own: the caller must have confirmed the four bytes with have.
    const std::uint32_t value = getU32At(data_ + at_);
    at_ += 4;
    return value;
}

std::optional<std::uint8_t> TagReader::u8() {
    if (!take(kTagU8) || !have(1)) return std::nullopt;
    return data_[at_++];
}

std::optional<std::uint32_t> TagReader::u32() {
    if (!take(kTagU32) || !have(4)) return std::nullopt;
    return readU32();
}

std::optional<std::uint64_t> TagReader::u64() {
    if (!take(kTagU64) || !have(8)) return std::nullopt;
    // The high half is read in a statement of its own, because the operands of | have no fixed
    // order of evaluation. The words 1 and 2 give 4294967298.
    const std::uint64_t high = readU32();
    return (high << 32) | readU32();
}

std::optional<bool> TagReader::boolean() {
    // Looks before taking, since asking take for the wrong one of the two tags would fail the
    // reader.
    if (have(1) && data_[at_] == kTagTrue) return take(kTagTrue);
    if (!take(kTagFalse)) return std::nullopt;
    return false;
}

std::optional<std::string> TagReader::string() {
    if (!take(kTagString)) return std::nullopt;
    // The search is limited to the bytes left, so a string without its NUL fails instead of
    // running past the packet.
    const void* end = have(1) ? std::memchr(data_ + at_, 0, size_ - at_) : nullptr;
    if (!end) {
        failed_ = true;
        return std::nullopt;
    }
    const auto length =
        static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - data_) - at_;
    std::string value(reinterpret_cast<const char*>(data_ + at_), length);
    // Steps over the NUL too, which is not part of the value.
    at_ += length + 1;
    return value;
}

bool TagReader::nullString() { return take(kTagNullString); }

std::optional<Bytes> TagReader::arbitrary() {
    if (!take(kTagArbitrary) || !have(4)) return std::nullopt;
    const std::uint32_t size = readU32();
    // The size comes from the other side, so it is checked against the bytes left before anything
    // is allocated.
    if (!have(size)) return std::nullopt;
    Bytes value(data_ + at_, data_ + at_ + size);
    at_ += size;
    return value;
}

std::optional<SampleFormat> TagReader::sampleFormat() {
    // Six bytes follow the tag: one for the type, one for the channels and four for the rate.
    if (!take(kTagSampleFormat) || !have(6)) return std::nullopt;
    SampleFormat format;
    format.type = static_cast<SampleType>(data_[at_]);
    format.channels = data_[at_ + 1];
    at_ += 2;
    format.rate = readU32();
    return format;
}

std::optional<Bytes> TagReader::channelMap() {
    if (!take(kTagChannelMap) || !have(1)) return std::nullopt;
    const std::uint8_t channels = data_[at_++];
    if (!have(channels)) return std::nullopt;
    Bytes positions(data_ + at_, data_ + at_ + channels);
    at_ += channels;
    return positions;
}

std::optional<std::vector<std::uint32_t>> TagReader::volume() {
    if (!take(kTagVolume) || !have(1)) return std::nullopt;
    const std::uint8_t channels = data_[at_++];
    // Checking all the volumes at once is what allows the unchecked readU32 calls below. Zero
    // channels give an empty list, not a failure.
    if (!have(std::size_t{channels} * 4)) return std::nullopt;
    std::vector<std::uint32_t> volumes;
    for (std::uint8_t i = 0; i < channels; ++i) volumes.push_back(readU32());
    return volumes;
}

std::optional<std::vector<std::pair<std::string, Bytes>>> TagReader::properties() {
    if (!take(kTagProperties)) return std::nullopt;
    std::vector<std::pair<std::string, Bytes>> entries;
    for (;;) {
        // The end mark is recognised by a look ahead, as string would fail on it. Running out of
        // data before the mark fails the whole list.
        if (have(1) && data_[at_] == kTagNullString) {
            ++at_;
            return entries;
        }
        auto key = string();
        const auto size = u32();
        auto value = arbitrary();
        if (!key || !size || !value || value->size() != *size) {
            failed_ = true;
            return std::nullopt;
        }
        entries.emplace_back(std::move(*key), std::move(*value));
    }
}

Bytes controlFrame(const TagWriter& payload) {
    const Bytes& body = payload.bytes();
    Bytes frame;
    frame.reserve(kFrameHeaderSize + body.size());
    // The length counts the payload only. A command without fields is two tagged numbers, 10
    // bytes, and with the five header words of 4 bytes the frame has 30.
    putU32(frame, static_cast<std::uint32_t>(body.size()));
    putU32(frame, kControlChannel);
    putU32(frame, 0);  // Offset, high and low.
    putU32(frame, 0);
    putU32(frame, 0);  // Flags.
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

std::array<std::uint8_t, kFrameHeaderSize> sampleFrameHeader(std::uint32_t channel,
                                                             std::uint32_t size) {
    // Offset 0 and flags 0: the samples follow what was written before (a relative seek of 0).
    std::array<std::uint8_t, kFrameHeaderSize> header{};
    // Only the header is built, so the samples need not be copied behind it; the caller must send
    // exactly size bytes next.
    putU32At(header.data(), size);
    putU32At(header.data() + 4, channel);
    return header;
}

TagWriter command(Command cmd, std::uint32_t tag) {
    TagWriter writer;
    // Every command begins with these two numbers. parsePacket reads the same pair from incoming
    // packets, so a reply can be matched to its request by tag.
    writer.u32(static_cast<std::uint32_t>(cmd)).u32(tag);
    return writer;
}

TagWriter authCommand(std::uint32_t tag, const Cookie& cookie) {
    // The version word without the shared-memory bits: samples go over the socket.
    TagWriter writer = command(Command::Auth, tag);
    writer.u32(kVersion).arbitrary(cookie.data(), cookie.size());
    return writer;
}

TagWriter setClientNameCommand(std::uint32_t tag, const std::string& applicationName) {
    TagWriter writer = command(Command::SetClientName, tag);
    writer.properties({{"application.name", applicationName}});
    return writer;
}

TagWriter createPlaybackStreamCommand(std::uint32_t tag, std::uint32_t version,
                                      const StreamRequest& request) {
    // All bits set leaves the choice of a buffer size to the server.
    constexpr std::uint32_t kServerDefault = 0xFFFFFFFF;
    constexpr std::uint32_t kFullVolume = 0x10000;
    const std::uint8_t channels = request.format.channels;
    TagWriter w = command(Command::CreatePlaybackStream, tag);
    w.sampleFormat(request.format)
        .channelMap(channels)
        .u32(kInvalidIndex)    // The default sink…
        .string(std::nullopt)  // …by no name.
        .u32(kServerDefault)   // maxlength
        .boolean(false)        // Not corked: plays as soon as prebuf bytes are there.
        .u32(request.tlength)
        .u32(request.prebuf)
        .u32(kServerDefault)  // minreq
        .u32(request.syncId)
        .volume(channels, kFullVolume);
    // Each later version added fields at the end; the server reads those of the version agreed.
    w.boolean(false)     // No remapping of channels…
        .boolean(false)  // …nor remixing refused.
        .boolean(false)  // Format, rate and channels not fixed to the sink's.
        .boolean(false)
        .boolean(false)
        .boolean(false)   // May move to another sink.
        .boolean(false);  // No variable rate.
    w.boolean(false)      // Not muted at start.
        .boolean(true)    // The latency asked for is the whole latency, the sink's included.
        .properties({{"media.name", request.mediaName}});
    // Each group is added on top of the earlier ones: version 13 gets none of them, version 16
    // gets five booleans. A field too many or too few would shift the meaning of what follows.
    if (version >= 14) {
        w.boolean(false)      // The volume above is not set…
            .boolean(false);  // …and no early requests.
    }
    if (version >= 15) {
        w.boolean(false)      // Mute not set.
            .boolean(false)   // The sink may suspend when idle.
            .boolean(false);  // A suspended sink does not fail the stream.
    }
    if (version >= 17) w.boolean(false);  // Volume not relative.
    if (version >= 18) w.boolean(false);  // No passthrough.
    if (version >= 21) w.u8(0);           // No format list: the sample format says it.
    return w;
}

TagWriter streamCommand(Command cmd, std::uint32_t tag, std::uint32_t channel) {
    TagWriter writer = command(cmd, tag);
    // The channel is the stream's number from StreamCreated; further arguments, such as the flag
    // in corkCommand, come after it.
    writer.u32(channel);
    return writer;
}

TagWriter corkCommand(std::uint32_t tag, std::uint32_t channel, bool corked) {
    TagWriter writer = streamCommand(Command::CorkPlaybackStream, tag, channel);
    writer.boolean(corked);
    return writer;
}

void FrameReader::feed(const std::uint8_t* data, std::size_t size) {
    if (at_ > 0 && at_ == buffer_.size()) {
        buffer_.clear();
        at_ = 0;
    }
    // Pieces need not match frame borders: half a header is simply kept until the rest arrives.
    buffer_.insert(buffer_.end(), data, data + size);
}

std::optional<Frame> FrameReader::next() {
    // One feed can complete several frames, so call next until it returns nothing. That result
    // means either that more bytes are needed or that the stream is broken, a state that does not
    // end.
    if (broken_ || buffer_.size() - at_ < kFrameHeaderSize) return std::nullopt;
    const std::uint8_t* header = buffer_.data() + at_;
    const std::uint32_t length = getU32At(header);
    // Tested before waiting for the body; otherwise a senseless length would keep the reader
    // collecting bytes for a frame that never completes. The next header cannot be found after
    // that, so reading stops for good.
    if (length > kLargestPacket) {
        broken_ = true;
        return std::nullopt;
    }
    if (buffer_.size() - at_ - kFrameHeaderSize < length) return std::nullopt;
    Frame frame;
    frame.channel = getU32At(header + 4);
    const std::uint8_t* body = header + kFrameHeaderSize;
    // The payload is copied out because the erase below invalidates header and body.
    frame.payload.assign(body, body + length);
    at_ += kFrameHeaderSize + length;
    // What is left moves to the front once the consumed part is the larger.
    if (at_ > buffer_.size() / 2) {
        // Fewer bytes are moved than were consumed, which keeps the cost low. With two 30-byte
        // frames buffered, nothing moves after the first (30 is not more than 30), and the second
        // empties the buffer.
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(at_));
        at_ = 0;
    }
    return frame;
}

std::optional<Packet> parsePacket(const Frame& frame) {
    if (frame.channel != kControlChannel) return std::nullopt;
    Packet packet;
    // The reader points into the frame's payload, so the frame must outlive the packet and stay
    // unchanged. After the two reads below, rest stands at the first field of the command.
    packet.rest = TagReader(frame.payload.data(), frame.payload.size());
    const auto cmd = packet.rest.u32();
    const auto tag = packet.rest.u32();
    if (!cmd || !tag) return std::nullopt;
    packet.command = *cmd;
    packet.tag = *tag;
    return packet;
}

std::optional<StreamCreated> parseStreamCreated(TagReader reply) {
    StreamCreated created;
    // The order of this table is the order on the wire. The reader was passed by value, so the
    // caller's own position does not move.
    std::uint32_t* fields[] = {&created.channel,   &created.sinkInput, &created.missing,
                               &created.maxlength, &created.tlength,   &created.prebuf,
                               &created.minreq};
    for (std::uint32_t* field : fields) {
        const auto value = reply.u32();
        if (!value) return std::nullopt;
        *field = *value;
    }
    // The sample format, sink, latency and format info that follow are not needed.
    return created;
}

std::optional<StreamRequestBytes> parseRequest(TagReader rest) {
    const auto channel = rest.u32();
    const auto bytes = rest.u32();
    if (!channel || !bytes) return std::nullopt;
    return StreamRequestBytes{*channel, *bytes};
}

ServerAddress serverAddress(const char* pulseServer, const char* runtimeDir, unsigned uid) {
    if (pulseServer && *pulseServer) {
        std::string_view value(pulseServer);
        const auto first = value.find_first_not_of(" \t\n");
        const auto last = value.find_last_not_of(" \t\n");
        // A value of nothing but blanks counts as set and is not supported, whereas an empty or
        // null one falls through to the default paths.
        if (first == std::string_view::npos) return {AddressKind::Unsupported, {}};
        value = value.substr(first, last - first + 1);
        // The prefix is optional: "unix:/tmp/sound" and "/tmp/sound" give the same socket path.
        if (value.starts_with("unix:")) value.remove_prefix(5);
        // A list of servers, a machine prefix, TCP: left to the sound module.
        if (!value.starts_with('/') || value.find_first_of(" \t\n") != std::string_view::npos) {
            return {AddressKind::Unsupported, {}};
        }
        return {AddressKind::UnixSocket, std::string(value)};
    }
    // A relative runtime folder is ignored, and the path is then built from the user number: 1000
    // gives /run/user/1000/pulse/native. Whether a socket exists there is not checked.
    if (runtimeDir && *runtimeDir == '/') {
        return {AddressKind::UnixSocket, std::string(runtimeDir) + "/pulse/native"};
    }
    return {AddressKind::UnixSocket, "/run/user/" + std::to_string(uid) + "/pulse/native"};
}

}  // namespace shell::pulse
