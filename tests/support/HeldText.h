#pragma once
// Where a cell's text is held: for tests that check that cells of one text share its block.
#include <cstdint>
#include <optional>

#include "model/content/ContentRecord.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::test {

// A cell's text as the record holds it in place, or null.
inline const void* heldText(ITabraDocument& document, int32_t row, int32_t column)
{
    CellVector* cells = nullptr;
    if (!document.getRowCells(row, cells)) return nullptr;
    const CellRecord* cell = cells->find(column);
    const std::optional<ContentRecord::InlineTextView> held = cell ? cell->properties.inlineText() : std::nullopt;
    return held ? held->text.data() : nullptr;
}

}  // namespace tabra::test
