#pragma once
// Where a drawing of a spreadsheet package hangs on its sheet: two cell corners, one corner and a
// size, or a position and a size, the lengths in English Metric Units (914400 to the inch) as the
// file writes them, and the conversion of each into a cell area with offsets in 1/288 inch.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/interface/CellArea.h"

namespace tabra {
struct ITabraLayouter;
}

namespace tabra::excel {

inline constexpr int64_t kEmuPerInch = 914400;
inline constexpr int64_t kDocumentUnitsPerInch = 288;

// The leading whole number of a text: blanks, a sign and digits, reading up to the first other
// character; 0 without digits. Held within 32 bits.
int32_t leadingWhole(std::u16string_view text) noexcept;
// A length in English Metric Units in 1/288 inch, truncated toward zero, held within 32 bits.
int32_t emuToDocument(int64_t emu) noexcept;

// A cell and a distance into it, the texts of a marker element.
struct AnchorMarker {
    std::u16string col, colOff, row, rowOff;
};

struct DrawingAnchor {
    enum class Kind { OneCell = 1, TwoCell = 2, Absolute = 3 };
    Kind kind = Kind::TwoCell;
    AnchorMarker from, to;          // two-cell: both; one-cell: from
    std::u16string posX, posY;      // absolute
    std::u16string extCx, extCy;    // one-cell and absolute

    // The cell area in sheet rows. An absolute anchor is mapped onto the sheet's cells by the
    // layouter, which must be unscaled (document units); the other kinds need none.
    CellArea toCellArea(ITabraLayouter* layouter) const;
};

}  // namespace tabra::excel
