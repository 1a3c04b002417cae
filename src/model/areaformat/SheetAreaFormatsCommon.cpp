// The common format of an area's cells and of a list of drawings: the first item is the
// reference, and the agreement mask keeps the properties on which every further item agrees with
// it (format properties in bits 0 to 47, content record properties in bits 48 to 63).
#include <algorithm>
#include <utility>

#include "core/Font.h"
#include "model/areaformat/SheetAreaFormats.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/CellAccessor.h"
#include "model/sheet/RowStorage.h"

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

// One walk over the cells of an area: the reference taken from the first row examined, then the
// agreement of every further cell (or column entry of a row that does not exist) with it.
class AreaCommonFormatScan {
public:
    // owner: the area's column set, the default set for none.
    AreaCommonFormatScan(SheetAreaFormats& formats, ITabraDocument& document, const AreaRef& area,
                         core::ComPtr<ColumnSet> owner, CellAccessor& out, uint32_t* fontDifference, bool mergedEdge,
                         bool effective);

    // The agreement mask; out holds the reference.
    uint64_t run();

private:
    // The reference of the first row examined; false (out holding the default format) when a
    // table's own formats are asked for, which the default format answers alone.
    bool takeReference(int32_t row);
    // The agreement of the cells of a row that exists, and of the column entries of one that does
    // not (which looks like them within the area).
    void compareCells(int32_t row);
    void compareColumnEntries(int32_t row, ColumnSet& rowSet);
    bool isProcessed(int32_t row, int32_t column);
    void compareFont(int32_t row, int32_t column);

    SheetAreaFormats& formats_;
    ITabraDocument& document_;
    const AreaKind kind_;
    CellAccessor& out_;
    uint32_t* fontDifference_;
    const bool mergedEdge_;
    const bool effective_;
    core::ComPtr<ColumnSet> owner_;
    int32_t firstRow_ = 0;
    int32_t firstColumn_ = 0;
    int64_t rowEnd_ = 0;
    int64_t columnEnd_ = 0;
    core::Font referenceFont_;
    uint64_t agreement_ = kEverythingAgrees;
};

AreaCommonFormatScan::AreaCommonFormatScan(SheetAreaFormats& formats, ITabraDocument& document, const AreaRef& area,
                                           core::ComPtr<ColumnSet> owner, CellAccessor& out, uint32_t* fontDifference,
                                           bool mergedEdge, bool effective)
    : formats_(formats), document_(document), kind_(area.kind()), out_(out), fontDifference_(fontDifference),
      mergedEdge_(mergedEdge), effective_(effective), owner_(std::move(owner))
{
    core::Rect bounds, after, fromStart;
    document.getAreaBounds(area, false, bounds, after, fromStart);
    const auto [tableWidth, tableRows] = document.getTableSize();
    // An area beyond the table still examines its first row and column.
    rowEnd_ = std::max<int64_t>(std::min<int64_t>(bounds.bottom, tableRows), int64_t{bounds.top} + 1);
    columnEnd_ = std::max<int64_t>(std::min<int64_t>(bounds.right, tableWidth), int64_t{bounds.left} + 1);
    firstRow_ = bounds.top;
    firstColumn_ = bounds.left;
}

uint64_t AreaCommonFormatScan::run()
{
    const bool ownRowsOnly = kind_ == AreaKind::Columns || kind_ == AreaKind::Rectangle;
    out_.format.clear();
    out_.content = ContentRecord();
    if (fontDifference_) *fontDifference_ = 0;

    bool referenceTaken = false;
    for (int64_t r = firstRow_; r < rowEnd_; ++r) {
        const auto row = static_cast<int32_t>(r);
        const core::ComPtr<ColumnSet> rowSet = document_.getColumnSetOfRow(row);
        if (ownRowsOnly && rowSet != owner_) continue;
        if (!referenceTaken) {
            referenceTaken = true;
            if (!takeReference(row)) return out_.format.mask();
        }
        int64_t* rowFormat = nullptr;
        if (document_.findRow(row, rowFormat)) compareCells(row);
        else compareColumnEntries(row, *rowSet);
    }
    if (referenceTaken) return agreement_;

    // No row uses the area's column set (every row counts for the other kinds): the first
    // column's format or the first cell answers.
    if (kind_ == AreaKind::Columns) formats_.columnFormat(firstColumn_, owner_.get(), out_.format);
    else formats_.effectiveCell(firstRow_, firstColumn_, out_, false, true, false);
    return agreement_;
}

bool AreaCommonFormatScan::takeReference(int32_t row)
{
    if (effective_) {
        formats_.effectiveCell(row, firstColumn_, out_, false, true, false);
        formats_.effectiveFont(row, firstColumn_, referenceFont_);
        return true;
    }
    switch (kind_) {
    case AreaKind::Table: formats_.defaultFormat(out_.format); return false;
    case AreaKind::Rows: formats_.rowFormat(row, out_.format); break;
    case AreaKind::Columns: formats_.columnFormat(firstColumn_, owner_.get(), out_.format); break;
    default: formats_.effectiveCell(firstRow_, firstColumn_, out_, false, true, false); break;
    }
    formats_.resolveFont(out_.format, referenceFont_);
    return true;
}

void AreaCommonFormatScan::compareCells(int32_t row)
{
    for (int64_t c = firstColumn_; c < columnEnd_; ++c) {
        const auto column = static_cast<int32_t>(c);
        if (!isProcessed(row, column)) continue;
        CellAccessor cell;
        formats_.effectiveCell(row, column, cell, false, true, false);
        agreement_ &= agreementOf(out_.content, cell.content, out_.format, cell.format);
        compareFont(row, column);
    }
}

void AreaCommonFormatScan::compareColumnEntries(int32_t row, ColumnSet& rowSet)
{
    bool compared = false;
    for (auto it = rowSet.lowerBound(firstColumn_); it != rowSet.end() && it->first < columnEnd_; ++it) {
        if (!isProcessed(row, it->first)) continue;
        CellFormat format;
        formats_.effectiveFormat(row, it->first, format, false, false);
        agreement_ &= formatAgreementOf(out_.format, format);
        compared = true;
    }
    if (!compared) {
        CellFormat format;
        formats_.effectiveFormat(row, firstColumn_, format, false, false);
        agreement_ &= formatAgreementOf(out_.format, format);
    }
}

bool AreaCommonFormatScan::isProcessed(int32_t row, int32_t column)
{
    const core::Rect cell = formats_.cellAreaAt(row, column);
    if (!mergedEdge_) return cell.top == row && cell.left == column;
    return (row == cell.top || (row == cell.bottom && row == firstRow_)) &&
           (column == cell.left || (column == cell.right && column == firstColumn_));
}

void AreaCommonFormatScan::compareFont(int32_t row, int32_t column)
{
    if (!fontDifference_) return;
    core::Font font;
    formats_.effectiveFont(row, column, font);
    *fontDifference_ |= core::fonts_diff(referenceFont_, font);
}

}  // namespace

uint64_t SheetAreaFormats::commonFormat(const AreaRef& area, CellAccessor& out, uint32_t* fontDifference,
                                        bool mergedEdge, bool effective)
{
    core::ComPtr<ColumnSet> owner(&sets_.orDefault(ColumnSet::from(area.getOwner().get()).get()));
    return AreaCommonFormatScan(*this, document(), area, std::move(owner), out, fontDifference, mergedEdge, effective)
        .run();
}

uint64_t SheetAreaFormats::drawingsCommonFormat(const DrawingList& drawings, DrawingChange& out,
                                                uint32_t& fontDifference)
{
    fontDifference = 0;
    if (drawings.empty() || !drawings.front()) return kEverythingAgrees;
    DrawingItem& first = *drawings.front();
    out = DrawingChange(first, format(first.getContent().getFormatIndex()));
    const auto fontOf = [this](const CellFormat& format) {
        core::Font font;
        resolveFont(format, font);
        return font;
    };
    const core::Font referenceFont = fontOf(out.format());
    uint64_t agreement = kEverythingAgrees;
    for (size_t i = 1; i < drawings.size(); ++i) {
        if (!drawings[i]) continue;
        const ContentRecord& content = drawings[i]->getContent();
        const CellFormat& format = this->format(content.getFormatIndex());
        agreement &= agreementOf(first.getContent(), content, out.format(), format);
        fontDifference |= core::fonts_diff(referenceFont, fontOf(format));
    }
    return agreement;
}

}  // namespace tabra
