#include "shell/sound/PulseNativeOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace shell {

namespace {

using Clock = std::chrono::steady_clock;
using pulse::Bytes;
using pulse::Command;
using pulse::SampleFormat;

// The server is kept this far ahead of what is heard: little enough that a new sound, which
// flushes what is left of the one before, is heard at once.
constexpr int kBufferMs = 80;
// Playback starts once this much has arrived.
constexpr int kStartMs = 20;
// The largest piece of samples sent in one packet.
constexpr std::size_t kLargestPiece = 64 * 1024;
constexpr const char* kName = "Kerovan";

std::optional<SampleFormat> formatOf(const SoundSamples& samples) {
    if (samples.bitsPerSample != 8 && samples.bitsPerSample != 16) return std::nullopt;
    if (samples.channels != 1 && samples.channels != 2) return std::nullopt;
    if (samples.sampleRate <= 0 || samples.sampleRate > 384000) return std::nullopt;
    return SampleFormat{
        samples.bitsPerSample == 8 ? pulse::SampleType::UInt8 : pulse::SampleType::Int16LE,
        static_cast<std::uint8_t>(samples.channels),
        static_cast<std::uint32_t>(samples.sampleRate)};
}

// Whole frames of a byte count.
std::uint32_t wholeFrames(std::uint64_t bytes, const SampleFormat& format) {
    const std::uint32_t frame = pulse::frameSize(format);
    return static_cast<std::uint32_t>(bytes / frame * frame);
}

bool readCookie(const std::string& path, pulse::Cookie& cookie) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t got = 0;
    while (got < cookie.size()) {
        const ssize_t n = ::read(fd, cookie.data() + got, cookie.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got == cookie.size()) return true;
    cookie.fill(0);
    return false;
}

// The socket to the server and the bytes on their way in and out. Never blocks.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    bool wantsWrite() const { return outAt_ < out_.size(); }

    // False when nobody listens at the path.
    bool open(const std::string& path) {
        close();
        sockaddr_un address{};
        if (path.size() >= sizeof(address.sun_path)) return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd_ < 0) return false;
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            close();
            return false;
        }
        return true;
    }

    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        out_.clear();
        outAt_ = 0;
        reader_ = pulse::FrameReader();
    }

    void queue(const Bytes& frame) { out_.insert(out_.end(), frame.begin(), frame.end()); }

    // Samples for a stream, 8-bit ones widened to 16 bits.
    void queueSamples(std::uint32_t channel, const std::uint8_t* data, std::size_t size,
                      bool widen) {
        const auto header =
            pulse::sampleFrameHeader(channel, static_cast<std::uint32_t>(widen ? size * 2 : size));
        out_.insert(out_.end(), header.begin(), header.end());
        if (widen) {
            pulse::appendWidened(out_, data, size);
        } else {
            out_.insert(out_.end(), data, data + size);
        }
    }

    // Sends a frame with the process's credentials beside it: the server takes a client of its
    // own user that way.
    bool sendWithCredentials(const Bytes& frame) {
        iovec piece{const_cast<std::uint8_t*>(frame.data()), frame.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
        msghdr message{};
        message.msg_iov = &piece;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_CREDENTIALS;
        header->cmsg_len = CMSG_LEN(sizeof(ucred));
        const ucred credentials{::getpid(), ::getuid(), ::getgid()};
        std::memcpy(CMSG_DATA(header), &credentials, sizeof(credentials));
        ssize_t sent;
        do {
            sent = ::sendmsg(fd_, &message, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        if (sent < 0 && errno != EAGAIN) return false;
        const auto done = static_cast<std::size_t>(std::max<ssize_t>(sent, 0));
        out_.insert(out_.end(), frame.begin() + static_cast<std::ptrdiff_t>(done), frame.end());
        return true;
    }

    // Writes what the socket takes now; false when the server is gone.
    bool writeSome() {
        while (outAt_ < out_.size()) {
            const ssize_t n = ::send(fd_, out_.data() + outAt_, out_.size() - outAt_,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
            outAt_ += static_cast<std::size_t>(n);
        }
        out_.clear();
        outAt_ = 0;
        return true;
    }

    // Reads what has arrived; false when the server closed the socket or sent nonsense.
    bool readSome() {
        std::uint8_t buffer[8192];
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return (errno == EAGAIN || errno == EWOULDBLOCK) && !reader_.broken();
            if (n == 0) return false;
            reader_.feed(buffer, static_cast<std::size_t>(n));
            if (static_cast<std::size_t>(n) < sizeof(buffer)) return !reader_.broken();
        }
    }

    std::optional<pulse::Frame> nextFrame() { return reader_.next(); }
    bool broken() const { return reader_.broken(); }

private:
    int fd_ = -1;
    Bytes out_;
    std::size_t outAt_ = 0;
    pulse::FrameReader reader_;
};

}  // namespace

// What the caller and the thread share; kept alive by both, so that a thread left behind at the
// program's end never reads freed memory.
struct PulseNativeOutput::Shared {
    explicit Shared(PulseNativeSettings s)
        : settings(std::move(s)), wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Shared() {
        if (wakeFd >= 0) ::close(wakeFd);
    }

    // Called with the mutex held.
    void wake() const {
        const std::uint64_t one = 1;
        if (wakeFd >= 0) {
            [[maybe_unused]] const ssize_t n = ::write(wakeFd, &one, sizeof(one));
        }
    }

    const PulseNativeSettings settings;
    const int wakeFd;
    std::mutex mutex;
    // Something the caller waits for: the first contact, a drain, the thread's end.
    std::condition_variable progress;
    bool quit = false;
    bool stopped = false;
    bool connectWanted = false;
    std::optional<PulseStart> outcome;
    // The sound to start next; a newer one replaces it unplayed.
    bool havePending = false;
    SampleFormat pendingFormat;
    Bytes pending;
    // The caller waits for the end of the sound.
    bool drainWanted = false;
    unsigned drains = 0;
    // Until when the sound last started is heard: its length from when it was asked for.
    Clock::time_point playingUntil;
};

namespace {

// The thread's side: one connection at a time, one stream on it.
class Worker {
public:
    explicit Worker(std::shared_ptr<PulseNativeOutput::Shared> shared)
        : shared_(std::move(shared)), settings_(shared_->settings) {}

    void run() {
        for (;;) {
            std::optional<std::pair<SampleFormat, Bytes>> sound;
            bool connectOnly = false;
            {
                std::lock_guard lock(shared_->mutex);
                if (shared_->quit) break;
                if (shared_->havePending) {
                    sound.emplace(shared_->pendingFormat, std::move(shared_->pending));
                    shared_->pending = {};
                    shared_->havePending = false;
                }
                connectOnly = std::exchange(shared_->connectWanted, false) && !sound;
                if (std::exchange(shared_->drainWanted, false)) drainAsked_ = true;
            }
            if (sound) {
                beginSound(sound->first, std::move(sound->second));
            } else if (connectOnly && !connection_.isOpen()) {
                const PulseStart result = connect();
                tellOutcome(result);
                if (result != PulseStart::Connected) giveUp();
            }
            // What came behind the last reply waited for is in no socket any more.
            if (connection_.isOpen() && !handleFrames(std::nullopt, nullptr)) fail();
            writeSamples();
            drainIfAsked();
            pauseIfIdle();
            if (connection_.isOpen() && !connection_.writeSome()) fail();
            waitForEvents();
        }
        connection_.close();
        std::lock_guard lock(shared_->mutex);
        shared_->stopped = true;
        shared_->progress.notify_all();
    }

private:
    enum class Waiting { Flush, Trigger, Drain, Delete, Cork };

    struct Stream {
        std::uint32_t channel = 0;
        SampleFormat format;
        // Bytes the server has asked for and not yet been sent.
        std::int64_t credit = 0;
        std::uint32_t prebuf = 0;
    };

    // A reply to one command, or why there is none.
    struct Answer {
        enum class Kind { Reply, Error, Lost } kind = Kind::Lost;
        std::uint32_t error = 0;
        pulse::Frame frame;
        // The values after the command and the tag.
        pulse::TagReader rest() const {
            pulse::TagReader reader(frame.payload.data(), frame.payload.size());
            reader.u32();
            reader.u32();
            return reader;
        }
    };

    // Queues a command made for a new tag; the tag its answer will carry.
    template <typename Make>
    std::uint32_t send(Make make) {
        const std::uint32_t tag = nextTag_++;
        connection_.queue(pulse::controlFrame(make(tag)));
        return tag;
    }

    // Queues a command about the stream; its answer is looked at when it comes.
    void sendAboutStream(Command cmd, Waiting what) {
        const std::uint32_t tag =
            send([&](std::uint32_t t) { return pulse::streamCommand(cmd, t, stream_->channel); });
        waiting_.emplace_back(tag, what);
        if (what == Waiting::Drain) drainTag_ = tag;
    }

    // Connects and introduces the program, waiting for each answer.
    PulseStart connect() {
        if (settings_.address.kind != pulse::AddressKind::UnixSocket) {
            return PulseStart::Unsupported;
        }
        if (!connection_.open(settings_.address.path)) return PulseStart::NoServer;
        nextTag_ = 0;
        stream_.reset();
        waiting_.clear();
        const std::uint32_t authTag = nextTag_++;
        if (!connection_.sendWithCredentials(
                pulse::controlFrame(pulse::authCommand(authTag, settings_.cookie)))) {
            return PulseStart::ProtocolTrouble;
        }
        const Answer auth = awaitReply(authTag);
        if (auth.kind != Answer::Kind::Reply) return PulseStart::ProtocolTrouble;
        const auto serverVersion = auth.rest().u32();
        if (!serverVersion) return PulseStart::ProtocolTrouble;
        version_ = std::min(*serverVersion & pulse::kVersionMask, pulse::kVersion);
        if (version_ < pulse::kOldestVersion) return PulseStart::ProtocolTrouble;
        const std::uint32_t nameTag =
            send([](std::uint32_t tag) { return pulse::setClientNameCommand(tag, kName); });
        if (awaitReply(nameTag).kind != Answer::Kind::Reply) return PulseStart::ProtocolTrouble;
        return PulseStart::Connected;
    }

    PulseStart openStream(const SampleFormat& format) {
        pulse::StreamRequest request;
        request.format = format;
        const std::uint32_t perSecond = pulse::bytesPerSecond(format);
        request.tlength = std::max(wholeFrames(std::uint64_t{perSecond} * kBufferMs / 1000, format),
                                   pulse::frameSize(format));
        request.prebuf = std::max(wholeFrames(std::uint64_t{perSecond} * kStartMs / 1000, format),
                                  pulse::frameSize(format));
        request.syncId = nextSyncId_++;
        request.mediaName = kName;
        const std::uint32_t tag = send([&](std::uint32_t t) {
            return pulse::createPlaybackStreamCommand(t, version_, request);
        });
        const Answer answer = awaitReply(tag);
        if (answer.kind == Answer::Kind::Error) {
            return pulse::isProtocolTrouble(answer.error) ? PulseStart::ProtocolTrouble
                                                          : PulseStart::NoServer;
        }
        if (answer.kind != Answer::Kind::Reply) return PulseStart::ProtocolTrouble;
        const auto created = pulse::parseStreamCreated(answer.rest());
        if (!created) return PulseStart::ProtocolTrouble;
        stream_ = Stream{created->channel, format, created->missing, created->prebuf};
        corked_ = false;
        lastWrite_ = Clock::now();
        return PulseStart::Connected;
    }

    void beginSound(const SampleFormat& soundFormat, Bytes samples) {
        sound_.clear();
        soundAt_ = 0;
        const SampleFormat format = pulse::wireFormat(soundFormat);
        bool fresh = false;
        if (!connection_.isOpen()) {
            if (Clock::now() < retryAt_) return silent();
            PulseStart result = connect();
            if (result == PulseStart::Connected) result = openStream(format);
            tellOutcome(result);
            if (result != PulseStart::Connected) return giveUp();
            fresh = true;
        } else if (stream_ && stream_->format != format) {
            sendAboutStream(Command::DeletePlaybackStream, Waiting::Delete);
            stream_.reset();
        }
        if (!stream_) {
            if (openStream(format) != PulseStart::Connected) return giveUp();
        } else if (!fresh) {
            // What is still queued of the sound before is dropped, and the server starts again
            // from its prebuffer.
            sendAboutStream(Command::FlushPlaybackStream, Waiting::Flush);
            if (std::exchange(corked_, false)) sendCork(false);
        }
        sound_ = std::move(samples);
        sound_.resize(wholeFrames(sound_.size(), soundFormat));
        widen_ = soundFormat.type == pulse::SampleType::UInt8;
        // A sound shorter than the prebuffer would wait for the next one: it is started by hand.
        triggerAfter_ = sound_.size() * (widen_ ? 2 : 1) < stream_->prebuf;
    }

    void writeSamples() {
        if (!stream_ || !connection_.isOpen()) return;
        const std::uint32_t frame = pulse::frameSize(stream_->format);
        const std::size_t scale = widen_ ? 2 : 1;  // Bytes sent for each byte of the sound.
        while (soundAt_ < sound_.size() && stream_->credit >= frame) {
            const auto piece =
                wholeFrames(std::min({static_cast<std::uint64_t>(stream_->credit),
                                      std::uint64_t{(sound_.size() - soundAt_) * scale},
                                      std::uint64_t{kLargestPiece}}),
                            stream_->format);
            connection_.queueSamples(stream_->channel, sound_.data() + soundAt_, piece / scale,
                                     widen_);
            lastWrite_ = Clock::now();
            soundAt_ += piece / scale;
            stream_->credit -= piece;
        }
        if (soundAt_ < sound_.size()) return;
        if (triggerAfter_) {
            triggerAfter_ = false;
            sendAboutStream(Command::TriggerPlaybackStream, Waiting::Trigger);
        }
        // The server has all of it: the memory goes back.
        Bytes().swap(sound_);
        soundAt_ = 0;
    }

    void sendCork(bool corked) {
        const std::uint32_t tag =
            send([&](std::uint32_t t) { return pulse::corkCommand(t, stream_->channel, corked); });
        waiting_.emplace_back(tag, Waiting::Cork);
    }

    // When the pause is due: the time left, or std::nullopt when no pause is to come.
    std::optional<Clock::duration> untilPause() const {
        if (!stream_ || corked_ || !sound_.empty() || drainTag_) return std::nullopt;
        return std::max(Clock::duration::zero(), lastWrite_ + settings_.pauseAfter - Clock::now());
    }

    void pauseIfIdle() {
        const auto left = untilPause();
        if (!left || *left > Clock::duration::zero()) return;
        sendCork(true);
        corked_ = true;
    }

    void drainIfAsked() {
        if (!drainAsked_ || drainTag_) return;
        if (!stream_ || !connection_.isOpen() || corked_) return drained();
        if (soundAt_ < sound_.size()) return;  // The rest of the sound goes first.
        sendAboutStream(Command::DrainPlaybackStream, Waiting::Drain);
    }

    void drained() {
        drainAsked_ = false;
        drainTag_.reset();
        std::lock_guard lock(shared_->mutex);
        if (!shared_->havePending) shared_->playingUntil = Clock::now();
        ++shared_->drains;
        shared_->progress.notify_all();
    }

    // Nothing is heard of the sound that was asked for.
    void silent() {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->havePending) shared_->playingUntil = Clock::now();
    }

    void tellOutcome(PulseStart result) {
        std::lock_guard lock(shared_->mutex);
        if (shared_->outcome) return;
        shared_->outcome = result;
        shared_->progress.notify_all();
    }

    void closeConnection() {
        connection_.close();
        stream_.reset();
        Bytes().swap(sound_);
        soundAt_ = 0;
        triggerAfter_ = false;
        waiting_.clear();
        if (drainAsked_) drained();
        silent();
    }

    // The connection could not be made: the server is looked for again a while later.
    void giveUp() {
        closeConnection();
        retryAt_ = Clock::now() + settings_.retryAfter;
    }

    // A connection that worked broke: the next sound connects again.
    void fail() {
        closeConnection();
        retryAt_ = Clock::now();
    }

    // Takes a packet that is not the reply being waited for; false when the connection cannot go
    // on.
    bool handle(const pulse::Packet& packet) {
        switch (static_cast<Command>(packet.command)) {
            case Command::Request: {
                const auto request = pulse::parseRequest(packet.rest);
                if (!request) return false;
                if (stream_ && request->channel == stream_->channel) {
                    stream_->credit += request->bytes;
                }
                return true;
            }
            case Command::PlaybackStreamKilled: {
                const auto channel = pulse::TagReader(packet.rest).u32();
                if (stream_ && channel == stream_->channel) {
                    stream_.reset();
                    sound_.clear();
                    soundAt_ = 0;
                    if (drainAsked_) drained();
                    silent();
                }
                return true;
            }
            case Command::Reply:
            case Command::Error: {
                const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                             [&](const auto& w) { return w.first == packet.tag; });
                if (it == waiting_.end()) return true;
                const Waiting what = it->second;
                waiting_.erase(it);
                if (what == Waiting::Drain && drainTag_ == packet.tag) drained();
                // A stream that is being deleted may already be gone.
                return packet.command == static_cast<std::uint32_t>(Command::Reply) ||
                       what == Waiting::Delete;
            }
            default:
                // Started, underflow, a move to another sink…: nothing to do.
                return true;
        }
    }

    // Handles what has arrived; false when the connection cannot go on.
    bool handleFrames(std::optional<std::uint32_t> awaited, Answer* answer) {
        while (auto frame = connection_.nextFrame()) {
            if (frame->channel != pulse::kControlChannel) continue;  // Not for a playback client.
            const auto packet = pulse::parsePacket(*frame);
            if (!packet) return false;
            const auto command = static_cast<Command>(packet->command);
            if (awaited && packet->tag == *awaited &&
                (command == Command::Reply || command == Command::Error)) {
                answer->kind =
                    command == Command::Reply ? Answer::Kind::Reply : Answer::Kind::Error;
                if (command == Command::Error) {
                    answer->error = pulse::TagReader(packet->rest).u32().value_or(0);
                }
                answer->frame = std::move(*frame);
                return true;
            }
            if (!handle(*packet)) return false;
        }
        return !connection_.broken();
    }

    // Waits for the reply to the command with this tag, at most the reply timeout, handling
    // what else arrives meanwhile.
    Answer awaitReply(std::uint32_t tag) {
        Answer answer;
        const auto deadline = Clock::now() + settings_.replyTimeout;
        for (;;) {
            if (!connection_.writeSome()) return Answer{};
            if (!handleFrames(tag, &answer)) return Answer{};
            if (answer.kind != Answer::Kind::Lost) return answer;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return Answer{};
            pollfd fd{connection_.fd(),
                      static_cast<short>(POLLIN | (connection_.wantsWrite() ? POLLOUT : 0)), 0};
            const int ready = ::poll(&fd, 1, static_cast<int>(left.count()) + 1);
            if (ready < 0 && errno != EINTR) return Answer{};
            if (ready > 0 && (fd.revents & (POLLIN | POLLHUP | POLLERR)) &&
                !connection_.readSome()) {
                // What came before the end may still hold the reply.
                handleFrames(tag, &answer);
                if (answer.kind != Answer::Kind::Lost) return answer;
                return Answer{};
            }
        }
    }

    // Sleeps until the caller asks for something or the server says something.
    void waitForEvents() {
        pollfd fds[2] = {{shared_->wakeFd, POLLIN, 0}, {-1, 0, 0}};
        nfds_t count = 1;
        if (connection_.isOpen()) {
            fds[1] = {connection_.fd(),
                      static_cast<short>(POLLIN | (connection_.wantsWrite() ? POLLOUT : 0)), 0};
            count = 2;
        }
        int timeoutMs = -1;
        if (const auto left = untilPause()) {
            timeoutMs =
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*left).count());
        }
        if (::poll(fds, count, timeoutMs) < 0) return;
        if (fds[0].revents & POLLIN) {
            std::uint64_t wakes;
            [[maybe_unused]] const ssize_t n = ::read(shared_->wakeFd, &wakes, sizeof(wakes));
        }
        if (count == 2 && fds[1].revents) {
            const bool alive =
                !(fds[1].revents & (POLLIN | POLLHUP | POLLERR)) || connection_.readSome();
            if (!handleFrames(std::nullopt, nullptr) || !alive) fail();
        }
    }

    std::shared_ptr<PulseNativeOutput::Shared> shared_;
    const PulseNativeSettings& settings_;
    Connection connection_;
    std::uint32_t version_ = pulse::kVersion;
    std::uint32_t nextTag_ = 0;
    std::uint32_t nextSyncId_ = 0;
    Clock::time_point retryAt_ = Clock::time_point::min();
    std::optional<Stream> stream_;
    std::vector<std::pair<std::uint32_t, Waiting>> waiting_;
    // The samples of the sound now playing and how far they have gone to the server; 8-bit ones
    // are widened on their way.
    Bytes sound_;
    std::size_t soundAt_ = 0;
    bool widen_ = false;
    bool triggerAfter_ = false;
    bool drainAsked_ = false;
    std::optional<std::uint32_t> drainTag_;
    // The stream is paused; when samples last went to it.
    bool corked_ = false;
    Clock::time_point lastWrite_;
};

}  // namespace

PulseNativeSettings PulseNativeSettings::fromEnvironment() {
    PulseNativeSettings settings;
    settings.address = pulse::serverAddress(std::getenv("PULSE_SERVER"),
                                            std::getenv("XDG_RUNTIME_DIR"), ::getuid());
    std::vector<std::string> cookies;
    if (const char* path = std::getenv("PULSE_COOKIE"); path && *path) cookies.emplace_back(path);
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
        cookies.push_back(std::string(config) + "/pulse/cookie");
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        cookies.push_back(std::string(home) + "/.config/pulse/cookie");
        cookies.push_back(std::string(home) + "/.pulse-cookie");
    }
    for (const std::string& path : cookies) {
        if (readCookie(path, settings.cookie)) break;
    }
    return settings;
}

PulseNativeOutput::PulseNativeOutput(PulseNativeSettings settings)
    : shared_(std::make_shared<Shared>(std::move(settings))) {
    std::thread([shared = shared_] { Worker(shared).run(); }).detach();
}

PulseNativeOutput::~PulseNativeOutput() {
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    shared_->havePending = false;
    shared_->wake();
    // A server that hangs does not hold up the program's end; the thread keeps its share.
    shared_->progress.wait_for(lock, std::chrono::seconds(1), [&] { return shared_->stopped; });
}

PulseStart PulseNativeOutput::start(const SoundSamples& first) {
    if (shared_->settings.address.kind != pulse::AddressKind::UnixSocket) {
        return PulseStart::Unsupported;
    }
    if (first.data && first.size > 0 && formatOf(first)) {
        play(first);
    } else {
        std::lock_guard lock(shared_->mutex);
        shared_->connectWanted = true;
        shared_->wake();
    }
    std::unique_lock lock(shared_->mutex);
    // A server that takes longer than this for its three answers is left to the sound module.
    shared_->progress.wait_for(lock, shared_->settings.replyTimeout + std::chrono::seconds(1),
                               [&] { return shared_->outcome || shared_->stopped; });
    return shared_->outcome.value_or(PulseStart::ProtocolTrouble);
}

void PulseNativeOutput::play(const SoundSamples& samples) {
    const auto format = formatOf(samples);
    if (!format || !samples.data || samples.size == 0) return;
    std::lock_guard lock(shared_->mutex);
    shared_->pendingFormat = *format;
    shared_->pending.assign(samples.data, samples.data + samples.size);
    shared_->havePending = true;
    // Heard from now for its length, unless the server is missing.
    shared_->playingUntil =
        Clock::now() + std::chrono::milliseconds(static_cast<long long>(samples.size) * 1000 /
                                                 pulse::bytesPerSecond(*format));
    shared_->wake();
}

bool PulseNativeOutput::isPlaying() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->havePending || Clock::now() < shared_->playingUntil;
}

void PulseNativeOutput::finish(int maxMs) {
    std::unique_lock lock(shared_->mutex);
    if (!shared_->havePending && Clock::now() >= shared_->playingUntil) return;
    const unsigned before = shared_->drains;
    shared_->drainWanted = true;
    shared_->wake();
    shared_->progress.wait_for(lock, std::chrono::milliseconds(maxMs),
                               [&] { return shared_->drains != before || shared_->stopped; });
}

}  // namespace shell
