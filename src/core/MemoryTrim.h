#pragma once

namespace core {

// Gives the C heap's free memory back to the system (malloc_trim). Nothing the program holds
// changes; what it frees while the learner types (lines, layouts, pictures of a closed dialog)
// stops counting against the system at the next pause.
void trimMemory();

}  // namespace core
