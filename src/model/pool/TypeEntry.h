#pragma once
// An entry of the document's type-keyed list: a leading type identifier and what the attached
// view keeps with it, 104 bytes in all. The document reads only the type identifier.
#include <array>
#include <cstdint>

#include "core/Guid.h"

namespace tabra {

struct TypeEntry {
    GUID typeId{};
    std::array<uint8_t, 88> viewData{};
    friend bool operator==(const TypeEntry&, const TypeEntry&) = default;
};
static_assert(sizeof(TypeEntry) == 104, "a type entry keeps its 104-byte layout");

}  // namespace tabra
