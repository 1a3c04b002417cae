#pragma once
// Which rows of the drawing's property table a drawing shows, by its kind: a control shows five
// rows under indexes 0 to 4, a group reads its type, name and geometry, and every other kind
// reads and writes the rows that make sense for it.
#include <cstdint>

namespace tabra::drawing_rules {

// The number of properties a bound drawing of the kind shows.
int visibleCount(uint32_t kind) noexcept;
// The table row behind a visible index: the five rows of a control, otherwise the index itself.
int tableRow(uint32_t kind, int visibleIndex) noexcept;
// Whether a drawing of the kind reads or writes the row; containsValue is the drawing's format
// flag that shows Value, Control and ValueType of a text.
bool isReadable(uint32_t kind, int row, bool containsValue) noexcept;
bool isWritable(uint32_t kind, int row, bool containsValue) noexcept;

}  // namespace tabra::drawing_rules
