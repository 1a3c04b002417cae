/*
 * Moves both texts out, then clears them, because a moved-from string holds an unspecified value.
 */
#include "export/ods/package/ManifestEntry.h"

#include <utility>

namespace tabra::ods {

void appendManifestEntry(std::vector<ManifestEntry>& list, ManifestEntry& entry)
{
    list.push_back({std::move(entry.mediaType), std::move(entry.fullPath)});
    entry.mediaType.clear();
    entry.fullPath.clear();
}

}  // namespace tabra::ods
