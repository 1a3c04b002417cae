#pragma once
// The items two documents are cut into before they are aligned: their named areas, the structure
// of named row areas and the gaps between them, row bands, rows and cells. Every routine only
// reads the document (cells are looked up, never added).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class CellVector;
class ColumnSet;

// One named cell area of a document.
struct NamedAreaRecord {
    std::u16string name;
    AreaRef area;
};

// One named row area (isArea), or the rows between two consecutive ones.
struct ComparisonItem {
    bool isArea = false;
    std::u16string firstName;   // the area's name, or the name of the area above the gap
    std::u16string secondName;  // empty for an area; the name of the area below the gap
};

struct RowItem {
    core::ComPtr<ITabraDocument> document;
    int32_t row = 0;
};

class ContentRecord;

struct CellItem {
    core::ComPtr<ITabraDocument> document;
    int32_t row = 0;
    int32_t column = 0;
    // The cell's content as it was found when the item was made; null when there is no cell.
    // Valid while the document is only read.
    const ContentRecord* content = nullptr;
};

// The rows that use a column set, top to bottom. Their cells are read when first asked for: the
// merge of a set often settles its columns by the rows' numbers alone. Used on one thread; valid
// while the document is only read.
class ColumnSetRows {
public:
    ColumnSetRows(ITabraDocument& document, std::vector<int32_t> rows) noexcept
        : document_(&document), rows_(std::move(rows))
    {
    }

    size_t size() const noexcept { return rows_.size(); }
    const std::vector<int32_t>& rows() const noexcept { return rows_; }
    // The cells of the i-th row (null when it has none).
    const CellVector* cellsAt(size_t i) const
    {
        if (cells_.size() != rows_.size()) readCells();
        return cells_[i];
    }

private:
    void readCells() const;

    ITabraDocument* document_;
    std::vector<int32_t> rows_;
    mutable std::vector<const CellVector*> cells_;
};

// The cells of one column of a column set, one per row that uses the set, top to bottom. The
// columns of one set share its rows.
struct ColumnItem {
    ITabraDocument* document = nullptr;
    std::shared_ptr<const ColumnSetRows> rows;
    int32_t column = 0;

    size_t size() const noexcept { return rows->size(); }
    int32_t rowAt(size_t i) const noexcept { return rows->rows()[i]; }
    // The content of the column's cell in the i-th row (null when there is no cell).
    const ContentRecord* contentAt(size_t i) const;
};

// Rows top to bottom, both inclusive; none when bottom < top.
struct RowBand {
    int32_t top = 0;
    int32_t bottom = -1;
    friend bool operator==(const RowBand&, const RowBand&) = default;
};

// The named areas of one kind (rows, columns or rectangles) whose target is a cell area: rows
// areas by their top row, columns areas by their left column, rectangles in name order.
std::vector<NamedAreaRecord> collectNamedAreas(ITabraDocument& document, AreaKind kind);

// The rows above the first named row area, from it to the last one's bottom, and below that
// (the whole table, then nothing, when there are none). rowAreas as collectNamedAreas gives them.
RowBand headBand(ITabraDocument& document, const std::vector<NamedAreaRecord>& rowAreas);
RowBand bodyBand(ITabraDocument& document, const std::vector<NamedAreaRecord>& rowAreas);
RowBand tailBand(ITabraDocument& document, const std::vector<NamedAreaRecord>& rowAreas);

// The named row areas and the gaps between them: area, gap, area, ..., area. False, and nothing
// given, when two of them share a row.
bool buildStructureSequence(ITabraDocument& document, std::vector<ComparisonItem>& out);
bool equalComparisonItems(const ComparisonItem& a, const ComparisonItem& b) noexcept;

// The rectangle a name (or an area address) designates; a rows area has open columns (-1);
// (-1, -1, -1, -1) when the name designates no cells.
core::Rect namedAreaRect(ITabraDocument& document, std::u16string_view name);
// The rows between two named areas: the band a gap item stands for.
RowBand bandBetweenNamedAreas(ITabraDocument& document, std::u16string_view upper, std::u16string_view lower);

std::vector<RowItem> rowsOfBand(const core::ComPtr<ITabraDocument>& document, RowBand band);
// The columns of a set to visit: its column count, or one past its last column entry when that
// lies beyond.
int32_t columnCountOfSet(ColumnSet& set);
// Every cell position of the row, whether it holds a cell or not, with the cells' contents.
std::vector<CellItem> cellsOfRow(const core::ComPtr<ITabraDocument>& document, int32_t row);
// The columns of a set (columnCountOfSet of them), each with the cells of the rows that use it.
std::vector<ColumnItem> columnsOfColumnSet(const core::ComPtr<ITabraDocument>& document, ColumnSet& set);

}  // namespace tabra
