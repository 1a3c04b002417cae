// The effective format of a cell: the document's default format, then the column's format in the
// row's column set, then the row's format, then the cell's own, a later level winning; and what
// depends on it: the effective font, the horizontal alignment in force and the indent in force,
// and the incomplete-cell mark.
#include <climits>

#include "core/Font.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "model/areaformat/SheetAreaFormats.h"
#include "model/content/FormatPairView.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/MergedFormatMemo.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/CellAccessor.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetGroups.h"

namespace tabra {

namespace {

// Takes every property of level that excluded does not name.
void mergeLevel(const CellFormat& level, uint64_t excluded, CellFormat& out)
{
    const uint64_t taken = level.mask() & ~excluded & kAllCellFormatProperties;
    if (taken != 0) CellFormat::copyTo(level, out, taken, false);
}

bool flagSet(const CellFormat& format, int n)
{
    uint32_t value = 0;
    return format.getProperty(n, value) && value != 0;
}

bool isNumberType(const core::Value& value) { return value.type().getCLSID() == core::kNumberTypeId; }

}  // namespace

const CellRecord* SheetAreaFormats::effectiveLevels(int32_t row, int32_t column, MergedFormatKey& key)
{
    key = MergedFormatKey{.epoch = pool().epoch(), .defaultIndex = defaultIndex_};
    int64_t* columnIndex = nullptr;
    if (findColumnEntryOfRow(row, column, columnIndex)) key.columnIndex = *columnIndex;
    ITabraDocument& doc = document();
    CellVector* cells = nullptr;
    int64_t* rowFormat = nullptr;
    if (!doc.getRowCells(row, cells) || !doc.findRow(row, rowFormat)) return nullptr;
    key.rowIndex = *rowFormat;
    return cells->find(column);
}

void SheetAreaFormats::mergeLevelsOf(const MergedFormatKey& key, CellFormat& out)
{
    const auto level = [this](int64_t index) -> const CellFormat& { return format(static_cast<uint64_t>(index)); };
    out.clear();
    mergeLevel(level(key.defaultIndex), 0, out);
    // A column format's height holds its page flags; one with nothing else adds nothing.
    if (key.columnIndex != MergedFormatKey::kAbsentLevel) {
        const CellFormat& columnFormat = level(key.columnIndex);
        if ((columnFormat.mask() & ~propertyBit(kPropHeight)) != 0)
            mergeLevel(columnFormat, propertyBit(kPropHeight), out);
    }
    // A row format's width holds the row's page flags.
    if (key.rowIndex != MergedFormatKey::kAbsentLevel) mergeLevel(level(key.rowIndex), propertyBit(kPropWidth), out);
    if (key.cellIndex != MergedFormatKey::kAbsentLevel) mergeLevel(level(key.cellIndex), 0, out);
}

void SheetAreaFormats::mergeEffectiveFormat(const MergedFormatKey& key, CellFormat& out)
{
    // Indexes beyond the pool read as the empty record until the pool grows: only a merge of
    // pooled records is remembered.
    const auto pooled = [this](int64_t index) {
        return index == MergedFormatKey::kAbsentLevel || (index >= 0 && static_cast<uint64_t>(index) < pool().size());
    };
    if (!pooled(key.defaultIndex) || !pooled(key.columnIndex) || !pooled(key.rowIndex) || !pooled(key.cellIndex)) {
        mergeLevelsOf(key, out);
        return;
    }
    out = MergedFormatMemo::merged(key, [&](CellFormat& merged) { mergeLevelsOf(key, merged); });
}

void SheetAreaFormats::effectiveFormat(int32_t row, int32_t column, CellFormat& out, bool resolveAlignment, bool mirror)
{
    MergedFormatKey key;
    const CellRecord* cell = effectiveLevels(row, column, key);
    if (cell) key.cellIndex = static_cast<int64_t>(cell->properties.getFormatIndex());
    mergeEffectiveFormat(key, out);
    if (!cell || !resolveAlignment) return;
    const FormatPairView view(&cell->properties, &out);
    out.setProperty(kPropHorizontalAlignment, effectiveHorizontalAlignment(view, mirror));
}

void SheetAreaFormats::effectiveCell(int32_t row, int32_t column, CellAccessor& out, bool resolveAlignment,
                                     bool copyObjects, bool mirror)
{
    out.content = ContentRecord();
    MergedFormatKey key;
    const CellRecord* cell = effectiveLevels(row, column, key);
    if (cell) key.cellIndex = static_cast<int64_t>(cell->properties.getFormatIndex());
    mergeEffectiveFormat(key, out.format);
    if (!cell) return;
    ContentRecord::assign(cell->properties, out.content, ContentRecord::kAllProperties, false, copyObjects);
    out.content.setFormatIndex(cell->properties.getFormatIndex());
    if (resolveAlignment) out.format.setProperty(kPropHorizontalAlignment, effectiveHorizontalAlignment(out, mirror));
}

void SheetAreaFormats::resolveFont(const CellFormat& format, core::Font& font)
{
    // The font index is a pool index: its 16 bits read unsigned.
    if (format.hasProperty(kPropFont)) font = document().getFont(format.storedValue(kPropFont));
}

void SheetAreaFormats::effectiveFont(int32_t row, int32_t column, core::Font& out)
{
    // The platform's default font stands for the component's.
    out = core::Font();
    resolveFont(defaultRecord(), out);
    const CellFormat* columnFormat = nullptr;
    if (findColumnFormatOfRow(row, column, columnFormat)) resolveFont(*columnFormat, out);
    ITabraDocument& doc = document();
    CellVector* cells = nullptr;
    int64_t* rowFormat = nullptr;
    if (!doc.getRowCells(row, cells) || !doc.findRow(row, rowFormat)) return;
    resolveFont(format(static_cast<uint64_t>(*rowFormat)), out);
    if (const CellRecord* cell = cells->find(column)) resolveFont(format(cell->properties.getFormatIndex()), out);
}

uint32_t SheetAreaFormats::effectiveHorizontalAlignment(const FormatPairView& cell, bool mirror)
{
    const CellFormat* format = cell.second();
    // The text direction counts only for a mirrored alignment.
    const uint32_t textDirection = mirror ? document().getTextDirection() : 0;
    uint32_t alignment = kAlignLeft;
    const bool present = format && format->getProperty(kPropHorizontalAlignment, alignment);
    if (present && mirror && textDirection == kRightToLeftText) {
        if (alignment == kAlignLeft) alignment = kAlignRight;
        else if (alignment == kAlignRight) alignment = kAlignLeft;
    }
    if (present && alignment != kAlignAutomatic) return alignment;

    // Automatic: numbers to the right, everything else to the reading side.
    const uint32_t readingSide = mirror && textDirection != 0 ? kAlignRight : kAlignLeft;
    const ContentRecord* content = cell.first();
    if (content && content->hasProperty(ContentRecord::kTypedValue))
        return isNumberType(content->getTypedValue().value()) ? kAlignRight : readingSide;
    uint32_t valueType = 0;
    if (format && format->getProperty(kPropValueType, valueType)) {
        const core::Value empty =
            core::TypeDomain(document().getTypePattern(static_cast<int32_t>(valueType))).emptyValue();
        return isNumberType(empty) ? kAlignRight : readingSide;
    }
    return readingSide;
}

uint32_t SheetAreaFormats::effectiveIndent(const CellFormat& format, int32_t row)
{
    uint32_t indent = 0;
    format.getProperty(kPropIndent, indent);
    uint32_t step = 0;
    if (!format.getProperty(kPropAutoIndent, step) || step == 0) return indent;
    // The automatic indent grows by one step per level of the deepest row group around the row.
    const int32_t level = deepestRowGroupLevel(row);
    return level < 0 ? indent : indent + (static_cast<uint32_t>(level) + 1) * step;
}

int32_t SheetAreaFormats::deepestRowGroupLevel(int32_t row)
{
    ITabraDocument& doc = document();
    const int32_t index = doc.findGroupAt(false, row, INT32_MAX, nullptr, nullptr);
    return index < 0 ? -1 : doc.getRowGroups().at(index).level;
}

bool SheetAreaFormats::isMarkedIncomplete(const FormatPairView& cell)
{
    const CellFormat* format = cell.second();
    const ContentRecord* content = cell.first();
    const bool marked = format && flagSet(*format, kPropMarkIncomplete);
    if (!format || !flagSet(*format, kPropAutoMarkIncomplete)) return marked;
    if (flagSet(*format, kPropContainsValue)) {
        if (!content || !content->hasProperty(ContentRecord::kTypedValue)) return true;
        return !core::value_is_filled_ext(content->getTypedValue()) || marked;
    }
    if (!content || !content->hasProperty(ContentRecord::kText)) return true;
    std::u16string text;
    return host_.areaFormatText().getText(text, *content).empty() || marked;
}

}  // namespace tabra
