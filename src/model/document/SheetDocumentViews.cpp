// The document's dealings with its views (model/host/DocumentViews.h): invalidating what they
// show, commands passed on to the attached view, changed rows and the cells of areas sent to it,
// the change listeners told, and the measuring contexts layout measures with.
#include <algorithm>

#include "model/document/SheetDocument.h"
#include "model/host/AreaCellsToView.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/ImportMeasureContext.h"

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
    templateOutput_.markParametersStale();
    hostLinks_.views().rowsChanged(row);
    geometry_.pagination().forEachLayouter(
        [this, row](ITabraLayouter& layouter) { refreshViewFromRow(row, layouter); });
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
    return tabra::sendAreaCellsToView(hostLinks_.views(), *this, sheetSets_, area);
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
