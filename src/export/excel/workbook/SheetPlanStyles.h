#pragma once
// What the planning of a sheet asks of the workbook it is written into: the index of a cell's
// format in the workbook's cell formats, the id of a number-format code and the index of a shared
// string. The XLS writer answers with its XF and FORMAT tables, the XLSX writer with its style
// sheet.
#include <cstdint>
#include <optional>
#include <string_view>

#include "export/excel/cellformats/XlsCellFormats.h"

namespace tabra {

class CellFormat;

class SheetPlanStyles {
public:
    virtual ~SheetPlanStyles() = default;
    virtual uint32_t cellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) = 0;
    // As cellFormatOf, for a format that stays in place and unchanged while the sheet is planned
    // (one of the sheet's effective formats): found again by its address.
    virtual uint32_t stableCellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat,
                                        const XfOptions& options) = 0;
    // None for a code the workbook cannot hold: the cell is written as its text.
    virtual std::optional<uint16_t> numberFormatOf(std::u16string_view code) = 0;
    virtual uint32_t sharedStringOf(std::u16string_view text) = 0;
    // As sharedStringOf for a text referred to that many times (at least once): the index, with
    // every reference counted.
    virtual uint32_t sharedStringReferred(std::u16string_view text, uint64_t references)
    {
        const uint32_t index = sharedStringOf(text);
        for (uint64_t counted = 1; counted < references; ++counted) sharedStringOf(text);
        return index;
    }
};

}  // namespace tabra
