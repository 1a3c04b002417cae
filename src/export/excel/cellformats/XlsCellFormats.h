#pragma once
// The workbook's cell formats: the XF record of a cell, column or text-box format (font, number
// format, alignment, rotation, wrap, indent, borders, fill; always locked) and its index in the
// workbook's XF table. The used-attribute flags are those of the BIFF8 XF: number format 0x04,
// font 0x08, alignment 0x10, borders 0x20 and fill 0x40 of the byte at offset 9.
#include <array>
#include <cstdint>
#include <optional>

#include "export/excel/biff/BiffRecord.h"

namespace tabra {

class CellFormat;
class XlsPalette;
class XlsRecordPool;
struct ITabraDocument;

// A workbook holds at most 4050 XF records.
inline constexpr size_t kMaxXlsCellFormats = 4050;
// The most indent levels an XF holds.
inline constexpr uint32_t kMaxXfIndent = 15;

using XfBody = std::array<uint8_t, 20>;

// Cell XF: locked, child of style XF 0, left and bottom aligned, no borders, no fill, the window
// text and background colours.
XfBody cellXfTemplate();
// Style XF: general and bottom aligned, no borders, no fill.
XfBody styleXfTemplate();
BiffBytesRecord xfRecord(const XfBody& body);

struct XfOptions {
    bool forceWrap = false;     // wrap whatever the format's text placement
    bool centreAcross = false;  // centred across the selection
    // The outline level of the cell's row, which multiplies the automatic indent; none for a
    // format that belongs to no row.
    std::optional<int32_t> rowOutlineLevel;
    friend bool operator==(const XfOptions&, const XfOptions&) = default;
};

// The rotation of a text orientation in tenths of a degree: 0 to 89 degrees counter-clockwise as
// they are, up to 179 as 90, up to 269 as 180 (90 clockwise), from 270 on as clockwise degrees
// (91 to 180).
uint8_t xfRotation(int32_t orientation);
// The BIFF border style of a cell line kind (the SpreadsheetDocumentCellLineType values) and its
// width in pixels.
uint8_t xfBorderStyle(uint32_t lineKind, uint32_t width);
// The BIFF fill pattern of a document pattern (the SpreadsheetDocumentPatternType values).
uint8_t xfFillPattern(uint32_t pattern);

// Fills the XF body, which starts as the cell template, from the format. numberFormat: the
// number-format id, none when the cell has none.
void buildXf(ITabraDocument& document, const CellFormat& format, uint16_t fontIndex, std::optional<uint16_t> numberFormat,
             XfBody& xf, const XfOptions& options, XlsPalette& palette);

// The index of the format's cell XF in the XF table, added unless an equal one is there; its
// font goes into the font table the same way.
uint32_t xfIndexOfFormat(ITabraDocument& document, const CellFormat& format, std::optional<uint16_t> numberFormat,
                         const XfOptions& options, XlsPalette& palette, XlsRecordPool& fonts, XlsRecordPool& xfs);

}  // namespace tabra
