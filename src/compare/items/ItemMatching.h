#pragma once
// When an item of one document stands for an item of another: cells with the same text (or that
// start named areas of the same name), and rows whose text cells are mostly common.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compare/items/DocumentItems.h"
#include "compare/items/PairedRows.h"
#include "model/content/ContentRecord.h"

namespace tabra {

// Whether the texts of two cell contents (null: no cell) are equal in every language (as formatted
// strings compare).
bool equalFullCellTexts(const ContentRecord* a, const ContentRecord* b);
// The same; texts kept inline, one plain text under one language each, are read in place here: an
// alignment compares millions of them.
inline bool equalCellTexts(const ContentRecord* a, const ContentRecord* b)
{
    if (a && b)
        if (const std::optional<bool> same = a->sameInlineText(*b)) return *same;
    return equalFullCellTexts(a, b);
}

// The name of the first named area (in name order) whose rectangle starts at the cell.
bool cellAreaName(ITabraDocument& document, int32_t row, int32_t column, std::u16string& name);

// Equal texts (in every language), or both cells start a named area and the names are the same;
// the items' contents as cellsOfRow found them.
bool equalCells(const CellItem& a, const CellItem& b);
// The same for cells given by place and content (null: no cell).
bool equalCellsAt(ITabraDocument& a, int32_t rowA, int32_t columnA, const ContentRecord* contentA, ITabraDocument& b, int32_t rowB,
                  int32_t columnB, const ContentRecord* contentB);

// A cell of a row that holds a text, with its content (valid while the document is only read).
struct TextCell {
    ITabraDocument* document = nullptr;
    int32_t row = 0;
    int32_t column = 0;
    const ContentRecord* content = nullptr;
};

// The cells of the row, within its column count, that hold a text.
std::vector<TextCell> textCellsOfRow(const RowItem& row);
bool equalTextCells(const TextCell& a, const TextCell& b);

// Whether common items of two sequences of n and m items make more than 49 percent of them.
bool mostlyCommon(uint64_t common, size_t n, size_t m);

// Rows without text are similar; otherwise the common text cells make more than 49 percent of
// the two rows' text cells.
bool similarRows(const RowItem& a, const RowItem& b);

// Both without cells, or their cells (by equalCells) mostly common: more than 49 percent.
bool similarColumns(const ColumnItem& a, const ColumnItem& b);
// By place, for the columns of first and second at the same place: whether their cells are
// shown mostly common without the longest common subsequence (then similarColumns is true; false
// leaves the answer open). Found for all places in one walk down the rows. With paired rows of
// first's and second's documents (the columns then those of two column sets), the pairs of rows
// that use the sets count first, as common cells of every column, without reading a cell.
std::vector<bool> columnsSimilarAtOnce(const std::vector<ColumnItem>& first, const std::vector<ColumnItem>& second,
                                       const PairedRows* paired = nullptr);

// The same column count and, column by column, equal texts (in every language).
bool equalRows(const RowItem& a, const RowItem& b);

}  // namespace tabra
