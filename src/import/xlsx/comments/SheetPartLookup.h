#pragma once
// The parts a worksheet names through its relationships: by relationship id, or the first of a
// relationship type (lowest id first). Either is none for an External target, a target that
// leaves the package, or no such relationship.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/xlsx/Relationships.h"

namespace tabra::xlsx {

class XlsxPackage;

std::optional<std::u16string> sheetPartOfId(const XlsxPackage& package, std::u16string_view sheetPart,
                                            const std::vector<ooxml::Relationship>& relationships, std::u16string_view id);
// type compared exactly.
std::optional<std::u16string> sheetPartOfType(const XlsxPackage& package, std::u16string_view sheetPart,
                                              const std::vector<ooxml::Relationship>& relationships, std::u16string_view type);

}  // namespace tabra::xlsx
