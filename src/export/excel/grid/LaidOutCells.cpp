/*
 * Reads every cell of a sheet's rows and collects those that need layout for a picture or centred
 * text. findLaidOutCells cuts the rows into ranges, findInRows walks one range, and kindOf sorts
 * each combination of format levels into a kind. A memo per column spares most cells the format
 * lookup. The ranges may run on worker threads, so nothing may change the document meanwhile.
 */
#include "export/excel/grid/LaidOutCells.h"

#include <algorithm>

#include "core/Settings.h"
#include "export/excel/grid/SheetRowView.h"
#include "model/common/IndexedWorkers.h"
#include "model/export/EffectiveCellFormat.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// Rows one worker looks through in one go.
constexpr int32_t kRowsPerRange = 4096;

// A cell's format levels by their pool indexes (kNoLevel for one that is absent), and what a cell
// of those levels is. The cells of a column mostly repeat the levels of the cell above, so the
// levels are looked at once for each change.
constexpr int64_t kNoLevel = -1;
enum class Kind : uint8_t { Plain, Centred, LaidOut };
// The starting values are -2, one below kNoLevel, so a fresh memo does not pass for a cell whose
// levels are all absent (-1).
struct LevelsMemo {
    int64_t column = kNoLevel - 1;
    int64_t row = kNoLevel - 1;
    int64_t cell = kNoLevel - 1;
    Kind kind = Kind::Plain;
};

// The picture is tested first: a cell that has one is laid out whatever its alignment, without
// asking the caller's test.
Kind kindOf(const CellFormatLevels& levels, int32_t version)
{
    if (levels.has(kPropPicIndex)) return Kind::LaidOut;
    return isCentredCell(levels, version) ? Kind::Centred : Kind::Plain;
}

void findInRows(ITabraDocument& document, int32_t first, int32_t end, int32_t version, const CentredCellTest& centredCellLaidOut,
                std::vector<CellPosition>& out)
{
    const CellFormat& defaultFormat = document.getDefaultFormatRecord();
    std::vector<LevelsMemo> memos;
    for (int32_t row = first; row < end; ++row) {
        SheetRowView view(document, row);
        const int64_t rowLevel = view.rowFormatIndex() ? *view.rowFormatIndex() : kNoLevel;
        const CellFormat* rowFormat = rowLevel != kNoLevel ? document.getFormat(static_cast<uint64_t>(rowLevel)) : nullptr;
        // Rows can differ in column count. The list only grows, so memos of columns missing from a
        // short row survive for later rows.
        if (memos.size() < static_cast<size_t>(std::max(view.columnCount(), 0))) memos.resize(static_cast<size_t>(view.columnCount()));
        for (int32_t column = 0; column < view.columnCount(); ++column) {
            view.moveTo(column);
            const CellRecord* cell = view.cell();
            const int64_t cellLevel = cell ? static_cast<int64_t>(cell->properties.getFormatIndex()) : kNoLevel;
            LevelsMemo& memo = memos[static_cast<size_t>(column)];
            if (memo.column != view.columnEntry() || memo.row != rowLevel || memo.cell != cellLevel) {
                const CellFormat* own = cell ? document.getFormat(cell->properties.getFormatIndex()) : nullptr;
                const CellFormatLevels levels(defaultFormat, view.columnFormat(), rowFormat, own);
                memo = {view.columnEntry(), rowLevel, cellLevel, kindOf(levels, version)};
            }
            // The answer for a centred cell depends on its position, not just its levels, so it is
            // asked per cell and not kept in the memo.
            if (memo.kind == Kind::LaidOut || (memo.kind == Kind::Centred && centredCellLaidOut({column, row})))
                out.push_back({column, row});
        }
    }
}

}  // namespace

bool isCentredCell(const CellFormatLevels& levels, int32_t version)
{
    return version >= kCentredOverflowVersion && static_cast<uint8_t>(levels.storedValue(kPropHorizontalAlignment)) == kAlignCenter;
}

std::vector<CellPosition> findLaidOutCells(ITabraDocument& document, int32_t rowCount, int32_t version,
                                           const CentredCellTest& centredCellLaidOut)
{
    std::vector<CellPosition> found;
    // Version 80308 finds pictures only; from 80309 isCentredCell lets centred text through as
    // well.
    if (version <= kCellPictureVersion || rowCount <= 0) return found;
    const int32_t threads = core::settings().effectiveLayoutThreads();
    // Rounds up: 10000 rows give 14095 / 4096 = 3 ranges, the last of them holding rows 8192 to
    // 9999.
    const int32_t rangeCount = (rowCount + kRowsPerRange - 1) / kRowsPerRange;
    if (threads <= 1 || rangeCount < 2 || document.hasDistributedKey()) {
        findInRows(document, 0, rowCount, version, centredCellLaidOut, found);
        return found;
    }
    // The merged areas' extents are found on first use: here, before the workers read them.
    core::Rect merged;
    document.findMergedAreaAtCell(0, 0, merged);
    // Each worker writes only to the list of its own range, so the results need no lock.
    std::vector<std::vector<CellPosition>> parts(static_cast<size_t>(rangeCount));
    runIndexedOnWorkers(0, parts.size(), static_cast<size_t>(threads), [&](size_t index) {
        // Below rangeCount, an int32_t.
        const auto r = static_cast<int32_t>(index);
        findInRows(document, r * kRowsPerRange, std::min(rowCount, (r + 1) * kRowsPerRange), version,
                   centredCellLaidOut, parts[index]);
    });
    // Joining by range index, not by order of completion, keeps the result ascending by row.
    for (const std::vector<CellPosition>& part : parts) found.insert(found.end(), part.begin(), part.end());
    return found;
}

}  // namespace tabra
