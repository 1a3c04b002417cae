#pragma once
// The bounds an ODS package is read within: the grid of one table (repeat counts with content
// are cut to it), the cells one element may stand for, the nesting of text and the sizes of the
// package that are inflated.
#include <cstdint>

namespace tabra::ods {

inline constexpr int32_t kMaxTableRows = 1048576;
inline constexpr int32_t kMaxTableColumns = 16384;
// The document rows all tables of a package take together.
inline constexpr int32_t kMaxDocumentRows = 1 << 22;
// Cells that one repeated cell element writes (columns times rows); more rows are cut.
inline constexpr int64_t kMaxCellsPerElement = int64_t{1} << 20;
// Cells that one package writes in all; more fail as the wrong format.
inline constexpr int64_t kMaxCellsPerPackage = int64_t{1} << 25;
// Blanks one text:s stands for.
inline constexpr int32_t kMaxSpaceRun = 1024;
// Nesting of spans, links and other elements inside one paragraph, and of groups.
inline constexpr int32_t kMaxTextDepth = 64;
inline constexpr int32_t kMaxGroupDepth = 64;
// Characters of one cell text or note.
inline constexpr size_t kMaxCellTextLength = size_t{1} << 24;

inline constexpr uint64_t kMaxPartSize = uint64_t{512} << 20;     // inflated bytes of one part
inline constexpr uint64_t kMaxPackageSize = uint64_t{1} << 30;    // inflated bytes of all parts
inline constexpr uint64_t kMaxPackageEntries = 10000;

}  // namespace tabra::ods
