/*
 * Looks up a row's records once in the constructor and then lets moveTo advance two cursors, one
 * over the cells and one over the column entries, so that a pass in column order reads each list
 * once.
 */
#include "export/excel/grid/SheetRowView.h"

#include <iterator>

#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

SheetRowView::SheetRowView(ITabraDocument& document, int32_t row)
    : document_(document), row_(row), set_(document.getColumnSetOfRow(row)),
      entries_(set_ ? set_ : document.getDefaultColumnSet())
{
    // Stays 0 for a row without a set of its own, although entries_ then takes its entries from
    // the default set.
    columnCount_ = set_ ? set_->getColumnCount() : 0;
    int64_t* index = nullptr;
    if (document.findRow(row, index)) rowFormatIndex_ = index;
    CellVector* cells = nullptr;
    if (document.getRowCells(row, cells)) cells_ = cells;
    if (entries_) nextEntry_ = entries_->begin();
}

void SheetRowView::moveTo(int32_t column)
{
    cell_ = nullptr;
    if (cells_) {
        CellVector::Records& records = cells_->records();
        // A record already passed that is not below the column means the request went back, so the
        // search restarts. With records at 2, 5 and 9, asking 9 and then 5 restarts; asking 9
        // twice does not.
        if (nextCell_ > 0 && nextCell_ <= records.size() && records[nextCell_ - 1].column >= column) nextCell_ = 0;
        while (nextCell_ < records.size() && records[nextCell_].column < column) ++nextCell_;
        if (nextCell_ < records.size() && records[nextCell_].column == column) cell_ = &records[nextCell_];
    }
    columnEntry_ = kNoColumnEntry;
    if (!entries_) return;
    if (nextEntry_ != entries_->begin() && std::prev(nextEntry_)->first >= column) nextEntry_ = entries_->begin();
    while (nextEntry_ != entries_->end() && nextEntry_->first < column) ++nextEntry_;
    if (nextEntry_ != entries_->end() && nextEntry_->first == column) columnEntry_ = static_cast<int64_t>(nextEntry_->second);
}

const CellFormat* SheetRowView::columnFormat() const
{
    return columnEntry_ == kNoColumnEntry ? nullptr : document_.getFormat(static_cast<uint64_t>(columnEntry_));
}

}  // namespace tabra
