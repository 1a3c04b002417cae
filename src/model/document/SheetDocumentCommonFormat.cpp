// The common format of an area's cells and of a list of drawings: the first item is the
// reference, and the agreement mask keeps the properties on which every further item agrees with
// it (format properties in bits 0 to 47, content record properties in bits 48 to 63).
#include <algorithm>

#include "core/Font.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingChange.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/CellAccessor.h"

namespace tabra {

namespace {

constexpr uint64_t kEverythingAgrees = ~uint64_t{0};

// Where two items agree: their content records shifted above the format bits, and their formats.
uint64_t agreementOf(const ContentRecord& a, const ContentRecord& b, const CellFormat& formatA,
                     const CellFormat& formatB)
{
    const uint64_t records = ContentRecord::equals(a, b, &formatB, nullptr) & 0xFFFFu;
    return (records << kContentMaskShift) | (CellFormat::equalMask(formatA, formatB) & kFormatPartOfCombinedMask);
}

// Where two formats agree; the content record bits are left as they are.
uint64_t formatAgreementOf(const CellFormat& a, const CellFormat& b)
{
    return CellFormat::equalMask(a, b) | ~kFormatPartOfCombinedMask;
}

}  // namespace

uint64_t SheetDocument::getAreaCommonFormat(const AreaRef& area, CellAccessor& out, uint32_t* fontDifference, bool mergedEdge,
                                       bool effective)
{
    const AreaKind kind = area.kind();
    core::Rect bounds, after, fromStart;
    getAreaBounds(area, false, bounds, after, fromStart);
    const auto [tableWidth, tableRows] = getTableSize();
    // An area beyond the table still examines its first row and column.
    const int64_t rowEnd = std::max<int64_t>(std::min<int64_t>(bounds.bottom, tableRows), int64_t{bounds.top} + 1);
    const int64_t columnEnd = std::max<int64_t>(std::min<int64_t>(bounds.right, tableWidth), int64_t{bounds.left} + 1);
    const int32_t firstRow = bounds.top;
    const int32_t firstColumn = bounds.left;
    const core::ComPtr<ColumnSet> owner(&setOrDefault(ColumnSet::from(area.getOwner().get()).get()));
    const bool ownRowsOnly = kind == AreaKind::Columns || kind == AreaKind::Rectangle;

    out.format.clear();
    out.content = ContentRecord();
    core::Font referenceFont;
    if (fontDifference) *fontDifference = 0;
    const auto compareFont = [&](int32_t row, int32_t column) {
        if (!fontDifference) return;
        core::Font font;
        getEffectiveCellFont(row, column, font);
        *fontDifference |= core::fonts_diff(referenceFont, font);
    };
    const auto isProcessed = [&](int32_t row, int32_t column) {
        const core::Rect cell = cellAreaAt(row, column);
        if (!mergedEdge) return cell.top == row && cell.left == column;
        return (row == cell.top || (row == cell.bottom && row == firstRow)) &&
               (column == cell.left || (column == cell.right && column == firstColumn));
    };

    uint64_t agreement = kEverythingAgrees;
    bool referenceTaken = false;
    for (int64_t r = firstRow; r < rowEnd; ++r) {
        const auto row = static_cast<int32_t>(r);
        const core::ComPtr<ColumnSet> rowSet = getColumnSetOfRow(row);
        if (ownRowsOnly && rowSet != owner) continue;
        if (!referenceTaken) {
            referenceTaken = true;
            if (effective) {
                getEffectiveCell(row, firstColumn, out, false, true, false);
                getEffectiveCellFont(row, firstColumn, referenceFont);
            } else {
                switch (kind) {
                case AreaKind::Table:
                    getDefaultFormat(out.format);
                    return out.format.mask();
                case AreaKind::Rows:
                    getRowFormat(row, out.format);
                    break;
                case AreaKind::Columns:
                    getColumnFormat(firstColumn, owner.get(), out.format);
                    break;
                default:
                    getEffectiveCell(firstRow, firstColumn, out, false, true, false);
                    break;
                }
                resolveCellFont(out.format, referenceFont);
            }
        }
        int64_t* rowFormat = nullptr;
        if (findRow(row, rowFormat)) {
            for (int64_t c = firstColumn; c < columnEnd; ++c) {
                const auto column = static_cast<int32_t>(c);
                if (!isProcessed(row, column)) continue;
                CellAccessor cell;
                getEffectiveCell(row, column, cell, false, true, false);
                agreement &= agreementOf(out.content, cell.content, out.format, cell.format);
                compareFont(row, column);
            }
            continue;
        }
        // A row that does not exist looks like its column entries within the area.
        bool compared = false;
        for (auto it = rowSet->lowerBound(firstColumn); it != rowSet->end() && it->first < columnEnd; ++it) {
            if (!isProcessed(row, it->first)) continue;
            CellFormat format;
            getEffectiveCellFormat(row, it->first, format, false, false);
            agreement &= formatAgreementOf(out.format, format);
            compared = true;
        }
        if (!compared) {
            CellFormat format;
            getEffectiveCellFormat(row, firstColumn, format, false, false);
            agreement &= formatAgreementOf(out.format, format);
        }
    }
    if (referenceTaken) return agreement;

    // No row uses the area's column set (every row counts for the other kinds): the first
    // column's format or the first cell answers.
    if (kind == AreaKind::Columns)
        getColumnFormat(firstColumn, owner.get(), out.format);
    else
        getEffectiveCell(firstRow, firstColumn, out, false, true, false);
    return agreement;
}

uint64_t SheetDocument::getDrawingsCommonFormat(const DrawingList& drawings, DrawingChange& out, uint32_t& fontDifference)
{
    fontDifference = 0;
    if (drawings.empty() || !drawings.front()) return kEverythingAgrees;
    DrawingItem& first = *drawings.front();
    out = DrawingChange(first, *getFormat(first.getContent().getFormatIndex()));
    const auto fontOf = [this](const CellFormat& format) {
        core::Font font;
        resolveCellFont(format, font);
        return font;
    };
    const core::Font referenceFont = fontOf(out.format());
    uint64_t agreement = kEverythingAgrees;
    for (size_t i = 1; i < drawings.size(); ++i) {
        if (!drawings[i]) continue;
        const ContentRecord& content = drawings[i]->getContent();
        const CellFormat& format = *getFormat(content.getFormatIndex());
        agreement &= agreementOf(first.getContent(), content, out.format(), format);
        fontDifference |= core::fonts_diff(referenceFont, fontOf(format));
    }
    return agreement;
}

}  // namespace tabra
