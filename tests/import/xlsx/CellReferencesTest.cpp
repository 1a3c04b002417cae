/*
 * Runs tables of reference texts through three parsers: single references give one-based columns
 * and rows, a cell's own reference gives just its column, and ranges give zero-based rectangles. A
 * part that is absent or past the grid comes out as 0, which turns into -1 in a rectangle.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/xlsx/CellReferences.h"

namespace tabra::xlsx {
namespace {

TEST(XlsxCellReferences, ReferencesGiveOneBasedColumnsAndRowsAndNothingPastTheGrid)
{
    // Column and row fail apart from each other: "XFE1" names column 16385 and keeps row 1, while
    // "A1048577" keeps column 1. "AB7" is 1 * 26 + 2 = 28.
    const struct {
        std::u16string text;
        uint32_t column, row;
    } cases[] = {
        {u"A1", 1, 1},         {u"a1", 1, 1},       {u"AB7", 28, 7},   {u"XFD1048576", 16384, 1048576},
        {u"B", 2, 0},          {u"12", 0, 12},      {u"$C$3", 3, 3},   {u"XFE1", 0, 1},
        {u"A1048577", 1, 0},   {u"ZZZZZZZZ1", 0, 1}, {u"A99999999999999999999", 1, 0}, {u"", 0, 0},
        {u"A-1", 0, 1},
    };
    for (const auto& c : cases) {
        const CellPosition p = parseCellRef(c.text);
        EXPECT_EQ(p.column, c.column) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(p.row, c.row) << std::string(c.text.begin(), c.text.end());
    }
}

// A cell whose own reference names a row past the grid is dropped (column 0), not put into the
// enclosing row.
TEST(XlsxCellReferences, ACellsReferenceWithARowPastTheGridDropsTheCell)
{
    // "E4294967301" is 2^32 + 5: a row counted in 32 bits would wrap round to 5 and let the cell
    // in. A reference without a row, "C", is still good for its column.
    const struct {
        std::u16string text;
        uint32_t column;
    } cases[] = {
        {u"C5", 3},          {u"XFD1048576", 16384}, {u"C", 3},   {u"C1048577", 0}, {u"E4294967301", 0},
        {u"G0", 0},          {u"XFE5", 0},           {u"5", 0},   {u"$H$5", 8},
    };
    for (const auto& c : cases) EXPECT_EQ(cellRefColumn(c.text), c.column) << std::string(c.text.begin(), c.text.end());
}

TEST(XlsxCellReferences, RangesAreZeroBasedAndKeepTheirDirection)
{
    // The corners are not sorted, a single cell is both corners, and a bad corner leaves the other
    // as it is.
    const struct {
        std::u16string text;
        excel::CellRect rect;
    } cases[] = {
        {u"A1:C3", {0, 0, 2, 2}},  {u"C3:A1", {2, 2, 0, 0}}, {u"A1", {0, 0, 0, 0}},
        {u"", {-1, -1, -1, -1}},   {u"A1:XFD1048576", {0, 0, 16383, 1048575}},
        {u"A1:XFE2000000", {0, 0, -1, -1}},
    };
    for (const auto& c : cases) {
        const excel::CellRect r = parseCellRange(c.text);
        EXPECT_EQ(r.left, c.rect.left) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.right, c.rect.right);
        EXPECT_EQ(r.bottom, c.rect.bottom);
    }
}

}  // namespace
}  // namespace tabra::xlsx
