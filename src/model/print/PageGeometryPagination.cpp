// The document's own layouter and paginators (DocumentPagination), what pagination takes from the
// print settings, and the page extent: the far corner of the grid of pages, which views draw page
// boundaries from.
#include <utility>

#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"
#include "model/print/PageGeometry.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

constexpr int32_t kDefaultPrintScale = 100;

}  // namespace

// Makes a new layouter on each call and does not keep it; layouter() is the one that stores its
// result.
core::ComPtr<ITabraLayouter> PageGeometry::createLayouter()
{
    core::ComPtr<IMeasureContext> context = host_.screenMeasureContext();
    if (!context) return {};
    core::ComPtr<ITabraLayouter> made = createTabraLayouter();
    if (!made) return {};
    made->setDocument(&document());
    made->setMeasureContext(context.get());
    made->setUnscaled(false);
    return made;
}

core::ComPtr<ITabraLayouter> PageGeometry::layouter()
{
    // A null result is not remembered as a failure: the next call tries again.
    if (!pagination_.layouter()) pagination_.setLayouter(createLayouter());
    return pagination_.layouter();
}

int32_t PageGeometry::printScale()
{
    core::Value value;
    if (!print_.setting(value, kPrintScale).isNumber()) return kDefaultPrintScale;
    return value.getNumeric().toInt();
}

// Binds the layouter to the document and context before the paginator receives it, then adds the
// print parameters and the paper size. Storing the result is left to the caller.
core::ComPtr<IPaginator> PageGeometry::newPaginator(IMeasureContext& context)
{
    core::ComPtr<ITabraLayouter> made = createTabraLayouter();
    core::ComPtr<IPaginator> paginator = createPaginator();
    if (!made || !paginator) return {};
    made->setDocument(&document());
    made->setMeasureContext(&context);
    paginator->setDocumentAndLayouter(&document(), made.get());
    PrintLayoutParams params;
    printLayoutParams(params);
    paginator->setPrintLayoutParams(params);
    PageSize paper;
    // The paper is converted with the scale of the same context the layouter measures with, so
    // page size and content share their units.
    pageSizeInDeviceUnits(context.getZoomScale(), paper);
    paginator->setPaperSize(paper);
    return paginator;
}

core::ComPtr<IPaginator> PageGeometry::paginator(bool create)
{
    // An attached view takes precedence, even when the document already holds a paginator of its
    // own.
    if (IAttachedView* view = host_.printView()) return view->getViewPaginator(create);
    if (!pagination_.paginator() && create) {
        core::ComPtr<IMeasureContext> context = host_.printMeasureContext();
        if (!context) return {};
        core::ComPtr<IPaginator> made = newPaginator(*context);
        // Nothing is stored on failure, so a later call with create set tries again.
        if (!made) return {};
        // Only this paginator gets the print scale; the one createView makes keeps its layouter's
        // zoom.
        made->getLayouter()->setZoom(printScale());
        pagination_.setPaginator(std::move(made));
    }
    return pagination_.paginator();
}

// The argument goes to an attached view only; without one the new paginator is bound to the host's
// document.
core::ComPtr<IPaginator> PageGeometry::createView(ITabraDocument* document)
{
    if (IAttachedView* view = host_.printView()) return view->createViewPaginator(document);
    if (!pagination_.viewPaginator()) {
        core::ComPtr<IMeasureContext> context = host_.printMeasureContext();
        if (context) pagination_.setViewPaginator(newPaginator(*context));
    }
    return pagination_.viewPaginator();
}

void PageGeometry::releaseView()
{
    if (IAttachedView* view = host_.printView()) {
        view->releaseViewPaginator();
        return;
    }
    pagination_.releaseViewPaginator();
}

void PageGeometry::printLayoutParams(PrintLayoutParams& out)
{
    core::Value value;
    // The flag is only ever set, not cleared, so callers pass fresh parameters, as newPaginator
    // does.
    if (print_.setting(value, kPrintFitToPage).isNumber() && !value.getNumeric().isZero()) out.fitToPage = 1;
    out.perPage = 1;
    if (print_.setting(value, kPrintPerPage).isNumber()) out.perPage = value.getNumeric().toInt();
    out.margins = pageMarginsMm();
    AreaRef area;
    document().getPrintArea(area);
    // The whole table needs no bounds, so an empty rectangle stands for it.
    if (area.kind() == AreaKind::Table) {
        out.printArea = core::kEmptyRect;
        return;
    }
    core::Rect after;
    core::Rect fromStart;
    document().getAreaBounds(area, true, out.printArea, after, fromStart);
    // An area of rows is limited only from top to bottom, so its horizontal bounds are cleared.
    if (area.kind() == AreaKind::Rows) out.printArea.left = out.printArea.right = 0;
}

void PageGeometry::resetExtent() noexcept
{
    extentInvalid_ = true;
    extent_ = core::kEmptyPoint;
}

// Leaves the extent point as it was; invalidateExtent also empties it. Passing false keeps the
// paginator's grid.
void PageGeometry::setExtentInvalid(bool invalid)
{
    extentInvalid_ = invalid;
    if (invalid) pagination_.dropPages();
}

void PageGeometry::invalidateExtent()
{
    setExtentInvalid(true);
    extent_ = core::kEmptyPoint;
}

// When pagination fails, the previous extent and its flag stay as they were. Otherwise column
// breaks 0, 500, 1000 and row breaks 0, 700 give the extent (1000, 700).
bool PageGeometry::updateExtent(IPaginator* paginator)
{
    if (!paginator || !paginator->paginate(true, true)) return false;
    extentInvalid_ = false;
    extent_ = core::kEmptyPoint;
    const PageBreakPositions& columns = paginator->getColumnBreakPositions();
    const PageBreakPositions& rows = paginator->getRowBreakPositions();
    if (columns.size() > 1) extent_.x = columns.back();
    if (rows.size() > 1) extent_.y = rows.back();
    // Pages need two breaks in both directions. With only one row break, x may already be set
    // while the extent is marked invalid, so the flag has to be checked before the point is used.
    if (columns.size() > 1 && rows.size() > 1) return true;
    // A grid without a page has no extent.
    extentInvalid_ = true;
    return false;
}

}  // namespace tabra
