#pragma once

#include <QtGlobal>

// The CP949 tables, made at build time from iconv (src/core/tools/Cp949TableGen.cpp). They hold
// only the ranges CP949 uses, so that the program carries about 120 KB of them rather than two
// full 128 KB tables.
namespace core::cp949::table {

// Double-byte codes: lead bytes 0x81-0xFE, trail bytes 0x41-0xFE.
inline constexpr int kFirstLead = 0x81;
inline constexpr int kLastLead = 0xFE;
inline constexpr int kFirstTrail = 0x41;
inline constexpr int kLastTrail = 0xFE;
inline constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;
inline constexpr int kDoubleByteSlots = (kLastLead - kFirstLead + 1) * kTrailCount;

// Double-byte code -> Unicode (0 = unmapped), at (lead - kFirstLead) * kTrailCount +
// (trail - kFirstTrail).
extern const quint16 toUnicode[kDoubleByteSlots];

// Unicode BMP code unit -> CP949 code (0 = none), in blocks of 256 code units: the code of u is
// toCodeBlocks[toCodeBlockOf[u >> 8]][u & 0xFF]. Block 0 is all zeros and stands for every
// range without a CP949 character; 0x01-0x7F map to themselves.
extern const quint8 toCodeBlockOf[256];
extern const quint16 toCodeBlocks[][256];

// How many double-byte codes are mapped.
extern const int doubleByteCount;

inline quint16 unicodeOf(unsigned char lead, unsigned char trail) {
    if (lead < kFirstLead || lead > kLastLead || trail < kFirstTrail || trail > kLastTrail) {
        return 0;
    }
    return toUnicode[(lead - kFirstLead) * kTrailCount + (trail - kFirstTrail)];
}

inline quint16 codeOf(char16_t u) { return toCodeBlocks[toCodeBlockOf[u >> 8]][u & 0xFF]; }

}  // namespace core::cp949::table
