#pragma once
// The display text of a cell made ready for the page: a trailing line feed dropped, a Block text
// that does not fit turned into "#", the text escaped for a text node, spaces kept from breaking
// and line feeds written as line breaks.
#include <cstdint>
#include <string>
#include <string_view>

namespace tabra::html {

// Text placements of a cell format.
enum TextPlacement : int32_t {
    kPlacementAuto = 0,
    kPlacementCut = 1,
    kPlacementBlock = 2,
    kPlacementWrap = 3,
};

struct CellTextOptions {
    // Numeric character references for everything but letters, digits and punctuation; spaces kept.
    bool compactOutput = false;
    int32_t placement = kPlacementAuto;
    // 4 is justify.
    uint32_t horizontalAlignment = 0;
    // For Block placement: whether the text fits its cell.
    bool fits = true;
};

struct PreparedCellText {
    std::u16string html;
    // The text may wrap (Auto with justify alignment, and Wrap).
    bool wrapAllowed = false;
};

PreparedCellText prepareCellText(std::u16string_view text, const CellTextOptions& options);
// The same markup appended to out, for a writer that reuses one buffer; returns wrapAllowed.
bool appendCellTextMarkup(std::u16string_view text, const CellTextOptions& options, std::u16string& out);

}  // namespace tabra::html
