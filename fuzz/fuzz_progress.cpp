// The progress kept in a learner's file, read from arbitrary section lines: the readers never
// crash and read nothing they were not given; a result added is the newest of the history, read
// back whole, and raises its best to at least its own figures; a place set is the place read.

#include "FuzzSupport.h"
#include "learning/engine/Progress.h"

using namespace learning;

namespace {

const char* const kSections[] = {"Places", "LevelGate",   "History",
                                 "Best",   "MySentences", "ChartDays"};

QString takeLine(FuzzedDataProvider& data) {
    // Mostly the shape of a real line, then anything in a word of it.
    QStringList words;
    const int count = data.ConsumeIntegralInRange<int>(0, 12);
    for (int i = 0; i < count; ++i) {
        switch (data.ConsumeIntegralInRange<int>(0, 4)) {
            case 0:
                words << QString::number(data.ConsumeIntegral<qint64>());
                break;
            case 1:
                words << QString::fromLatin1(data.PickValueInArray<const char*>(
                    {"Short", "Long", "Korean", "English", "Korean.Drill", "Korean.Short",
                     "English.Long", "Accuracy", "2024-03-15T10:22:05", "2024-03-15"}));
                break;
            default:
                words << fuzz::takeText(data, 12);
        }
    }
    return words.join(u' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
    FuzzedDataProvider data(raw, size);
    LearnerFile file;
    for (const char* section : kSections) {
        QStringList lines;
        const int count = data.ConsumeIntegralInRange<int>(0, 8);
        for (int i = 0; i < count; ++i) lines << takeLine(data);
        // Lines the file cannot hold (a line end, a section start) are refused whole.
        file.setSection(QString::fromLatin1(section), lines);
    }
    const Language language = data.ConsumeBool() ? Language::Korean : Language::English;
    const int entries = data.ConsumeIntegralInRange<int>(0, 14);

    for (const ResultEntry& entry : history(file)) {
        FUZZ_CHECK(entry.when.isValid());
        FUZZ_CHECK(entry.accuracyPercent() >= 0 && entry.accuracyPercent() <= 100);
    }
    const int gate = levelGate(file);
    FUZZ_CHECK(gate == 0 || (gate >= kMinGate && gate <= 100));
    for (const LevelPane pane : {LevelPane::Drill, LevelPane::Short}) {
        if (const std::optional<int> level = levelPlace(file, language, pane))
            FUZZ_CHECK(*level >= 0);
    }
    if (const std::optional<LongPlace> place = longPlace(file, language))
        FUZZ_CHECK(place->page >= 1);
    for (const QString& sentence : mySentences(file, language)) FUZZ_CHECK(!sentence.isEmpty());
    FUZZ_CHECK(chartDays(file, entries).size() == entries);

    ResultEntry entry;
    entry.when = QDateTime(QDate(2024, 3, 15), QTime(10, 22, 5));
    entry.kind = data.ConsumeBool() ? ResultKind::ShortLevel : ResultKind::LongPage;
    entry.language = language;
    entry.item = fuzz::takeText(data, 10);
    entry.page = data.ConsumeIntegralInRange<int>(0, 99);
    entry.title = fuzz::takeText(data, 30);
    entry.tally = {data.ConsumeIntegralInRange<qint64>(0, 1 << 20),
                   data.ConsumeIntegralInRange<qint64>(0, 1 << 20),
                   data.ConsumeIntegralInRange<qint64>(0, 1 << 20),
                   data.ConsumeIntegralInRange<qint64>(0, 1 << 30), 1};
    const Added added = addResult(file, entry);
    FUZZ_CHECK(added.best.strokesPerMinute >= entry.strokesPerMinute());
    FUZZ_CHECK(added.best.accuracyPercent >= entry.accuracyPercent());
    const std::optional<LearnerFile> read = parseLearnerFile(serialize(file));
    FUZZ_CHECK(read);
    const QList<ResultEntry> kept = history(*read);
    FUZZ_CHECK(!kept.isEmpty());
    // The title as a line of the file holds it, the item as UTF-8 does (a lone surrogate becomes
    // U+FFFD).
    ResultEntry expected = entry;
    expected.title = asLine(entry.title);
    expected.item = QString::fromUtf8(expected.item.toUtf8());
    FUZZ_CHECK(kept.first() == expected);
    FUZZ_CHECK(bestFor(*read, entry) == added.best);

    const LongPlace place{fuzz::takeText(data, 10), data.ConsumeIntegralInRange<int>(1, 999)};
    setLongPlace(file, language, place);
    if (!place.file.isEmpty()) {
        FUZZ_CHECK(longPlace(file, language) ==
                   (LongPlace{QString::fromUtf8(place.file.toUtf8()), place.page}));
    }
    return 0;
}
