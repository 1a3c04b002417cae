/*
 * Gives cells their values and writes the display texts made from them. setAreaValue walks an area
 * and hands the cells that need it to assignCellValue, which stores a typed value or plain text,
 * depending on whether the cell's format has a value type. Typed values get their text from
 * refreshCellValueText, and the refresh methods for an area, a row or the whole document end there
 * too, so that one place chooses the format string of a value cell.
 */
#include "model/edit/CellValues.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/TypeIds.h"
#include "core/ValueFormat.h"
#include "model/area/AreaRef.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/LanguageCodeVersion.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/EditLimits.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

namespace {

// A property that is absent and one stored as zero both count as not set.
bool hasFlag(const CellFormat& format, int property)
{
    uint32_t value = 0;
    return format.getProperty(property, value) && value != 0;
}

// The format's own format string in the document's language; nothing without one.
std::optional<std::u16string> formatStringOf(ITabraDocument& document, IDocumentText& texts, const CellFormat& format)
{
    // Nothing is returned rather than an empty string, because refreshCellValueText goes on to the
    // row's, column's and default format only when it gets nothing.
    if (!format.hasProperty(kPropFormat)) return std::nullopt;
    core::LocalWString formatString;
    std::u16string text;
    return texts.getLocalText(text, document.getFormatString(formatString, format.storedValue(kPropFormat)));
}

// Whether the row counts for the area: for columns and rectangles only rows of its column set.
bool rowBelongsToArea(ITabraDocument& document, int32_t row, const AreaRef& area)
{
    // Whole rows and the whole table reach across column sets, so the set of the row does not
    // matter for them.
    if (area.kind() != AreaKind::Columns && area.kind() != AreaKind::Rectangle) return true;
    return document.getColumnSetOfRow(row) == ColumnSet::from(area.getOwner().get());
}

}  // namespace

core::TypeDomain CellValues::valueDomain(const CellFormat& format)
{
    return core::TypeDomain(parts_.document.getTypePattern(static_cast<int32_t>(format.storedValue(kPropValueType))));
}

bool CellValues::cellValue(const FormatPairView& view, core::TypedValue& out)
{
    const CellFormat* format = view.second();
    // The flag alone is not enough: without a value type there is no domain to take an empty value
    // from. out is left untouched on this path.
    if (!format || !hasFlag(*format, kPropContainsValue) || !format->hasProperty(kPropValueType)) return false;
    const ContentRecord* record = view.first();
    out = record && record->hasProperty(ContentRecord::kTypedValue) ? record->getTypedValue()
                                                                    : core::TypedValue(valueDomain(*format));
    return true;
}

// The handle must have a record, as its owner is dereferenced unchecked. position is {column, row}
// or null, and serves only the typed path, where the text may need the format of the row or
// column.
void CellValues::assignCellValue(CellFormatRef& handle, const core::GenericValue& value, const int32_t* position)
{
    ITabraDocument& doc = parts_.document;
    ContentRecord& record = *handle.owner();
    CellFormat& format = handle.format();
    if (format.hasProperty(kPropValueType)) {
        // Converted first: a value the domain refuses leaves the record as it was.
        const core::TypedValue typed(valueDomain(format), value);
        record.expand();
        record.setTypedValue(&typed);
        refreshCellValueText(record, format, position);
        return;
    }
    // A format that says nothing of alignment is treated like one that says automatic; an
    // alignment chosen explicitly is kept.
    const bool automaticAlignment =
        !format.hasProperty(kPropHorizontalAlignment) || format.horizontalAlignment() == kAlignAutomatic;
    if (automaticAlignment && value.type().getCLSID() == core::kNumberTypeId)
        format.setProperty(kPropHorizontalAlignment,
                           static_cast<uint32_t>(parts_.settings.textDirection == 0 ? kAlignRight : kAlignLeft));
    // Only the cell's own format string is looked at here, not those of the row, column or default
    // format; without one the value is formatted with an empty string.
    const std::u16string text = core::format(value, formatStringOf(doc, parts_.text, format).value_or(u""));
    core::LocalWString texts;
    // Starting from the record's present texts lets the new text join them. Under the other
    // condition the set starts empty, and the record ends up with just the text made here.
    if (doc.hasLanguageCode() && getCompatibilityVersion() > kLanguageCodeVersion) texts = record.getLocalString();
    parts_.text.setLocalText(texts, text);
    record.setText(texts);
}

void CellValues::setAreaValue(const AreaRef& area, const core::GenericValue& value)
{
    ITabraDocument& doc = parts_.document;
    core::Rect bounds, after, fromStart;
    // right and bottom are exclusive, as in the loops below: left 2, right 5, top 1 and bottom 3
    // give 3 * 2 = 6 cells. The count is multiplied in 64 bits, since two large sides would
    // overflow 32.
    doc.getAreaBounds(area, false, bounds, after, fromStart);
    // Every cell of the area is made: refused before anything changes when they are too many.
    if (uint64_t(bounds.right - bounds.left) * uint64_t(bounds.bottom - bounds.top) >
        static_cast<uint64_t>(kMaxCellsPerEdit))
        throw TabraException(TabraException::kFailure, u"an area value would make more cells than one edit may make");
    // One record stands for the whole area, and it is made before the first cell changes.
    if (const core::ComPtr<IChangeLog> recorder = parts_.changes.activeRecorder())
        recorder->record(kChangeCells, area, 1, 0);
    // The top-left corners of the cell areas already dealt with, so that a merged area gets the
    // value once.
    std::set<std::pair<int32_t, int32_t>> handled;
    for (int32_t row = bounds.top; row < bounds.bottom; ++row) {
        if (!rowBelongsToArea(doc, row, area)) continue;
        for (int32_t column = bounds.left; column < bounds.right; ++column) {
            core::Rect cellArea{column, row, column, row};
            // getCellArea widens the single cell to its merged area. With columns 2 to 3 and rows
            // 5 to 6 merged, all four cells give the key {2, 5}: the first one reached is assigned
            // and the other three are skipped. Without merged areas the key is the cell itself.
            if (!parts_.merges.stores().empty()) doc.getCellArea(cellArea, row, column);
            if (!handled.insert({cellArea.left, cellArea.top}).second) continue;
            CellFormatRef cell(nullptr, nullptr);
            doc.getOrAddCell(cell, row, column);
            const ContentRecord& record = *cell.owner();
            // A value cell with nothing stored counts as holding its domain's empty value, so
            // assigning that value changes nothing. A cell with neither a typed value nor a value
            // type is assigned in any case.
            const bool unchanged = record.hasProperty(ContentRecord::kTypedValue)
                                       ? record.getTypedValue().equals(value)
                                       : cell.format().hasProperty(kPropValueType) &&
                                             valueDomain(cell.format()).emptyValue().equals(value);
            if (unchanged) continue;
            doc.markCellChanged(row, column);
            // Column first, then row: refreshCellValueText reads the pair in this order.
            const int32_t position[2] = {column, row};
            assignCellValue(cell, value, position);
            // Comes after the assignment, which may have set an alignment in the handle's format.
            doc.applyRecordFormat(cell);
        }
    }
    doc.clipRangeListeners(area);
}

void CellValues::refreshCellValueText(ContentRecord& record, const CellFormat& format, const int32_t* position)
{
    ITabraDocument& doc = parts_.document;
    if (parts_.settings.templateMode || !hasFlag(format, kPropContainsValue)) return;
    // A cell filled from a parameter keeps the text it has.
    if (format.hasProperty(kPropFillType) && format.fillType() == kFillParameter) return;
    std::optional<std::u16string> formatString = formatStringOf(doc, parts_.text, format);
    // Nearest format first: the search stops at the first one with a format string. Without a
    // position there is no row or column to ask, and the default format is not consulted either.
    if (!formatString && position) {
        const int32_t column = position[0];
        const int32_t row = position[1];
        int64_t* rowFormat = nullptr;
        const CellFormat* columnFormat = nullptr;
        if (doc.findRow(row, rowFormat))
            formatString = formatStringOf(doc, parts_.text, *doc.getFormat(static_cast<uint64_t>(*rowFormat)));
        // The same column number can have a different format in each column set, so the set of
        // this row decides.
        if (!formatString && doc.findColumnFormat(doc.getColumnSetOfRow(row).get(), column, columnFormat))
            formatString = formatStringOf(doc, parts_.text, *columnFormat);
        if (!formatString) formatString = formatStringOf(doc, parts_.text, doc.getDefaultFormatRecord());
    }
    const bool hasTypedValue = record.hasProperty(ContentRecord::kTypedValue);
    std::u16string text;
    if (!formatString && format.hasProperty(kPropValueType)) {
        // The stored value is put into the domain of the present format, which need not be the one
        // it was stored under; this is what lets the text follow a change of type.
        const core::TypeDomain domain = valueDomain(format);
        text = core::format(hasTypedValue ? core::TypedValue(domain, record.getTypedValue().value())
                                          : core::TypedValue(domain));
    } else if (hasTypedValue) {
        text = core::format(record.getTypedValue().value(), formatString.value_or(u""));
    } else {
        text = core::format(valueDomain(format).emptyValue(), formatString.value_or(u""));
    }
    core::LocalWString texts;
    parts_.text.setLocalText(texts, text);
    record.setText(texts);
}

void CellValues::refreshAreaValueTexts(const AreaRef& area)
{
    ITabraDocument& doc = parts_.document;
    core::Rect bounds, after, fromStart;
    doc.getAreaBounds(area, false, bounds, after, fromStart);
    // Only the rows that exist can have cells.
    RowMap& rowMap = parts_.rows.rowMap();
    // Starts at the first existing row at or after top. With rows 2, 7 and 40 and bounds from 5 to
    // 40, only row 7 is visited, bottom being exclusive.
    for (auto entry = rowMap.lower_bound(bounds.top); entry != rowMap.end() && entry->first < bounds.bottom; ++entry) {
        const int32_t row = entry->first;
        CellVector* cells = nullptr;
        // The column set is tested first, so that cells are not requested for rows outside the
        // area.
        if (!rowBelongsToArea(doc, row, area) || !doc.getRowCells(row, cells) || !cells) continue;
        for (CellRecord& cell : cells->records()) {
            // Skips rather than stops, so the loop does not depend on the records being in column
            // order.
            if (cell.column < bounds.left || cell.column >= bounds.right) continue;
            const int32_t position[2] = {cell.column, row};
            refreshCellValueText(cell.properties, *doc.getFormat(cell.properties.getFormatIndex()), position);
        }
    }
}

void CellValues::refreshAllValueTexts()
{
    ITabraDocument& doc = parts_.document;
    if (doc.hasDistributedKey()) {
        // Only what is in memory: nothing is fetched from the row source for this.
        for (auto& [row, entry] : parts_.rows.rowMap())
            if (entry.cells) refreshRowValueTexts(row, *entry.cells);
    } else {
        for (const auto& entry : parts_.rows.rowMap()) {
            CellVector* cells = nullptr;
            if (doc.getRowCells(entry.first, cells) && cells) refreshRowValueTexts(entry.first, *cells);
        }
    }
    for (const auto& drawing : parts_.drawings.list()) {
        ContentRecord& content = drawing->getContent();
        // A drawing has no cell position, so only its own format can supply a format string.
        refreshCellValueText(content, *doc.getFormat(content.getFormatIndex()), nullptr);
    }
}

void CellValues::refreshRowValueTexts(int32_t row, CellVector& cells)
{
    for (CellRecord& cell : cells.records()) {
        const int32_t position[2] = {cell.column, row};
        refreshCellValueText(cell.properties, *parts_.document.getFormat(cell.properties.getFormatIndex()), position);
    }
}

}  // namespace tabra
