#pragma once
// Unpacked packages whose part names are spelt in any letter case.
namespace core {
class URL;
}

namespace tabra {

// Moves every file below the folder to its lower-case path relative to it (through the platform
// file-system service), creating the lower-case folders; folders whose names held capitals stay
// behind empty. Files already at their lower-case path are not moved. Errors of the file system pass.
void lowercasePackagePaths(const core::URL& folder);

}  // namespace tabra
