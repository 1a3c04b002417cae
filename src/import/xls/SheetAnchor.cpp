/*
 * Helps to place a copied range in a document: it reads the source selection, replaces texts cut
 * at 255 characters with the host's whole ones and sizes the document to the target area. The
 * three functions keep no state and do not call each other.
 */
#include "import/xls/SheetAnchor.h"

#include <algorithm>

#include "core/LocalWString.h"
#include "import/xls/BiffReader.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/IXlsImporter.h"

namespace tabra::xls {

namespace {

// The longest text a host's copy holds of a cell.
constexpr size_t kCutTextLength = 255;
constexpr size_t kSelectionRangeSize = 6;

}  // namespace

std::optional<SelectedRange> readSelection(BiffReader& reader)
{
    reader.u8();   // pane
    reader.u16();  // active row
    reader.u16();  // active column
    reader.u16();  // active range
    const uint16_t count = reader.u16();
    // Only the first range is read, and it needs 6 bytes: two 16-bit rows and two 8-bit columns.
    if (count == 0 || reader.left() < kSelectionRangeSize) return std::nullopt;
    SelectedRange range;
    range.firstRow = reader.u16();
    range.lastRow = reader.u16();
    range.firstColumn = reader.u8();
    range.lastColumn = reader.u8();
    if (range.lastRow < range.firstRow || range.lastColumn < range.firstColumn) return std::nullopt;
    return range;
}

void completeCutText(const SheetAnchor& anchor, IDocumentText* documentTexts, int32_t row, int32_t column, std::u16string& text)
{
    // Only a text of exactly 255 characters can have been cut, so the host is not asked about
    // others.
    if (!anchor.texts || !documentTexts || text.size() != kCutTextLength) return;
    core::LocalWString whole;
    if (!anchor.texts->cellText(row, column, whole)) return;
    std::u16string answer;
    documentTexts->getLocalText(answer, whole);
    if (answer.size() > kCutTextLength) text = std::move(answer);
}

void sizeToTarget(ITabraDocument& document, const core::Rect& target, int32_t usedRows, int32_t usedColumns)
{
    // Bounds are inclusive, so left 2 and right 4 give 3 columns. A side that is negative or
    // reversed counts as open.
    const bool columnsGiven = target.left >= 0 && target.right >= target.left;
    const bool rowsGiven = target.top >= 0 && target.bottom >= target.top;
    const int32_t rows = rowsGiven ? target.bottom - target.top + 1 : usedRows;
    const int32_t columns = columnsGiven ? target.right - target.left + 1 : usedColumns;
    if (columns > 0) document.ensureColumnCountOfRow(0, columns);
    // The row count is only raised, never lowered.
    if (rows > document.getUsedRowCount()) document.setUsedRowCount(rows);
}

}  // namespace tabra::xls
