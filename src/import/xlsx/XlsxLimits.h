#pragma once
// The bounds an XLSX package is read within: the sheet's grid (refs beyond it are dropped, never
// filled in) and the sizes of the package that are held in memory.
#include <cstdint>

namespace tabra::xlsx {

inline constexpr uint32_t kMaxSheetColumns = 16384;    // A..XFD
inline constexpr uint32_t kMaxSheetRows = 1048576;
inline constexpr uint64_t kMaxPartSize = uint64_t{256} << 20;      // inflated bytes of one part
inline constexpr uint64_t kMaxPackageSize = uint64_t{1} << 30;     // inflated bytes of all parts
inline constexpr uint64_t kMaxPackageEntries = 10000;
// The most rows and columns one merged area spans; a larger one is cut to them.
inline constexpr int32_t kMaxMergedRows = 1024;
inline constexpr int32_t kMaxMergedColumns = 256;
// The document rows all sheets of a workbook take together (each of several sheets keeps a
// column set for every row it takes).
inline constexpr int32_t kMaxDocumentRows = 1 << 22;
// Sheets of one workbook; style records of one list; shared strings.
inline constexpr uint32_t kMaxSheets = 4096;
inline constexpr uint32_t kMaxStyleRecords = 65536;

}  // namespace tabra::xlsx
