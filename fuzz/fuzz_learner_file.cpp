// The learner file reader on arbitrary bytes: it never crashes; what it reads it writes back as a
// file that reads the same and writes the same bytes again; on disk a file it cannot read is moved
// aside whole and a fresh record starts. Now and then the record read is fed fuzzed presses, and
// what the writer makes of that is read back as it was (writer and reader agree on every figure
// a press can make).

#include "FuzzSupport.h"
#include "learning/engine/LearnerFile.h"

using namespace learning;

namespace {

void checkRoundTrip(const LearnerFile& file) {
    const QByteArray bytes = serialize(file);
    const std::optional<LearnerFile> again = parseLearnerFile(bytes);
    FUZZ_CHECK(again);
    FUZZ_CHECK(again->keys == file.keys);
    FUZZ_CHECK(again->course == file.course);
    FUZZ_CHECK(again->otherSections == file.otherSections);
    FUZZ_CHECK(serialize(*again) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    static int run = 0;
    FuzzedDataProvider data(raw, size);
    const bool press = data.ConsumeIntegralInRange<int>(0, 3) == 0;
    const int presses = data.ConsumeIntegralInRange<int>(0, 64);
    std::vector<std::array<int, 5>> fed;
    if (press) {
        for (int i = 0; i < presses; ++i) {
            fed.push_back({data.ConsumeIntegralInRange<int>(0, kKeyCount),
                           data.ConsumeIntegralInRange<int>(0, kKeyCount),
                           data.ConsumeIntegralInRange<int>(-10, 3000),
                           data.ConsumeIntegralInRange<int>(0, 90), data.ConsumeBool()});
        }
    }
    const QByteArray bytes = fuzz::takeBytes(data, 1 << 16);

    std::optional<LearnerFile> file = parseLearnerFile(bytes);
    if (file) checkRoundTrip(*file);

    const QString path = fuzz::scratchPath(QStringLiteral("learner%1.txt").arg(++run));
    fuzz::writeFile(path, bytes);
    LearnerRecord record(path);
    const LoadReport report = record.load();
    if (file) {
        FUZZ_CHECK(report.result == LoadResult::Read);
        FUZZ_CHECK(record.keys() == file->keys);
    } else {
        FUZZ_CHECK(report.result == LoadResult::MovedAside);
        FUZZ_CHECK(fuzz::readFile(report.asidePath) == bytes);
        FUZZ_CHECK(record.keys() == KeyRecord());
        QFile::remove(report.asidePath);
    }
    for (const auto& [expected, pressed, ms, day, timed] : fed) {
        record.keys().press(languageAt(day & 1), KeyId(expected), KeyId(pressed),
                            timed ? std::optional<int>(ms) : std::nullopt, 2460000 + day);
    }
    if (press) checkRoundTrip(record.file());
    QFile::remove(path);
    return 0;
}
