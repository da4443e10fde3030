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

std::string runningProgramPath() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

struct Mapping {
    unsigned long long start = 0;
    unsigned long long end = 0;
    bool candidate = false;
};

// The header line of a mapping in smaps: "start-end perms offset dev inode path".
bool readHeader(const char* line, const std::string& programPath, Mapping& mapping) {
    unsigned long long start = 0;
    unsigned long long end = 0;
    char perms[5] = {};
    int pathAt = 0;
    if (std::sscanf(line, "%llx-%llx %4s %*s %*s %*s %n", &start, &end, perms, &pathAt) < 3 ||
        pathAt == 0) {
        return false;
    }
    std::string path(line + pathAt);
    while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) path.pop_back();
    mapping.start = start;
    mapping.end = end;
    mapping.candidate = end > start && isReleasableMapping(perms, path, programPath);
    return true;
}

}  // namespace

bool isReleasableMapping(const std::string& perms, const std::string& path,
                         const std::string& programPath) {
    // Only pages the process cannot have written through this mapping: never writable, private,
    // backed by the file. A writable or shared mapping is left alone whatever its name.
    if (perms != "r--p") return false;
    if (path.empty() || path.front() != '/') return false;
    if (!programPath.empty() && path == programPath) return true;
    static const char* const kDataTails[] = {".ttf", ".otf", ".ttc", ".otc", ".pfb", ".pcf", ".qm"};
    return std::any_of(std::begin(kDataTails), std::end(kDataTails),
                       [&](const char* tail) { return endsWithNoCase(path, tail); });
}

std::size_t releaseFilePages(const char* smapsPath, const std::string& programPath) {
    // C stdio rather than streams: this runs in every pause, and streams bring their locale
    // machinery into memory for nothing.
    std::FILE* smaps = std::fopen(smapsPath, "re");
    if (!smaps) return 0;
    const std::string program = programPath.empty() ? runningProgramPath() : programPath;
    const auto pageSize = static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
    std::size_t releasedKiB = 0;
    Mapping mapping;
    char* line = nullptr;
    std::size_t capacity = 0;
    while (getline(&line, &capacity, smaps) > 0) {
        if (readHeader(line, program, mapping)) continue;
        // Each mapping's fields follow its header; "Anonymous" says how much of it was copied on
        // write. Only a mapping that holds none of its own is released.
        unsigned long anonymousKiB = 0;
        if (!mapping.candidate || std::sscanf(line, "Anonymous: %lu", &anonymousKiB) != 1) {
            continue;
        }
        mapping.candidate = false;
        if (anonymousKiB != 0 || mapping.start % pageSize != 0) continue;
        const auto length = static_cast<std::size_t>(mapping.end - mapping.start);
        if (madvise(reinterpret_cast<void*>(static_cast<std::uintptr_t>(mapping.start)), length,
                    MADV_DONTNEED) == 0) {
            releasedKiB += length / 1024;
        }
    }
    std::free(line);
    std::fclose(smaps);
    return releasedKiB;
}

void trimMemory() {
    releaseFilePages();
    malloc_trim(0);
}

}  // namespace core
