#include "core/MemoryTrim.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace core {

namespace {

bool endsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    return std::equal(tail.rbegin(), tail.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool isReleasableFontMapping(const std::string& perms, const std::string& path) {
    // Only pages that cannot hold anything of the process's own: never written, backed by the
    // file. A writable or shared mapping is left alone whatever its name.
    if (perms != "r--p") return false;
    if (path.empty() || path.front() != '/') return false;
    static const char* const kFontTails[] = {".ttf", ".otf", ".ttc", ".otc", ".pfb", ".pcf"};
    return std::any_of(std::begin(kFontTails), std::end(kFontTails),
                       [&](const char* tail) { return endsWithNoCase(path, tail); });
}

std::size_t releaseFontPages(const char* mapsPath) {
    // C stdio rather than streams: this runs in every pause, and streams bring their locale
    // machinery into memory for nothing.
    std::FILE* maps = std::fopen(mapsPath, "re");
    if (!maps) return 0;
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::size_t releasedKiB = 0;
    char* line = nullptr;
    std::size_t capacity = 0;
    while (getline(&line, &capacity, maps) > 0) {
        // start-end perms offset dev inode path
        unsigned long long start = 0;
        unsigned long long end = 0;
        char perms[5] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%llx-%llx %4s %*s %*s %*s %n", &start, &end, perms, &pathAt) < 3 ||
            pathAt == 0) {
            continue;
        }
        std::string path(line + pathAt);
        while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) path.pop_back();
        if (!isReleasableFontMapping(perms, path)) continue;
        if (end <= start || start % pageSize != 0) continue;
        if (madvise(reinterpret_cast<void*>(static_cast<std::uintptr_t>(start)),
                    static_cast<std::size_t>(end - start), MADV_DONTNEED) == 0) {
            releasedKiB += static_cast<std::size_t>(end - start) / 1024;
        }
    }
    std::free(line);
    std::fclose(maps);
    return releasedKiB;
}

void trimMemory() {
    releaseFontPages();
    malloc_trim(0);
}

}  // namespace core
