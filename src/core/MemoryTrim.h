#pragma once

#include <cstddef>
#include <string>

namespace core {

// Gives back to the system memory that the process holds but no longer uses. Nothing here
// changes what the program shows or keeps: every page released is read again, unchanged, the
// next time it is needed.

// Whether a mapping of /proc/PID/maps holds a file the program only reads for its data, mapped
// read-only and private: a font file (the way the font renderer maps the fonts it draws with), a
// translation catalogue (".qm"), or the program file itself, programPath (its resources, tables
// and the rest of what is not code). perms is the maps line's second field ("r--p"). Code and
// libraries are never named here.
bool isReleasableMapping(const std::string& perms, const std::string& path,
                         const std::string& programPath);

// Releases the pages of the mappings named above that hold nothing but the file's own bytes: a
// mapping with any page copied on write ("Anonymous" above 0 kB, such as the part of the program
// file that the loader patched before making it read-only) is left alone. The renderer keeps
// every glyph it has drawn in its own cache, resources are copied or drawn when they are read, so
// once a window is painted these files are read again only for something new, and those pages
// come back from the system's file cache. The kernel maps a file in blocks of 64 KiB or more
// around each byte read, so a Hangul font of 4.7 MB is otherwise mostly resident after drawing
// a few dozen syllables, and the program file wholly resident after start.
// smapsPath is the process's detailed mapping list; programPath the program file ("" for the
// running one, /proc/self/exe). Returns the size in KiB of the mappings released, 0 when the
// list cannot be read.
std::size_t releaseFilePages(const char* smapsPath = "/proc/self/smaps",
                             const std::string& programPath = std::string());

// releaseFilePages(), then the free memory of the C heap returned to the system.
void trimMemory();

}  // namespace core
