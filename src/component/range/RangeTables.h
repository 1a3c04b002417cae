#pragma once
// The static tables of SpreadsheetDocumentRange: 58 property rows and 8 method rows, shared by the
// type object and every range.
#include <cstddef>
#include <span>

#include "component/scripting/Descriptors.h"

namespace tabra {

inline constexpr size_t kRangePropertyCount = 58;
inline constexpr size_t kRangeMethodCount = 8;

std::span<const PropertyDescriptor, kRangePropertyCount> rangeProperties() noexcept;
std::span<const MethodDescriptor, kRangeMethodCount> rangeMethods() noexcept;
inline TypeTables rangeTables() noexcept { return {rangeProperties(), rangeMethods()}; }

}  // namespace tabra
