#include "learning/engine/WordStock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/Cp949.h"
#include "hangul/JamoKeys.h"
#include "learning/engine/Course.h"

namespace learning {

namespace {

constexpr int kMaxSyllables = 4;
// Longer English words are left out: they would not fit a line with others.
constexpr qsizetype kMaxLetters = 16;
// A practice file larger than this is not a text of the program's.
constexpr qint64 kMaxTextFileBytes = 16 * 1024 * 1024;

bool isSyllable(QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }
bool isLower(char16_t c) { return c >= 'a' && c <= 'z'; }
bool isLetter(char16_t c) { return isLower(c) || (c >= 'A' && c <= 'Z'); }

bool allDigits(QByteArrayView bytes) {
    if (bytes.isEmpty()) return false;
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The entry of a .dic line: the text before the flags ("/") or morphological fields.
QByteArrayView entryOf(QByteArrayView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '/' || c == '\t' || c == ' ') return line.first(i);
    }
    return line;
}

std::optional<QString> koreanWord(QByteArrayView entry) {
    // Four syllables of up to three jamo each, in three UTF-8 bytes per jamo.
    if (entry.size() > 4 * 3 * 3) return std::nullopt;
    const QString word = QString::fromUtf8(entry).normalized(QString::NormalizationForm_C);
    if (word.isEmpty() || word.size() > kMaxSyllables) return std::nullopt;
    if (!std::all_of(word.begin(), word.end(), isSyllable)) return std::nullopt;
    return word;
}

std::optional<QString> englishWord(QByteArrayView entry) {
    // Single letters other than "a" are letter names in the list ("s", "x"), not words to type.
    if (entry.isEmpty() || entry.size() > kMaxLetters || (entry.size() == 1 && entry[0] != 'a'))
        return std::nullopt;
    if (!std::all_of(entry.begin(), entry.end(), [](char c) { return isLower(char16_t(c)); }))
        return std::nullopt;
    return QString::fromLatin1(entry);
}

// How often each word and each piece occurs in the texts, in order of first appearance.
struct TextCounts {
    QStringList words;
    QHash<QString, int> wordCounts;
    QStringList pieces;
    QHash<QString, int> pieceCounts;

    void addWord(const QString& word) {
        if (int& n = wordCounts[word]; n++ == 0) words.append(word);
    }
    void addPiece(const QString& piece) {
        if (int& n = pieceCounts[piece]; n++ == 0) pieces.append(piece);
    }
};

TextCounts countTexts(Language language, const QStringList& texts) {
    TextCounts counts;
    for (const QString& text : texts) {
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            const bool korean = language == Language::Korean;
            const auto inRun = [&](QChar c) {
                return korean ? isSyllable(c) : isLetter(c.unicode());
            };
            if (!inRun(text[i])) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < n && inRun(text[end])) ++end;
            QString run = text.mid(i, end - i);
            i = end;
            if (korean) {
                if (run.size() <= kMaxSyllables) counts.addWord(run);
                for (QChar c : run) counts.addPiece(QString(c));
                continue;
            }
            // A capital at the start of a sentence or a name reads as lower case; other capitals
            // (USA, iPhone) make no practice word.
            run[0] = run[0].toLower();
            if (!std::all_of(run.begin(), run.end(), [](QChar c) { return isLower(c.unicode()); }))
                continue;
            if (run.size() <= kMaxLetters) counts.addWord(run);
            for (int length = 2; length <= 3; ++length) {
                for (qsizetype at = 0; at + length <= run.size(); ++at)
                    counts.addPiece(run.mid(at, length));
            }
        }
    }
    return counts;
}

float weightOf(int count) { return 1.0f + 10.0f * std::sqrt(float(count)); }

// Each key's bit in the language's unlock order; -1 for keys outside it.
struct OrderBits {
    std::array<qint8, kKeyCount> bit;
    explicit OrderBits(Language language) {
        bit.fill(-1);
        const std::span<const KeyId> order = unlockOrder(language);
        for (size_t i = 0; i < order.size(); ++i) bit[order[i]] = qint8(i);
    }
};

const OrderBits& bitsOf(Language language) {
    static const OrderBits korean(Language::Korean);
    static const OrderBits english(Language::English);
    return language == Language::Korean ? korean : english;
}

}  // namespace

QString defaultDictionaryPath(Language language) {
    return language == Language::Korean ? QStringLiteral("/usr/share/hunspell/ko_KR.dic")
                                        : QStringLiteral("/usr/share/hunspell/en_US.dic");
}

namespace {

// Words held one after another in one block: a dictionary's hundred thousand words as as many
// strings would take several times their characters.
struct WordList {
    std::vector<char16_t> chars;
    std::vector<quint32> ends;

    qsizetype size() const { return qsizetype(ends.size()); }
    QStringView at(qsizetype i) const {
        const quint32 begin = i == 0 ? 0 : ends[size_t(i) - 1];
        return QStringView(chars.data() + begin, qsizetype(ends[size_t(i)] - begin));
    }
    void append(QStringView word) {
        chars.insert(chars.end(), word.utf16(), word.utf16() + word.size());
        ends.push_back(quint32(chars.size()));
    }
};

// readHunspellWords() into a word list.
WordList readHunspellWordList(QByteArrayView bytes, Language language) {
    WordList all;
    qsizetype pos = 0;
    bool firstLine = true;
    const char* data = bytes.data();
    while (pos < bytes.size()) {
        const void* newline = std::memchr(data + pos, '\n', size_t(bytes.size() - pos));
        const qsizetype end = newline ? static_cast<const char*>(newline) - data : bytes.size();
        QByteArrayView line = bytes.sliced(pos, end - pos);
        pos = end + 1;
        if (line.endsWith('\r')) line.chop(1);
        if (firstLine) {
            firstLine = false;
            if (allDigits(line)) continue;
        }
        const QByteArrayView entry = entryOf(line);
        const std::optional<QString> word =
            language == Language::Korean ? koreanWord(entry) : englishWord(entry);
        if (word) all.append(*word);
    }
    // Each word once, where it first comes: found through an index sorted by word.
    std::vector<quint32> order(all.ends.size());
    for (quint32 i = 0; i < quint32(order.size()); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](quint32 a, quint32 b) { return all.at(a) < all.at(b); });
    std::vector<bool> repeated(order.size(), false);
    for (size_t i = 1; i < order.size(); ++i)
        if (all.at(order[i]) == all.at(order[i - 1])) repeated[order[i]] = true;
    WordList words;
    words.chars.reserve(all.chars.size());
    words.ends.reserve(all.ends.size());
    for (qsizetype i = 0; i < all.size(); ++i)
        if (!repeated[size_t(i)]) words.append(all.at(i));
    return words;
}

}  // namespace

QStringList readHunspellWords(QByteArrayView bytes, Language language) {
    const WordList list = readHunspellWordList(bytes, language);
    QStringList words;
    words.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) words.append(list.at(i).toString());
    return words;
}

QStringList readProgramTexts(const QString& dataFolder, Language language) {
    const QString tag =
        language == Language::Korean ? QStringLiteral("Kor") : QStringLiteral("Eng");
    const QDir dir(dataFolder);
    QStringList texts;
    const QStringList names = dir.entryList(
        {tag + QStringLiteral("*.kvd"), tag + QStringLiteral("*.kvl")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (file.size() > kMaxTextFileBytes || !file.open(QIODevice::ReadOnly)) continue;
        texts.append(core::cp949::decode(file.readAll()));
    }
    return texts;
}

std::optional<quint64> unlockMaskOf(QStringView text, Language language) {
    const OrderBits& bits = bitsOf(language);
    quint64 mask = 0;
    KeyId keys[hangul::kMaxKeysPerCharacter];
    for (QChar c : text) {
        const int n = keysOfCharacter(c, keys);
        if (n == 0) return std::nullopt;
        for (int k = 0; k < n; ++k) {
            const int bit = bits.bit[keys[k]];
            if (bit < 0) return std::nullopt;
            mask |= quint64(1) << bit;
        }
    }
    return mask;
}

void WordStock::add(QStringView text, quint64 mask, float weight) {
    chars_.insert(chars_.end(), text.utf16(), text.utf16() + text.size());
    offsets_.push_back(quint32(chars_.size()));
    masks_.push_back(mask);
    weights_.push_back(weight);
}

WordStock WordStock::build(Language language, const QStringList& dictionaryWords,
                           bool hasDictionary, const QStringList& texts) {
    return buildFrom(language, dictionaryWords, hasDictionary, texts);
}

template <typename Words>
WordStock WordStock::buildFrom(Language language, const Words& dictionaryWords, bool hasDictionary,
                               const QStringList& texts) {
    WordStock stock;
    stock.language_ = language;
    stock.hasDictionary_ = hasDictionary;
    const TextCounts counts = countTexts(language, texts);
    QHash<QString, int> wordCounts = counts.wordCounts;
    if (language == Language::Korean) {
        // A Korean word of the texts is mostly a stem with a particle or an ending (아이가,
        // 아이는): its count goes to the longest dictionary word it starts with as well.
        QSet<QStringView> dictionary;
        dictionary.reserve(dictionaryWords.size());
        for (qsizetype i = 0; i < dictionaryWords.size(); ++i)
            dictionary.insert(QStringView(dictionaryWords.at(i)));
        for (const QString& word : counts.words) {
            for (qsizetype length = word.size() - 1; length >= 1; --length) {
                const QString stem = word.first(length);
                if (dictionary.contains(QStringView(stem))) {
                    wordCounts[stem] += counts.wordCounts.value(word);
                    break;
                }
            }
        }
    }
    // Room for every entry at once: grown entry by entry, the arrays would take up to twice
    // their size while the stock is built.
    size_t entries = 1 + size_t(dictionaryWords.size());
    size_t characters = 0;
    for (qsizetype i = 0; i < dictionaryWords.size(); ++i)
        characters += size_t(QStringView(dictionaryWords.at(i)).size());
    for (const QStringList* list : {&counts.words, &counts.pieces}) {
        entries += size_t(list->size());
        for (const QString& text : *list) characters += size_t(text.size());
    }
    stock.chars_.reserve(characters);
    stock.offsets_.reserve(entries);
    stock.masks_.reserve(entries);
    stock.weights_.reserve(entries);
    // Views of the words, which outlive the stock's making.
    QSet<QStringView> added;
    added.reserve(dictionaryWords.size() + counts.words.size());
    const auto addWord = [&](QStringView word) {
        const std::optional<quint64> mask = unlockMaskOf(word, language);
        if (!mask || added.contains(word)) return;
        added.insert(word);
        stock.add(word, *mask, weightOf(wordCounts.value(word.toString())));
    };
    for (qsizetype i = 0; i < dictionaryWords.size(); ++i)
        addWord(QStringView(dictionaryWords.at(i)));
    for (const QString& word : counts.words) addWord(word);
    stock.wordCount_ = stock.size();
    for (const QString& piece : counts.pieces) {
        if (added.contains(piece)) continue;
        if (const std::optional<quint64> mask = unlockMaskOf(piece, language))
            stock.add(piece, *mask, weightOf(counts.pieceCounts.value(piece)));
    }

    stock.sorted_.resize(size_t(stock.wordCount_));
    for (quint32 i = 0; i < quint32(stock.wordCount_); ++i) stock.sorted_[i] = i;
    std::sort(stock.sorted_.begin(), stock.sorted_.end(),
              [&](quint32 a, quint32 b) { return stock.text(a) < stock.text(b); });
    stock.chars_.shrink_to_fit();
    stock.offsets_.shrink_to_fit();
    stock.masks_.shrink_to_fit();
    stock.weights_.shrink_to_fit();
    return stock;
}

WordStock WordStock::load(Language language, const QString& dictionaryPath,
                          const QStringList& texts) {
    QFile file(dictionaryPath);
    // The Korean list is under 3 MB; a much larger file is not a word list.
    constexpr qint64 kMaxDictionaryBytes = 64 * 1024 * 1024;
    if (dictionaryPath.isEmpty() || file.size() > kMaxDictionaryBytes ||
        !file.open(QIODevice::ReadOnly))
        return build(language, {}, false, texts);
    // Read where the file lies rather than copied onto the heap: the system's file cache holds
    // it anyway.
    QByteArray copy;
    QByteArrayView bytes;
    if (const uchar* mapped = file.map(0, file.size())) {
        bytes = QByteArrayView(mapped, file.size());
    } else {
        copy = file.readAll();
        bytes = copy;
    }
    const WordList words = readHunspellWordList(bytes, language);
    copy.clear();
    file.close();
    return buildFrom(language, words, words.size() > 0, texts);
}

qsizetype WordStock::find(QStringView word) const {
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), word,
                                     [&](quint32 i, QStringView w) { return text(i) < w; });
    if (it == sorted_.end() || text(*it) != word) return -1;
    return qsizetype(*it);
}

size_t WordStock::memoryBytes() const {
    return chars_.capacity() * sizeof(char16_t) + offsets_.capacity() * sizeof(quint32) +
           masks_.capacity() * sizeof(quint64) + weights_.capacity() * sizeof(float) +
           sorted_.capacity() * sizeof(quint32);
}

QString dictionaryMissingText(Language language) {
    return language == Language::Korean
               ? QCoreApplication::translate(
                     "learning::WordStock",
                     "한국어 맞춤법 사전(hunspell-ko)이 없어 프로그램의 낱말로만 "
                     "연습합니다.")
               : QCoreApplication::translate(
                     "learning::WordStock",
                     "영어 맞춤법 사전(hunspell-en-us)이 없어 프로그램의 낱말로만 "
                     "연습합니다.");
}

}  // namespace learning
