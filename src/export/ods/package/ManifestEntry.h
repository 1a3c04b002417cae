#pragma once
// A part of the ODS package as its manifest lists it.
#include <string>
#include <vector>

namespace tabra::ods {

struct ManifestEntry {
    std::u16string mediaType;
    std::u16string fullPath;
};

// Moves the entry's texts into a new last element of the list; the entry is left empty.
void appendManifestEntry(std::vector<ManifestEntry>& list, ManifestEntry& entry);

}  // namespace tabra::ods
