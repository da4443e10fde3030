/*
 * Finds a picture by binary search in the name-ordered table, ignoring letter case.
 */
#include "shell/ui/PictureTable.h"

#include <algorithm>

namespace shell {

const PictureEntry* findPicture(const QString& name) {
    if (name.isEmpty()) return nullptr;
    const std::span<const PictureEntry> table = pictureTable();
    const auto it = std::lower_bound(
        table.begin(), table.end(), name, [](const PictureEntry& entry, const QString& wanted) {
            // The order is the table's own; a different comparison here would make the search miss
            // entries.
            return wanted.compare(QLatin1StringView(entry.name), Qt::CaseInsensitive) > 0;
        });
    if (it == table.end() || name.compare(QLatin1StringView(it->name), Qt::CaseInsensitive) != 0)
        return nullptr;
    return &*it;
}

}  // namespace shell
