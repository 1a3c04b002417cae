// The record view of SpreadsheetDocumentRange: the area's first row titles the fields, every
// further row is a record, every column a field. It reads the document only.
#include <algorithm>
#include <cmath>
#include <limits>

#include "component/range/SpreadsheetDocumentRange.h"
#include "core/LocalWString.h"
#include "core/String.h"
#include "core/TypedValue.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

// The width of a field is the header column's width in these parts of its stored unit.
constexpr int32_t kFieldWidthNumerator = 4;
constexpr int32_t kFieldWidthDenominator = 8;

bool hasRows(AreaKind kind) noexcept { return kind == AreaKind::Rows || kind == AreaKind::Rectangle; }
bool hasColumns(AreaKind kind) noexcept { return kind == AreaKind::Columns || kind == AreaKind::Rectangle; }

bool isValueCell(const CellFormat* format) noexcept
{
    uint32_t contains = 0;
    return format && format->getProperty(kPropContainsValue, contains) && contains != 0;
}

bool valueTypeOf(const CellFormat* format, uint32_t& out) noexcept
{
    return format && format->getProperty(kPropValueType, out);
}

std::u16string textOf(ITabraDocument& document, const ContentRecord& content)
{
    std::u16string text;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document)) texts->getText(text, content);
    return text;
}

}  // namespace

int32_t SpreadsheetDocumentRange::rowOrigin() const noexcept
{
    return hasRows(state_.area.kind()) ? std::min(state_.area.top(), state_.area.bottom()) : 0;
}

int32_t SpreadsheetDocumentRange::columnOrigin() const noexcept
{
    return hasColumns(state_.area.kind()) ? std::min(state_.area.left(), state_.area.right()) : 0;
}

int32_t SpreadsheetDocumentRange::rowOfRecord(uint64_t index) const noexcept
{
    const int64_t row = static_cast<int64_t>(index) + 1 + rowOrigin();
    return static_cast<int32_t>(std::min<int64_t>(row, std::numeric_limits<int32_t>::max()));
}

int32_t SpreadsheetDocumentRange::columnOfField(uint32_t field) const noexcept
{
    const int64_t column = static_cast<int64_t>(field) + columnOrigin();
    return static_cast<int32_t>(std::min<int64_t>(column, std::numeric_limits<int32_t>::max()));
}

core::ComPtr<IRangeRecordHandle> SpreadsheetDocumentRange::handleAt(uint64_t index)
{
    return records_.recordAt(index);
}

bool SpreadsheetDocumentRange::indexOf(IUnknown* record, uint64_t& out) const noexcept
{
    RangeChildObject* child = RangeChildObject::of(record, records_);
    if (!child) return false;
    out = child->getIndex();
    return true;
}

// ---- IRangeRecordCursor --------------------------------------------------------------------

uint32_t SpreadsheetDocumentRange::queryFlags() { return 1; }

bool SpreadsheetDocumentRange::bindCursor(IUnknown* record, RangeCursorState& state)
{
    const core::ComPtr<IRangeRecord> found = core::query<IRangeRecord>(record);
    if (!found) return false;
    state.flags.fill(0);
    state.record = core::ComPtr<IUnknown>(record);
    return true;
}

bool SpreadsheetDocumentRange::getCellText(IUnknown* record, uint32_t field, core::GenericValue& out)
{
    uint64_t index = 0;
    ITabraDocument* document = state_.document;
    if (!document || !indexOf(record, index)) return false;
    FormatPairView cell;
    if (!document->findCell(rowOfRecord(index), columnOfField(field), cell)) {
        out.setString(u"");
        return true;
    }
    const CellFormat* format = cell.second();
    uint32_t valueType = 0;
    if (!isValueCell(format)) {
        out.setString(cell.first() ? textOf(*document, *cell.first()) : std::u16string());
    } else if (valueTypeOf(format, valueType)) {
        const ContentRecord* content = cell.first();
        if (content && content->hasProperty(ContentRecord::kTypedValue))
            out.assign(content->getTypedValue().value());
        else
            out.assign(core::TypedValue(core::TypeDomain(document->getTypePattern(static_cast<int32_t>(valueType)))).value());
    } else {
        out.clear();
    }
    return true;
}

core::ComPtr<IRangeRecordHandle> SpreadsheetDocumentRange::navigate(IUnknown* from, uint32_t mode)
{
    const uint64_t count = getRecordCount();
    uint64_t index = 0;
    switch (static_cast<RecordNavigation>(mode)) {
    case RecordNavigation::First:
        return from ? nullptr : handleAt(0);
    case RecordNavigation::Last:
        return from ? nullptr : handleAt(count == 0 ? 0 : count - 1);
    case RecordNavigation::Previous:
        return indexOf(from, index) && index > 0 ? handleAt(index - 1) : nullptr;
    case RecordNavigation::Next:
        return indexOf(from, index) && index + 1 < count ? handleAt(index + 1) : nullptr;
    case RecordNavigation::Same:
        return indexOf(from, index) ? handleAt(index) : nullptr;
    default:
        return nullptr;
    }
}

bool SpreadsheetDocumentRange::isNavigable() { return true; }

// ---- IRangeRecordPosition ------------------------------------------------------------------

uint64_t SpreadsheetDocumentRange::getRecordCount()
{
    ITabraDocument* document = state_.document;
    if (!document) return 0;
    const AreaRef& area = state_.area;
    if (hasRows(area.kind()))
        return static_cast<uint64_t>(std::abs(static_cast<int64_t>(area.bottom()) - area.top()));
    const int32_t used = document->getUsedRowCount();
    return used > 0 ? static_cast<uint64_t>(used - 1) : 0;
}

core::ComPtr<IRangeRecordHandle> SpreadsheetDocumentRange::recordAtFraction(double fraction)
{
    const uint64_t count = getRecordCount();
    if (count == 0 || !std::isfinite(fraction)) return nullptr;
    // The index lies among the records that exist, whatever the fraction.
    const double position = std::trunc(static_cast<double>(count) * fraction - 1.0);
    const double last = static_cast<double>(count - 1);
    return handleAt(static_cast<uint64_t>(std::clamp(position, 0.0, last)));
}

double SpreadsheetDocumentRange::fractionOfRecord(IUnknown* record)
{
    uint64_t index = 0;
    const uint64_t count = getRecordCount();
    if (!indexOf(record, index) || count < 2) return 0.0;
    return static_cast<double>(index) / static_cast<double>(count - 1);
}

// ---- IRangeRecordSpan ----------------------------------------------------------------------

bool SpreadsheetDocumentRange::collectRecords(IUnknown* a, IUnknown* b, std::vector<core::ComPtr<IRangeRecordHandle>>& out)
{
    uint64_t first = 0;
    uint64_t second = 0;
    if (!indexOf(a, first) || !indexOf(b, second)) return false;
    const uint64_t count = getRecordCount();
    if (count == 0) return true;
    // The walk stays among the records that exist.
    const uint64_t from = std::min({first, second, count - 1});
    const uint64_t to = std::min(std::max(first, second), count - 1);
    for (uint64_t index = from; index <= to; ++index)
        if (core::ComPtr<IRangeRecordHandle> handle = handleAt(index)) out.push_back(std::move(handle));
    return true;
}

// ---- IRangeRecordFields --------------------------------------------------------------------

uint32_t SpreadsheetDocumentRange::getFieldCount()
{
    ITabraDocument* document = state_.document;
    if (!document) return 0;
    const AreaRef& area = state_.area;
    if (!hasColumns(area.kind())) return document->getTableSize().first;
    return static_cast<uint32_t>(std::abs(static_cast<int64_t>(area.right()) - area.left()) + 1);
}

uint32_t SpreadsheetDocumentRange::fieldOfPosition(uint32_t position) { return position; }

// The type a field takes from cells that do not exist.
SpreadsheetDocumentRange::FieldType SpreadsheetDocumentRange::missingCellType()
{
    return {core::TypeDomainPattern(core::kStringTypeId), 1};
}

void SpreadsheetDocumentRange::computeFieldTypes()
{
    ITabraDocument& document = *state_.document;
    const uint64_t records = getRecordCount();
    // Only the cells of the used table are asked for: every cell beyond it is missing and adds
    // the same type as the first missing cell, so an area far larger than the table costs no
    // more than the table.
    const int64_t usedRecords = std::max<int64_t>(0, int64_t{document.getUsedRowCount()} - rowOfRecord(0));
    const uint64_t scanned = std::min<uint64_t>(records, static_cast<uint64_t>(usedRecords));
    const int64_t usedFields = std::max<int64_t>(0, int64_t{document.getTableSize().first} - columnOrigin());
    const uint32_t fields = static_cast<uint32_t>(std::min<int64_t>(getFieldCount(), usedFields));
    fieldTypes_.assign(fields, FieldType{});
    for (uint32_t field = 0; field < fields; ++field) {
        FieldType& type = fieldTypes_[field];
        bool first = true;
        const auto add = [&type, &first](FieldType contribution) {
            if (first) {
                type = std::move(contribution);
                first = false;
                return;
            }
            type.pattern.merge(contribution.pattern);
            type.stringLength = std::max(type.stringLength, contribution.stringLength);
        };
        for (uint64_t record = 0; record < scanned; ++record) {
            FormatPairView cell;
            uint32_t valueType = 0;
            if (!document.findCell(rowOfRecord(record), columnOfField(field), cell)) {
                add(missingCellType());
            } else if (valueTypeOf(cell.second(), valueType)) {
                FieldType contribution{document.getTypePattern(static_cast<int32_t>(valueType)), 0};
                const ContentRecord* content = cell.first();
                if (content && content->getTypedValue().value().isString())
                    contribution.stringLength =
                        std::max<uint32_t>(1, static_cast<uint32_t>(content->getTypedValue().value().getString().size()));
                add(std::move(contribution));
            } else {
                size_t longest = 1;
                if (cell.first()) {
                    const core::LocalWString texts = cell.first()->getLocalString();
                    for (const auto& [language, text] : texts.content()) longest = std::max(longest, text.size());
                }
                add({core::TypeDomainPattern(core::kStringTypeId), static_cast<uint32_t>(longest)});
            }
        }
        if (scanned < records) add(missingCellType());
    }
    fieldTypesReady_ = true;
}

bool SpreadsheetDocumentRange::describeField(uint32_t field, RangeFieldDescription& out)
{
    ITabraDocument* document = state_.document;
    if (!document) return false;
    if (!fieldTypesReady_) computeFieldTypes();
    const int32_t headerRow = rowOrigin();
    const int32_t headerColumn = columnOfField(field);
    // A field beyond the used table has only missing cells.
    const FieldType type = field < fieldTypes_.size() ? fieldTypes_[field]
                           : getRecordCount() > 0     ? missingCellType()
                                                      : FieldType{};
    out.type = type.pattern;
    out.stringLength = type.stringLength;
    out.width = static_cast<uint32_t>(document->getColumnWidthOfRow(headerRow, headerColumn) * kFieldWidthNumerator /
                                      kFieldWidthDenominator);
    out.flag = 1;
    FormatPairView header;
    if (!document->findCell(headerRow, headerColumn, header) || !header.first()) {
        out.name.clear();
        out.secondName.clear();
        out.title.clear();
        return true;
    }
    out.title = textOf(*document, *header.first());
    out.name = core::synonym_to_name(out.title);
    out.secondName = out.name;
    return true;
}

// ---- IRangeRecordValues --------------------------------------------------------------------

bool SpreadsheetDocumentRange::getCellValue(IUnknown* record, uint32_t field, core::GenericValue& out)
{
    uint64_t index = 0;
    ITabraDocument* document = state_.document;
    if (!document || !indexOf(record, index)) return false;
    FormatPairView cell;
    const bool found = document->findCell(rowOfRecord(index), columnOfField(field), cell);
    if (found && cell.first() && cell.first()->hasProperty(ContentRecord::kValue))
        out.assign(cell.first()->getValue());
    else
        out.clear();
    return true;
}

}  // namespace tabra
