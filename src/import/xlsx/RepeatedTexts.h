#pragma once
// The texts most recently given to cells, so that a cell whose text is one of them shares that
// text's block instead of holding a copy (numbers and dates of a column repeat their display
// texts). A fixed table of records, each slot holding the record of the last text that hashed to
// it: a text that does not repeat only replaces a slot, so the table never grows.
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/content/DrawingItemProperties.h"

namespace tabra::xlsx {

class RepeatedTexts {
public:
    // The slot for the text: the record of an earlier cell with exactly this text, or an empty
    // record for the caller to fill with the record of this text's first cell.
    DrawingItemProperties& slotFor(std::u16string_view text);

private:
    static constexpr size_t kSlots = 4096;
    std::vector<DrawingItemProperties> slots_ = std::vector<DrawingItemProperties>(kSlots);
};

}  // namespace tabra::xlsx
