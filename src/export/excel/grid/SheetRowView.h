#pragma once
// One document row as the sheet's layout passes read it: its column set, its row format and its
// cells, found once for the row, and then for each column in ascending order its cell record and
// the pool index of its column entry. A pass over a row asks these for every column; found once,
// they spare each column its own lookups of the row. Valid while the document's rows and column
// sets stay unchanged.
#include <cstdint>

#include "core/Com.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

struct CellRecord;
class CellFormat;
class CellVector;
struct ITabraDocument;

class SheetRowView {
public:
    // A column without an entry of its own.
    static constexpr int64_t kNoColumnEntry = -1;

    SheetRowView(ITabraDocument& document, int32_t row);

    int32_t row() const noexcept { return row_; }
    // The row's column set; null when the document gives none.
    ColumnSet* columnSet() const noexcept { return set_.get(); }
    int32_t columnCount() const noexcept { return columnCount_; }
    // The row format's pool index; null when the document holds no row record.
    const int64_t* rowFormatIndex() const noexcept { return rowFormatIndex_; }
    // The row's cells in memory; null without them.
    CellVector* cells() const noexcept { return cells_; }

    // Moves to the column, which is not below the previous one asked: its cell record (null
    // without one) and its column entry.
    void moveTo(int32_t column);
    CellRecord* cell() const noexcept { return cell_; }
    int64_t columnEntry() const noexcept { return columnEntry_; }
    // The format of the column entry; null without one.
    const CellFormat* columnFormat() const;

private:
    ITabraDocument& document_;
    int32_t row_;
    core::ComPtr<ColumnSet> set_;
    // The set whose entries the columns have: the row's, else the document's default set.
    core::ComPtr<ColumnSet> entries_;
    int32_t columnCount_ = 0;
    const int64_t* rowFormatIndex_ = nullptr;
    CellVector* cells_ = nullptr;
    // Cursors of the walk over the columns.
    size_t nextCell_ = 0;
    ColumnFormats::iterator nextEntry_;
    CellRecord* cell_ = nullptr;
    int64_t columnEntry_ = kNoColumnEntry;
};

}  // namespace tabra
