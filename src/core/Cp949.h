#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace core::cp949 {

// Code page 949 (the Korean ANSI code page, a superset of EUC-KR) as glibc's iconv defines it.
// The mapping is read from iconv when the program is built and compiled in as two 64 K tables
// (Cp949Table.h); every call here is a table lookup.

// The CP949 code of a UTF-16 code unit: 0x00-0x7F for single-byte characters, lead * 256 + trail
// for double-byte ones, 0 when CP949 cannot hold the character (and for U+0000 itself, which is
// single-byte: see isDoubleByte).
quint16 codeOf(QChar c);

// Whether the character takes two bytes in CP949. A character CP949 cannot hold counts as
// single-byte, as the scoring rules weigh it.
bool isDoubleByte(QChar c);

// Whether CP949 can hold the character at all.
bool canEncode(QChar c);

// Decodes CP949 bytes. Bytes that do not form a character become U+FFFD; nothing is dropped
// silently and nothing fails.
QString decode(const QByteArray& bytes);

// Encodes text to CP949, or nothing when a character of it cannot be held (so that a writer can
// refuse instead of writing a corrupted file). firstBad, when given, receives the index of the
// first character that cannot be encoded.
std::optional<QByteArray> encode(const QString& text, qsizetype* firstBad = nullptr);

// How many syllables and symbols the table holds.
int mappedDoubleByteCount();

}  // namespace core::cp949
