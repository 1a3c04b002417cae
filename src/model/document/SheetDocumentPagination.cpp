// The document's own layouter and paginators (model/document/DocumentPagination.h), and its page
// extent: the far corner of the grid of pages, which views draw page boundaries from.
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"
#include "model/measure/ZoomScale.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PageSize.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

// Zoom in percent for a document whose print scale setting holds no number.
constexpr int32_t kDefaultPrintScale = 100;

}  // namespace

// Null comes back when there is no measure context or no layouter, so callers must test the
// result. The layouter gets its document and context here, before anyone can lay out with it.
core::ComPtr<ITabraLayouter> SheetDocument::createLayouter()
{
    core::ComPtr<IMeasureContext> context = createMeasureContextForDocument();
    if (!context) return {};
    core::ComPtr<ITabraLayouter> layouter = createTabraLayouter();
    if (!layouter) return {};
    layouter->setDocument(this);
    layouter->setMeasureContext(context.get());
    layouter->setUnscaled(false);
    return layouter;
}

// The layouter is made at first use and kept in pagination_. After a failed creation there is none
// to keep, so the next call tries again.
core::ComPtr<ITabraLayouter> SheetDocument::getLayouter()
{
    if (!pagination_.layouter()) pagination_.setLayouter(createLayouter());
    return pagination_.layouter();
}

int32_t SheetDocument::printScale()
{
    core::Value value;
    if (!getPrintSetting(value, kPrintScale).isNumber()) return kDefaultPrintScale;
    return value.getNumeric().toInt();
}

// Gives the paginator a layouter of its own, not the one getLayouter keeps. The paper size is
// computed with the zoom scale of the same context that the layouter measures with, so both are in
// the same units.
core::ComPtr<IPaginator> SheetDocument::newPaginator(IMeasureContext& context)
{
    core::ComPtr<ITabraLayouter> layouter = createTabraLayouter();
    core::ComPtr<IPaginator> paginator = createPaginator();
    if (!layouter || !paginator) return {};
    layouter->setDocument(this);
    layouter->setMeasureContext(&context);
    paginator->setDocumentAndLayouter(this, layouter.get());
    PrintLayoutParams params;
    getPrintLayoutParams(params);
    paginator->setPrintLayoutParams(params);
    PageSize paper;
    getPageSizeInDeviceUnits(context.getZoomScale(), paper);
    paginator->setPaperSize(paper);
    return paginator;
}

// With a host view the view's paginator is the answer and pagination_ is not consulted. Without
// one, create == false returns only what exists already, which may be null.
core::ComPtr<IPaginator> SheetDocument::getPaginator(bool create)
{
    if (IAttachedView* view = hostView()) return view->getViewPaginator(create);
    if (!pagination_.paginator() && create) {
        core::ComPtr<IMeasureContext> context = getMeasureContext();
        if (!context) return {};
        core::ComPtr<IPaginator> paginator = newPaginator(*context);
        if (!paginator) return {};
        // Only the paginator kept here takes the print scale as its zoom; the one createView makes
        // is left at the zoom newPaginator gives it.
        paginator->getLayouter()->setZoom(printScale());
        pagination_.setPaginator(std::move(paginator));
    }
    return pagination_.paginator();
}

// The document argument matters only to a host view; without one the paginator is always laid out
// for this document.
core::ComPtr<IPaginator> SheetDocument::createView(ITabraDocument* document)
{
    if (IAttachedView* view = hostView()) return view->createViewPaginator(document);
    if (!pagination_.viewPaginator()) {
        core::ComPtr<IMeasureContext> context = getMeasureContext();
        if (context) pagination_.setViewPaginator(newPaginator(*context));
    }
    return pagination_.viewPaginator();
}

void SheetDocument::releaseView()
{
    if (IAttachedView* view = hostView()) {
        view->releaseViewPaginator();
        return;
    }
    pagination_.releaseViewPaginator();
}

// Clearing the flag touches nothing else, while setting it also drops the pages pagination_ holds.
void SheetDocument::setPageExtentInvalid(bool invalid)
{
    pageExtentInvalid_ = invalid;
    if (invalid) pagination_.dropPages();
}

// Breaks at 0, 500 and 900 across and at 0 and 700 down give the extent (900, 700). If the rows
// had only the break at 0, x would still become 900, but the extent would be marked invalid and
// the result would be false.
bool SheetDocument::updatePageExtent(IPaginator* paginator)
{
    // A missing paginator or a failed pagination returns before the flag and the extent are
    // touched.
    if (!paginator || !paginator->paginate(true, true)) return false;
    pageExtentInvalid_ = false;
    pageExtent_ = core::kEmptyPoint;
    const PageBreakPositions& columns = paginator->getColumnBreakPositions();
    const PageBreakPositions& rows = paginator->getRowBreakPositions();
    if (columns.size() > 1) pageExtent_.x = columns.back();
    if (rows.size() > 1) pageExtent_.y = rows.back();
    if (columns.size() > 1 && rows.size() > 1) return true;
    // A grid without a page has no extent.
    pageExtentInvalid_ = true;
    return false;
}

bool SheetDocument::updatePageExtentImpl(IPaginator* paginator) { return updatePageExtent(paginator); }

}  // namespace tabra
