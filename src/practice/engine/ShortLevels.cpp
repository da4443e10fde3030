/*
 * Builds the list of short-practice levels, turns a list position into a file name, loads the
 * usable entries of that file and draws the next example. The two sentence levels are found by
 * counting back from the end of the list, so callers must pass the size of the caption list for
 * the same language. Nothing is remembered between calls; the only thing that advances is the
 * caller's random generator.
 */
#include "practice/engine/ShortLevels.h"

#include <QCoreApplication>
#include <cmath>

#include "core/LegacyNumbers.h"
#include "practice/engine/PracticeFiles.h"

namespace practice {

QStringList shortLevelCaptions(Language language) {
    QStringList captions = {
        QCoreApplication::translate("practice::ShortLevels", "기본자리 단문 연습"),
        QCoreApplication::translate("practice::ShortLevels", "왼손 윗줄 단문 연습"),
        QCoreApplication::translate("practice::ShortLevels", "검지자리 단문 연습"),
        QCoreApplication::translate("practice::ShortLevels", "오른손 윗줄 단문 연습"),
        QCoreApplication::translate("practice::ShortLevels", "왼손 아랫줄 단문 연습"),
        QCoreApplication::translate("practice::ShortLevels", "오른손 아랫줄 단문 연습"),
    };
    // These two levels take positions 6 and 7, so Korean has ten captions and English eight, and
    // the sentence levels move from 6 and 7 to 8 and 9.
    if (language == Language::Korean) {
        captions << QCoreApplication::translate("practice::ShortLevels", "왼손 쌍자음 단문 연습")
                 << QCoreApplication::translate("practice::ShortLevels", "나머지 윗줄 단문 연습");
    }
    captions << QCoreApplication::translate("practice::ShortLevels", "명언으로 단문 연습")
             << QCoreApplication::translate("practice::ShortLevels", "속담으로 단문 연습");
    return captions;
}

QString shortLevelFileName(int position, int count, const QString& langTag) {
    if (position == count - 1) return proverbsFileName(langTag);
    if (position == count - 2) return sayingsFileName(langTag);
    return levelFileName(langTag, position);
}

std::optional<QStringList> readLevelEntries(const QString& path) {
    std::optional<QStringList> lines = readLineList(path, kShortPracticeLineLimit);
    if (!lines) return std::nullopt;
    // The line limit applies before this filter, so blank lines use up part of it and are not made
    // up for by later lines.
    lines->removeIf([](const QString& line) { return withoutOuterBlanks(line).isEmpty(); });
    if (lines->isEmpty()) return std::nullopt;
    return lines;
}

bool isSentenceLevel(int position, int count) { return position >= count - 2; }

std::optional<ExampleChoice> chooseExample(core::Random& random, Language language, Kind kind,
                                           int entryCount) {
    if (language == Language::Korean) {
        const int r = static_cast<int>(std::floor(random.unit() * 10));
        // A draw of 0.85 gives r = 8 and a promotional text, 0.79 gives 7 and goes on to an entry,
        // which takes a fresh draw.
        if (r > 7) {
            ExampleChoice promo;
            promo.source = kind == Kind::Sentence ? ExampleChoice::Source::PromoSentence
                                                  : ExampleChoice::Source::PromoWord;
            // A draw of 0.5 gives floor(3.5) + 1 = 4.
            promo.index = qBound(1, static_cast<int>(std::floor(random.unit() * 7)) + 1, 7);
            return promo;
        }
    }
    return chooseEntry(random, entryCount);
}

std::optional<ExampleChoice> chooseEntry(core::Random& random, int entryCount) {
    const double draw = random.unit();
    if (entryCount <= 0) return std::nullopt;
    ExampleChoice entry;
    // With five entries a draw of 0.625 gives 2.5, rounded to index 2, while 0.875 gives 3.5,
    // rounded to 4.
    entry.index = qBound(0, core::roundHalfEven(draw * (entryCount - 1)), entryCount - 1);
    return entry;
}

QString ownSentencesCaption() {
    return QCoreApplication::translate("practice::ShortLevels", "내 문장");
}

QString trimBlanks(const QString& text) { return withoutOuterBlanks(text).toString(); }

}  // namespace practice
