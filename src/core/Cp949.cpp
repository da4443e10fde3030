#include "core/Cp949.h"

#include "core/Cp949Table.h"

namespace core::cp949 {

quint16 codeOf(QChar c) { return table::codeOf(c.unicode()); }

bool isDoubleByte(QChar c) { return table::codeOf(c.unicode()) > 0xFF; }

bool canEncode(QChar c) { return c.unicode() == 0 || table::codeOf(c.unicode()) != 0; }

int mappedDoubleByteCount() { return table::doubleByteCount; }

QString decode(const QByteArray& bytes) {
    // Every byte yields at most one character: write into a buffer of that size and shrink it,
    // instead of appending character by character (the long-text reader decodes megabytes).
    const qsizetype n = bytes.size();
    QString out(n, Qt::Uninitialized);
    QChar* dst = out.data();
    qsizetype k = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < n;) {
        unsigned char b = p[i];
        if (b < 0x80) {
            dst[k++] = QChar(b);
            ++i;
            continue;
        }
        if (i + 1 < n) {
            unsigned char trail = p[i + 1];
            quint16 u = table::unicodeOf(b, trail);
            if (u != 0) {
                dst[k++] = QChar(u);
                i += 2;
                continue;
            }
            // An unmapped pair: a non-ASCII trail byte belongs to the broken character; an ASCII
            // byte after a stray lead byte is kept as itself.
            dst[k++] = QChar(0xFFFD);
            i += (b >= 0x81 && b <= 0xFE && trail >= 0x80) ? 2 : 1;
            continue;
        }
        dst[k++] = QChar(0xFFFD);
        ++i;
    }
    out.truncate(k);
    return out;
}

std::optional<QByteArray> encode(const QString& text, qsizetype* firstBad) {
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text.at(i).unicode();
        if (u == 0) {
            out.append('\0');
            continue;
        }
        quint16 code = table::codeOf(u);
        if (code == 0) {
            if (firstBad) *firstBad = i;
            return std::nullopt;
        }
        if (code < 0x80) {
            out.append(static_cast<char>(code));
        } else {
            out.append(static_cast<char>(code >> 8));
            out.append(static_cast<char>(code & 0xFF));
        }
    }
    return out;
}

}  // namespace core::cp949
