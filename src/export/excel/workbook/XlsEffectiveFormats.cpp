/*
 * Finds a cell's effective format in two steps: the column, row and cell formats are merged first,
 * then the alignment resolved from the cell's content is set on a copy. Both results go into one
 * map, and a memo per column skips the lookup while the rows below repeat the same formats.
 */
#include "export/excel/workbook/XlsEffectiveFormats.h"

#include <algorithm>

#include "export/excel/grid/SheetRowView.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

size_t mixed(size_t hash, uint64_t word) noexcept
{
    return hash ^ (word + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2));
}

}  // namespace

size_t XlsEffectiveFormats::KeyHash::operator()(const Key& key) const noexcept
{
    size_t hash = mixed(0, static_cast<uint64_t>(key.column));
    hash = mixed(hash, static_cast<uint64_t>(key.row));
    hash = mixed(hash, static_cast<uint64_t>(key.cell));
    return mixed(hash, key.alignment);
}

const CellFormat& XlsEffectiveFormats::of(const SheetRowView& row, int32_t column)
{
    const CellRecord& cell = *row.cell();
    Key key;
    key.column = row.columnEntry();
    // The document merges the row's format only into a row with cells in memory.
    if (row.cells() && row.rowFormatIndex()) key.row = *row.rowFormatIndex();
    key.cell = static_cast<int64_t>(cell.properties.getFormatIndex());
    const auto slot = static_cast<size_t>(std::max(column, 0));
    if (slot >= memos_.size()) memos_.resize(slot + 1);
    ColumnMemo& memo = memos_[slot];
    if (!memo.merged || !(memo.levels == key)) {
        // Replacing the whole memo also drops its aligned format, which was derived from the old
        // levels.
        memo = ColumnMemo{key, &find(key, row.row(), column, nullptr)};
    }
    // Resolved for every cell, even on a memo hit, since cells with equal formats can differ in
    // content.
    const uint64_t alignment = document_.getEffectiveHorizontalAlignment(FormatPairView(&cell.properties, memo.merged), false);
    if (!memo.aligned || memo.alignment != alignment) {
        key.alignment = alignment;
        memo.alignment = alignment;
        memo.aligned = &find(key, row.row(), column, memo.merged);
    }
    return *memo.aligned;
}

const CellFormat& XlsEffectiveFormats::find(const Key& key, int32_t row, int32_t column, const CellFormat* merged)
{
    if (const auto found = formats_.find(key); found != formats_.end()) return found->second;
    CellFormat format;
    // The merged levels are already known here, so only the alignment has to be set on a copy.
    // Without them the document does the full merge.
    if (merged) {
        format = *merged;
        format.setProperty(kPropHorizontalAlignment, static_cast<uint32_t>(key.alignment));
    } else {
        document_.getEffectiveCellFormat(row, column, format, false, false);
    }
    return formats_.emplace(key, std::move(format)).first->second;
}

}  // namespace tabra
