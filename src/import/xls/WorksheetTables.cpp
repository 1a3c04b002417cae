/*
 * Gathers a worksheet's tables while its records are read and paints them afterwards. readFeature
 * appends a table with its range and totals row, and readList12 hands style options to the last
 * table kept, so the records must be read in stream order. raiseExtent and paint then walk the
 * gathered tables without changing them. Both look a style up by name through resolve, so a table
 * whose style is found nowhere neither widens the sheet nor is painted.
 */
#include "import/xls/WorksheetTables.h"

#include <algorithm>

#include "import/xls/BiffReader.h"
#include "import/xls/SheetPassedOver.h"
#include "import/xls/WorkbookTableStyles.h"
#include "import/xls/XlsErrors.h"
#include "model/excel/PresetTableStyles.h"
#include "model/excel/TableFormatGrid.h"
#include "model/excel/TableStylePainter.h"

namespace tabra::xls {

namespace {

// The fixed part of a FEATURE11 or FEATURE12 body, and where its fields lie.
constexpr size_t kFeatureHeaderSize = 67;
constexpr size_t kFeatureRange = 4, kFeatureTotalsRows = 47;
// LIST12: its fixed part, the kind of data (1 the table's style), the bytes before the name.
constexpr size_t kList12Header = 18;
constexpr uint16_t kStyleInfo = 1;
constexpr size_t kList12NameStart = 20;
enum StyleFlag : uint16_t { kFirstColumn = 0x01, kLastColumn = 0x02, kRowStripes = 0x04, kColumnStripes = 0x08 };
constexpr int32_t kSheetColumns = 256;
// The most tables one sheet keeps; more are passed over.
constexpr size_t kMaxTables = 4096;

// Reads a little-endian number of up to four bytes from its highest byte down: the bytes 2C 01
// give 0x01 << 8 | 0x2C = 300. The body must hold offset + width bytes.
uint32_t fieldAt(std::span<const uint8_t> body, size_t offset, size_t width)
{
    uint32_t value = 0;
    for (size_t i = width; i > 0; --i) value = value << 8 | body[offset + i - 1];
    return value;
}

// The result points into the sources and must not outlive them. A name found in neither gives a
// null style, which callers test before they use the formats.
excel::ResolvedTableStyle resolve(const TableStyleSources& sources, std::u16string_view name)
{
    if (sources.presets)
        if (const excel::PresetTableStyle* preset = sources.presets->find(name)) return {&preset->tableStyle, &preset->dxfs};
    if (sources.workbook) {
        const auto found = sources.workbook->styles.find(name);
        if (found != sources.workbook->styles.end()) return {&found->second, &sources.workbook->formats};
    }
    return {};
}

// The ids count from 0: with three formats, id 2 passes and id 3 raises the error. The style must
// not be null.
void checkFormatsNamed(const excel::ResolvedTableStyle& resolved)
{
    for (const excel::TableStyleElement& element : resolved.style->elements)
        if (element.dxfId && *element.dxfId >= resolved.formats->size())
            raiseWrongFormat(kLineTableStyleFormat, u"a table style names a differential format that the workbook lacks");
}

// Both ends of a range belong to it: rows 2 to 4 and columns 1 to 2 make 3 * 2 = 6 cells.
// Backwards ranges must be ruled out beforehand.
uint64_t cellsOf(const excel::CellRect& rect) { return uint64_t(rect.right - rect.left + 1) * uint64_t(rect.bottom - rect.top + 1); }

}  // namespace

void WorksheetTables::readFeature(BiffReader& reader)
{
    // A body too short for the table's header holds no table.
    if (reader.left() < kFeatureHeaderSize) return;
    if (tables_.size() >= kMaxTables) {
        // Counted so that paint can report these tables as unpainted.
        ++tablesPastLimit_;
        return;
    }
    const std::span<const uint8_t> body = reader.bytes(kFeatureHeaderSize);
    WorksheetTable table;
    // The record holds top, bottom, left and right in that order, two bytes each from offset 4,
    // while the rectangle takes left, top, right, bottom; hence the offsets 8, 4, 10 and 6.
    table.range = {int32_t(fieldAt(body, kFeatureRange + 4, 2)), int32_t(fieldAt(body, kFeatureRange, 2)),
                   int32_t(fieldAt(body, kFeatureRange + 6, 2)), int32_t(fieldAt(body, kFeatureRange + 2, 2))};
    table.hasTotalsRow = fieldAt(body, kFeatureTotalsRows, 4) != 0;
    tables_.push_back(std::move(table));
}

void WorksheetTables::readList12(BiffReader& reader)
{
    const size_t length = reader.length();
    // These 12 bytes, the 2 of the kind and the 4 after it make up the fixed part of 18 bytes.
    reader.bytes(kList12Header - 6);
    const uint16_t kind = reader.u16();
    reader.u32();
    if (kind != kStyleInfo) return;
    TableStyleInfo info;
    info.flags = reader.u16();
    // The flags end at byte 20, so only a longer record has a name to read.
    if (length > kList12NameStart) info.styleName = reader.longString();
    // Style options before any table belong to none.
    if (tables_.empty()) return;
    tables_.back().styles.push_back(std::move(info));
}

void WorksheetTables::raiseExtent(const TableStyleSources& sources, const SheetPlacement& placement, int32_t& lastRow,
                                  int32_t& maxColumn) const
{
    for (const WorksheetTable& table : tables_) {
        const excel::CellRect& r = table.range;
        // The same range test as in paint, so a range that is never painted cannot raise the
        // extent. Column 255 is the last one accepted.
        if (r.left > r.right || r.top > r.bottom || r.right >= kSheetColumns) continue;
        for (const TableStyleInfo& info : table.styles) {
            if (!resolve(sources, info.styleName).style) continue;
            lastRow = std::max(lastRow, placement.rowsFromFirst(r.bottom));
            maxColumn = std::max(maxColumn, placement.column(r.right));
        }
    }
}

void WorksheetTables::paint(const TableStyleSources& sources, const SheetPlacement& placement, ITabraDocument& document,
                            SheetPassedOver& passedOver) const
{
    // Without colours nothing is painted and nothing tallied, not even the tables past the limit.
    if (!sources.colors) return;
    passedOver.unpaintedTables += tablesPastLimit_;
    // One budget serves all tables of the sheet, and a table too large for the rest does not use
    // it up: with 100 cells left, a table of 120 is passed over and a later one of 80 is still
    // painted.
    uint64_t budget = excel::kMaxTableGridCells;
    for (const WorksheetTable& table : tables_) {
        const excel::CellRect& r = table.range;
        const bool backwards = r.left > r.right || r.top > r.bottom;
        for (const TableStyleInfo& info : table.styles) {
            const excel::ResolvedTableStyle style = resolve(sources, info.styleName);
            if (!style.style) continue;
            if (backwards || r.right >= kSheetColumns) {
                ++passedOver.tables;
                continue;
            }
            // Checked before the placement and the budget, so a style with a missing format raises
            // the error even where its table would have been passed over.
            checkFormatsNamed(style);
            if (!placement.holds(r.bottom, r.right)) {
                ++passedOver.tables;
                continue;
            }
            // Tables past the cells a sheet may paint are left unpainted.
            if (cellsOf(r) > budget) {
                ++passedOver.unpaintedTables;
                continue;
            }
            budget -= cellsOf(r);
            excel::TableStyleOptions options;
            options.showFirstColumn = info.flags & kFirstColumn;
            options.showLastColumn = info.flags & kLastColumn;
            options.showRowStripes = info.flags & kRowStripes;
            options.showColumnStripes = info.flags & kColumnStripes;
            options.hasTotalsRow = table.hasTotalsRow;
            // The area starts at the anchor where the table begins before it, and its last two
            // values tell the painter how much was cut: a table from row 2 with the anchor at row
            // 5 starts at row 5 with 3 rows cut.
            const int32_t top = std::max(r.top, placement.anchorRow), left = std::max(r.left, placement.anchorColumn);
            if (top != r.top || left != r.left) ++passedOver.cutTables;
            const excel::TableArea area{uint32_t(placement.row(top)), uint32_t(placement.row(r.bottom)), uint32_t(placement.column(left)),
                                        uint32_t(placement.column(r.right)), uint32_t(top - r.top), uint32_t(left - r.left)};
            excel::paintTableStyle(style, options, area, *sources.colors, document);
        }
    }
}

}  // namespace tabra::xls
