/*
 * Plays short sounds through a PulseNativeOutput that talks to a fake PulseAudio server, and
 * judges the output by what the server received. A test usually prepares a Script with the
 * server's answers, points the output at the server's socket with settingsFor and hands it the
 * bytes of a Tone. The server's log fills while the output is sending, so a test first waits, with
 * waitFor, finish or becomesSilent, and only then reads the log. commands, indexOf and samplesFrom
 * pick commands and sample bytes out of it, and positions in the log prove what came before what.
 * Two tables of cases cover how the first contact can go and how a working connection can break.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "FakePulseServer.h"
#include "shell/sound/PulseNativeOutput.h"

using namespace shell;
using pulsetest::Answer;
using pulsetest::FakePulseServer;
using pulsetest::Log;
using pulsetest::Received;
using pulsetest::Script;
namespace pa = shell::pulse;

namespace {

// Samples of one byte value, so that the server can tell the sounds apart. 16-bit ones go to the
// server as they are.
struct Tone {
    // The size counts bytes, not frames: 3000 bytes of 16-bit mono are 1500 frames. The round
    // brackets matter for bytes, since braces would make a string of the two characters size and
    // value instead of a run of one value.
    Tone(std::size_t size, char value, int rate = 11025, int channels = 1, int bits = 16)
        : bytes(size, value), rate(rate), channels(channels), bits(bits) {}
    // Hands out a pointer into bytes, not a copy, so the result can be read only while this Tone
    // lives. The tests keep their tones in named variables for that reason.
    SoundSamples samples() const { return {rate, channels, bits, bytes.data(), bytes.size()}; }
    std::string bytes;
    int rate, channels, bits;
};

// Settings for a server at the given socket path, with limits that suit tests: 2 s for a reply,
// and no pause before connecting again. Tests about timeouts, pausing or retrying change single
// fields of the result.
PulseNativeSettings settingsFor(const std::string& path) {
    PulseNativeSettings settings;
    settings.address = {pa::AddressKind::UnixSocket, path};
    // Falling values, from 255 at the first byte to 0 at byte 255, show up a cookie that is cut
    // short, shifted or reversed on its way to the server.
    for (std::size_t i = 0; i < settings.cookie.size(); ++i) {
        settings.cookie[i] = static_cast<std::uint8_t>(255 - i);
    }
    settings.replyTimeout = std::chrono::milliseconds(2000);
    // With zero here a sound that follows a failure may connect at once; the BrokenConnection
    // cases depend on that.
    settings.retryAfter = std::chrono::milliseconds(0);
    return settings;
}

// Returns copies in the order of the log, so that [0] is the first command of the kind and [1] the
// one after it.
std::vector<Received> commands(const Log& log, pa::Command command) {
    std::vector<Received> found;
    std::copy_if(log.begin(), log.end(), std::back_inserter(found),
                 [&](const Received& r) { return r.isCommand(command); });
    return found;
}

// Where in the log the first command of a kind is; the log's size when there is none.
std::size_t indexOf(const Log& log, pa::Command command, std::size_t from = 0) {
    // The search includes the position from itself, so looking for the next command of the same
    // kind starts one past the last one found. Because "none" is log.size(), a result has to be
    // compared with that before it is used as an index.
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].isCommand(command)) return i;
    }
    return log.size();
}

// The sample bytes from a position of the log on: all of them, or those of one value.
std::size_t samplesFrom(const Log& log, std::size_t from, std::optional<char> value = {}) {
    // Adds up bytes over all the streams and connections in the log, whichever channel they came
    // on; where the stream matters, the tests use pulsetest::sampleBytesOn. A position equal to
    // the log's size gives 0.
    std::size_t total = 0;
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].channel == pa::kControlChannel) continue;
        total +=
            value
                ? static_cast<std::size_t>(std::count(log[i].payload.begin(), log[i].payload.end(),
                                                      static_cast<std::uint8_t>(*value)))
                : log[i].payload.size();
    }
    return total;
}

// Waits until the output tells no sound is heard, at most 10 s.
bool becomesSilent(const PulseNativeOutput& output) {
    for (int i = 0; i < 1000 && output.isPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asks once more after the loop, so a sound that ends during the last 10 ms sleep still counts
    // as ended.
    return !output.isPlaying();
}

TEST(PulseNativeOutput, IntroducesItselfAndAsksForAStreamOfTheSoundsFormat) {
    FakePulseServer server;
    PulseNativeOutput output(settingsFor(server.path()));
    const Tone tone(3000, 'a');
    ASSERT_EQ(output.start(tone.samples()), PulseStart::Connected);
    // Waits up to 5 s for the sound to be played out, so that the log copied next already holds
    // the samples and the drain.
    output.finish(5000);
    const Log log = server.log();

    const auto auth = commands(log, pa::Command::Auth);
    ASSERT_EQ(auth.size(), 1u);
    pa::TagReader authArgs = auth[0].args();
    EXPECT_EQ(authArgs.u32(), pa::kVersion);  // No shared memory asked for.
    const auto cookie = authArgs.arbitrary();
    ASSERT_TRUE(cookie);
    EXPECT_EQ(cookie->size(), pa::kCookieSize);
    EXPECT_EQ(cookie->at(0), 255);
    EXPECT_EQ(cookie->at(255), 0);

    const auto name = commands(log, pa::Command::SetClientName);
    ASSERT_EQ(name.size(), 1u);
    const auto properties = name[0].args().properties();
    ASSERT_TRUE(properties);
    ASSERT_EQ(properties->size(), 1u);
    EXPECT_EQ(properties->at(0).first, "application.name");
    // Length 8 takes in the terminating zero after the seven letters: the property's value is sent
    // with it.
    EXPECT_EQ(std::string(properties->at(0).second.begin(), properties->at(0).second.end()),
              std::string("Kerovan", 8));

    const auto create = commands(log, pa::Command::CreatePlaybackStream);
    ASSERT_EQ(create.size(), 1u);
    pa::TagReader c = create[0].args();
    EXPECT_EQ(c.sampleFormat(), (pa::SampleFormat{pa::SampleType::Int16LE, 1, 11025}));
    EXPECT_EQ(c.channelMap(), pa::Bytes{0});  // Mono.
    // These three values are read only to get past them. The reader yields a command's arguments
    // in order, so leaving one out would make the checks below read the wrong argument.
    c.u32();
    c.nullString();
    c.u32();
    EXPECT_EQ(c.boolean(), false);  // Plays at once.
    // 11025 frames a second times 2 bytes times 0.08 s is 1764 bytes.
    EXPECT_EQ(c.u32(), 1764u);      // 80 ms queued at most…
    // 20 ms are 220.5 frames, cut to 220, which makes 440 bytes; without the rounding to frames it
    // would be 441 and split a sample.
    EXPECT_EQ(c.u32(), 440u);       // …and 20 ms (in whole frames) before it starts.

    // All the samples went on the stream the server gave, then the drain.
    EXPECT_EQ(pulsetest::sampleBytesOn(log, 1), 3000u);
    const std::size_t drain = indexOf(log, pa::Command::DrainPlaybackStream);
    ASSERT_LT(drain, log.size());
    // Counted from the drain on, so 0 means that no sample was sent after it.
    EXPECT_EQ(samplesFrom(log, drain), 0u);
    EXPECT_EQ(pa::TagReader(log[drain].args()).u32(), 1u);
    EXPECT_FALSE(output.isPlaying());
}

TEST(PulseNativeOutput, EightBitSamplesGoAsSixteenBitOnes) {
    FakePulseServer server;
    PulseNativeOutput output(settingsFor(server.path()));
    const char samples[] = {'\x00', '\x80', '\xff', '\x61'};
    ASSERT_EQ(output.start({11025, 1, 8, samples, sizeof(samples)}), PulseStart::Connected);
    // Four samples of one byte become four of two bytes, hence 8.
    ASSERT_TRUE(server.waitFor([](const Log& log) { return samplesFrom(log, 0) == 8; }));
    const Log log = server.log();
    const auto create = commands(log, pa::Command::CreatePlaybackStream);
    ASSERT_EQ(create.size(), 1u);
    EXPECT_EQ(create[0].args().sampleFormat(),
              (pa::SampleFormat{pa::SampleType::Int16LE, 1, 11025}));
    // Joined across messages, since the samples need not arrive in one piece. The last one, -31
    // times 256, is -7936 or 0xe100, so its low byte 0x00 comes before 0xe1.
    pa::Bytes sent;
    for (const Received& r : log) {
        if (r.channel != pa::kControlChannel)
            sent.insert(sent.end(), r.payload.begin(), r.payload.end());
    }
    // Lowest, silence, highest and 0x61 - 128 = -31, each times 256, little-endian.
    EXPECT_EQ(sent, (pa::Bytes{0x00, 0x80, 0x00, 0x00, 0x00, 0x7f, 0x00, 0xe1}));
}

TEST(PulseNativeOutput, SendsNoMoreThanTheServerAsksFor) {
    Script script;
    script.missing = 1000;
    // With this off, the output may send only the first 1000 bytes and what the test itself asks
    // for through server.request.
    script.requestBack = false;
    FakePulseServer server(script);
    PulseNativeOutput output(settingsFor(server.path()));
    const Tone tone(5000, 'a');
    ASSERT_EQ(output.start(tone.samples()), PulseStart::Connected);
    ASSERT_TRUE(server.waitFor([](const Log& log) { return samplesFrom(log, 0, 'a') >= 1000; }));
    server.request(500);
    ASSERT_TRUE(server.waitFor([](const Log& log) { return samplesFrom(log, 0, 'a') >= 1500; }));
    // Asked for once more, so that what came before the request is surely all there is.
    server.request(2);
    ASSERT_TRUE(server.waitFor([](const Log& log) { return samplesFrom(log, 0, 'a') > 1500; }));
    // 1000 at the start, then 500, then 2. Bytes sent beyond the first two requests would have
    // reached the server ahead of the last 2 and raised the total.
    EXPECT_EQ(samplesFrom(server.log(), 0), 1502u);
}

TEST(PulseNativeOutput, ARequestThatCameWithTheStreamsReplyIsHonoured) {
    Script script;
    script.missing = 100;
    // 100 bytes granted by the reply and 900 by the request add up to the 1000 awaited below. If
    // the request were dropped for coming so early, the sound would stop at 100.
    script.requestWithReply = 900;
    script.requestBack = false;
    FakePulseServer server(script);
    PulseNativeOutput output(settingsFor(server.path()));
    const Tone tone(5000, 'a');
    ASSERT_EQ(output.start(tone.samples()), PulseStart::Connected);
    EXPECT_TRUE(server.waitFor([](const Log& log) { return samplesFrom(log, 0) == 1000; }));
}

TEST(PulseNativeOutput, ANewSoundFlushesTheOneStillPlaying) {
    Script script;
    script.missing = 1000;
    script.requestBack = false;  // The first sound stays unfinished.
    FakePulseServer server(script);
    PulseNativeOutput output(settingsFor(server.path()));
    const Tone first(8000, 'a');
    const Tone second(600, 'b');
    ASSERT_EQ(output.start(first.samples()), PulseStart::Connected);
    ASSERT_TRUE(server.waitFor([](const Log& log) { return samplesFrom(log, 0, 'a') >= 1000; }));
    // At this point 7000 of the first sound's 8000 bytes are still unsent, and none of them may
    // follow the flush.
    output.play(second.samples());
    ASSERT_TRUE(server.waitFor([](const Log& log) {
        const std::size_t flush = indexOf(log, pa::Command::FlushPlaybackStream);
        return flush < log.size() && samplesFrom(log, flush, 'b') >= 600;
    }));
    const Log log = server.log();
    const std::size_t flush = indexOf(log, pa::Command::FlushPlaybackStream);
    EXPECT_EQ(pa::TagReader(log[flush].args()).u32(), 1u);
    // After the flush, the second sound and nothing else.
    EXPECT_EQ(samplesFrom(log, flush, 'b'), 600u);
    // The count of all bytes equals the count of 'b' bytes, which leaves no room for a remainder
    // of the first sound.
    EXPECT_EQ(samplesFrom(log, flush), 600u);
    // Both sounds have the same format, so the second one goes on the stream that is already
    // there.
    EXPECT_EQ(commands(log, pa::Command::CreatePlaybackStream).size(), 1u);
}

TEST(PulseNativeOutput, ASoundOfAnotherFormatGetsAStreamOfItsOwn) {
    FakePulseServer server;
    PulseNativeOutput output(settingsFor(server.path()));
    const Tone first(2000, 'a');
    // Differs in rate and in channels, so the existing stream can't carry it. At 4 bytes a frame,
    // the 4000 bytes are 1000 frames.
    const Tone second(4000, 'b', 44100, 2, 16);
    ASSERT_EQ(output.start(first.samples()), PulseStart::Connected);
    output.play(second.samples());
    output.finish(5000);
    const Log log = server.log();
    const auto create = commands(log, pa::Command::CreatePlaybackStream);
    ASSERT_EQ(create.size(), 2u);
    EXPECT_EQ(create[1].args().sampleFormat(),
              (pa::SampleFormat{pa::SampleType::Int16LE, 2, 44100}));
    const std::size_t deleted = indexOf(log, pa::Command::DeletePlaybackStream);
    ASSERT_LT(deleted, log.size());
    // The stream given up is number 1, the first sound's; the second sound's samples are then
    // looked for on number 2.
    EXPECT_EQ(pa::TagReader(log[deleted].args()).u32(), 1u);
    EXPECT_EQ(pulsetest::sampleBytesOn(log, 2), 4000u);
}

TEST(PulseNativeOutput, ASoundShorterThanThePrebufferIsStartedByHand) {
    FakePulseServer server;
    PulseNativeOutput output(settingsFor(server.path()));
    // 100 bytes are fewer than the 440 the server is told to collect before it starts, so it would
    // go on waiting without the trigger.
    const Tone click(100, 'a');  // Under 20 ms at 11025 frames a second.
    ASSERT_EQ(output.start(click.samples()), PulseStart::Connected);
    ASSERT_TRUE(server.waitFor([](const Log& log) {
        return indexOf(log, pa::Command::TriggerPlaybackStream) < log.size();
    }));
    const Log log = server.log();
    const std::size_t trigger = indexOf(log, pa::Command::TriggerPlaybackStream);
    // Counts only the part of the log ahead of the trigger: the whole click has to be there before
    // the server is told to play it.
    EXPECT_EQ(
        samplesFrom(Log(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(trigger)), 0, 'a'),
        100u);
}

TEST(PulseNativeOutput, AnIdleStreamIsPausedAndTheNextSoundLetsItPlay) {
    FakePulseServer server;
    PulseNativeSettings settings = settingsFor(server.path());
    settings.pauseAfter = std::chrono::milliseconds(20);
    PulseNativeOutput output(settings);
    const Tone first(500, 'a');
    ASSERT_EQ(output.start(first.samples()), PulseStart::Connected);
    // The second sound must not be played before the pause is in the log, or it would find a
    // stream that isn't paused yet.
    ASSERT_TRUE(server.waitFor(
        [](const Log& log) { return indexOf(log, pa::Command::CorkPlaybackStream) < log.size(); }));
    const Tone second(700, 'b');
    output.play(second.samples());
    ASSERT_TRUE(server.waitFor([](const Log& log) { return samplesFrom(log, 0, 'b') == 700; }));
    const Log log = server.log();
    const std::size_t pause = indexOf(log, pa::Command::CorkPlaybackStream);
    EXPECT_EQ(samplesFrom(log, 0, 'a'), 500u);
    EXPECT_EQ(samplesFrom(log, pause, 'a'), 0u);  // Paused once all of it was sent.
    pa::TagReader paused = log[pause].args();
    EXPECT_EQ(paused.u32(), 1u);
    // The same command pauses and resumes; true means pause and false, checked further down, means
    // play.
    EXPECT_EQ(paused.boolean(), true);
    // Flushed and let play before the second sound's samples.
    const std::size_t resume = indexOf(log, pa::Command::CorkPlaybackStream, pause + 1);
    ASSERT_LT(resume, log.size());
    // Also fails when no flush was sent, because indexOf then gives log.size(), which is not less
    // than resume.
    EXPECT_LT(indexOf(log, pa::Command::FlushPlaybackStream), resume);
    pa::TagReader resumed = log[resume].args();
    resumed.u32();
    EXPECT_EQ(resumed.boolean(), false);
    EXPECT_EQ(samplesFrom(log, resume, 'b'), 700u);
}

TEST(PulseNativeOutput, FinishWaitsNoLongerThanItIsAllowed) {
    Script script;
    script.drain = Answer::Silence;  // The server never says the sound has ended.
    FakePulseServer server(script);
    PulseNativeOutput output(settingsFor(server.path()));
    // Half a second of sound at 22050 bytes a second, well above the 100 ms that finish is given.
    const Tone tone(11025, 'a');
    ASSERT_EQ(output.start(tone.samples()), PulseStart::Connected);
    // The drain is never answered, so finish can return only by its own limit. The log must still
    // show that the drain was asked for, exactly once.
    output.finish(100);
    EXPECT_TRUE(server.waitFor([](const Log& log) {
        return commands(log, pa::Command::DrainPlaybackStream).size() == 1;
    }));
}

// How the first contact goes, for servers that answer in different ways.
struct StartCase {
    // Becomes the test's name with underscores for spaces, so it has to be unique in the table and
    // free of other punctuation.
    const char* name;
    Script script;
    const char* address;  // nullptr: the fake server's.
    PulseStart expected;
};

// Starts from the default script and changes only what the case is about. It takes a plain
// function pointer, so the lambdas in the tables can't capture anything.
Script with(void (*change)(Script&)) {
    Script script;
    change(script);
    return script;
}

// NoServer is expected when nobody listens or the server has nothing to play on. A refused cookie,
// name or stream format, a hang-up and an old version count as ProtocolTrouble, since a server was
// there but the exchange failed.
const StartCase kStartCases[] = {
    {"accepted", {}, nullptr, PulseStart::Connected},
    {"cookie refused", with([](Script& s) { s.auth = Answer::Error; }), nullptr,
     PulseStart::ProtocolTrouble},
    {"hung up on at auth", with([](Script& s) { s.auth = Answer::Close; }), nullptr,
     PulseStart::ProtocolTrouble},
    {"server too old", with([](Script& s) { s.serverVersion = 12; }), nullptr,
     PulseStart::ProtocolTrouble},
    {"name refused", with([](Script& s) {
         s.name = Answer::Error;
         s.error = static_cast<std::uint32_t>(pa::ErrorCode::Protocol);
     }),
     nullptr, PulseStart::ProtocolTrouble},
    {"stream refused as invalid", with([](Script& s) {
         s.create = Answer::Error;
         s.error = static_cast<std::uint32_t>(pa::ErrorCode::Invalid);
     }),
     nullptr, PulseStart::ProtocolTrouble},
    {"hung up on at the stream", with([](Script& s) { s.create = Answer::Close; }), nullptr,
     PulseStart::ProtocolTrouble},
    {"no sink to play on", with([](Script& s) {
         // The same refusal of the stream as in the case "stream refused as invalid"; only the
         // error code differs, and it alone turns the result into NoServer.
         s.create = Answer::Error;
         s.error = static_cast<std::uint32_t>(pa::ErrorCode::NoEntity);
     }),
     nullptr, PulseStart::NoServer},
    {"nobody listens", {}, "/nonexistent/kerovan/native", PulseStart::NoServer},
};

class FirstContact : public testing::TestWithParam<StartCase> {};

TEST_P(FirstContact, TellsHowItWent) {
    // Runs in the "nobody listens" case too, where the output is given another path and never
    // reaches it.
    FakePulseServer server(GetParam().script);
    PulseNativeOutput output(settingsFor(GetParam().address ? GetParam().address : server.path()));
    const Tone tone(2000, 'a');
    EXPECT_EQ(output.start(tone.samples()), GetParam().expected);
    // A sound was handed over with start, and a failed contact must not leave it counted as
    // playing. After a good contact it may rightly still be heard, so nothing is checked then.
    if (GetParam().expected != PulseStart::Connected) {
        EXPECT_TRUE(becomesSilent(output));
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, FirstContact, testing::ValuesIn(kStartCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in the
                             // names of parameterized tests.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(PulseNativeOutput, AServerThatDoesNotAnswerIsProtocolTrouble) {
    Script script;
    script.auth = Answer::Silence;
    FakePulseServer server(script);
    PulseNativeSettings settings = settingsFor(server.path());
    // Cut from 2 s to 100 ms because the test has to sit through the whole timeout.
    settings.replyTimeout = std::chrono::milliseconds(100);
    PulseNativeOutput output(settings);
    // Empty samples make the contact without a sound. The server accepted the connection and then
    // kept silent, which is why this isn't NoServer.
    EXPECT_EQ(output.start({}), PulseStart::ProtocolTrouble);
}

TEST(PulseNativeOutput, ATcpServerIsNotSpokenTo) {
    PulseNativeSettings settings;
    // No server is set up here: Unsupported has to follow from the kind of address.
    settings.address = pa::serverAddress("tcp:127.0.0.1:4713", nullptr, 1000);
    PulseNativeOutput output(settings);
    EXPECT_EQ(output.start({}), PulseStart::Unsupported);
}

// What breaks a connection that worked; the next sound connects again.
struct BreakCase {
    const char* name;
    Script script;
};

// The limits of 500 bytes lie below the 1000 that the test lets the output send at first, so those
// two breaks happen while the first sound is under way.
const BreakCase kBreakCases[] = {
    {"server closes mid-sound", with([](Script& s) { s.closeAfterSamples = 500; })},
    {"flush refused", with([](Script& s) {
         s.flush = Answer::Error;
         s.error = static_cast<std::uint32_t>(pa::ErrorCode::NoEntity);
     })},
    {"garbage mid-sound", with([](Script& s) {
         s.garbageAfterSamples = 500;
         // A frame that claims 2 GiB.
         s.garbage = {0x80, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
     })},
};

class BrokenConnection : public testing::TestWithParam<BreakCase> {};

TEST_P(BrokenConnection, EndsTheSoundAndTheNextOneConnectsAgain) {
    // A copy, because the parameter is constant. The two settings below hold for all the cases and
    // keep the first sound unfinished, so that the second one has something to flush.
    Script script = GetParam().script;
    script.requestBack = false;
    script.missing = 1000;
    FakePulseServer server(script);
    PulseNativeOutput output(settingsFor(server.path()));
    const Tone first(20000, 'a');  // Nearly two seconds.
    ASSERT_EQ(output.start(first.samples()), PulseStart::Connected);
    ASSERT_TRUE(server.waitFor([](const Log& log) { return samplesFrom(log, 0, 'a') >= 500; }));
    // The flush that the second sound brings is refused in one case; the others break by
    // themselves.
    const Tone second(3000, 'b');
    output.play(second.samples());
    // The third sound waits for silence, so that it tests a new connection and doesn't merely
    // interrupt the second sound.
    ASSERT_TRUE(becomesSilent(output));
    const Tone third(300, 'c');
    output.play(third.samples());
    // The log runs on across connections, and its last entry has to come from a later one than the
    // first. At least 2 and not exactly 2, since the second sound may already have connected
    // again.
    ASSERT_TRUE(server.waitFor([](const Log& log) {
        return !log.empty() && log.back().connection >= 2 && samplesFrom(log, 0, 'c') == 300;
    })) << server.connections();
}

INSTANTIATE_TEST_SUITE_P(Servers, BrokenConnection, testing::ValuesIn(kBreakCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             // Needed for names such as "server closes mid-sound", whose hyphen is
                             // not allowed in a test's name.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(PulseNativeOutput, AfterAFailedConnectionTheServerIsLookedForOnlyLater) {
    Script script;
    script.create = Answer::Error;
    script.error = static_cast<std::uint32_t>(pa::ErrorCode::NoEntity);
    FakePulseServer server(script);
    PulseNativeSettings settings = settingsFor(server.path());
    // Long enough that a second attempt can't fall due during the test, in contrast to the zero of
    // settingsFor.
    settings.retryAfter = std::chrono::hours(1);
    PulseNativeOutput output(settings);
    const Tone tone(2000, 'a');
    ASSERT_EQ(output.start(tone.samples()), PulseStart::NoServer);
    output.play(tone.samples());
    // The second sound must be over before connections are counted. It ends without being played,
    // and the count stays at the one connection made by start.
    ASSERT_TRUE(becomesSilent(output));
    EXPECT_EQ(server.connections(), 1);
}

TEST(PulseNativeOutput, SamplesItCannotPlayAreIgnored) {
    FakePulseServer server;
    PulseNativeOutput output(settingsFor(server.path()));
    // Connects without a sound; the check at the end shows that this alone creates no stream.
    ASSERT_EQ(output.start({}), PulseStart::Connected);
    const Tone odd(1000, 'a', 11025, 1, 24);
    output.play(odd.samples());
    // Checked right after play, with no waiting: samples of 24 bits are turned away before they
    // count as playing, and so are empty ones.
    EXPECT_FALSE(output.isPlaying());
    output.play({});
    EXPECT_FALSE(output.isPlaying());
    output.finish(100);
    EXPECT_TRUE(commands(server.log(), pa::Command::CreatePlaybackStream).empty());
}

}  // namespace
