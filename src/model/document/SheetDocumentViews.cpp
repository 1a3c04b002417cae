// The document's dealings with its views (model/host/DocumentViews.h): invalidating what they
// show, commands passed on to the attached view, changed rows and the cells of areas sent to it,
// the change listeners told, and the measuring contexts layout measures with.
#include <algorithm>
#include <set>
#include <utility>

#include "model/document/SheetDocument.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/AttachedView.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

constexpr DeviceResolution kScreenResolution{96, 96};
// The row refreshViewsFromRow is given when no row in particular changed.
constexpr int32_t kNoRow = -1;

}  // namespace

void SheetDocument::invalidateViews()
{
    hostLinks_.views().invalidate();
    geometry_.pagination().releasePaginators();
}

void SheetDocument::forwardToView(int32_t command, IUnknown* argument)
{
    hostLinks_.views().forward(command, argument);
}

void SheetDocument::refreshViewsFromRow(int32_t row)
{
    notifyChangeListeners();
    hostLinks_.views().setDirty(true);
    templateOutput_.markParametersStale();
    if (IAttachedView* view = hostView()) view->rowsChanged(row);
    if (IPaginator* paginator = geometry_.pagination().paginator().get())
        if (const core::ComPtr<ITabraLayouter> layouter = paginator->getLayouter()) refreshViewFromRow(row, *layouter);
    if (ITabraLayouter* layouter = geometry_.pagination().layouter().get()) refreshViewFromRow(row, *layouter);
}

void SheetDocument::refreshViewFromRow(int32_t row, ITabraLayouter& layouter)
{
    if (row != kNoRow) {
        const int32_t tallestMerge = std::max(maxMergedHeight(), maxMergedWidth());
        layouter.invalidateRows(std::max(0, row - tallestMerge), 0, false);
    }
    layouter.recalculate();
}

bool SheetDocument::sendAreaCellsToView(const AreaRef& area)
{
    if (area.kind() != AreaKind::Rectangle || area.top() > area.bottom()) return false;
    IAttachedView* view = hostView();
    if (!view) return false;
    // Cells have no negative positions.
    const int64_t top = std::max(area.top(), 0);
    const int64_t bottom = area.bottom();
    const int64_t left = std::max(std::min(area.left(), area.right()), 0);
    const int64_t right = std::max(area.left(), area.right());
    if (bottom < top || right < left) return false;
    checkCellsPerEdit((bottom - top + 1) * (right - left + 1));
    const ColumnSet& owner = setOrDefault(ColumnSet::from(area.getOwner().get()).get());
    // A merged area goes to the view once, as its top-left cell (row, column).
    std::set<std::pair<int32_t, int32_t>> sent;
    bool taken = false;
    for (int64_t row = top; row <= bottom; ++row) {
        if (getColumnSetOfRow(static_cast<int32_t>(row)).get() != &owner) continue;
        for (int64_t column = left; column <= right;) {
            core::Rect covering;
            getCellArea(covering, static_cast<int32_t>(row), static_cast<int32_t>(column));
            column = std::max<int64_t>(column, covering.right) + 1;
            if (!sent.insert({covering.top, covering.left}).second) continue;
            CellVector* cells = nullptr;
            if (!getRowCells(covering.top, cells) || !cells) continue;
            CellRecord* record = cells->find(covering.left);
            if (!record) continue;
            const CellFormatRef cell(&record->properties, getFormat(record->properties.getFormatIndex()));
            if (view->receiveCell(cell, covering.left, covering.top)) taken = true;
        }
    }
    return taken;
}

core::ComPtr<IMeasureContext> SheetDocument::createMeasureContextForDocument()
{
    return createInitializedMeasureContext(presentation_.styleDesign.get(), kScreenResolution);
}

core::ComPtr<IMeasureContext> SheetDocument::getMeasureContext()
{
    return hostLinks_.views().printMeasureContext(presentation_.styleDesign.get());
}

}  // namespace tabra
