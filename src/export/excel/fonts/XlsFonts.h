#pragma once
// The workbook's fonts: the FONT record of a document font and of a cell format's font and text
// colour, and the BIFF index of a format's font in the workbook's font table.
#include <cstdint>

#include "core/Font.h"
#include "export/excel/biff/BiffRecord.h"

namespace tabra {

class CellFormat;
class XlsPalette;
class XlsRecordPool;
struct ITabraDocument;

// A workbook holds at most 510 FONT records.
inline constexpr size_t kMaxXlsFonts = 510;

// A font height as the FONT record keeps it, in twips: a positive height is in tenths of a point,
// a negative one in pixels at 96 dpi; 0 is the default size. The result lies in the format's range
// of 1 to 409.55 points.
uint16_t fontHeightInTwips(int32_t height);

// A font resolved against the document's style design and made absolute over the component's
// default font.
core::Font absoluteFontOf(ITabraDocument& document, const core::Font& font);
// The font a format names, else the component's default font (not yet absolute).
core::Font fontOfFormat(ITabraDocument& document, const CellFormat& format);

// The FONT record of a font: a style font resolved against the document's style design, the
// result made absolute over the component's default font, at its size with the automatic colour.
BiffBytesRecord fontRecordOfFont(ITabraDocument& document, const core::Font& font);

// The FONT record of a format: its font (else the component's default font) and, when it has a
// text colour, that colour's palette index.
BiffBytesRecord fontRecordOfFormat(ITabraDocument& document, const CellFormat& format, XlsPalette& palette);

// The BIFF index of the record at a position of the font table: BIFF has no font 4, so the
// positions from 4 on are one higher.
uint16_t biffFontIndex(uint32_t position);

// The BIFF index of a format's font, its record added to the font table unless an equal one is
// there.
uint16_t fontIndexOfFormat(ITabraDocument& document, const CellFormat& format, XlsPalette& palette, XlsRecordPool& fonts);

}  // namespace tabra
