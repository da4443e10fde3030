#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "learning/engine/Keys.h"

// The words the course builds its lines from: the system's spelling dictionary (hunspell's word
// list) and the words of the program's own texts, which also tell how common a word is.
namespace learning {

// Debian's hunspell-ko and hunspell-en-us word lists.
QString defaultDictionaryPath(Language language);

// The words of a hunspell word list (a .dic file: a count line, then one "word/flags" line per
// entry, UTF-8) that the course can use, in file order, each once. Korean: words of one to four
// precomposed syllables and nothing else, after composing the list's conjoining jamo (NFC).
// English: words of lower-case letters a-z only, of two letters or more ("a" too). Lines that are
// not such a word (names, abbreviations, digits, invalid UTF-8, empty lines) are skipped; a first
// line of digits is the count and skipped too. Never fails.
QStringList readHunspellWords(QByteArrayView bytes, Language language);

// The practice texts of a language in the data folder: every Kor*.kvd and Kor*.kvl file (Eng* for
// English), decoded from code page 949. Files that cannot be read are left out.
QStringList readProgramTexts(const QString& dataFolder, Language language);

// The words and word pieces of a language, each with the keys it takes as a bit mask over the
// course's unlock order and a weight that prefers common words. Entries 0 to wordCount() - 1 are
// real words: the dictionary's and the texts'. Then come pieces taken from the texts for a start
// with few keys, when few real words fit: in Korean the syllables, in English the runs of two and
// three letters. About 4 MB for both languages with the dictionaries.
class WordStock {
public:
    WordStock() = default;

    // Builds the stock from dictionary words (readHunspellWords) and texts (readProgramTexts).
    // hasDictionary tells whether the dictionary was there: without it the texts' words serve.
    // A pure function of its arguments, so it may run on any thread.
    static WordStock build(Language language, const QStringList& dictionaryWords,
                           bool hasDictionary, const QStringList& texts);
    // Reads the dictionary at dictionaryPath (missing or unreadable: the texts alone) and builds
    // the stock. Takes some 100 ms for the Korean dictionary: call it off the GUI thread.
    static WordStock load(Language language, const QString& dictionaryPath,
                          const QStringList& texts);

    Language language() const { return language_; }
    // False when the dictionary was missing or held no word: the program's own words serve, and
    // the pane says so with dictionaryMissingText().
    bool hasDictionary() const { return hasDictionary_; }
    qsizetype size() const { return qsizetype(masks_.size()); }
    qsizetype wordCount() const { return wordCount_; }
    bool isPiece(qsizetype i) const { return i >= wordCount_; }
    QStringView text(qsizetype i) const {
        return QStringView(chars_.data() + offsets_[size_t(i)],
                           qsizetype(offsets_[size_t(i) + 1] - offsets_[size_t(i)]));
    }
    // Bit j set: the entry takes the key unlockOrder(language())[j].
    quint64 keyMask(qsizetype i) const { return masks_[size_t(i)]; }
    // 1 for a word the texts do not have, more the more often they have it (in Korean also with
    // a particle or an ending after it).
    float weight(qsizetype i) const { return weights_[size_t(i)]; }
    // The index of a real word, or -1.
    qsizetype find(QStringView word) const;

    // Bytes the stock holds on the heap.
    size_t memoryBytes() const;

private:
    // build() over any list of words with size() and at(i), each viewed as a QStringView.
    template <typename Words>
    static WordStock buildFrom(Language language, const Words& dictionaryWords, bool hasDictionary,
                               const QStringList& texts);
    void add(QStringView text, quint64 mask, float weight);

    Language language_ = Language::Korean;
    bool hasDictionary_ = false;
    qsizetype wordCount_ = 0;
    std::vector<char16_t> chars_;
    std::vector<quint32> offsets_{0};
    std::vector<quint64> masks_;
    std::vector<float> weights_;
    std::vector<quint32> sorted_;  // the real words by their text, for find()
};

// The keys of an entry as a mask over the unlock order; nullopt when a key of it is not in the
// course's layout.
std::optional<quint64> unlockMaskOf(QStringView text, Language language);

QString dictionaryMissingText(Language language);

}  // namespace learning
