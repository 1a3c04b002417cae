#pragma once
// The boxes of a worksheet's comments, from its legacy VML drawing: each shape whose client data
// is of object type Note places, fills, outlines and aligns the comment drawing of its cell. VML
// as spreadsheet programs write it is often not well-formed XML (an unclosed <br>); such breaks
// are closed before the part is read with the XML reader's limits.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"

namespace tabra::excel {
class WorkbookColors;
}

namespace tabra::xlsx {

struct WorkbookContext;

// Alignment codes of the client data's "TextHAlign" and "TextVAlign" words, in any case:
// horizontal 0 left, 2 right, 4 justify, 5 automatic, 6 centre; vertical 0 top, 8 bottom, 24 centre.
uint32_t vmlHorizontalAlignment(std::u16string_view word);
uint32_t vmlVerticalAlignment(std::u16string_view word);

// A length with a two-letter unit (pt, px, pc, in, mm, cm, any case) in points; none for a text
// shorter than two characters, an unknown unit or no number.
std::optional<double> parseVmlLength(std::u16string_view text);

// "#rrggbb" (a colour of its own), or a text with an index in brackets ("infoBackground [80]") into
// the workbook's indexed colours; none for a shorter text, one that is no hexadecimal colour, or
// an index the table does not hold.
std::optional<uint32_t> parseVmlColor(std::u16string_view text, const excel::WorkbookColors& colors);

// The eight numbers of an "Anchor": left column, left offset, top row, top offset, right column,
// right offset, bottom row, bottom offset; the offsets in pixels. None for fewer than eight
// numbers or a field that is no number.
std::optional<std::array<int32_t, 8>> parseVmlAnchor(std::u16string_view text);

// The VML part's bytes with every unclosed "<br>" closed.
std::vector<uint8_t> closedBreaks(std::vector<uint8_t> bytes);

// The boxes of the worksheet sheetPart, measured on the sheet's finished rows and columns.
// vmlDrawingId: the relationship id of the worksheet's "legacyDrawing" element; when empty, the
// sheet's first VML drawing relationship. Nothing happens without such a part.
void importVmlCommentBoxes(const WorkbookContext& workbook, std::u16string_view sheetPart, std::u16string_view vmlDrawingId, int32_t rowOffset);

}  // namespace tabra::xlsx
