#pragma once
// The static tables of the SpreadsheetDocument scripting type: 61 property rows and 45 method
// rows, in index order, built by static initializers before the host calls the component.
#include <cstddef>
#include <span>

#include "component/scripting/Descriptors.h"

namespace tabra {

inline constexpr size_t kDocumentPropertyCount = 61;
inline constexpr size_t kDocumentMethodCount = 45;

std::span<const PropertyDescriptor, kDocumentPropertyCount> documentProperties() noexcept;
std::span<const MethodDescriptor, kDocumentMethodCount> documentMethods() noexcept;

// Both tables, as the type object and the instances take them.
TypeTables documentTables() noexcept;

}  // namespace tabra
