#pragma once
// The styles part of a workbook: number formats, fonts, fills, borders, the cell style records
// (cellStyleXfs) and cell records (cellXfs), and the document cell format of each cell record,
// made once on first use.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Line.h"
#include "import/xlsx/DifferentialFormats.h"
#include "model/excel/ExcelStyleRecords.h"
#include "model/excel/WorkbookColors.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

// One xf element: its ids, apply flags, alignment and protection as written.
struct XfRecord {
    std::optional<uint32_t> numFmtId, fontId, fillId, borderId, xfId;
    std::optional<bool> applyNumberFormat, applyFont, applyFill, applyBorder, applyAlignment, applyProtection;
    std::u16string horizontal, vertical;
    bool wrapText = false;
    std::optional<int32_t> textRotation, indent;
    std::optional<bool> locked;
};

class WorkbookStyles {
public:
    // Reads the styles part (the reader before the part's first node).
    void read(excel::XmlPartReader& part);
    excel::WorkbookColors& colors() noexcept { return colors_; }
    const DifferentialFormats& differentialFormats() const noexcept { return differentialFormats_; }

    // The number of cell records (xf elements of cellXfs).
    uint32_t cellRecordCount() const noexcept { return static_cast<uint32_t>(cellXfs_.size()); }
    // The number-format id of the cell record (0 for none).
    uint32_t numberFormatId(uint32_t xfIndex) const;
    // The format code of an id: the part's own, else the built-in one, else "General".
    std::u16string numberFormatCode(uint32_t id) const;
    // The document format of the cell record; the record of an index past the list is the empty one.
    const CellFormat& cellFormat(ITabraDocument& document, uint32_t xfIndex);
    // Whether the cell record's fill is one of pattern "none", which shows no colour of the row or
    // column under the cell.
    bool fillsNothing(uint32_t xfIndex) const;
    // The document font of the workbook's first font; none without fonts.
    std::optional<int32_t> defaultFont(ITabraDocument& document);

private:
    const XfRecord* xf(uint32_t index) const;
    const XfRecord* styleXf(const XfRecord& record) const;
    int32_t fontIndex(ITabraDocument& document, uint32_t font, int32_t& color);
    CellFormat convert(ITabraDocument& document, const XfRecord& record);

    excel::WorkbookColors colors_;
    DifferentialFormats differentialFormats_;
    std::map<uint32_t, std::u16string> numberFormats_;
    std::vector<excel::DifferentialFont> fonts_;
    std::vector<excel::DifferentialFill> fills_;
    std::vector<excel::DifferentialBorder> borders_;
    std::vector<XfRecord> styleXfs_, cellXfs_;
    std::map<uint32_t, CellFormat> converted_;
    std::map<uint32_t, std::pair<int32_t, int32_t>> convertedFonts_;  // font -> (font pool, colour pool)
};

}  // namespace tabra::xlsx
