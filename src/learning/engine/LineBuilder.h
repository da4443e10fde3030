#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "core/Random.h"
#include "learning/engine/WordStock.h"

namespace learning {

// Builds the course's practice lines from a word stock.
class LineBuilder {
public:
    explicit LineBuilder(std::shared_ptr<const WordStock> stock);

    // Entries to draw from, with the running sums of their weights.
    struct List {
        std::vector<quint32> entries;
        std::vector<float> weights;
    };
    // The entries a line for these unlocked keys and focus key draws from: every real word whose
    // keys are all unlocked, and those of them that take the focus key. Pieces join in when fewer
    // than kFewWords words fit (or kFewFocusWords take the focus key). unlockedMask and focusBit
    // are bits of the unlock order (Course::unlockedMask(), Course::focusIndex()); a focusBit
    // outside the mask asks for no focus key.
    struct Candidates {
        std::shared_ptr<const List> all;
        std::shared_ptr<const List> focus;  // empty without a focus key
    };
    static constexpr size_t kFewWords = 40;
    static constexpr size_t kFewFocusWords = 12;
    // Kept for the last few unlocked sets and (unlocked set, focus key) pairs, so that only a new
    // unlocked set costs a pass over the stock, and a new focus key one over the words that fit.
    Candidates candidates(quint64 unlockedMask, int focusBit);

    // A line of words separated by single blanks, at most maxChars characters (one entry at
    // least), with no word twice in a row while there are others. Common words are drawn more
    // often, and at least half of the line's words take the focus key. When no entry fits at all
    // the line is the focus key's character, repeated.
    QString buildLine(quint64 unlockedMask, int focusBit, core::Random& random, int maxChars = 40);

    const WordStock& stock() const { return *stock_; }

private:
    struct FocusEntry {
        quint64 mask = 0;
        int focus = -1;
        Candidates candidates;
    };
    static constexpr size_t kCachedSets = 2;
    static constexpr size_t kCachedPairs = 4;

    std::shared_ptr<const List> allFor(quint64 unlockedMask);

    std::shared_ptr<const WordStock> stock_;
    // Most recently used first.
    std::vector<std::pair<quint64, std::shared_ptr<const List>>> sets_;
    std::vector<FocusEntry> pairs_;
};

}  // namespace learning
