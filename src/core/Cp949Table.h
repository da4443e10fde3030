#pragma once

#include <QtGlobal>

// The CP949 tables, made at build time from iconv (src/core/tools/Cp949TableGen.cpp).
namespace core::cp949::table {

// Unicode BMP code unit -> CP949 code (0 = none); 0x01-0x7F map to themselves.
extern const quint16 toCode[65536];
// CP949 double-byte code (lead * 256 + trail) -> Unicode (0 = unmapped).
extern const quint16 toUnicode[65536];
// How many double-byte codes are mapped.
extern const int doubleByteCount;

}  // namespace core::cp949::table
