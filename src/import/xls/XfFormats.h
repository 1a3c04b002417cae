#pragma once
// The document formats of a workbook's XF records: fonts with their colours, number formats,
// alignment, text placement, rotation and indent, borders and fills, each added to the
// document's pools once.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/excel/NumberCells.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::xls {

struct WorkbookGlobals;
struct XfRecord;

class XfFormats {
public:
    XfFormats(const WorkbookGlobals& globals, ITabraDocument& document);

    size_t count() const noexcept;
    // The cell format of the XF with the horizontal alignment that the cell's kind takes where
    // the XF leaves it general; an XF index past the records raises the wrong-format error.
    // ownFill: the cell's row or column has a fill colour of its own, against which the system
    // window colours of a fill show white.
    const CellFormat& cellFormat(uint16_t xf, uint32_t defaultAlignment, bool ownFill = false);
    // The number format of the XF: its FORMAT record's code, else the built-in one.
    const excel::NumberFormatOfCell& numberFormat(uint16_t xf);
    // The document font of the workbook's first font; none without fonts.
    std::optional<int32_t> firstFont() const;
    // The document colour of the workbook's first font; none without fonts or for a black font.
    std::optional<int32_t> firstFontColor() const;
    // The document font of a FONT record index as cells and runs count them (no index 4).
    std::optional<int32_t> documentFont(uint32_t fontIndex) const;
    // The document colour of that font; -1 for a font without a colour or an index past them.
    int32_t documentFontColor(uint32_t fontIndex) const;

private:
    struct Font {
        int32_t index = 0;
        int32_t color = -1;  // -1: the font has no colour of its own
    };
    const XfRecord& record(uint16_t xf) const;
    CellFormat convert(const XfRecord& xf, uint32_t defaultAlignment, bool ownFill) const;
    void applyBorders(const XfRecord& xf, CellFormat& format) const;
    void applyFill(const XfRecord& xf, CellFormat& format, bool ownFill) const;
    int32_t paletteColor(uint32_t index) const;
    int32_t white() const;

    const WorkbookGlobals& globals_;
    ITabraDocument& document_;
    std::vector<Font> fonts_;
    std::map<uint32_t, CellFormat> formats_;  // (XF, own fill, default alignment) -> format
    std::map<uint16_t, excel::NumberFormatOfCell> numberFormats_;  // by number-format id
};

}  // namespace tabra::xls
