#pragma once
// The platform's own scripting enumerations that components read and write: for each, a value
// type (the identifier type patterns name) and a manager that gives the values by code. Both are
// kept once by the process. The vertical alignment codes are 0 top, 1 centre and 2 bottom.
#include <cstdint>

#include "core/Guid.h"

namespace core {

class ZOKA_Process;

inline constexpr GUID kVerticalAlignTypeId = guid("{52616226-8CCF-4D1D-A3DA-827EEB4F9CF9}");
inline constexpr GUID kVerticalAlignManagerId = guid("{525EE677-F495-49D3-A1F9-F064D86034C8}");

enum VerticalAlignCode : int32_t {
    kVerticalAlignTop = 0,
    kVerticalAlignCenter = 1,
    kVerticalAlignBottom = 2,
};

// Registers the value types and managers of the platform enumerations in the process.
void register_platform_enumerations(ZOKA_Process& process);

}  // namespace core
