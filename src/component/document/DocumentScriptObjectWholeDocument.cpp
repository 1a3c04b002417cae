// SpreadsheetDocument methods on the document as a whole: Clear, the page breaks after the output
// so far, the width and height of the part that holds data, and the heights of the page header
// and footer.
#include <cmath>

#include "component/document/DocumentScriptObject.h"
#include "component/scripting/ContextExceptions.h"
#include "core/Narrow.h"
#include "core/Numeric.h"
#include "core/TypedValue.h"
#include "core/Value.h"
#include "model/content/FormatPairView.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// At this position -1 means after the last used column or row.
constexpr int32_t kAfterTheLast = -1;
// These indices are places in the document's method table, whose rows share the bodies below. If
// the table is reordered they must change with it, or a call takes the other branch without an
// error.
constexpr int kPutVerticalPageBreakIndex = 8;
constexpr int kGetDataAreaHorizontalSizeIndex = 33;
constexpr int kCalculateFooterSizeIndex = 40;
constexpr int32_t kHeader = 0;
constexpr int32_t kFooter = 1;

}  // namespace

bool DocumentScriptObject::clearMethod(int, core::GenericValue*, const core::ArgumentList&)
{
    // The refusal sits here and not in clear(), so a direct call of clear() does not pass through
    // it.
    refuseInCompactMode();
    clear();
    return true;
}

void DocumentScriptObject::clear()
{
    model().refreshViewsFromRow(0);
    model().clearContent();
    model().releaseInactiveRecorders();
}

bool DocumentScriptObject::putPageBreak(int methodIndex, core::GenericValue*, const core::ArgumentList&)
{
    refuseInCompactMode();
    // Index 8 is the vertical break; any other index that reaches this body puts a horizontal one.
    if (methodIndex == kPutVerticalPageBreakIndex)
        putVerticalPageBreak(kAfterTheLast);
    else
        putHorizontalPageBreak(kAfterTheLast);
    return true;
}

// The column and the column set go together: a given column belongs to the default set, while -1
// takes both from the widest set. If that set has 5 columns, 5 is passed along with it.
void DocumentScriptObject::putVerticalPageBreak(int32_t column)
{
    model().setPageExtentInvalid(true);
    model().refreshViewsFromRow(-1);
    core::ComPtr<ColumnSet> set = model().getDefaultColumnSet();
    if (column == kAfterTheLast) {
        set = model().getWidestColumnSet();
        column = core::narrow<int32_t>(model().getColumnCount(set));
    }
    model().putPageBreakAfter(true, static_cast<uint32_t>(column), set);
    model().releaseInactiveRecorders();
}

void DocumentScriptObject::putHorizontalPageBreak(int32_t row)
{
    model().setPageExtentInvalid(true);
    model().refreshViewsFromRow(-1);
    // The marker has to be replaced before the cast below, which would turn -1 into 4294967295.
    if (row == kAfterTheLast) row = model().getUsedRowCount();
    model().putPageBreakAfter(false, static_cast<uint32_t>(row), model().getDefaultColumnSet());
    model().releaseInactiveRecorders();
}

// A text property is enough by itself, even without a value. Otherwise the cell's own properties
// are paired with the format they refer to, and the model decides whether that gives a value.
bool DocumentScriptObject::cellHoldsData(const CellRecord& cell)
{
    if (cell.properties.hasProperty(ContentRecord::kText)) return true;
    core::TypedValue value;
    return model().getCellValue(FormatPairView(&cell.properties, model().getFormat(cell.properties.getFormatIndex())), value);
}

// Keeps the largest width found so far, as a count: a data cell whose area ends at zero-based
// column 5 gives 6. The result is 0 when no cell holds data.
int32_t DocumentScriptObject::getDataAreaHorizontalSize()
{
    const int64_t limit = model().getMaxColumnCount();
    const int32_t rows = model().getUsedRowCount();
    int64_t width = 0;
    // The scan ends early once the width equals the model's column limit.
    for (int32_t row = 0; row < rows && width != limit; ++row) {
        CellVector* cells = nullptr;
        if (!model().getRowCells(row, cells) || !cells) continue;
        const CellVector::Records& records = cells->records();
        // Records are read from the last one back, which relies on their being in column order.
        // With a width of 4, a record at column 3 ends the row, as 3 + 1 is not above 4. The
        // 64-bit sum cannot overflow at the largest column.
        for (auto cell = records.rbegin(); cell != records.rend() && int64_t{cell->column} + 1 > width; ++cell) {
            if (!cellHoldsData(*cell)) continue;
            core::Rect area;
            width = int64_t{model().getCellArea(area, row, cell->column).right} + 1;
            break;
        }
    }
    return core::narrow<int32_t>(width);
}

// Goes up from the last used row and stops at the first data cell it meets, so rows above are not
// read. If that cell's area ends at zero-based row 11, the size is 12.
int32_t DocumentScriptObject::getDataAreaVerticalSize()
{
    for (int32_t row = model().getUsedRowCount() - 1; row >= 0; --row) {
        CellVector* cells = nullptr;
        if (!model().getRowCells(row, cells) || !cells) continue;
        for (const CellRecord& cell : cells->records()) {
            if (!cellHoldsData(cell)) continue;
            core::Rect area;
            return model().getCellArea(area, row, cell.column).bottom + 1;
        }
    }
    return 0;
}

bool DocumentScriptObject::dataAreaSize(int methodIndex, core::GenericValue* result, const core::ArgumentList&)
{
    // Without a place for the result the sheet is not scanned, and the call still returns true.
    if (!result) return true;
    const int32_t size =
        methodIndex == kGetDataAreaHorizontalSizeIndex ? getDataAreaHorizontalSize() : getDataAreaVerticalSize();
    *result = core::Value(core::Numeric(size));
    return true;
}

bool DocumentScriptObject::headerFooterSize(int methodIndex, core::GenericValue* result, const core::ArgumentList&)
{
    if (!result) return true;
    // The height is fractional and is rounded up, so 12.1 gives 13 where the cast alone would cut
    // it to 12.
    const double height = model().calculateHeaderFooterHeight(methodIndex == kCalculateFooterSizeIndex ? kFooter : kHeader);
    *result = core::Value(core::Numeric(static_cast<int32_t>(std::ceil(height))));
    return true;
}

}  // namespace tabra
