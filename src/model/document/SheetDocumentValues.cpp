// Values of cells and the display texts that follow them: assigning a value to a cell or an area,
// reading it back, recomputing the texts of value cells after a change of format or language, and
// a number typed as text in canonical form.
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/NumericFormat.h"
#include "core/TypeIds.h"
#include "core/ValueFormat.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatRef.h"
#include "model/settings/LanguageCodeVersion.h"
#include "model/sheet/EditLimits.h"
#include "model/text/NumberTextDigits.h"

namespace tabra {

namespace {

// Up to this compatibility version a number typed as text is rewritten in its plain form.
constexpr int32_t kPlainNumberTextVersion = 80308;

bool hasFlag(const CellFormat& format, int property)
{
    uint32_t value = 0;
    return format.getProperty(property, value) && value != 0;
}

// The format's own format string in the document's language; nothing without one.
std::optional<std::u16string> formatStringOf(SheetDocument& document, const CellFormat& format)
{
    if (!format.hasProperty(kPropFormat)) return std::nullopt;
    core::LocalWString formatString;
    std::u16string text;
    return document.getLocalText(text, document.getFormatString(formatString, format.storedValue(kPropFormat)));
}

// Whether the row counts for the area: for columns and rectangles only rows of its column set.
bool rowBelongsToArea(SheetDocument& document, int32_t row, const AreaRef& area)
{
    if (area.kind() != AreaKind::Columns && area.kind() != AreaKind::Rectangle) return true;
    return document.getColumnSetOfRow(row) == ColumnSet::from(area.getOwner().get());
}

}  // namespace

core::TypeDomain SheetDocument::getValueDomain(const CellFormat& format)
{
    return core::TypeDomain(getTypePattern(static_cast<int32_t>(format.storedValue(kPropValueType))));
}

bool SheetDocument::getCellValue(const FormatPairView& view, core::TypedValue& out)
{
    const CellFormat* format = view.second();
    if (!format || !hasFlag(*format, kPropContainsValue) || !format->hasProperty(kPropValueType)) return false;
    const ContentRecord* record = view.first();
    out = record && record->hasProperty(ContentRecord::kTypedValue) ? record->getTypedValue()
                                                                             : core::TypedValue(getValueDomain(*format));
    return true;
}

void SheetDocument::assignCellValue(CellFormatRef& handle, const core::GenericValue& value, const int32_t* position)
{
    ContentRecord& record = *handle.owner();
    CellFormat& format = handle.format();
    if (format.hasProperty(kPropValueType)) {
        // Converted first: a value the domain refuses leaves the record as it was.
        const core::TypedValue typed(getValueDomain(format), value);
        record.expand();
        record.setTypedValue(&typed);
        refreshCellValueText(record, format, position);
        return;
    }
    const bool automaticAlignment = !format.hasProperty(kPropHorizontalAlignment) ||
                                    format.horizontalAlignment() == kAlignAutomatic;
    if (automaticAlignment && value.type().getCLSID() == core::kNumberTypeId)
        format.setProperty(kPropHorizontalAlignment, settings_.textDirection == 0 ? kAlignRight : kAlignLeft);
    const std::u16string text = core::format(value, formatStringOf(*this, format).value_or(u""));
    core::LocalWString texts;
    if (hasLanguageCode() && getCompatibilityVersion() > kLanguageCodeVersion) texts = record.getLocalString();
    setLocalText(texts, text);
    record.setText(texts);
}

void SheetDocument::setAreaValue(const AreaRef& area, const core::GenericValue& value)
{
    core::Rect bounds, after, fromStart;
    getAreaBounds(area, false, bounds, after, fromStart);
    // Every cell of the area is made: refused before anything changes when they are too many.
    if (uint64_t(bounds.right - bounds.left) * uint64_t(bounds.bottom - bounds.top) > static_cast<uint64_t>(kMaxCellsPerEdit))
        throw TabraException(TabraException::kFailure, u"an area value would make more cells than one edit may make");
    if (const core::ComPtr<IChangeLog> recorder = activeUndoRecorder()) recorder->record(kChangeCells, area, 1, 0);
    std::set<std::pair<int32_t, int32_t>> handled;
    for (int32_t row = bounds.top; row < bounds.bottom; ++row) {
        if (!rowBelongsToArea(*this, row, area)) continue;
        for (int32_t column = bounds.left; column < bounds.right; ++column) {
            core::Rect cellArea{column, row, column, row};
            if (hasMergedAreas()) getCellArea(cellArea, row, column);
            if (!handled.insert({cellArea.left, cellArea.top}).second) continue;
            CellFormatRef cell(nullptr, nullptr);
            getOrAddCell(cell, row, column);
            const ContentRecord& record = *cell.owner();
            const bool unchanged =
                record.hasProperty(ContentRecord::kTypedValue)
                    ? record.getTypedValue().equals(value)
                    : cell.format().hasProperty(kPropValueType) && getValueDomain(cell.format()).emptyValue().equals(value);
            if (unchanged) continue;
            markCellChanged(row, column);
            const int32_t position[2] = {column, row};
            assignCellValue(cell, value, position);
            applyRecordFormat(cell);
        }
    }
    clipRangeListeners(area);
}

void SheetDocument::refreshCellValueText(ContentRecord& record, const CellFormat& format, const int32_t* position)
{
    if (settings_.templateMode || !hasFlag(format, kPropContainsValue)) return;
    if (format.hasProperty(kPropFillType) && format.fillType() == kFillParameter) return;
    std::optional<std::u16string> formatString = formatStringOf(*this, format);
    if (!formatString && position) {
        const int32_t column = position[0];
        const int32_t row = position[1];
        int64_t* rowFormat = nullptr;
        const CellFormat* columnFormat = nullptr;
        if (findRow(row, rowFormat)) formatString = formatStringOf(*this, *getFormat(static_cast<uint64_t>(*rowFormat)));
        if (!formatString && findColumnFormat(getColumnSetOfRow(row).get(), column, columnFormat))
            formatString = formatStringOf(*this, *columnFormat);
        if (!formatString) formatString = formatStringOf(*this, getDefaultFormatRecord());
    }
    const bool hasTypedValue = record.hasProperty(ContentRecord::kTypedValue);
    std::u16string text;
    if (!formatString && format.hasProperty(kPropValueType)) {
        const core::TypeDomain domain = getValueDomain(format);
        text = core::format(hasTypedValue ? core::TypedValue(domain, record.getTypedValue().value()) : core::TypedValue(domain));
    } else if (hasTypedValue) {
        text = core::format(record.getTypedValue().value(), formatString.value_or(u""));
    } else {
        text = core::format(getValueDomain(format).emptyValue(), formatString.value_or(u""));
    }
    core::LocalWString texts;
    setLocalText(texts, text);
    record.setText(texts);
}

void SheetDocument::refreshAreaValueTexts(const AreaRef& area)
{
    core::Rect bounds, after, fromStart;
    getAreaBounds(area, false, bounds, after, fromStart);
    // Only the rows that exist can have cells.
    RowMap& rowMap = rows_.rowMap();
    for (auto entry = rowMap.lower_bound(bounds.top); entry != rowMap.end() && entry->first < bounds.bottom; ++entry) {
        const int32_t row = entry->first;
        CellVector* cells = nullptr;
        if (!rowBelongsToArea(*this, row, area) || !getRowCells(row, cells) || !cells) continue;
        for (CellRecord& cell : cells->records()) {
            if (cell.column < bounds.left || cell.column >= bounds.right) continue;
            const int32_t position[2] = {cell.column, row};
            refreshCellValueText(cell.properties, *getFormat(cell.properties.getFormatIndex()), position);
        }
    }
}

void SheetDocument::refreshAllValueTexts()
{
    const auto refreshRow = [this](int32_t row, CellVector& cells) {
        for (CellRecord& cell : cells.records()) {
            const int32_t position[2] = {cell.column, row};
            refreshCellValueText(cell.properties, *getFormat(cell.properties.getFormatIndex()), position);
        }
    };
    if (hasDistributedKey()) {
        // Only what is in memory: nothing is fetched from the row source for this.
        for (auto& [row, entry] : rows_.rowMap())
            if (entry.cells) refreshRow(row, *entry.cells);
    } else {
        for (const auto& entry : rows_.rowMap()) {
            CellVector* cells = nullptr;
            if (getRowCells(entry.first, cells) && cells) refreshRow(entry.first, *cells);
        }
    }
    for (const auto& drawing : drawings_.list()) {
        ContentRecord& content = drawing->getContent();
        refreshCellValueText(content, *getFormat(content.getFormatIndex()), nullptr);
    }
}

std::u16string& SheetDocument::normalizeNumberText(std::u16string& out, std::u16string_view text)
{
    out.clear();
    if (text.empty()) return out;
    const bool plainForm = getCompatibilityVersion() <= kPlainNumberTextVersion;
    if (plainForm && (text.starts_with(u"0") || text.starts_with(u"-0"))) return out;
    if (text.find_first_of(u"0123456789") == std::u16string_view::npos) return out;
    core::Numeric number;
    if (!core::Value(text).getNumeric(number)) return out;
    const size_t first = text.find_first_not_of(u' ');
    const size_t last = text.find_last_not_of(u' ');
    const std::u16string_view trimmed = text.substr(first, last - first + 1);
    std::u16string candidate;
    if (plainForm) {
        candidate = core::Value(number).getString();
    } else {
        std::u16string_view digits = trimmed;
        while (!digits.empty() && digits.front() == u'-') digits.remove_prefix(1);
        uint64_t integerDigits = 0;
        uint64_t fractionDigits = 0;
        countNumberTextDigits(digits, integerDigits, fractionDigits);
        if (number.isZero() && integerDigits == 0) return out;
        const int minInt = static_cast<int>(std::min<uint64_t>(integerDigits, core::NumericFormat::kMaxFormatDigits));
        const int frac = static_cast<int>(std::min<uint64_t>(fractionDigits, core::NumericFormat::kMaxFormatDigits));
        candidate = core::NumericFormat::getProcessDefault().format(number, minInt, minInt, frac, frac);
    }
    if (candidate == trimmed) return out;
    out.assign(text.substr(0, first));
    out += candidate;
    out += text.substr(last + 1);
    return out;
}

}  // namespace tabra
