/*
 * Builds practice lines by weighted random draws from a word stock, limited to entries whose keys
 * are all unlocked. buildLine() asks candidates() for two lists, one of everything that fits and
 * one of entries holding the focus key, and mixes them so that at least half the drawn entries
 * hold that key. The lists are costly to build, since each scans the stock, so they are kept in
 * two small caches ordered by last use. The lists are shared by pointer, which lets a caller go on
 * using one after its cache entry is dropped.
 */
#include "learning/engine/LineBuilder.h"

#include <algorithm>
#include <bit>

#include "learning/engine/Course.h"

namespace learning {

namespace {

// Weights are stored as running totals, so 2, 3 and 5 become 2, 5 and 10. draw() searches these
// totals, so both vectors must grow together and stay in this order.
void push(const WordStock& stock, quint32 i, LineBuilder::List& list) {
    list.entries.push_back(i);
    list.weights.push_back((list.weights.empty() ? 0.0f : list.weights.back()) + stock.weight(i));
}

// A weighted draw; the list must not be empty.
quint32 draw(const LineBuilder::List& list, core::Random& random) {
    // With totals 2, 5 and 10, a unit() of 0.3 gives r = 3; the first total above it is 5, so
    // index 1 is taken. The clamp below covers an r that rounds up to the full total, where
    // upper_bound returns the end.
    const float r = float(random.unit()) * list.weights.back();
    const auto it = std::upper_bound(list.weights.begin(), list.weights.end(), r);
    const size_t at = std::min(size_t(it - list.weights.begin()), list.entries.size() - 1);
    return list.entries[at];
}

// A hit is rotated to the front and the entries before it move back one place: A, B, C with a
// match on C becomes C, A, B. The back is thus the least recently used entry, the one callers
// drop. The pointer holds only until the cache is next changed.
template <typename Entry, typename Match>
Entry* findAndRaise(std::vector<Entry>& cache, Match match) {
    for (size_t i = 0; i < cache.size(); ++i) {
        if (match(cache[i])) {
            std::rotate(cache.begin(), cache.begin() + qsizetype(i),
                        cache.begin() + qsizetype(i) + 1);
            return &cache.front();
        }
    }
    return nullptr;
}

}  // namespace

LineBuilder::LineBuilder(std::shared_ptr<const WordStock> stock) : stock_(std::move(stock)) {}

std::shared_ptr<const LineBuilder::List> LineBuilder::allFor(quint64 unlockedMask) {
    if (auto* found = findAndRaise(sets_, [&](const auto& e) { return e.first == unlockedMask; }))
        return found->second;
    auto list = std::make_shared<List>();
    const WordStock& stock = *stock_;
    for (qsizetype i = 0; i < stock.wordCount(); ++i) {
        // An entry fits when it needs no locked key: with 0111 unlocked, mask 0101 leaves nothing
        // and fits, while 1001 leaves 1000 and does not.
        if ((stock.keyMask(i) & ~unlockedMask) == 0) push(stock, quint32(i), *list);
    }
    // The stock keeps its words before wordCount() and other entries after it; those are added
    // only when too few words fit.
    if (list->entries.size() < kFewWords) {
        for (qsizetype i = stock.wordCount(); i < stock.size(); ++i) {
            if ((stock.keyMask(i) & ~unlockedMask) == 0) push(stock, quint32(i), *list);
        }
    }
    sets_.insert(sets_.begin(), {unlockedMask, list});
    if (sets_.size() > kCachedSets) sets_.pop_back();
    return list;
}

LineBuilder::Candidates LineBuilder::candidates(quint64 unlockedMask, int focusBit) {
    // A focus bit out of range or still locked gives a zero mask and is treated as no focus, so
    // all such requests share one cache entry under -1.
    const quint64 focusMask =
        focusBit >= 0 && focusBit < 64 ? (quint64(1) << focusBit) & unlockedMask : 0;
    const int focus = focusMask ? focusBit : -1;
    if (auto* found = findAndRaise(pairs_, [&](const FocusEntry& e) {
            return e.mask == unlockedMask && e.focus == focus;
        }))
        return found->candidates;

    FocusEntry entry;
    entry.mask = unlockedMask;
    entry.focus = focus;
    entry.candidates.all = allFor(unlockedMask);
    if (focusMask) {
        auto list = std::make_shared<List>();
        const WordStock& stock = *stock_;
        for (quint32 i : entry.candidates.all->entries) {
            if (!stock.isPiece(i) && (stock.keyMask(i) & focusMask)) push(stock, i, *list);
        }
        // The stock is scanned again here because the full list may have had enough words and so
        // hold no pieces.
        if (list->entries.size() < kFewFocusWords) {
            for (qsizetype i = stock.wordCount(); i < stock.size(); ++i) {
                const quint64 mask = stock.keyMask(i);
                if ((mask & ~unlockedMask) == 0 && (mask & focusMask))
                    push(stock, quint32(i), *list);
            }
        }
        entry.candidates.focus = std::move(list);
    }
    pairs_.insert(pairs_.begin(), entry);
    if (pairs_.size() > kCachedPairs) pairs_.pop_back();
    return entry.candidates;
}

QString LineBuilder::buildLine(quint64 unlockedMask, int focusBit, core::Random& random,
                               int maxChars) {
    const Candidates c = candidates(unlockedMask, focusBit);
    const bool hasFocus = c.focus != nullptr;
    const WordStock& stock = *stock_;
    if (c.all->entries.empty() || (hasFocus && c.focus->entries.empty())) {
        // Nothing fits: the key itself.
        const std::span<const KeyId> order = unlockOrder(stock.language());
        // The added top bit keeps the result at 63 or lower even for an empty mask; the size check
        // then turns a bit without a key into an empty label.
        const int bit = hasFocus ? focusBit : std::countr_zero(unlockedMask | (quint64(1) << 63));
        const QString key =
            size_t(bit) < order.size() ? keyLabel(order[size_t(bit)], stock.language()) : QString();
        QString line = key;
        while (line.size() + 1 + key.size() <= maxChars) line += u' ' + key;
        return line;
    }

    // Chosen entries: the line's words in order, then shuffled.
    quint32 chosen[64];
    int count = 0;
    int withFocus = 0;
    qsizetype length = 0;
    qint64 previous = -1;
    while (count < int(std::size(chosen))) {
        // The focus key is owed whenever it would otherwise fall below half.
        const bool owed = hasFocus && 2 * withFocus < count + 1;
        // The first entry is owed (0 < 1), the second is free if only the first has the key (2 < 2
        // fails), and the third is owed again (2 < 3).
        const List& list = owed ? *c.focus : *c.all;
        const qsizetype room = count == 0 ? qsizetype(maxChars) : maxChars - length - 1;
        qint64 found = -1;
        for (int attempt = 0; attempt < 8 && found < 0; ++attempt) {
            const quint32 i = draw(list, random);
            const bool repeat = qint64(i) == previous && list.entries.size() > 1;
            if (!repeat && stock.text(i).size() <= room) found = i;
        }
        if (found < 0) {
            // The first entry goes in even when it is long; later, a line that cannot take
            // another entry is full.
            if (count > 0) break;
            found = draw(list, random);
        }
        chosen[count++] = quint32(found);
        if (hasFocus && (stock.keyMask(found) >> focusBit) & 1) ++withFocus;
        // count has already been raised, so the separating space is counted from the second entry
        // on.
        length += (count > 1 ? 1 : 0) + stock.text(found).size();
        previous = found;
    }
    // Shuffled so that the focus words do not stand at fixed places. The order drawn has no word
    // twice in a row; a shuffle that makes one is tried again, and after a few tries the drawn
    // order stays.
    quint32 shuffled[std::size(chosen)];
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Each try starts from the drawn order, and chosen is overwritten only by an accepted
        // shuffle.
        std::copy(chosen, chosen + count, shuffled);
        for (int i = count - 1; i > 0; --i) std::swap(shuffled[i], shuffled[random.below(i + 1)]);
        bool repeats = false;
        for (int i = 1; i < count && !repeats; ++i) repeats = shuffled[i] == shuffled[i - 1];
        if (!repeats) {
            std::copy(shuffled, shuffled + count, chosen);
            break;
        }
    }
    QString line;
    line.reserve(length);
    for (int i = 0; i < count; ++i) {
        if (i > 0) line += u' ';
        line += stock.text(chosen[i]);
    }
    return line;
}

}  // namespace learning
