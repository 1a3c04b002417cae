/*
 * Paints the elements of a table style into an in-memory grid of cell formats and then merges that
 * grid into the document. Each apply function picks the cells of one element kind, takes borders
 * that suit their position from makeEdgeVariant and passes them to mergeIntoCell, which overwrites
 * what earlier painters set, so the order of the calls decides which element shows. Fonts are
 * added to the document while painting, but its cells change only in applyToDocument, which has to
 * come last. Stripes treat row 0 as the header and leave out the last row when there is a totals
 * row.
 */
#include "model/excel/TableFormatGrid.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/Exception.h"
#include "core/Font.h"
#include "model/content/ContentRecord.h"
#include "model/excel/CellFormatMerge.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {

namespace {

// The edge variants of one record's format, each made once.
class EdgeVariants {
public:
    explicit EdgeVariants(const CellFormat& format) : format_(format) {}
    // The returned reference points into the fixed array, so it stays valid while this object
    // lives and later calls do not move it.
    const CellFormat& get(bool left, bool right, bool top, bool bottom)
    {
        // The four flags form a bit index from 0 to 15: left and top, for instance, give 1 | 4 =
        // 5.
        std::optional<CellFormat>& slot = variants_[size_t(left) | size_t(right) << 1 | size_t(top) << 2 | size_t(bottom) << 3];
        if (!slot) slot = makeEdgeVariant(format_, left, right, top, bottom);
        return *slot;
    }

private:
    // Held by reference, so the record whose format this is must outlive the object.
    const CellFormat& format_;
    std::array<std::optional<CellFormat>, 16> variants_;
};

// The rows that stripes cover end before the totals row.
uint32_t stripedRowEnd(const TableFormatGrid& grid, bool hasTotalsRow) { return hasTotalsRow ? grid.rows() - 1 : grid.rows(); }

// Whether index (counted from the start of the striping) belongs to the stripe of part, and where
// its band starts and ends. A period of 0 makes no stripes.
struct BandPlace {
    bool inStripe = false;
    bool first = false;
    bool last = false;
};
// Example with sizes 2 and 1: indexes 0, 1, 2 have phases 0, 1, 2, so 0 opens and 1 closes a band
// of the first stripe, and 2 is a whole band of the second. closesBand marks the last row or
// column of the striped range, so that a band cut short there still gets its closing line: index 3
// with closesBand is both first and last.
BandPlace bandPlace(uint64_t index, uint64_t firstSize, uint64_t secondSize, uint32_t part, bool closesBand)
{
    const uint64_t period = firstSize + secondSize;
    if (period == 0) return {};
    const uint64_t phase = index % period;
    const bool firstStripe = phase < firstSize;
    // A part other than 1 stands for the second stripe.
    if (firstStripe != (part == 1)) return {};
    if (firstStripe) return {true, phase == 0, phase == firstSize - 1 || closesBand};
    return {true, phase == firstSize, phase == period - 1 || closesBand};
}

}  // namespace

StripeSizes parseStripeSize(const TableStyle& style)
{
    StripeSizes sizes;
    for (const TableStyleElement& element : style.elements) {
        // Element types other than the four stripes are passed over. A size of 0 is taken as it
        // is; when both sizes of a pair are 0, bandPlace puts nothing in a stripe.
        if (element.type == u"firstRowStripe") sizes.firstRowStripe = element.size;
        else if (element.type == u"secondRowStripe") sizes.secondRowStripe = element.size;
        else if (element.type == u"firstColumnStripe") sizes.firstColumnStripe = element.size;
        else if (element.type == u"secondColumnStripe") sizes.secondColumnStripe = element.size;
    }
    return sizes;
}

CellFormat makeEdgeVariant(const CellFormat& format, bool leftOuter, bool rightOuter, bool topOuter, bool bottomOuter)
{
    const uint32_t leftSlot = format.propertyOr(kPropLeftBorder, 0), rightSlot = format.propertyOr(kPropRightBorder, 0);
    const uint32_t topSlot = format.propertyOr(kPropTopBorder, 0), bottomSlot = format.propertyOr(kPropBottomBorder, 0);
    CellFormat variant = format;
    variant.setProperty(kPropLeftBorder, leftOuter ? leftSlot : rightSlot);
    variant.setProperty(kPropRightBorder, rightOuter ? leftSlot : rightSlot);
    variant.setProperty(kPropTopBorder, topOuter ? topSlot : bottomSlot);
    variant.setProperty(kPropBottomBorder, bottomOuter ? topSlot : bottomSlot);
    return variant;
}

TableFormatGrid::TableFormatGrid(uint32_t columns, uint32_t rows) : columns_(columns), rows_(rows)
{
    // The product is taken in 64 bits because 65536 by 65536 would wrap to 0 in 32 and pass the
    // test. Ruling out empty grids is what lets the painters compute rows() - 1 and columns() - 1
    // without wrapping. The limit is spelled out in the message, so change it together with
    // kMaxTableGridCells.
    if (columns == 0 || rows == 0 || uint64_t{columns} * rows > kMaxTableGridCells)
        throw core::IllegalArgumentException(u"size", u"tabra", u"TableFormatGrid",
                                             u"A table must have from one cell to 4000000 cells");
    cells_.resize(size_t{columns} * rows);
}

void TableFormatGrid::mergeIntoCell(uint32_t column, uint32_t row, const CellFormat& format, ITabraDocument& document)
{
    if (column >= columns_ || row >= rows_) return;
    CellFormat& cell = cells_[size_t{column} * rows_ + row];
    // Only weight, italic, underline and strike-out come from the style's font; everything else,
    // such as face and size, stays that of the font the grid cell already has. Font index 0 counts
    // as no font.
    if (const uint32_t fontIndex = format.propertyOr(kPropFont, 0); fontIndex != 0) {
        const core::Y4LogFont& style = document.getFont(fontIndex).logFont();
        core::Font font = document.getFont(cell.propertyOr(kPropFont, 0));
        font.logFont().weight = style.weight;
        font.logFont().italic = style.italic;
        font.logFont().underline = style.underline;
        font.logFont().strikeOut = style.strikeOut;
        cell.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(font)));
    }
    if (format.hasProperty(kPropTextColor)) cell.setProperty(kPropTextColor, format.propertyOr(kPropTextColor, 0));
    // A line of type 0 does not erase: the border painted by an earlier element stays.
    for (int border : {kPropTopBorder, kPropBottomBorder, kPropLeftBorder, kPropRightBorder}) {
        const uint32_t line = format.propertyOr(border, 0);
        if (document.getLine(static_cast<int32_t>(line)).type != 0) cell.setProperty(border, line);
    }
    for (int colour : {kPropBorderColor, kPropPatternColor, kPropBackColor})
        if (format.hasProperty(colour)) cell.setProperty(colour, format.propertyOr(colour, 0));
}

void TableFormatGrid::applyToDocument(const TableArea& area, ITabraDocument& document) const
{
    // Only the cells that the grid covers are visited, however large the area.
    if (area.rowsCut >= rows_ || area.columnsCut >= columns_) return;
    // The test above keeps rows_ - rowsCut from wrapping. With 10 grid rows, 2 of them cut, and
    // firstRow 0, the grid reaches document row 0 + 8 - 1 = 7, and an area that goes further is
    // clipped there. The 64-bit sums and loop counters cannot wrap at the end of the 32-bit range.
    const uint64_t lastRow = std::min<uint64_t>(area.lastRow, uint64_t{area.firstRow} + (rows_ - area.rowsCut) - 1);
    const uint64_t lastColumn = std::min<uint64_t>(area.lastColumn, uint64_t{area.firstColumn} + (columns_ - area.columnsCut) - 1);
    for (uint64_t r = area.firstRow; r <= lastRow; ++r) {
        for (uint64_t c = area.firstColumn; c <= lastColumn; ++c) {
            // Adding the cut counts skips the grid's hidden part: with rowsCut 2, document row
            // firstRow takes grid row 2.
            const uint64_t column = c - area.firstColumn + area.columnsCut, row = r - area.firstRow + area.rowsCut;
            CellFormatRef cell(nullptr, nullptr);
            document.getOrAddCell(cell, static_cast<int32_t>(r), static_cast<int32_t>(c));
            // The merge works on a copy, which is then registered as a format of its own, so other
            // cells that share the old format index are not affected.
            CellFormat merged = cell.format();
            mergeCellFormat(merged, cells_[column * rows_ + row], false, document);
            cell.owner()->setFormatIndex(static_cast<uint64_t>(document.addFormat(merged)));
        }
    }
}

void applyWholeTable(const AreaFormatRecord& record, TableFormatGrid& grid, ITabraDocument& document)
{
    EdgeVariants variants(record.format);
    const uint32_t w = grid.columns(), h = grid.rows();
    for (uint32_t j = 0; j < w; ++j)
        for (uint32_t i = 0; i < h; ++i)
            grid.mergeIntoCell(j, i, variants.get(j == 0, j != 0 && j == w - 1, i == 0, i != 0 && i == h - 1), document);
}

void applyRowStripes(const AreaFormatRecord& record, TableFormatGrid& grid, const StripeSizes& sizes, ITabraDocument& document,
                     bool hasTotalsRow)
{
    const uint32_t end = stripedRowEnd(grid, hasTotalsRow), w = grid.columns();
    // Without a row between header and totals there is nothing to stripe.
    if (end < 2) return;
    EdgeVariants variants(record.format);
    for (uint32_t r = 1; r < end; ++r) {
        // Counting starts below the header, so row 1 has index 0. With 10 rows, a totals row and
        // sizes of 1, end is 9 and the first stripe takes rows 1, 3, 5 and 7. The band's first and
        // last rows get the outer top and bottom lines.
        const BandPlace place = bandPlace(r - 1, sizes.firstRowStripe, sizes.secondRowStripe, record.argument, r == end - 1);
        if (!place.inStripe) continue;
        for (uint32_t j = 0; j < w; ++j) grid.mergeIntoCell(j, r, variants.get(j == 0, j != 0 && j == w - 1, place.first, place.last), document);
    }
}

void applyColumnStripes(const AreaFormatRecord& record, TableFormatGrid& grid, const StripeSizes& sizes, ITabraDocument& document,
                        bool hasTotalsRow)
{
    const uint32_t end = stripedRowEnd(grid, hasTotalsRow), w = grid.columns();
    if (end < 2) return;
    EdgeVariants variants(record.format);
    for (uint32_t j = 0; j < w; ++j) {
        // Columns are counted from 0, as no column is set apart here; a first or last column
        // element paints over the stripes only if it is applied later.
        const BandPlace place = bandPlace(j, sizes.firstColumnStripe, sizes.secondColumnStripe, record.argument, j == w - 1);
        if (!place.inStripe) continue;
        // Each band is framed as one block from row 1 to end - 1, leaving the header and totals
        // rows untouched.
        for (uint32_t r = 1; r < end; ++r) grid.mergeIntoCell(j, r, variants.get(place.first, place.last, r == 1, r == end - 1 && r > 1), document);
    }
}

void applyFirstLastColumn(const AreaFormatRecord& record, TableFormatGrid& grid, ITabraDocument& document)
{
    EdgeVariants variants(record.format);
    const uint32_t column = record.argument == 1 ? 0 : grid.columns() - 1, h = grid.rows();
    // The left and right slots keep their own sides on each row; only top and bottom depend on the
    // position in the column.
    for (uint32_t i = 0; i < h; ++i) grid.mergeIntoCell(column, i, variants.get(true, false, i == 0, i != 0 && i == h - 1), document);
}

void applyHeaderTotalRow(const AreaFormatRecord& record, TableFormatGrid& grid, ITabraDocument& document)
{
    EdgeVariants variants(record.format);
    const uint32_t row = record.argument == 1 ? 0 : grid.rows() - 1, w = grid.columns();
    // Here top and bottom keep their own slots, and only left and right depend on the position in
    // the row.
    for (uint32_t j = 0; j < w; ++j) grid.mergeIntoCell(j, row, variants.get(j == 0, j != 0 && j == w - 1, true, false), document);
}

void applyCornerCells(const AreaFormatRecord& record, TableFormatGrid& grid, ITabraDocument& document)
{
    const uint32_t last = grid.columns() - 1, bottom = grid.rows() - 1;
    // The argument encodes the corner: 0 is bottom left, 1 bottom right, 2 top left, 3 top right.
    // shown() in the style painter decodes it the same way, so the two must change together.
    const bool right = record.argument == 1 || record.argument == 3, header = record.argument >= 2;
    grid.mergeIntoCell(right ? last : 0, header ? 0 : bottom, makeEdgeVariant(record.format, !right, right, header, !header), document);
}

}  // namespace tabra::excel
