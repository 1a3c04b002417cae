#pragma once
// The row and column headers of the web-client form: one DIV per visible row with its number,
// one per visible column, and the corner cell (column -1).
#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "export/html/css/CssContext.h"

namespace tabra::html {

struct HeaderCellInput {
    // Zero-based; the text shows number + 1, the id keeps the number.
    int32_t number = 0;
    core::Rect rect{};
    // The first header draws no border on the side it shares with nothing.
    bool noLeadingBorder = false;
    bool plain = false;
    bool closingBorder = false;
};

std::u16string rowHeaderHtml(const CssContext& context, const HeaderCellInput& input);
// number -1 is the corner, with an empty text.
std::u16string columnHeaderHtml(const CssContext& context, const HeaderCellInput& input);

}  // namespace tabra::html
