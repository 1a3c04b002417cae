#pragma once
// What a cell format says in the terms of a spreadsheet cell format, before a file format encodes
// it: the alignment, rotation, wrap and indent, the border line styles and the fill pattern (the
// style codes of the BIFF8 XF, which SpreadsheetML names in the same order), and the document
// colours they use. The XLS writer turns it into an XF record with palette indexes, the XLSX
// writer into a cell format of its style sheet with RGB colours.
#include <array>
#include <cstdint>
#include <optional>

#include "core/Color.h"
#include "export/excel/cellformats/XlsCellFormats.h"

namespace tabra {

class CellFormat;
struct ITabraDocument;

// Horizontal alignments.
enum : uint8_t { kCellGeneral = 0, kCellLeft = 1, kCellCentre = 2, kCellRight = 3, kCellJustify = 5, kCellCentreAcross = 6 };
// Vertical alignments.
enum : uint8_t { kCellTop = 0, kCellMiddle = 1, kCellBottom = 2 };

inline constexpr uint8_t kSolidCellFill = 1;

struct CellStyleFacts {
    std::optional<uint16_t> numberFormat;
    // The format has a font or a text colour of its own.
    bool font = false;
    uint8_t horizontal = kCellLeft;
    uint8_t vertical = kCellBottom;
    bool wrap = false;
    uint8_t rotation = 0;
    uint8_t indent = 0;
    // Set when a format property decides the alignment, rotation, wrap or indent.
    bool alignmentUsed = false;
    // Left, right, top, bottom: whether the format names a line for the side, and its style (0
    // for none).
    bool borders = false;
    std::array<bool, 4> borderSides{};
    std::array<uint8_t, 4> borderStyles{};
    std::optional<core::Color> borderColor;
    bool fill = false;
    uint8_t fillPattern = 0;
    // The cell's back colour and the pattern's colour; a solid fill (pattern 1) shows the back
    // colour as its foreground.
    std::optional<core::Color> backColor;
    std::optional<core::Color> patternColor;
};

CellStyleFacts cellStyleFacts(ITabraDocument& document, const CellFormat& format, std::optional<uint16_t> numberFormat,
                              const XfOptions& options);

}  // namespace tabra
