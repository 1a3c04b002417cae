// The default format, the formats of rows and the column entries of column sets: how a format
// record becomes a pool index and where the index is kept; and the agreement of two formats on
// the document's pools.
#include "core/Font.h"
#include "model/areaformat/SheetAreaFormats.h"
#include "model/format/FormatDefaults.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

// The entry keeps the index unsigned; the interface hands it out as the signed 64-bit index.
int64_t* asIndex(uint64_t& entry) noexcept { return reinterpret_cast<int64_t*>(&entry); }

}  // namespace

// On success out points into the set's own entry, so writing through it changes the column's
// format index in place. On a miss out stays as the caller had it and nothing is added.
bool SheetAreaFormats::findColumnEntry(ColumnSet* set, int32_t column, int64_t*& out)
{
    ColumnSet& columns = sets_.orDefault(set);
    auto it = columns.find(column);
    if (it == columns.end()) return false;
    out = asIndex(it->second);
    return true;
}

bool SheetAreaFormats::findColumnEntryOfRow(int32_t row, int32_t column, int64_t*& out)
{
    return findColumnEntry(sets_.ofRow(row).get(), column, out);
}

// Resolves the entry's index to its record; out receives the address of that record, not a copy. A
// column without an entry yields false here rather than the set's default, which columnFormat
// applies.
bool SheetAreaFormats::findColumnFormat(ColumnSet* set, int32_t column, const CellFormat*& out)
{
    int64_t* index = nullptr;
    if (!findColumnEntry(set, column, index)) return false;
    out = &format(static_cast<uint64_t>(*index));
    return true;
}

bool SheetAreaFormats::findColumnFormatOfRow(int32_t row, int32_t column, const CellFormat*& out)
{
    return findColumnFormat(sets_.ofRow(row).get(), column, out);
}

// A new entry starts at index 0, not at the set's default format, while an entry already there
// keeps its index. Callers read or overwrite the index through the returned pointer.
int64_t* SheetAreaFormats::addColumnEntry(ColumnSet* set, int32_t column)
{
    checkCellPosition(0, column);
    ColumnSet& columns = sets_.orDefault(set);
    auto [it, added] = columns.insert(column, 0);
    // The count must reach past the new column: column 4 needs 5 columns.
    if (added) host_.ensureColumnCount(columns, column + 1);
    return asIndex(it->second);
}

int64_t* SheetAreaFormats::addColumnEntryOfRow(int32_t row, int32_t column)
{
    return addColumnEntry(document().getColumnSetOfRow(row).get(), column);
}

bool SheetAreaFormats::removeColumnEntry(ColumnSet* set, int32_t column)
{
    // Marked before the lookup, so a call for a column without an entry marks a change too,
    // although it returns false.
    host_.markAreaFormatsChanged();
    ColumnSet& columns = sets_.orDefault(set);
    auto it = columns.find(column);
    if (it == columns.end()) return false;
    columns.eraseAt(it);
    return true;
}

bool SheetAreaFormats::removeColumnEntryOfRow(int32_t row, int32_t column)
{
    return removeColumnEntry(document().getColumnSetOfRow(row).get(), column);
}

const CellFormat& SheetAreaFormats::defaultFormat(CellFormat& out)
{
    // The returned reference is the record itself; out only gets a copy of it.
    const CellFormat& record = defaultRecord();
    out = record;
    return record;
}

int32_t SheetAreaFormats::setDefaultFormat(const CellFormat& format)
{
    host_.markAreaFormatsChanged();
    defaultIndex_ = document().addFormat(format);
    return defaultIndex_;
}

const CellFormat& SheetAreaFormats::rowFormat(int32_t row, CellFormat& out)
{
    // A row that findRow does not find takes the default format, and defaultFormat then fills out
    // as well.
    int64_t* index = nullptr;
    if (!document().findRow(row, index)) return defaultFormat(out);
    const CellFormat& record = format(static_cast<uint64_t>(*index));
    out = record;
    return record;
}

void SheetAreaFormats::setRowFormat(int32_t row, const CellFormat& format)
{
    host_.markAreaFormatsChanged();
    ITabraDocument& doc = document();
    // The format is added to the pool first: if that raises, no row has been created for it.
    const int32_t index = doc.addFormat(format);
    *doc.getOrAddRow(row) = index;
    host_.coverRow(row);
}

const CellFormat& SheetAreaFormats::columnFormat(int32_t column, ColumnSet* set, CellFormat& out)
{
    ColumnSet& columns = sets_.orDefault(set);
    auto it = columns.find(column);
    // The fallback is the default of this column set, not defaultFormat: with an entry 7 for
    // column 3 and a set default of 2, column 3 reads format 7 and column 4 reads format 2.
    const uint64_t index = it == columns.end() ? columns.getDefaultFormat() : it->second;
    const CellFormat& record = format(index);
    out = record;
    return record;
}

void SheetAreaFormats::setColumnFormat(int32_t column, ColumnSet* set, const CellFormat& format)
{
    checkCellPosition(0, column);
    host_.markAreaFormatsChanged();
    ColumnSet& columns = sets_.orDefault(set);
    // The index is made before the entry is inserted, so a failure in addFormat leaves no
    // half-made column entry. An entry already there is not replaced by insert, hence the separate
    // assignment.
    const auto index = static_cast<uint64_t>(document().addFormat(format));
    auto [it, added] = columns.insert(column, index);
    if (added) host_.ensureColumnCount(columns, column + 1);
    else it->second = index;
}

// An entry for the column decides; without one, columnFormat ends at the default of the row's
// column set, so out is filled either way.
void SheetAreaFormats::columnFormatOfRow(int32_t row, int32_t column, CellFormat& out)
{
    const CellFormat* format = nullptr;
    if (findColumnFormatOfRow(row, column, format)) out = *format;
    else columnFormat(column, document().getColumnSetOfRow(row).get(), out);
}

void SheetAreaFormats::setColumnFormatOfRow(int32_t row, int32_t column, const CellFormat& format)
{
    host_.markAreaFormatsChanged();
    const int32_t index = document().addFormat(format);
    *addColumnEntryOfRow(row, column) = index;
}

bool SheetAreaFormats::isDefaultAttributeValue(uint32_t attribute, uint32_t value)
{
    // The platform's default font stands for the component's.
    return tabra::isDefaultAttributeValue(host_.areaFormatPools(), core::Font(), attribute, value);
}

uint64_t SheetAreaFormats::compare(const CellFormat& a, const CellFormat& b)
{
    return tabra::compareCellFormat(
        a, b, [this](uint32_t attribute, uint32_t value) { return isDefaultAttributeValue(attribute, value); });
}

}  // namespace tabra
