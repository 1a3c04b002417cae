#pragma once
// The records of the legacy native file layout that the document keeps for its writer: one
// reference per pool font into the legacy font table (LOGFONTA records, core/Font.h), and one line
// record per pool line.
#include <cstdint>

#include "core/Guid.h"

namespace tabra {

// How a pool font appears in the legacy layout: its face record and the attributes the record
// leaves out.
struct LegacyFontRef {
    int32_t fontIndex = 0;       // the record in the legacy font table
    int32_t height = 0;          // legacy units
    int32_t weightHundreds = 0;  // the weight divided by 100
    uint8_t italic = 0;          // 0 or 1
    uint8_t underline = 0;       // 0 or 1
    uint8_t padding[2] = {};
};
static_assert(sizeof(LegacyFontRef) == 16, "a legacy font reference keeps its 16-byte layout");

// A pool line as the legacy layout names it; the first byte is the line's legacy border code.
struct LegacyLine {
    int32_t kind = 0;
    int32_t subkind = 0;  // the line width
    GUID styleId{};
    int32_t extra = 0;
};
static_assert(sizeof(LegacyLine) == 28, "a legacy line record keeps its 28-byte layout");

}  // namespace tabra
