/*
 * Trims the glibc heap on request, keeping no extra top padding.
 */
#include "core/MemoryTrim.h"

#include <malloc.h>

namespace core {

void trimMemory() { malloc_trim(0); }

}  // namespace core
