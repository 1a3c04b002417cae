#pragma once
// Counts of the ZEDO form: how many print settings it knows, and what one read may make of a
// damaged or hostile form before it is refused with the ZEDO error code 11.
#include <cstdint>

namespace tabra::zedo {

// The 22 numbered print settings; the margins and the header and footer sizes count as set only
// when they differ from their initial 1000.
inline constexpr int32_t kPrintSettingCount = 22;

// The rows that the runs of one read (rowsItem with indexTo) may make beyond their first rows: the
// largest sheet of the usual spreadsheet formats.
inline constexpr int64_t kMaxRunRows = int64_t{1} << 20;

// The cells that one read may copy into the further rows of runs.
inline constexpr int64_t kMaxRunCells = int64_t{1} << 24;

// The values of components' types one form may hold one inside the other (an embedded table's
// content or an object value of a cell or a drawing holding a document with such values of its
// own).
inline constexpr int kMaxValueDepth = 8;

}  // namespace tabra::zedo
