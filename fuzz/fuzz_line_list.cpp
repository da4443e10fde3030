// The line-list reader on arbitrary bytes, read through a device that hands them out in small
// pieces: it reads the same lines as splitting the bytes by hand (CR LF or a lone CR ends a line,
// a lone LF stays, the last line may lack its end), decodes each from code page 949 and cuts it at
// the limit; readLineList on a file of the same bytes gives the first `limit` of those lines.

#include <QIODevice>
#include <algorithm>

#include "FuzzSupport.h"
#include "core/Cp949.h"
#include "practice/engine/LineReader.h"
#include "practice/engine/PracticeFiles.h"

using namespace practice;

namespace {

// Hands out its bytes at most `piece` at a time, so that lines and CR LF pairs cross reads.
class PieceDevice final : public QIODevice {
public:
    PieceDevice(QByteArray bytes, qint64 piece) : bytes_(std::move(bytes)), piece_(piece) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::min({maxSize, piece_, bytes_.size() - pos_});
        if (n <= 0) return -1;
        std::copy_n(bytes_.constData() + pos_, n, data);
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 piece_;
    qint64 pos_ = 0;
};

QStringList splitByHand(const QByteArray& bytes, qsizetype maxChars, QList<bool>& cut) {
    QStringList lines;
    qsizetype start = 0;
    auto add = [&](qsizetype end) {
        QString line = core::cp949::decode(bytes.sliced(start, end - start));
        cut.append(line.size() > maxChars);
        lines.append(line.left(maxChars));
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') continue;
        add(i);
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) add(bytes.size());
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    FuzzedDataProvider data(raw, size);
    const qsizetype maxChars = data.ConsumeIntegralInRange<qsizetype>(0, 40);
    const qint64 piece = data.ConsumeIntegralInRange<qint64>(1, 9);
    const int limit = data.ConsumeIntegralInRange<int>(0, 50);
    const std::vector<uint8_t> rest = data.ConsumeRemainingBytes<uint8_t>();
    const QByteArray bytes(reinterpret_cast<const char*>(rest.data()),
                           static_cast<qsizetype>(rest.size()));

    QList<bool> expectedCut;
    const QStringList expected = splitByHand(bytes, maxChars, expectedCut);

    PieceDevice device(bytes, piece);
    LineReader reader(device, maxChars);
    QString line;
    qsizetype count = 0;
    while (reader.next(line)) {
        FUZZ_CHECK(count < expected.size());
        FUZZ_CHECK(line == expected[count]);
        FUZZ_CHECK(reader.lastWasCut() == expectedCut[count]);
        FUZZ_CHECK(!line.contains(u'\r'));
        ++count;
    }
    FUZZ_CHECK(count == expected.size());
    FUZZ_CHECK(!reader.next(line));  // The end stays the end.

    // The file reader, with its own entry limit.
    const QString path = fuzz::scratchPath(QStringLiteral("list.kvd"));
    fuzz::writeFile(path, bytes);
    QList<bool> fileCut;
    const QStringList fileLines = splitByHand(bytes, kMaxLineListEntryChars, fileCut);
    const std::optional<QStringList> read = readLineList(path, limit);
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(*read == fileLines.first(std::min<qsizetype>(limit, fileLines.size())));
    return 0;
}
