#pragma once
// Names of imported areas made into valid area names of the document.
#include <cstdint>
#include <string>

namespace tabra {

// Letters, digits and "_" stay, every other character becomes "_"; a name that does not start
// with a letter or "_" gets "_" in front.
void sanitizeAreaName(std::u16string& name);
// An empty name becomes "_" and index + 1; then sanitizeAreaName.
void makeValidAreaName(std::u16string& name, uint32_t index);

}  // namespace tabra
