#pragma once

// A sound server for tests: it listens on a unix socket in a folder of its own, speaks the part
// of the server's protocol that a playback client needs, answers as its script says and keeps
// everything the client sent. Its thread ends when it goes.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shell/engine/PulseProtocol.h"

namespace pulsetest {

namespace pa = shell::pulse;

// One packet from the client.
struct Received {
    int connection = 0;  // 1 for the first connection, 2 for the next…
    std::uint32_t channel = pa::kControlChannel;
    std::uint32_t command = 0;  // Of a command (on the control channel).
    pa::Bytes payload;
    bool isCommand(pa::Command c) const {
        return channel == pa::kControlChannel && command == static_cast<std::uint32_t>(c);
    }
    // The values after the command and its tag.
    pa::TagReader args() const {
        pa::TagReader reader(payload.data(), payload.size());
        reader.u32();
        reader.u32();
        return reader;
    }
};
using Log = std::vector<Received>;

enum class Answer { Reply, Error, Close, Silence };

struct Script {
    std::uint32_t serverVersion = 35;
    Answer auth = Answer::Reply;
    Answer name = Answer::Reply;
    Answer create = Answer::Reply;
    Answer flush = Answer::Reply;
    Answer drain = Answer::Reply;
    std::uint32_t error = static_cast<std::uint32_t>(pa::ErrorCode::Access);
    // Bytes asked for when a stream is made and after a flush.
    std::uint32_t missing = 4096;
    // After each piece of samples, as many bytes are asked for again: a listener without end.
    bool requestBack = true;
    // More bytes asked for in the same write as the stream's reply.
    std::uint32_t requestWithReply = 0;
    // The connection is closed once this many sample bytes have come…
    std::size_t closeAfterSamples = static_cast<std::size_t>(-1);
    // …or these bytes are sent then.
    std::size_t garbageAfterSamples = static_cast<std::size_t>(-1);
    pa::Bytes garbage;
};

class FakePulseServer {
public:
    explicit FakePulseServer(Script script = {}) : script_(std::move(script)) {
        char folder[] = "/tmp/kerovan-pulse-XXXXXX";
        if (::mkdtemp(folder)) folder_ = folder;
        path_ = folder_ + "/native";
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 4) != 0 || ::pipe(stop_) != 0) {
            std::abort();
        }
        thread_ = std::thread([this] { run(); });
    }

    ~FakePulseServer() {
        [[maybe_unused]] const ssize_t n = ::write(stop_[1], "x", 1);
        thread_.join();
        closeClient();
        ::close(listener_);
        ::close(stop_[0]);
        ::close(stop_[1]);
        ::unlink(path_.c_str());
        ::rmdir(folder_.c_str());
    }

    std::string path() const { return path_; }

    // Waits until what the client sent satisfies the condition, at most 10 s; whether it did.
    bool waitFor(const std::function<bool(const Log&)>& condition) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return condition(log_); });
    }

    Log log() {
        std::lock_guard lock(mutex_);
        return log_;
    }

    int connections() {
        std::lock_guard lock(mutex_);
        return connections_;
    }

    // Asks the client for more bytes on its newest stream.
    void request(std::uint32_t bytes) {
        std::lock_guard lock(mutex_);
        pendingRequests_.push_back(bytes);
        [[maybe_unused]] const ssize_t n = ::write(stop_[1], "r", 1);
    }

private:
    void run() {
        for (;;) {
            pollfd fds[3] = {{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}, {client_, POLLIN, 0}};
            ::poll(fds, client_ >= 0 ? 3 : 2, -1);
            if (fds[0].revents & POLLIN) {
                char what = 0;
                if (::read(stop_[0], &what, 1) == 1 && what == 'x') return;
                sendPendingRequests();
            }
            if (fds[1].revents & POLLIN) {
                closeClient();
                client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                reader_ = pa::FrameReader();
                sampleBytes_ = 0;
                std::lock_guard lock(mutex_);
                ++connections_;
                changed_.notify_all();
            }
            if (client_ >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) readClient();
        }
    }

    void closeClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }

    void sendPendingRequests() {
        std::vector<std::uint32_t> requests;
        {
            std::lock_guard lock(mutex_);
            requests.swap(pendingRequests_);
        }
        for (std::uint32_t bytes : requests) sendRequest(bytes);
    }

    void readClient() {
        std::uint8_t buffer[65536];
        const ssize_t n = ::recv(client_, buffer, sizeof(buffer), 0);
        if (n <= 0) return closeClient();
        reader_.feed(buffer, static_cast<std::size_t>(n));
        while (client_ >= 0) {
            auto frame = reader_.next();
            if (!frame) break;
            Received got;
            got.channel = frame->channel;
            got.payload = frame->payload;
            std::uint32_t tag = 0;
            if (got.channel == pa::kControlChannel) {
                pa::TagReader head(got.payload.data(), got.payload.size());
                got.command = head.u32().value_or(0xFFFF);
                tag = head.u32().value_or(0);
            }
            {
                std::lock_guard lock(mutex_);
                got.connection = connections_;
                log_.push_back(got);
                changed_.notify_all();
            }
            if (got.channel == pa::kControlChannel) {
                answer(got, tag);
            } else {
                const std::size_t before = sampleBytes_;
                sampleBytes_ += got.payload.size();
                if (sampleBytes_ >= script_.closeAfterSamples) return closeClient();
                if (before < script_.garbageAfterSamples &&
                    sampleBytes_ >= script_.garbageAfterSamples) {
                    sendBytes(script_.garbage);
                }
                if (script_.requestBack)
                    sendRequest(static_cast<std::uint32_t>(got.payload.size()));
            }
        }
    }

    void send(const pa::TagWriter& packet) {
        const pa::Bytes frame = pa::controlFrame(packet);
        if (holding_) {
            held_.insert(held_.end(), frame.begin(), frame.end());
        } else {
            sendBytes(frame);
        }
    }

    void sendBytes(const pa::Bytes& bytes) {
        if (client_ >= 0) {
            [[maybe_unused]] const ssize_t n =
                ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }

    void sendRequest(std::uint32_t bytes) {
        pa::TagWriter request = pa::command(pa::Command::Request, pa::kNoTag);
        request.u32(channel_).u32(bytes);
        send(request);
    }

    // Answers as the script says; with a reply made by fill.
    void answerWith(Answer how, std::uint32_t tag,
                    const std::function<void(pa::TagWriter&)>& fill = {}) {
        switch (how) {
            case Answer::Reply: {
                pa::TagWriter reply = pa::command(pa::Command::Reply, tag);
                if (fill) fill(reply);
                send(reply);
                return;
            }
            case Answer::Error: {
                pa::TagWriter error = pa::command(pa::Command::Error, tag);
                error.u32(script_.error);
                send(error);
                return;
            }
            case Answer::Close:
                return closeClient();
            case Answer::Silence:
                return;
        }
    }

    void answer(const Received& got, std::uint32_t tag) {
        switch (static_cast<pa::Command>(got.command)) {
            case pa::Command::Auth:
                return answerWith(script_.auth, tag,
                                  [&](pa::TagWriter& w) { w.u32(script_.serverVersion); });
            case pa::Command::SetClientName:
                return answerWith(script_.name, tag, [](pa::TagWriter& w) { w.u32(7); });
            case pa::Command::CreatePlaybackStream: {
                pa::TagReader args = got.args();
                const auto format = args.sampleFormat().value_or(pa::SampleFormat{});
                args.channelMap();
                args.u32();
                args.nullString();
                args.u32();
                args.boolean();
                const std::uint32_t tlength = args.u32().value_or(0);
                const std::uint32_t prebuf = args.u32().value_or(0);
                ++channel_;
                holding_ = script_.requestWithReply > 0;
                answerWith(script_.create, tag, [&](pa::TagWriter& w) {
                    // Channel, sink input, bytes asked for, buffer; then what a real server adds.
                    w.u32(channel_).u32(40 + channel_).u32(script_.missing);
                    w.u32(1 << 22).u32(tlength).u32(prebuf).u32(prebuf);
                    w.sampleFormat(format)
                        .channelMap(format.channels)
                        .u32(0)
                        .string("out")
                        .boolean(false);
                });
                if (holding_) {
                    sendRequest(script_.requestWithReply);
                    holding_ = false;
                    sendBytes(held_);
                    held_.clear();
                }
                return;
            }
            case pa::Command::FlushPlaybackStream:
                answerWith(script_.flush, tag);
                // The flushed bytes are asked for again, as a real server does.
                if (script_.flush == Answer::Reply) sendRequest(script_.missing);
                return;
            case pa::Command::DrainPlaybackStream:
                return answerWith(script_.drain, tag);
            default:
                return answerWith(Answer::Reply, tag);
        }
    }

    Script script_;
    std::string folder_;
    std::string path_;
    int listener_ = -1;
    int client_ = -1;
    int stop_[2] = {-1, -1};
    std::thread thread_;
    pa::FrameReader reader_;
    std::size_t sampleBytes_ = 0;
    bool holding_ = false;
    pa::Bytes held_;
    // Streams are numbered from 1, so that a client that takes 0 for granted is found out.
    std::uint32_t channel_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    Log log_;
    int connections_ = 0;
    std::vector<std::uint32_t> pendingRequests_;
};

// All the sample bytes that came on a stream's channel.
inline std::size_t sampleBytesOn(const Log& log, std::uint32_t channel) {
    std::size_t total = 0;
    for (const Received& r : log) {
        if (r.channel == channel) total += r.payload.size();
    }
    return total;
}

}  // namespace pulsetest
