#pragma once

#include <QChar>
#include <QString>
#include <array>

// Splits the 2350 precomposed syllables of KS X 1001 (the Hangul of code page 949) into their
// jamo, numbered with the 5-bit codes of the Johab encoding, and counts the keys of the two-set
// keyboard each takes. Everything else (Latin, digits, lone jamo, Hanja, the syllables outside
// KS X 1001 such as 똠) is not decomposable and yields 0. Every method looks at the first
// character of its argument only.
class clsConvert {
public:
    clsConvert();

    // Initial consonant code 2..20, or 0.
    qint16 GetFirst(const QString& Char) const;
    // Vowel code (3..29, a code that names a vowel), or 0.
    qint16 GetSecond(const QString& Char) const;
    // Final consonant code: 1 for none, else 2..29 (never 18), or 0 when not decomposable.
    qint16 GetThird(const QString& Char) const;
    // Keys the syllable takes (2..5; Shift is not counted), with the three codes stored into the
    // out-parameters; 0 and three zero codes when not decomposable.
    qint32 GetFull(const QString& Char, qint16& CharFirst, qint16& CharSecond,
                   qint16& CharThird) const;
    // The keys as jamo joined by commas ("ㄱ,ㅏ,ㅂ,ㅅ" for 값), or "" when not decomposable.
    QString CharSequence(const QString& Char) const;

private:
    struct JamoEntry {
        QString Jamo;  // Keys in typing order, comma-joined; empty for a code naming nothing.
        qint16 Strokes = 0;
    };

    // Position 0..2349 in KS X 1001 order, or -1.
    static int SyllableIndex(const QString& Char);
    qint16 InitialCode(int position) const;
    qint16 MedialCode(int position) const;
    qint16 FinalCode(int position) const;

    std::array<JamoEntry, 32> InitialTable;
    std::array<JamoEntry, 32> MedialTable;
    std::array<JamoEntry, 32> FinalTable;
    std::array<qint32, 2350> SyllableCodes{};
};

// The scoring weight of one example character in strokes: 1 for a character that is single-byte
// in code page 949 (or that the code page cannot hold), the syllable's keys for a KS X 1001
// syllable, 0 for every other double-byte character (lone jamo, Hanja, full-width signs).
int CharStrokes(QChar x);
