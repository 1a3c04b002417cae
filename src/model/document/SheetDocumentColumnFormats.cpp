// The default format, the formats of rows and the column entries of column sets: how a format
// record becomes a pool index and where the index is kept.
#include "model/document/SheetDocument.h"

namespace tabra {

namespace {

// The entry keeps the index unsigned; the interface hands it out as the signed 64-bit index.
int64_t* asIndex(uint64_t& entry) noexcept
{
    return reinterpret_cast<int64_t*>(&entry);
}

}  // namespace

bool SheetDocument::findColumnEntry(ColumnSet* set, int32_t column, int64_t*& out)
{
    ColumnSet& columns = setOrDefault(set);
    auto it = columns.find(column);
    if (it == columns.end()) return false;
    out = asIndex(it->second);
    return true;
}

bool SheetDocument::findColumnEntryOfRow(int32_t row, int32_t column, int64_t*& out)
{
    return findColumnEntry(sheetSets_.ofRow(row).get(), column, out);
}

bool SheetDocument::findColumnFormat(ColumnSet* set, int32_t column, const CellFormat*& out)
{
    int64_t* index = nullptr;
    if (!findColumnEntry(set, column, index)) return false;
    out = getFormat(static_cast<uint64_t>(*index));
    return true;
}

bool SheetDocument::findColumnFormatOfRow(int32_t row, int32_t column, const CellFormat*& out)
{
    return findColumnFormat(sheetSets_.ofRow(row).get(), column, out);
}

int64_t* SheetDocument::getOrAddColumnEntry(ColumnSet* set, int32_t column)
{
    checkCellPosition(0, column);
    ColumnSet& columns = setOrDefault(set);
    auto [it, added] = columns.insert(column, 0);
    if (added) ensureColumnCount(columns, column + 1);
    return asIndex(it->second);
}

int64_t* SheetDocument::getOrAddColumnEntryOfRow(int32_t row, int32_t column)
{
    return getOrAddColumnEntry(getColumnSetOfRow(row).get(), column);
}

bool SheetDocument::removeColumnEntry(ColumnSet* set, int32_t column)
{
    markChanged(kMarkChanged);
    ColumnSet& columns = setOrDefault(set);
    auto it = columns.find(column);
    if (it == columns.end()) return false;
    columns.eraseAt(it);
    return true;
}

bool SheetDocument::removeColumnEntryOfRow(int32_t row, int32_t column)
{
    return removeColumnEntry(getColumnSetOfRow(row).get(), column);
}

const CellFormat& SheetDocument::getDefaultFormat(CellFormat& out)
{
    const CellFormat& record = getDefaultFormatRecord();
    out = record;
    return record;
}

int32_t SheetDocument::setDefaultFormat(const CellFormat& format)
{
    markChanged(kMarkChanged);
    defaultFormatIndex_ = addFormat(format);
    return defaultFormatIndex_;
}

const CellFormat& SheetDocument::getRowFormat(int32_t row, CellFormat& out)
{
    int64_t* index = nullptr;
    if (!findRow(row, index)) return getDefaultFormat(out);
    const CellFormat& record = *getFormat(static_cast<uint64_t>(*index));
    out = record;
    return record;
}

void SheetDocument::setRowFormat(int32_t row, const CellFormat& format)
{
    markChanged(kMarkChanged);
    const int32_t index = addFormat(format);
    *getOrAddRow(row) = index;
    coverRow(row);
}

const CellFormat& SheetDocument::getColumnFormat(int32_t column, ColumnSet* set, CellFormat& out)
{
    ColumnSet& columns = setOrDefault(set);
    auto it = columns.find(column);
    const uint64_t index = it == columns.end() ? columns.getDefaultFormat() : it->second;
    const CellFormat& record = *getFormat(index);
    out = record;
    return record;
}

void SheetDocument::setColumnFormat(int32_t column, ColumnSet* set, const CellFormat& format)
{
    checkCellPosition(0, column);
    markChanged(kMarkChanged);
    ColumnSet& columns = setOrDefault(set);
    const auto index = static_cast<uint64_t>(addFormat(format));
    auto [it, added] = columns.insert(column, index);
    if (added)
        ensureColumnCount(columns, column + 1);
    else
        it->second = index;
}

void SheetDocument::getColumnFormatOfRow(int32_t row, int32_t column, CellFormat& out)
{
    const CellFormat* format = nullptr;
    if (findColumnFormatOfRow(row, column, format))
        out = *format;
    else
        getColumnFormat(column, getColumnSetOfRow(row).get(), out);
}

void SheetDocument::setColumnFormatOfRow(int32_t row, int32_t column, const CellFormat& format)
{
    markChanged(kMarkChanged);
    const int32_t index = addFormat(format);
    *getOrAddColumnEntryOfRow(row, column) = index;
}

}  // namespace tabra
