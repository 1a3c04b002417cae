#pragma once
// The pieces of the EmbeddedTable scripting type that other code uses: its names, its type
// identifier, the value type that method parameters taking an embedded table name, and the comparison of two embedded tables by their source objects (the embedded
// documents that hold their content).
#include <cstdint>

#include "core/Com.h"
#include "core/Guid.h"
#include "core/Term.h"

namespace tabra {

// The identifier of the EmbeddedTable type.
inline constexpr GUID kEmbeddedTableTypeId = core::guid("{124B8090-0A8B-4CD6-9B41-6C7163FC0857}");
// The value type of embedded tables.
inline constexpr GUID kEmbeddedTableValueTypeId = core::guid("{6C8A5575-619D-4E50-ABFF-A217C17C283A}");

// "EmbeddedTable" and "ВстроеннаяТаблица", for core::term_string with languages 0 and 1.
const core::Term& embeddedTableTypeNames() noexcept;

// Whether two tables hold the same content: both sources offer list-stream persistence with the
// same class and peer equality, and the first source finds the second equal (a and b passed on).
bool isSameTableSource(IUnknown* source, IUnknown* otherSource, uint64_t a, uint64_t b);

}  // namespace tabra
