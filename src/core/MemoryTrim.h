#pragma once

#include <cstddef>
#include <string>

namespace core {

// Gives back to the system memory that the process holds but no longer uses. Nothing here
// changes what the program shows or keeps: every page released is read again, unchanged, the
// next time it is needed.

// Whether a mapping of /proc/PID/maps is a font file mapped read-only and private, the way the
// font renderer maps the fonts it draws with. perms is the maps line's second field ("r--p").
bool isReleasableFontMapping(const std::string& perms, const std::string& path);

// Releases the pages of font files mapped by the process (see above): the renderer keeps every
// glyph it has drawn in its own cache, so once a window is painted the files are read only for
// glyphs never drawn before, and those pages come back from the system's file cache. The kernel
// maps a file in blocks of up to 64 KiB around each glyph read, so a Hangul font of 4.7 MB is
// otherwise mostly resident after drawing a few dozen syllables. mapsPath is the process's
// mapping list. Returns the size in KiB of the mappings released, 0 when the list cannot be
// read.
std::size_t releaseFontPages(const char* mapsPath = "/proc/self/maps");

// releaseFontPages(), then the free memory of the C heap returned to the system.
void trimMemory();

}  // namespace core
