#include "core/Cp949.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>

namespace core::cp949 {
namespace {

struct Tables {
    // Unicode BMP code unit -> CP949 code (0 = none).
    std::array<quint16, 65536> toCode{};
    // CP949 double-byte code -> Unicode (0 = unmapped).
    std::array<quint16, 65536> toUnicode{};
    int doubleByteCount = 0;
};

// Asks iconv for every two-byte sequence of CP949's lead and trail ranges. Done once.
Tables buildTables() {
    Tables t;
    for (int c = 1; c < 0x80; ++c) {
        t.toCode[c] = static_cast<quint16>(c);
    }
    iconv_t cd = iconv_open("UTF-16LE", "CP949");
    if (cd == reinterpret_cast<iconv_t>(-1)) return t;
    std::unique_ptr<void, int (*)(iconv_t)> guard(cd, iconv_close);
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x41; trail <= 0xFE; ++trail) {
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            char out[8];
            char* inp = in;
            char* outp = out;
            size_t inLeft = 2;
            size_t outLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
            if (r == static_cast<size_t>(-1) || inLeft != 0 || sizeof out - outLeft != 2) continue;
            quint16 u = static_cast<quint16>(static_cast<unsigned char>(out[0]) |
                                             (static_cast<unsigned char>(out[1]) << 8));
            if (u < 0x80) continue;
            quint16 code = static_cast<quint16>(lead << 8 | trail);
            t.toUnicode[code] = u;
            if (t.toCode[u] == 0)
                t.toCode[u] = code;  // Keep the first (canonical) code of a character.
            ++t.doubleByteCount;
        }
    }
    return t;
}

const Tables& tables() {
    static const Tables t = buildTables();
    return t;
}

}  // namespace

quint16 codeOf(QChar c) { return tables().toCode[c.unicode()]; }

bool isDoubleByte(QChar c) { return tables().toCode[c.unicode()] > 0xFF; }

bool canEncode(QChar c) { return c.unicode() == 0 || tables().toCode[c.unicode()] != 0; }

int mappedDoubleByteCount() { return tables().doubleByteCount; }

QString decode(const QByteArray& bytes) {
    const Tables& t = tables();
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
            quint16 u = t.toUnicode[static_cast<quint16>(b << 8 | trail)];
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
    const Tables& t = tables();
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text.at(i).unicode();
        if (u == 0) {
            out.append('\0');
            continue;
        }
        quint16 code = t.toCode[u];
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
