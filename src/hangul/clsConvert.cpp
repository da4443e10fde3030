#include "hangul/clsConvert.h"

#include "core/Cp949.h"

namespace {

// Johab vowel codes in Unicode vowel order (ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ ㅗ ㅘ ㅙ ㅚ ㅛ ㅜ ㅝ ㅞ ㅟ ㅠ
// ㅡ ㅢ ㅣ).
constexpr qint16 kVowelCodes[21] = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                    18, 19, 20, 21, 22, 23, 26, 27, 28, 29};

// Strokes per key list: one key per comma-separated jamo.
qint16 keyCount(const QString& jamo) {
    return jamo.isEmpty() ? 0 : static_cast<qint16>(jamo.count(QLatin1Char(',')) + 1);
}

// KS X 1001 syllables occupy rows 0xB0..0xC8, cells 0xA1..0xFE: 25 rows of 94.
constexpr int kSyllableCount = 2350;

}  // namespace

clsConvert::clsConvert() {
    // Initial consonants, Johab codes 2..20 (1 is the filler).
    const char16_t* initials[] = {u"ㄱ", u"ㄲ", u"ㄴ", u"ㄷ", u"ㄸ", u"ㄹ", u"ㅁ",
                                  u"ㅂ", u"ㅃ", u"ㅅ", u"ㅆ", u"ㅇ", u"ㅈ", u"ㅉ",
                                  u"ㅊ", u"ㅋ", u"ㅌ", u"ㅍ", u"ㅎ"};
    for (int i = 0; i < 19; ++i) InitialTable[2 + i].Jamo = QString::fromUtf16(initials[i]);

    // Vowels: compound vowels are keyed as their two parts.
    const struct {
        int code;
        const char16_t* jamo;
    } medials[] = {
        {3, u"ㅏ"},  {4, u"ㅐ"},     {5, u"ㅑ"},     {6, u"ㅒ"},     {7, u"ㅓ"},     {10, u"ㅔ"},
        {11, u"ㅕ"}, {12, u"ㅖ"},    {13, u"ㅗ"},    {14, u"ㅗ,ㅏ"}, {15, u"ㅗ,ㅐ"}, {18, u"ㅗ,ㅣ"},
        {19, u"ㅛ"}, {20, u"ㅜ"},    {21, u"ㅜ,ㅓ"}, {22, u"ㅜ,ㅔ"}, {23, u"ㅜ,ㅣ"}, {26, u"ㅠ"},
        {27, u"ㅡ"}, {28, u"ㅡ,ㅣ"}, {29, u"ㅣ"},
    };
    for (const auto& m : medials) MedialTable[m.code].Jamo = QString::fromUtf16(m.jamo);

    // Finals: 1 is "no final", 18 names nothing.
    const struct {
        int code;
        const char16_t* jamo;
    } finals[] = {
        {2, u"ㄱ"},     {3, u"ㄲ"},     {4, u"ㄱ,ㅅ"},  {5, u"ㄴ"},     {6, u"ㄴ,ㅈ"},
        {7, u"ㄴ,ㅎ"},  {8, u"ㄷ"},     {9, u"ㄹ"},     {10, u"ㄹ,ㄱ"}, {11, u"ㄹ,ㅁ"},
        {12, u"ㄹ,ㅂ"}, {13, u"ㄹ,ㅅ"}, {14, u"ㄹ,ㅌ"}, {15, u"ㄹ,ㅍ"}, {16, u"ㄹ,ㅎ"},
        {17, u"ㅁ"},    {19, u"ㅂ"},    {20, u"ㅂ,ㅅ"}, {21, u"ㅅ"},    {22, u"ㅆ"},
        {23, u"ㅇ"},    {24, u"ㅈ"},    {25, u"ㅊ"},    {26, u"ㅋ"},    {27, u"ㅌ"},
        {28, u"ㅍ"},    {29, u"ㅎ"},
    };
    for (const auto& f : finals) FinalTable[f.code].Jamo = QString::fromUtf16(f.jamo);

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
