#include "practice/engine/LineReader.h"

#include <algorithm>
#include <cstring>

#include "core/Cp949.h"

namespace practice {
namespace {

constexpr qsizetype kChunkBytes = 64 * 1024;

}  // namespace

LineReader::LineReader(QIODevice& device, qsizetype maxChars)
    : device_(device),
      maxChars_(std::max<qsizetype>(maxChars, 0)),
      // A character takes at most two bytes. Keeping one byte more than twice the limit makes a
      // cut line decode to more than maxChars characters, so that trimming it to maxChars also
      // drops a double-byte character the byte cut may have split.
      maxBytes_(2 * maxChars_ + 1) {}

bool LineReader::refill() {
    chunk_.resize(kChunkBytes);
    const qint64 n = device_.read(chunk_.data(), kChunkBytes);
    chunk_.resize(n > 0 ? n : 0);  // A read error ends the file like its end does.
    pos_ = 0;
    return n > 0;
}

bool LineReader::nextBytes(QByteArray& line) {
    line.clear();
    bool started = false;  // Some byte of a line was seen, kept or not.
    for (;;) {
        if (pos_ >= chunk_.size() && !refill()) return started;
        if (afterCr_) {
            afterCr_ = false;
            if (chunk_.at(pos_) == '\n') {
                ++pos_;
                continue;
            }
        }
        const char* begin = chunk_.constData() + pos_;
        const qsizetype available = chunk_.size() - pos_;
        const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', available));
        const qsizetype length = cr ? cr - begin : available;
        if (length > 0) started = true;
        const qsizetype room = maxBytes_ - line.size();
        if (room > 0) line.append(begin, std::min(length, room));
        if (length > room) cut_ = true;
        pos_ += length;
        if (cr) {
            ++pos_;
            afterCr_ = true;
            return true;
        }
    }
}

bool LineReader::next(QString& line) {
    cut_ = false;
    if (!nextBytes(bytes_)) {
        line.clear();
        return false;
    }
    // A CR or LF byte is never part of a double-byte character (trail bytes are 0x41 or above),
    // so decoding line by line gives what decoding the whole file would.
    line = core::cp949::decode(bytes_);
    if (line.size() > maxChars_) {
        line.truncate(maxChars_);
        cut_ = true;
    }
    return true;
}

}  // namespace practice
