#include "learning/engine/LineBuilder.h"

#include <algorithm>

#include "learning/engine/Course.h"

namespace learning {

namespace {

void push(const WordStock& stock, quint32 i, std::vector<quint32>& entries,
          std::vector<float>& weights) {
    entries.push_back(i);
    weights.push_back((weights.empty() ? 0.0f : weights.back()) + stock.weight(i));
}

// A weighted draw; the list must not be empty.
quint32 draw(const std::vector<quint32>& entries, const std::vector<float>& weights,
             core::Random& random) {
    const float r = float(random.unit()) * weights.back();
    const auto it = std::upper_bound(weights.begin(), weights.end(), r);
    const size_t at = std::min(size_t(it - weights.begin()), entries.size() - 1);
    return entries[at];
}

}  // namespace

LineBuilder::LineBuilder(std::shared_ptr<const WordStock> stock) : stock_(std::move(stock)) {}

const LineBuilder::Candidates& LineBuilder::candidates(quint64 unlockedMask, int focusBit) {
    const quint64 focusMask =
        focusBit >= 0 && focusBit < 64 ? (quint64(1) << focusBit) & unlockedMask : 0;
    const int focus = focusMask ? focusBit : -1;
    for (size_t i = 0; i < cache_.size(); ++i) {
        if (cache_[i].mask == unlockedMask && cache_[i].focus == focus) {
            std::rotate(cache_.begin(), cache_.begin() + qsizetype(i), cache_.begin() + qsizetype(i) + 1);
            return cache_.front().candidates;
        }
    }

    Entry entry;
    entry.mask = unlockedMask;
    entry.focus = focus;
    Candidates& c = entry.candidates;
    const WordStock& stock = *stock_;
    std::vector<quint32> fittingPieces;
    for (qsizetype i = 0; i < stock.size(); ++i) {
        if ((stock.keyMask(i) & ~unlockedMask) != 0) continue;
        if (stock.isPiece(i)) {
            fittingPieces.push_back(quint32(i));
            continue;
        }
        push(stock, quint32(i), c.all, c.allWeights);
        if (stock.keyMask(i) & focusMask) push(stock, quint32(i), c.focus, c.focusWeights);
    }
    const bool fewWords = c.all.size() < kFewWords;
    const bool fewFocus = focusMask && c.focus.size() < kFewFocusWords;
    for (quint32 i : fittingPieces) {
        if (fewWords) push(stock, i, c.all, c.allWeights);
        if (fewFocus && (stock.keyMask(i) & focusMask)) push(stock, i, c.focus, c.focusWeights);
    }
    cache_.insert(cache_.begin(), std::move(entry));
    if (cache_.size() > kCachedPairs) cache_.pop_back();
    return cache_.front().candidates;
}

QString LineBuilder::buildLine(quint64 unlockedMask, int focusBit, core::Random& random,
                               int maxChars) {
    const Candidates& c = candidates(unlockedMask, focusBit);
    const bool hasFocus = focusBit >= 0 && focusBit < 64 && ((unlockedMask >> focusBit) & 1);
    const WordStock& stock = *stock_;
    if (c.all.empty() || (hasFocus && c.focus.empty())) {
        // Nothing fits: the key itself.
        const std::span<const KeyId> order = unlockOrder(stock.language());
        const int bit = hasFocus ? focusBit : 0;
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
        const auto& entries = owed ? c.focus : c.all;
        const auto& weights = owed ? c.focusWeights : c.allWeights;
        const qsizetype room = count == 0 ? qsizetype(maxChars) : maxChars - length - 1;
        qint64 found = -1;
        for (int attempt = 0; attempt < 8 && found < 0; ++attempt) {
            const quint32 i = draw(entries, weights, random);
            const bool repeat = qint64(i) == previous && entries.size() > 1;
            if (!repeat && stock.text(i).size() <= room) found = i;
        }
        if (found < 0) {
            // The first entry goes in even when it is long; later, a line that cannot take
            // another entry is full.
            if (count > 0) break;
            found = draw(entries, weights, random);
        }
        chosen[count++] = quint32(found);
        if (hasFocus && (stock.keyMask(found) >> focusBit) & 1) ++withFocus;
        length += (count > 1 ? 1 : 0) + stock.text(found).size();
        previous = found;
    }
    // Shuffled so that the focus words do not stand at fixed places. The order drawn has no word
    // twice in a row; a shuffle that makes one is tried again, and after a few tries the drawn
    // order stays.
    quint32 shuffled[std::size(chosen)];
    for (int attempt = 0; attempt < 4; ++attempt) {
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
