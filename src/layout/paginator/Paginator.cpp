/*
 * Works out how much room a page gives its content and at which zoom, then has the grid of pages
 * computed and holds its result. The document, the layouter, the paper and the print parameters
 * have to be set first; paginate throws without a document or a layouter. It may lower the zoom to
 * fit the columns to a page, then settles the pages per sheet and runs computeGrid, which fills
 * the break and page-start lists. Zoom and scroll are changed on the caller's layouter and are not
 * put back here.
 */
#include "layout/paginator/Paginator.h"

#include <algorithm>
#include <cmath>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/ZoomScale.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// Hundredths of a millimetre per inch: a margin in millimetres at a resolution and a percentage.
constexpr double kMillimetrePercentPerInch = 2540.0;
// A page side that would come out empty or negative is given this many device units.
constexpr int32_t kMinimalPageSide = 10;
constexpr int32_t kFullZoom = 100;

// Held within 32 bits: a margin may lie far beyond any paper (and one that is no number counts as 0).
int32_t marginToDevice(double millimetres, int32_t resolution, int32_t effectiveScale)
{
    // Adding one half before the floor rounds to the nearest unit: 25.4 mm at resolution 96 and
    // scale 100 give 96.
    return core::saturate<int32_t>(
        std::floor(resolution * millimetres * effectiveScale / kMillimetrePercentPerInch + 0.5));
}

}  // namespace

HRESULT Paginator::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<Paginator>(outer, iid, out);
}

// The document is kept as a plain pointer, so it has to outlive its use here.
void Paginator::setDocumentAndLayouter(ITabraDocument* document, ITabraLayouter* layouter)
{
    document_ = document;
    layouter_ = layouter;
}

void Paginator::clearPages()
{
    columnBreaks_.clear();
    rowBreaks_.clear();
    pageFirstRows_.clear();
    pageFirstColumns_.clear();
}

bool Paginator::paginate(bool wholePages, bool append)
{
    if (!document_ || !layouter_) throw core::Exception(u"paginator: no document or layouter to paginate");
    document_->loadAllRows();
    // Runs before the grid, since it changes the zoom the grid is measured at. It uses only the
    // page's width, so the pages per sheet need not be settled yet.
    if (params_.fitToPage && !fitToPage()) return false;
    if (params_.perPage == 0) {
        // With perPage 0, two pages per sheet are tried first and kept when the whole comes to one
        // page at most; otherwise the grid is computed again for one. The count is set before
        // computeGrid because pageContentSize divides the paper height by it.
        pagesPerSheet_ = 2;
        if (!computeGrid(wholePages, append)) return false;
        if (pageCountOf(columnBreaks_, rowBreaks_) <= 1) return true;
        pagesPerSheet_ = 1;
        return computeGrid(wholePages, append);
    }
    pagesPerSheet_ = params_.perPage == 2 ? 2 : 1;
    return computeGrid(wholePages, append);
}

Paginator::PageContentSize Paginator::pageContentSize()
{
    const ZoomScale* metrics = layouter_->getMetrics();
    if (!metrics) throw core::Exception(u"paginator: the layouter has no measuring context");
    // From this compatibility version on the margins are taken at full zoom.
    const int32_t scale = getCompatibilityVersion() >= kPageSizeAtFullZoomVersion
                              ? ZoomScale::effectiveScaleOf(kFullZoom, metrics->scale, metrics->enlarged)
                              : metrics->effectiveScale;
    // The count is still 0 before a first grid, when fitToPage already asks for the page size.
    const int32_t sheetHeight = paper_.height / std::max(pagesPerSheet_, 1);
    const PageMarginsMm& m = params_.margins;
    const core::Rect& printable = paper_.rect;

    // In 64 bits: margins at the 32-bit limits leave the sides beyond them.
    const int64_t left =
        std::max<int64_t>(0, int64_t{marginToDevice(m.left, metrics->horizontalResolution, scale)} - printable.left);
    int64_t right = std::min<int64_t>(int64_t{printable.right} - printable.left -
                                          marginToDevice(m.right, metrics->horizontalResolution, scale),
                                      paper_.width);
    if (right <= left) right = left + kMinimalPageSide;
    const int64_t top =
        std::max<int64_t>(0, int64_t{marginToDevice(m.top, metrics->verticalResolution, scale)} - printable.top);
    int64_t bottom = std::min<int64_t>(int64_t{printable.bottom} - printable.top - paper_.height + sheetHeight -
                                           marginToDevice(m.bottom, metrics->verticalResolution, scale),
                                       sheetHeight);
    if (bottom <= top) bottom = top + kMinimalPageSide;
    return {core::saturate<int32_t>(right - left), core::saturate<int32_t>(bottom - top)};
}

int32_t Paginator::lastColumnRight(ColumnSet* set)
{
    const int32_t count = set ? set->getColumnCount() : 0;
    if (count <= 0) return -1;
    int32_t right = -1;
    layouter_->columnRangeExtent(set, count - 1, count - 1, nullptr, &right);
    return right;
}

// Takes the set whose last column ends farthest right among the default one and those of the used
// rows. On a tie the earlier one stays.
core::ComPtr<ColumnSet> Paginator::mainColumnSet()
{
    core::ComPtr<ColumnSet> widest = document_->getDefaultColumnSet();
    int32_t widestRight = lastColumnRight(widest.get());
    std::vector<ColumnSet*> seen{widest.get()};
    const int32_t used = document_->getUsedRowCount();
    for (int32_t row = 0; row < used; ++row) {
        core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(row);
        if (!set || std::find(seen.begin(), seen.end(), set.get()) != seen.end()) continue;
        seen.push_back(set.get());
        const int32_t right = lastColumnRight(set.get());
        if (right > widestRight) {
            widestRight = right;
            widest = set;
        }
    }
    return widest;
}

bool Paginator::fitToPage()
{
    const PageContentSize page = pageContentSize();
    // The widths are measured at full zoom so that the percentage below applies to them: a page of
    // 700 and columns of 1000 give 70, while columns of 500 would give 140 and leave the zoom at
    // 100.
    layouter_->setZoom(kFullZoom);
    core::ComPtr<ColumnSet> mainSet = mainColumnSet();
    int32_t width = 0;
    const core::Rect& area = params_.printArea;
    if (area.right != 0) {
        core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(area.top);
        int32_t left = 0;
        int32_t right = 0;
        layouter_->columnRangeExtent(set.get(), area.left, area.right - 1, &left, &right);
        width = right - left;
        if (width < 1) return false;
    } else {
        const int32_t count = mainSet ? mainSet->getColumnCount() : 0;
        layouter_->columnRangeExtent(mainSet.get(), count, count, &width, nullptr);
        if (width < 1) return true;
    }
    const int32_t zoom = core::MulDiv(page.width, kFullZoom, width);
    if (zoom < kFullZoom) layouter_->setZoom(zoom);
    return true;
}

}  // namespace tabra
