#include "hangul/clsConvert.h"

#include "core/Cp949.h"
#include "hangul/JamoKeys.h"

namespace {

// Johab vowel codes in Unicode vowel order (ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ ㅗ ㅘ ㅙ ㅚ ㅛ ㅜ ㅝ ㅞ ㅟ ㅠ
// ㅡ ㅢ ㅣ).
constexpr qint16 kVowelCodes[21] = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                    18, 19, 20, 21, 22, 23, 26, 27, 28, 29};

// Strokes per key list: one key per comma-separated jamo.
qint16 keyCount(const QString& jamo) {
    return jamo.isEmpty() ? 0 : static_cast<qint16>(jamo.count(QLatin1Char(',')) + 1);
}

// The jamo keys as the tables keep them: one per key, comma-joined ("ㄱ,ㅅ").
QString commaJoined(QStringView keys) {
    QString joined;
    for (QChar key : keys) {
        if (!joined.isEmpty()) joined += QLatin1Char(',');
        joined += key;
    }
    return joined;
}

// KS X 1001 syllables occupy rows 0xB0..0xC8, cells 0xA1..0xFE: 25 rows of 94.
constexpr int kSyllableCount = 2350;

}  // namespace

clsConvert::clsConvert() {
    // The keys of each jamo come from the two-set tables, in Unicode order; Johab numbers the
    // initials from 2 (1 is the filler), the vowels by kVowelCodes and the finals from 2 (1 is
    // "no final"), skipping 18.
    for (int i = 0; i < 19; ++i) InitialTable[2 + i].Jamo = commaJoined(hangul::initialKeys(i));
    for (int v = 0; v < 21; ++v)
        MedialTable[kVowelCodes[v]].Jamo = commaJoined(hangul::vowelKeys(v));
    for (int t = 1; t < 28; ++t)
        FinalTable[t <= 16 ? t + 1 : t + 2].Jamo = commaJoined(hangul::finalKeys(t));

    for (auto* table : {&InitialTable, &MedialTable, &FinalTable})
        for (auto& e : *table) e.Strokes = keyCount(e.Jamo);

    // The KS X 1001 syllables lie in Unicode order, so each table position's Johab code follows
    // from the Unicode decomposition of the syllable that code page 949 puts there.
    int filled = 0;
    for (char16_t u = 0xAC00; u <= 0xD7A3; ++u) {
        int p = SyllableIndex(QString(QChar(u)));
        if (p < 0) continue;
        int s = u - 0xAC00;
        int l = s / 588, v = (s % 588) / 28, t = s % 28;
        int initial = l + 2;
        int vowel = kVowelCodes[v];
        int final = t <= 16 ? t + 1 : t + 2;
        SyllableCodes[p] = 0x8000 | (initial << 10) | (vowel << 5) | final;
        ++filled;
    }
    Q_ASSERT(filled == kSyllableCount || filled == 0);
}

int clsConvert::SyllableIndex(const QString& Char) {
    if (Char.isEmpty()) return -1;
    quint16 code = core::cp949::codeOf(Char.at(0));
    int lead = code >> 8, trail = code & 0xFF;
    if (lead < 0xB0 || lead > 0xC8 || trail < 0xA1 || trail > 0xFE) return -1;
    return (lead - 0xB0) * 94 + (trail - 0xA1);
}

qint16 clsConvert::InitialCode(int position) const {
    return position < 0 ? 0 : static_cast<qint16>((SyllableCodes[position] >> 10) & 31);
}
qint16 clsConvert::MedialCode(int position) const {
    return position < 0 ? 0 : static_cast<qint16>((SyllableCodes[position] >> 5) & 31);
}
qint16 clsConvert::FinalCode(int position) const {
    return position < 0 ? 0 : static_cast<qint16>(SyllableCodes[position] & 31);
}

qint16 clsConvert::GetFirst(const QString& Char) const { return InitialCode(SyllableIndex(Char)); }
qint16 clsConvert::GetSecond(const QString& Char) const { return MedialCode(SyllableIndex(Char)); }
qint16 clsConvert::GetThird(const QString& Char) const { return FinalCode(SyllableIndex(Char)); }

qint32 clsConvert::GetFull(const QString& Char, qint16& CharFirst, qint16& CharSecond,
                           qint16& CharThird) const {
    int p = SyllableIndex(Char);
    CharFirst = InitialCode(p);
    CharSecond = MedialCode(p);
    CharThird = FinalCode(p);
    if (p < 0 || CharFirst == 0) {
        CharFirst = CharSecond = CharThird = 0;
        return 0;
    }
    return InitialTable[CharFirst].Strokes + MedialTable[CharSecond].Strokes +
           FinalTable[CharThird].Strokes;
}

QString clsConvert::CharSequence(const QString& Char) const {
    qint16 first = 0, second = 0, third = 0;
    if (GetFull(Char, first, second, third) == 0) return QString();
    QString keys = InitialTable[first].Jamo + QLatin1Char(',') + MedialTable[second].Jamo;
    if (third > 1 && !FinalTable[third].Jamo.isEmpty())
        keys += QLatin1Char(',') + FinalTable[third].Jamo;
    return keys;
}

namespace {

// Strokes of every KS X 1001 syllable by Unicode offset, built once: CharStrokes runs per typed
// character in scoring and over whole texts, so it must be a lookup.
struct StrokeTable {
    std::array<quint8, 0xD7A4 - 0xAC00> strokes{};
    StrokeTable() {
        clsConvert convert;
        qint16 a, b, c;
        for (char16_t u = 0xAC00; u <= 0xD7A3; ++u)
            strokes[u - 0xAC00] = static_cast<quint8>(convert.GetFull(QString(QChar(u)), a, b, c));
    }
};

}  // namespace

int CharStrokes(QChar x) {
    if (!core::cp949::isDoubleByte(x)) return 1;
    char16_t u = x.unicode();
    if (u < 0xAC00 || u > 0xD7A3) return 0;
    static const StrokeTable table;
    return table.strokes[u - 0xAC00];
}
