// Writes the CP949 tables as C++ source, asking the C library's iconv for every two-byte
// sequence of CP949's lead and trail ranges, so that the program carries them ready-made instead
// of building them at start.
//
//   kerovan_cp949_table OUTPUT.cpp
#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Both arrays are indexed directly by the 16-bit value and start zeroed, 0 meaning no mapping.
// doubleByteCount counts codes, not characters, so a character reachable by two codes counts
// twice.
struct Tables {
    std::array<std::uint16_t, 65536> toCode{};
    std::array<std::uint16_t, 65536> toUnicode{};
    int doubleByteCount = 0;
};

// Fails only when iconv does not offer the conversion; a pair without a character just leaves its
// zero entry.
bool build(Tables& t) {
    // Starts at 1 because an entry of 0 already means "none".
    for (int c = 1; c < 0x80; ++c) t.toCode[c] = static_cast<std::uint16_t>(c);
    iconv_t cd = iconv_open("UTF-16LE", "CP949");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Closes the descriptor on every way out of the function.
    std::unique_ptr<void, int (*)(iconv_t)> guard(cd, iconv_close);
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x41; trail <= 0xFE; ++trail) {
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            char out[8];
            char* inp = in;
            char* outp = out;
            size_t inLeft = 2;
            size_t outLeft = sizeof out;
            // Puts the converter back in its initial state, so a rejected pair cannot influence
            // the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
            // A pair counts only if both bytes were consumed and exactly one UTF-16 code unit came
            // out, since a table slot holds a single 16-bit value.
            if (r == static_cast<size_t>(-1) || inLeft != 0 || sizeof out - outLeft != 2) continue;
            // The output is little-endian: bytes 00 AC make 0xAC00. The unsigned casts stop a byte
            // above 0x7F from being sign-extended into the upper bits.
            const auto u = static_cast<std::uint16_t>(static_cast<unsigned char>(out[0]) |
                                                      (static_cast<unsigned char>(out[1]) << 8));
            // ASCII stays with its single-byte codes.
            if (u < 0x80) continue;
            const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
            t.toUnicode[code] = u;
            if (t.toCode[u] == 0) t.toCode[u] = code;  // The first (canonical) code of a character.
            ++t.doubleByteCount;
        }
    }
    return true;
}

void writeValues(std::FILE* out, const std::uint16_t* values, size_t count, const char* indent) {
    for (size_t i = 0; i < count; ++i) {
        // Twelve values to a line; a row of 190 fills fifteen lines and ends with one of ten.
        std::fprintf(out, "%s0x%04X,%s", i % 12 == 0 ? indent : "", values[i],
                     i % 12 == 11 || i + 1 == count ? "\n" : " ");
    }
}

// The double-byte range only: lead 0x81-0xFE by trail 0x41-0xFE.
void writeToUnicode(std::FILE* out, const Tables& t) {
    std::fprintf(out, "extern const quint16 toUnicode[kDoubleByteSlots] = {\n");
    // 190 is 0xFE - 0x41 + 1, the header's kTrailCount. Every slot is overwritten for each lead
    // byte, so nothing carries over between rows.
    std::array<std::uint16_t, 190> row{};
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x41; trail <= 0xFE; ++trail) {
            row[static_cast<size_t>(trail - 0x41)] =
                t.toUnicode[static_cast<size_t>(lead << 8 | trail)];
        }
        std::fprintf(out, "    // lead 0x%02X\n", lead);
        writeValues(out, row.data(), row.size(), "    ");
    }
    std::fprintf(out, "};\n\n");
}

// Blocks of 256 code units; block 0 (all zeros) for every block without a character.
bool writeToCode(std::FILE* out, const Tables& t) {
    std::array<int, 256> blockOf{};
    // Numbering starts at 1 because 0 is the shared empty block.
    int blocks = 1;
    for (int high = 0; high < 256; ++high) {
        bool any = false;
        for (int low = 0; low < 256 && !any; ++low)
            any = t.toCode[static_cast<size_t>(high << 8 | low)] != 0;
        if (any) blockOf[static_cast<size_t>(high)] = blocks++;
    }
    // Block numbers are stored as quint8, so 255 is the highest usable one; blocks also counts
    // block 0, hence 256 is still allowed.
    if (blocks > 256) return false;
    std::fprintf(out, "extern const quint8 toCodeBlockOf[256] = {\n");
    for (int high = 0; high < 256; ++high) {
        std::fprintf(out, "%s%d,%s", high % 16 == 0 ? "    " : "",
                     blockOf[static_cast<size_t>(high)], high % 16 == 15 ? "\n" : " ");
    }
    // The leading {} is block 0. The loop below visits high bytes in the same ascending order as
    // the numbering above, which makes each block's position equal its number.
    std::fprintf(out, "};\n\nextern const quint16 toCodeBlocks[][256] = {\n    {},\n");
    for (int high = 0; high < 256; ++high) {
        if (blockOf[static_cast<size_t>(high)] == 0) continue;
        std::fprintf(out, "    // U+%02X00\n    {\n", high);
        writeValues(out, &t.toCode[static_cast<size_t>(high << 8)], 256, "        ");
        std::fprintf(out, "    },\n");
    }
    std::fprintf(out, "};\n\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    Tables t;
    // Built before the output is opened, so a system without CP949 leaves an existing file
    // untouched.
    if (!build(t)) {
        std::fprintf(stderr, "%s: iconv has no CP949\n", argv[0]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Made at build time by kerovan_cp949_table from iconv; not to be edited.\n"
                 "#include \"core/Cp949Table.h\"\n\nnamespace core::cp949::table {\n\n");
    writeToUnicode(out, t);
    if (!writeToCode(out, t)) {
        std::fprintf(stderr, "%s: too many Unicode blocks\n", argv[0]);
        return 1;
    }
    std::fprintf(out,
                 "extern const int doubleByteCount = %d;\n\n}  // namespace core::cp949::table\n",
                 t.doubleByteCount);
    // Closing flushes buffered text, so a write error that appears only here still gives a failing
    // exit status.
    return std::fclose(out) == 0 ? 0 : 1;
}
