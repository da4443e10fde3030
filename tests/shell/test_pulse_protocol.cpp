/*
 * Tests the sound protocol purely as bytes, without a socket: values written and read behind type
 * letters, frames cut from a stream, and the commands, replies and server addresses built on them.
 * Most cases sit in tables whose rows hold an input or a lambda and the expected result, and a
 * parameterised test runs once for each row. Packets are spelled as short text that bytesOf turns
 * into bytes, while hexOf turns bytes into text so that a mismatch can be read in the failure
 * message. The writer is checked against spelled-out bytes; most command tests then decode the
 * writer's output with the reader, so a fault in the reader shows up there as well.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>

#include "shell/engine/PulseProtocol.h"

using namespace shell::pulse;

namespace {

// A table row's name as a test name.
template <typename Info>
std::string caseName(const Info& info) {
    // GoogleTest accepts only letters, digits and underscores in a test name, so "u32 cut short"
    // becomes "u32_cut_short". The names within one table must still differ after this
    // replacement, since duplicates stop the test program.
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// "4c 00 01" → bytes; spaces are ignored, and 'c' writes the character c.
Bytes bytesOf(const std::string& text) {
    Bytes bytes;
    // "'L 01" gives 4c 01. The quoted form uses three places: the quote, the character and the
    // space behind it, two skipped here and one by the loop. A quoted character must therefore be
    // followed by a space or end the text; in "'L01" the 0 would be lost.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        if (text[i] == '\'') {
            bytes.push_back(static_cast<std::uint8_t>(text[i + 1]));
            i += 2;
            continue;
        }
        // Hex bytes need both digits, since two places are always consumed. Text that does not
        // begin with a hex digit makes stoi throw, so such a misspelt row fails loudly.
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
        ++i;
    }
    return bytes;
}

// Every byte is followed by a space, the last one too, which is why expected texts in the read
// table end in one, as in "aa bb ".
std::string hexOf(const Bytes& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        // Two digits, the space and the closing zero fill the four places exactly.
        char piece[4];
        std::snprintf(piece, sizeof(piece), "%02x ", b);
        text += piece;
    }
    return text;
}

// The encodings below are those of the protocol's wire format: a type letter, then the value,
// numbers big-endian.
struct WriteCase {
    const char* name;
    // Runs on an empty writer, so the expected text is the whole output, type letters included.
    std::function<void(TagWriter&)> write;
    const char* expected;
};

const WriteCase kWriteCases[] = {
    {"u32", [](TagWriter& w) { w.u32(0x01020304); }, "'L 01 02 03 04"},
    {"u8", [](TagWriter& w) { w.u8(0xfe); }, "'B fe"},
    {"booleans", [](TagWriter& w) { w.boolean(true).boolean(false); }, "'1 '0"},
    {"string", [](TagWriter& w) { w.string("ab"); }, "'t 'a 'b 00"},
    {"empty string", [](TagWriter& w) { w.string(""); }, "'t 00"},
    {"no string", [](TagWriter& w) { w.string(std::nullopt); }, "'N"},
    {"arbitrary",
     [](TagWriter& w) {
         // The count goes out first as four bytes, then the data unchanged and without a closing
         // zero.
         const std::uint8_t data[] = {9, 8, 7};
         w.arbitrary(data, 3);
     },
     "'x 00 00 00 03 09 08 07"},
    {"sample format u8 mono 11025",
     [](TagWriter& w) {
         // After the letter come the sample type, the channel count and the rate in four bytes:
         // 11025 is 0x2b11.
         w.sampleFormat({SampleType::UInt8, 1, 11025});
     },
     "'a 00 01 00 00 2b 11"},
    {"sample format s16le stereo 44100",
     [](TagWriter& w) {
         // Here the type byte is 3 for Int16LE, and 44100 is 0xac44.
         w.sampleFormat({SampleType::Int16LE, 2, 44100});
     },
     "'a 03 02 00 00 ac 44"},
    {"mono channel map", [](TagWriter& w) { w.channelMap(1); }, "'m 01 00"},
    {"stereo channel map", [](TagWriter& w) { w.channelMap(2); }, "'m 02 01 02"},
    {"volume", [](TagWriter& w) { w.volume(2, 0x10000); }, "'v 02 00 01 00 00 00 01 00 00"},
    {"properties",
     [](TagWriter& w) {
         // A value's length is written twice, as a tagged number and again inside the arbitrary
         // value, and it counts the closing zero: "v" takes 2 bytes. 'N ends the list, so an empty
         // list is just 'P 'N.
         w.properties({{"k", "v"}});
     },
     "'P 't 'k 00 'L 00 00 00 02 'x 00 00 00 02 'v 00 'N"},
    {"no properties", [](TagWriter& w) { w.properties({}); }, "'P 'N"},
};

class TagWriting : public testing::TestWithParam<WriteCase> {};

TEST_P(TagWriting, WritesTheWireBytes) {
    TagWriter writer;
    GetParam().write(writer);
    // Both sides pass through hexOf, so quoted letters in the table and bytes from the writer meet
    // in one spelling.
    EXPECT_EQ(hexOf(writer.bytes()), hexOf(bytesOf(GetParam().expected)));
}

INSTANTIATE_TEST_SUITE_P(Tags, TagWriting, testing::ValuesIn(kWriteCases),
                         caseName<testing::TestParamInfo<WriteCase>>);

// What a reader makes of bytes: a description of each value read, or "fail".
struct ReadCase {
    const char* name;
    const char* bytes;
    // Returns text so that one table can hold reads of different types; a read that yields nothing
    // has to give a word that no good read produces.
    std::function<std::string(TagReader&)> read;
    const char* expected;
};

// Tests whether a value is present, not whether it is nonzero, so a 0 that was read gives "0" and
// not "fail".
std::string orFail(const std::optional<std::uint32_t>& v) {
    return v ? std::to_string(*v) : "fail";
}

// Besides plain values, the rows cover input that stops early, has another type, or contradicts
// itself. A property whose number says 3 while its data says 2 is refused, and so is a list that
// stops before its closing 'N, even though its only entry is complete.
const ReadCase kReadCases[] = {
    {"u32", "'L 00 00 01 00", [](TagReader& r) { return orFail(r.u32()); }, "256"},
    {"u32 cut short", "'L 00 00 01", [](TagReader& r) { return orFail(r.u32()); }, "fail"},
    {"u32 of another type", "'B 05", [](TagReader& r) { return orFail(r.u32()); }, "fail"},
    {"nothing left", "", [](TagReader& r) { return orFail(r.u32()); }, "fail"},
    {"a failure spends the reader", "'B 05 'L 00 00 00 01",
     [](TagReader& r) {
         // The bytes after the boolean-sized value form a correct u32, yet the second read must
         // fail as well: after one mismatch the reader yields nothing more, so a caller may make
         // several reads and still notice an early failure in the last one.
         const std::string first = orFail(r.u32());
         return first + " " + orFail(r.u32());
     },
     "fail fail"},
    {"u64", "'R 00 00 00 01 00 00 00 02",
     [](TagReader& r) {
         // The high half comes first: 1 * 4294967296 + 2 = 4294967298.
         const auto v = r.u64();
         return v ? std::to_string(*v) : "fail";
     },
     "4294967298"},
    {"booleans", "'1 '0 'L",
     [](TagReader& r) {
         // A boolean has no value byte, its letter is the value. The third letter is 'L, which is
         // neither '1 nor '0, so it gives x.
         std::string out;
         for (int i = 0; i < 3; ++i) {
             const auto v = r.boolean();
             out += v ? (*v ? "t" : "f") : "x";
         }
         return out;
     },
     "tfx"},
    {"string", "'t 'o 'u 't 00 'L 00 00 00 03",
     [](TagReader& r) {
         // Read in a statement of its own because the operands of + may be evaluated in either
         // order. The number behind the string then shows that the closing zero was consumed too.
         const std::string text = r.string().value_or("fail");
         return text + " " + orFail(r.u32());
     },
     "out 3"},
    {"string without its end", "'t 'o 'u", [](TagReader& r) { return r.string().value_or("fail"); },
     "fail"},
    {"no string", "'N", [](TagReader& r) { return std::string(r.nullString() ? "null" : "fail"); },
     "null"},
    {"a string is not no string", "'t 00",
     [](TagReader& r) { return std::string(r.nullString() ? "null" : "fail"); }, "fail"},
    {"arbitrary", "'x 00 00 00 02 aa bb",
     [](TagReader& r) {
         const auto v = r.arbitrary();
         return v ? hexOf(*v) : "fail";
     },
     "aa bb "},
    {"arbitrary longer than the packet", "'x 00 00 00 09 aa bb",
     [](TagReader& r) {
         // The length claims 9 bytes where 2 are left, so it has to be compared with the remainder
         // before anything is taken.
         const auto v = r.arbitrary();
         return v ? hexOf(*v) : "fail";
     },
     "fail"},
    {"sample format", "'a 03 02 00 00 bb 80",
     [](TagReader& r) {
         // 0x0000bb80 is 48000, and the type is printed as its number, 3.
         const auto v = r.sampleFormat();
         return v ? std::to_string(static_cast<int>(v->type)) + "/" + std::to_string(v->channels) +
                        "/" + std::to_string(v->rate)
                  : "fail";
     },
     "3/2/48000"},
    {"channel map and volume", "'m 02 01 02 'v 01 00 01 00 00",
     [](TagReader& r) {
         // Each list is read by its own count, so a map of two channels and a volume of one both
         // succeed here. Volume 00 01 00 00 is 65536.
         const auto map = r.channelMap();
         const auto volume = r.volume();
         return map && volume ? hexOf(*map) + std::to_string(volume->at(0)) : "fail";
     },
     "01 02 65536"},
    {"properties", "'P 't 'k 00 'L 00 00 00 02 'x 00 00 00 02 'v 00 'N",
     [](TagReader& r) {
         // The value keeps its closing zero, so "v" comes back as 76 00.
         const auto p = r.properties();
         return p && p->size() == 1 ? p->at(0).first + "=" + hexOf(p->at(0).second) : "fail";
     },
     "k=76 00 "},
    {"properties whose sizes disagree", "'P 't 'k 00 'L 00 00 00 03 'x 00 00 00 02 'v 00 'N",
     [](TagReader& r) { return std::string(r.properties() ? "read" : "fail"); }, "fail"},
    {"properties without their end", "'P 't 'k 00 'L 00 00 00 01 'x 00 00 00 01 00",
     [](TagReader& r) { return std::string(r.properties() ? "read" : "fail"); }, "fail"},
};

class TagReading : public testing::TestWithParam<ReadCase> {};

TEST_P(TagReading, ReadsWhatIsThere) {
    // The reader receives a pointer and a size, so the bytes stay in a variable that lives as long
    // as the reader does.
    const Bytes bytes = bytesOf(GetParam().bytes);
    TagReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(GetParam().read(reader), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Tags, TagReading, testing::ValuesIn(kReadCases),
                         caseName<testing::TestParamInfo<ReadCase>>);

TEST(PulseFrames, CommandsTravelOnTheControlChannelBehindTheirLength) {
    // The length 0x0f counts the payload alone: three tagged numbers of 5 bytes each make 15. The
    // header is 20 bytes, with ff ff ff ff as the control channel and three zero words behind it.
    const Bytes frame = controlFrame(streamCommand(Command::FlushPlaybackStream, 5, 2));
    EXPECT_EQ(hexOf(frame), hexOf(bytesOf("00 00 00 0f ff ff ff ff 00 00 00 00 00 00 00 00 "
                                          "00 00 00 00 'L 00 00 00 2a 'L 00 00 00 05 "
                                          "'L 00 00 00 02")));
    // On the wire the length precedes the channel, the reverse of the argument order: 1000 is
    // 0x3e8, then 3.
    const auto header = sampleFrameHeader(3, 1000);
    EXPECT_EQ(hexOf(Bytes(header.begin(), header.end())),
              hexOf(bytesOf("00 00 03 e8 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00")));
}

TEST(PulseFrames, FramesAreCutOutWhateverPiecesTheyArriveIn) {
    // The three frames take 30, 35 and 22 bytes, 87 in all, two control frames and one of samples.
    Bytes stream = controlFrame(command(Command::Reply, 1));
    const Bytes second = controlFrame(streamCommand(Command::Request, kNoTag, 4));
    stream.insert(stream.end(), second.begin(), second.end());
    const auto samples = sampleFrameHeader(4, 2);
    stream.insert(stream.end(), samples.begin(), samples.end());
    // Exactly the two bytes that the sample header announced, so the stream ends on a frame
    // boundary.
    stream.push_back(0x80);
    stream.push_back(0x81);

    // Single bytes split every field, pieces of 7 cut across headers and payloads, and the whole
    // stream at once puts three frames into one feed.
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, stream.size()}) {
        SCOPED_TRACE(piece);
        FrameReader reader;
        std::vector<Frame> frames;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            // The last piece may be shorter: with 7 at a time, 87 bytes leave 3. After each feed,
            // next is asked until it yields nothing, because one feed can complete several frames
            // or none.
            reader.feed(stream.data() + at, std::min(piece, stream.size() - at));
            while (auto frame = reader.next()) frames.push_back(std::move(*frame));
        }
        // Fatal, because the checks below index frames 0 to 2.
        ASSERT_EQ(frames.size(), 3u);
        const auto reply = parsePacket(frames[0]);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->command, static_cast<std::uint32_t>(Command::Reply));
        EXPECT_EQ(reply->tag, 1u);
        EXPECT_TRUE(reply->rest.atEnd());
        const auto request = parsePacket(frames[1]);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->tag, kNoTag);
        EXPECT_EQ(frames[2].channel, 4u);
        EXPECT_EQ(hexOf(frames[2].payload), "80 81 ");
        EXPECT_FALSE(parsePacket(frames[2]));  // Samples are not a command.
        EXPECT_FALSE(reader.broken());
    }
}

TEST(PulseFrames, AFrameTooLongBreaksTheReader) {
    FrameReader reader;
    // The length 0x7f000000 is 2130706432 bytes. The header alone must be enough to refuse it,
    // without waiting for a payload.
    const Bytes header = bytesOf("7f 00 00 00 ff ff ff ff 00 00 00 00 00 00 00 00 00 00 00 00");
    reader.feed(header.data(), header.size());
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
    // Breaking is final. Even a well-formed frame fed afterwards is not returned, as nothing tells
    // where a frame starts once a length has been refused.
    const Bytes more = controlFrame(command(Command::Reply, 1));
    reader.feed(more.data(), more.size());
    EXPECT_FALSE(reader.next());
}

TEST(PulsePackets, AControlFrameWithoutCommandAndTagIsNoPacket) {
    Frame frame;
    frame.channel = kControlChannel;
    // The channel is right and the command is complete; only the tag is absent, so the refusal
    // comes from the payload.
    frame.payload = bytesOf("'L 00 00 00 02");
    EXPECT_FALSE(parsePacket(frame));
}

TEST(PulseCommands, AuthCarriesTheVersionWithoutSharedMemoryAndTheCookie) {
    Cookie cookie{};
    // Each byte holds its own index, so a cookie that was shifted or cut short could not compare
    // equal.
    for (std::size_t i = 0; i < cookie.size(); ++i) cookie[i] = static_cast<std::uint8_t>(i);
    const TagWriter auth = authCommand(0, cookie);
    TagReader reader(auth.bytes().data(), auth.bytes().size());
    EXPECT_EQ(reader.u32(), static_cast<std::uint32_t>(Command::Auth));
    EXPECT_EQ(reader.u32(), 0u);
    // The protocol offers shared memory through the top bits of this word, so equality with the
    // bare version also shows that none is offered.
    EXPECT_EQ(reader.u32(), kVersion);
    const auto sent = reader.arbitrary();
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, Bytes(cookie.begin(), cookie.end()));
    EXPECT_TRUE(reader.atEnd());
}

TEST(PulseCommands, TheClientIsNamedInItsProperties) {
    const TagWriter name = setClientNameCommand(1, "Kerovan");
    TagReader reader(name.bytes().data(), name.bytes().size());
    EXPECT_EQ(reader.u32(), static_cast<std::uint32_t>(Command::SetClientName));
    EXPECT_EQ(reader.u32(), 1u);
    const auto properties = reader.properties();
    ASSERT_TRUE(properties);
    ASSERT_EQ(properties->size(), 1u);
    EXPECT_EQ(properties->at(0).first, "application.name");
    // The seven letters and a closing zero, 8 bytes; a value without the zero would not match.
    EXPECT_EQ(hexOf(properties->at(0).second), hexOf(bytesOf("'K 'e 'r 'o 'v 'a 'n 00")));
    EXPECT_TRUE(reader.atEnd());
}

// The fields of CREATE_PLAYBACK_STREAM after its property list: each protocol version added some,
// and a server refuses a command with more or fewer than its version reads. '0' is a false
// boolean, 'B' an empty format list.
struct CreateCase {
    std::uint32_t version;
    // One letter for each field, in the order sent.
    const char* tail;
};

// The tails grow cumulatively, from 0 fields at version 13 to 2, 5, 6, 7 and 8. The last row uses
// the version that the client itself announces.
const CreateCase kCreateCases[] = {
    {13, ""},
    {14, "00"},        // Volume set, early requests.
    {15, "00000"},     // Mute set, auto-suspend, fail on suspend.
    {17, "000000"},    // Relative volume.
    {18, "0000000"},   // Passthrough.
    {21, "0000000B"},  // No format list.
    {kVersion, "0000000B"},
};

class CreateStream : public testing::TestWithParam<CreateCase> {};

TEST_P(CreateStream, HasTheFieldsOfTheVersionAgreed) {
    // The numbers differ from one another so that swapped fields are noticed. At 22050 frames a
    // second and 4 bytes a frame, 7056 bytes last 80 ms and 1764 bytes 20 ms.
    StreamRequest request;
    request.format = {SampleType::Int16LE, 2, 22050};
    request.tlength = 7056;
    request.prebuf = 1764;
    request.syncId = 3;
    request.mediaName = "Kerovan";
    const TagWriter create = createPlaybackStreamCommand(9, GetParam().version, request);
    TagReader r(create.bytes().data(), create.bytes().size());
    // The reads must follow the order of sending. A failed read gives an empty optional, which
    // equals no value, and the reads after it fail too, so the first failure reported is the one
    // to look at.
    EXPECT_EQ(r.u32(), static_cast<std::uint32_t>(Command::CreatePlaybackStream));
    EXPECT_EQ(r.u32(), 9u);
    EXPECT_EQ(r.sampleFormat(), request.format);
    EXPECT_EQ(r.channelMap(), bytesOf("01 02"));  // Front left, front right.
    EXPECT_EQ(r.u32(), kInvalidIndex);            // The default sink…
    EXPECT_TRUE(r.nullString());                  // …by no name.
    EXPECT_EQ(r.u32(), 0xFFFFFFFFu);              // maxlength: the server's.
    EXPECT_EQ(r.boolean(), false);                // Not corked.
    EXPECT_EQ(r.u32(), 7056u);
    EXPECT_EQ(r.u32(), 1764u);
    EXPECT_EQ(r.u32(), 0xFFFFFFFFu);  // minreq: the server's.
    EXPECT_EQ(r.u32(), 3u);
    EXPECT_EQ(r.volume(), (std::vector<std::uint32_t>{0x10000, 0x10000}));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(r.boolean(), false) << i;  // Flags, not muted.
    EXPECT_EQ(r.boolean(), true);                                    // Latency adjusted.
    const auto properties = r.properties();
    ASSERT_TRUE(properties);
    ASSERT_EQ(properties->size(), 1u);
    EXPECT_EQ(properties->at(0).first, "media.name");
    // For version 13 the tail is empty and the loop does not run; the packet must then end right
    // after the properties.
    for (const char* field = GetParam().tail; *field; ++field) {
        if (*field == '0') {
            EXPECT_EQ(r.boolean(), false);
        } else {
            EXPECT_EQ(r.u8(), 0);
        }
    }
    // Catches a field too many, which the reads above would not notice.
    EXPECT_TRUE(r.atEnd());
}

// The version is the test's name, so kVersion has to differ from the versions listed above it, or
// two tests would share a name.
INSTANTIATE_TEST_SUITE_P(Versions, CreateStream, testing::ValuesIn(kCreateCases),
                         [](const auto& info) { return "v" + std::to_string(info.param.version); });

TEST(PulseReplies, AStreamReplyGivesItsChannelAndBufferWhateverFollows) {
    TagWriter reply = command(Command::Reply, 4);
    // In order: channel, sink input, missing, the maximum length, tlength, prebuf and minreq. The
    // maximum, 4194304, is not compared below, but it has to be stepped over for the later numbers
    // to land in their fields.
    reply.u32(2).u32(17).u32(882).u32(4194304).u32(882).u32(220).u32(220);
    reply.sampleFormat({SampleType::UInt8, 1, 11025}).channelMap(1).u32(0).string("out");
    Frame frame;
    frame.channel = kControlChannel;
    frame.payload = controlFrame(reply);
    // controlFrame puts the header in front, while a frame's payload starts behind it. Cutting it
    // off gives parsePacket what a FrameReader would deliver.
    frame.payload.erase(frame.payload.begin(), frame.payload.begin() + kFrameHeaderSize);
    const auto packet = parsePacket(frame);
    ASSERT_TRUE(packet);
    // The rest begins after the command and the tag, which parsePacket has already taken.
    const auto created = parseStreamCreated(packet->rest);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->channel, 2u);
    EXPECT_EQ(created->sinkInput, 17u);
    EXPECT_EQ(created->missing, 882u);
    EXPECT_EQ(created->tlength, 882u);
    EXPECT_EQ(created->prebuf, 220u);
    EXPECT_EQ(created->minreq, 220u);

    TagWriter shortReply;
    // Three of the seven numbers: a reply that stops early gives no result at all, not a partly
    // filled one.
    shortReply.u32(2).u32(17).u32(882);
    EXPECT_FALSE(
        parseStreamCreated(TagReader(shortReply.bytes().data(), shortReply.bytes().size())));
}

TEST(PulseReplies, ARequestNamesItsStreamAndBytes) {
    TagWriter rest;
    rest.u32(2).u32(441);
    const auto request = parseRequest(TagReader(rest.bytes().data(), rest.bytes().size()));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->channel, 2u);
    EXPECT_EQ(request->bytes, 441u);
    TagWriter cut;
    cut.u32(2);
    EXPECT_FALSE(parseRequest(TagReader(cut.bytes().data(), cut.bytes().size())));
}

struct TroubleCase {
    std::uint32_t code;
    bool trouble;
};

TEST(PulseReplies, ErrorsAboutWhatWasSaidAreProtocolTrouble) {
    // The two kinds are mixed by number, with 5 and 6 lying between 3 and 7, so a simple range
    // cannot tell them apart.
    const TroubleCase cases[] = {
        {1, true},    // Access: the cookie was not taken.
        {2, true},    // Unknown command.
        {3, true},    // Invalid argument.
        {7, true},    // Protocol error.
        {17, true},   // Version.
        {19, true},   // Not supported.
        {5, false},   // No such entity: no sink to play on.
        {6, false},   // Connection refused.
        {9, false},   // No authentication key.
        {10, false},  // Internal error.
        {25, false},  // Busy.
    };
    for (const TroubleCase& c : cases) EXPECT_EQ(isProtocolTrouble(c.code), c.trouble) << c.code;
}

struct AddressCase {
    const char* name;
    // A null pointer stands for a variable that is not set, an empty text for one set to nothing.
    const char* pulseServer;
    const char* runtimeDir;
    AddressKind kind;
    const char* path;
};

// A server text that is not empty decides alone, even when it is unsupported. Otherwise an
// absolute runtime folder is used, and failing that the folder of the user id. Text of spaces only
// counts as set and is unsupported, unlike the empty text.
const AddressCase kAddressCases[] = {
    {"unix prefix", "unix:/run/pa/native", "/run/user/5", AddressKind::UnixSocket,
     "/run/pa/native"},
    {"plain path", "/tmp/sock", nullptr, AddressKind::UnixSocket, "/tmp/sock"},
    {"spaces around", "  unix:/tmp/sock\n", nullptr, AddressKind::UnixSocket, "/tmp/sock"},
    {"tcp", "tcp:localhost:4713", "/run/user/5", AddressKind::Unsupported, ""},
    {"host name", "localhost", nullptr, AddressKind::Unsupported, ""},
    {"relative unix path", "unix:native", nullptr, AddressKind::Unsupported, ""},
    {"list of servers", "unix:/tmp/a tcp:host", nullptr, AddressKind::Unsupported, ""},
    {"machine prefix", "{abc}unix:/tmp/a", nullptr, AddressKind::Unsupported, ""},
    {"only spaces", "   ", nullptr, AddressKind::Unsupported, ""},
    {"empty means unset", "", "/run/user/5", AddressKind::UnixSocket, "/run/user/5/pulse/native"},
    {"runtime folder", nullptr, "/run/user/5", AddressKind::UnixSocket, "/run/user/5/pulse/native"},
    {"relative runtime folder", nullptr, "rt", AddressKind::UnixSocket,
     "/run/user/1000/pulse/native"},
    {"nothing set", nullptr, nullptr, AddressKind::UnixSocket, "/run/user/1000/pulse/native"},
};

class ServerAddressing : public testing::TestWithParam<AddressCase> {};

TEST_P(ServerAddressing, FindsTheSocket) {
    // 1000 is the user id, seen in the result only where the path falls back to /run/user/1000.
    const ServerAddress address =
        serverAddress(GetParam().pulseServer, GetParam().runtimeDir, 1000);
    EXPECT_EQ(address.kind, GetParam().kind);
    EXPECT_EQ(address.path, GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Environment, ServerAddressing, testing::ValuesIn(kAddressCases),
                         caseName<testing::TestParamInfo<AddressCase>>);

}  // namespace
