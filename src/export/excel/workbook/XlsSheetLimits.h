/*
 * Holds the column and row counts of the two sheet formats, as constants and as limits that the
 * planning takes as a parameter.
 */
#pragma once
// The extent of a worksheet: BIFF8 and SpreadsheetML.
#include <cstdint>

namespace tabra {

inline constexpr uint32_t kMaxXlsColumns = 256;
inline constexpr uint32_t kMaxXlsRows = 65536;
inline constexpr uint32_t kMaxXlsxColumns = 16384;
inline constexpr uint32_t kMaxXlsxRows = 1048576;

// Counts, not indexes: 256 columns make 255 the last one.
struct SheetLimits {
    uint32_t columns;
    uint32_t rows;
    uint32_t lastColumn() const noexcept { return columns - 1; }
    uint32_t lastRow() const noexcept { return rows - 1; }
};

inline constexpr SheetLimits kXlsSheetLimits{kMaxXlsColumns, kMaxXlsRows};
inline constexpr SheetLimits kXlsxSheetLimits{kMaxXlsxColumns, kMaxXlsxRows};

}  // namespace tabra
