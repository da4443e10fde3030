/*
 * Numbers the 48 typing keys of the board, plain and shifted, as ids 0 to 95 and converts between
 * these ids, characters, labels and file tokens. An id is twice the board index, plus one with
 * Shift: A is 0, Shift+A is 1, the space bar 94. Character lookups, labels and layouts come from
 * one Tables object, filled from the keyboard's tables on first use and constant afterwards.
 * Syllables are first split into jamo, and each jamo is then looked up like any other character.
 */
#include "learning/engine/Keys.h"

#include <algorithm>
#include <array>

#include "hangul/JamoKeys.h"

namespace learning {

namespace {

// The symbol keys in board-key order after the digits.
constexpr qint16 kSymbolCodes[11] = {192, 189, 187, 219, 221, 220, 186, 222, 188, 190, 191};
constexpr qint16 kSpaceCode = keyboard::keys::Space;

// Letters take 0 to 25, digits 26 to 35, symbols 36 to 46 and the space bar 47. codeAt() is the
// inverse and has to keep the same blocks.
int boardIndexOf(qint16 code) {
    if (code >= 'A' && code <= 'Z') return code - 'A';
    if (code >= '0' && code <= '9') return 26 + (code - '0');
    if (code == kSpaceCode) return kBoardKeyCount - 1;
    for (int i = 0; i < int(std::size(kSymbolCodes)); ++i) {
        if (kSymbolCodes[i] == code) return 36 + i;
    }
    return -1;
}

// Expects 0 to 47. It has no range check of its own; boardKeyOf() makes one on the id first.
qint16 codeAt(int boardIndex) {
    if (boardIndex < 26) return qint16('A' + boardIndex);
    if (boardIndex < 36) return qint16('0' + boardIndex - 26);
    if (boardIndex < 47) return kSymbolCodes[boardIndex - 36];
    return kSpaceCode;
}

KeyId idOfDrillCode(qint16 drillCode) {
    const keyboard::DrillTarget target = keyboard::decodeDrillCode(drillCode);
    // Any need for Shift, whichever side the drill asks for, gives the shifted id.
    return keyIdOf(target.key, target.shift != keyboard::ShiftNeed::None);
}

// Characters to keys and keys to labels, built once from the keyboard's own tables.
struct Tables {
    static constexpr char16_t kFirstJamo = 0x3131;
    static constexpr char16_t kLastJamo = 0x3163;
    std::array<KeyId, 128> ascii{};
    std::array<KeyId, kLastJamo - kFirstJamo + 1> jamo{};
    std::array<QString, kKeyCount> korean;
    std::array<QString, kKeyCount> english;
    std::vector<KeyId> koreanLayout;
    std::vector<KeyId> englishLayout;

    Tables() {
        // The arrays start zeroed, and 0 is the id of A, so each entry must say kNoKey before the
        // real ones are filled in.
        ascii.fill(kNoKey);
        jamo.fill(kNoKey);
        const keyboard::KeyTables ko = keyboard::BuildKeyTables(Language::Korean);
        for (qsizetype p = 0; p < ko.LetterKeys.size(); ++p)
            setJamo(ko.LetterKeys.at(p), keyIdOf(qint16('A' + p), false));
        for (qsizetype i = 0; i < ko.ShiftJamoKeys.size(); ++i)
            setJamo(ko.ShiftJamoKeys.at(i), idOfDrillCode(ko.ShiftJamoCodes.value(i)));
        for (qsizetype i = 0; i < ko.SymbolKeys.size(); ++i) {
            const char16_t c = ko.SymbolKeys.at(i).unicode();
            // The table ends at 127; a symbol beyond ASCII would write past it.
            if (c < ascii.size()) ascii[c] = idOfDrillCode(ko.SymbolCodes.value(i));
        }
        for (char c = 'a'; c <= 'z'; ++c) {
            ascii[uchar(c)] = keyIdOf(qint16(c - 'a' + 'A'), false);
            ascii[uchar(c - 'a' + 'A')] = keyIdOf(qint16(c - 'a' + 'A'), true);
        }
        ascii[' '] = keyIdOf(kSpaceCode, false);

        // Labels: what the key types, or Shift+ what it types plain.
        for (int c = 0; c < int(ascii.size()); ++c) {
            const KeyId key = ascii[c];
            if (key == kNoKey) continue;
            // The blank would be an invisible label, so it gets the keyboard's name for the space
            // bar.
            english[key] =
                c == ' ' ? keyboard::KeyLabel(kSpaceCode, Language::English) : QString(QChar(c));
            // Letters are left out, since those keys show jamo in Korean. The symbols between Z
            // and a in ASCII, such as [ and _, are shared by both languages.
            if (c < 'A' || c > 'z' || (c > 'Z' && c < 'a')) korean[key] = english[key];
        }
        for (int j = 0; j < int(jamo.size()); ++j) {
            if (jamo[j] != kNoKey) korean[jamo[j]] = QString(QChar(kFirstJamo + j));
        }
        // Odd ids are the shifted keys, and key - 1 is the same key plain. This has to run after
        // the loops above, because an empty label is what tells that Shift types nothing of its
        // own here.
        for (KeyId key = 1; key < kKeyCount; key += 2) {
            for (auto* labels : {&korean, &english}) {
                if ((*labels)[key].isEmpty() && !(*labels)[key - 1].isEmpty())
                    (*labels)[key] = QStringLiteral("Shift+") + (*labels)[key - 1];
            }
        }

        for (int letter = 0; letter < 26; ++letter) {
            koreanLayout.push_back(KeyId(2 * letter));
            englishLayout.push_back(KeyId(2 * letter));
        }
        for (qint16 code : ko.ShiftJamoCodes) koreanLayout.push_back(idOfDrillCode(code));
        // The shifted jamo were added after the letters. Sorting puts Shift+Q, id 33, between Q at
        // 32 and R at 34.
        std::sort(koreanLayout.begin(), koreanLayout.end());
    }

    void setJamo(QChar c, KeyId key) {
        if (c.unicode() >= kFirstJamo && c.unicode() <= kLastJamo)
            jamo[c.unicode() - kFirstJamo] = key;
    }

    KeyId ofCharacter(QChar c) const {
        const char16_t u = c.unicode();
        if (u < ascii.size()) return ascii[u];
        if (u >= kFirstJamo && u <= kLastJamo) return jamo[u - kFirstJamo];
        return kNoKey;
    }
};

const Tables& tables() {
    // Built by the first call; the language guarantees a single construction even if threads call
    // at once.
    static const Tables t;
    return t;
}

}  // namespace

KeyId keyIdOf(qint16 code, bool shift) {
    const int index = boardIndexOf(code);
    if (index < 0) return kNoKey;
    return KeyId(2 * index + (shift ? 1 : 0));
}

BoardKey boardKeyOf(KeyId key) {
    if (key >= kKeyCount) return {};
    return {codeAt(key / 2), (key & 1) != 0};
}

KeyId keyOfCharacter(QChar character) { return tables().ofCharacter(character); }

int keysOfCharacter(QChar character, KeyId* out) {
    char16_t jamo[hangul::kMaxKeysPerCharacter];
    const Tables& t = tables();
    const int n = hangul::jamoKeysOf(character, jamo);
    // Not a character that splits into jamo keys: it is looked up as a whole and takes one key or
    // none. The caller's out needs room for kMaxKeysPerCharacter ids.
    if (n == 0) {
        const KeyId key = t.ofCharacter(character);
        if (key == kNoKey) return 0;
        out[0] = key;
        return 1;
    }
    for (int i = 0; i < n; ++i) out[i] = t.ofCharacter(QChar(jamo[i]));
    return n;
}

int keyCountOf(QChar character) {
    KeyId keys[hangul::kMaxKeysPerCharacter];
    return keysOfCharacter(character, keys);
}

int appendKeysOf(QStringView text, std::vector<KeyId>& out) {
    int added = 0;
    KeyId keys[hangul::kMaxKeysPerCharacter];
    for (QChar c : text) {
        const int n = keysOfCharacter(c, keys);
        // Adds behind what out already holds; the returned count covers the new keys alone.
        out.insert(out.end(), keys, keys + n);
        added += n;
    }
    return added;
}

Language languageOfCharacter(QChar character, Language practice) {
    const char16_t u = character.unicode();
    if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x3131 && u <= 0x3163)) return Language::Korean;
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return Language::English;
    return practice;
}

QString keyLabel(KeyId key, Language language) {
    if (key >= kKeyCount) return {};
    return language == Language::Korean ? tables().korean[key] : tables().english[key];
}

std::span<const KeyId> layoutKeys(Language language) {
    return language == Language::Korean ? tables().koreanLayout : tables().englishLayout;
}

QString keyToken(KeyId key) {
    const BoardKey board = boardKeyOf(key);
    if (board.code == 0) return {};
    // The token carries the key code and not the id, so a file does not depend on how ids are
    // numbered.
    return (board.shift ? QStringLiteral("S") : QString()) + QString::number(board.code);
}

KeyId keyFromToken(QStringView token) {
    // A lone "S" leaves an empty token, which is refused below.
    const bool shift = token.startsWith(u'S');
    if (shift) token = token.mid(1);
    // Digits only: toInt() would also take signs and blanks.
    if (token.isEmpty() || token.size() > 3) return kNoKey;
    for (QChar c : token) {
        if (c < u'0' || c > u'9') return kNoKey;
    }
    // Three digits at most, so 999 is the largest value and fits a qint16. keyIdOf() turns a code
    // outside the typing keys, such as 13, into kNoKey.
    return keyIdOf(qint16(token.toInt()), shift);
}

}  // namespace learning
