#pragma once
// The paginator: it lays a grid of pages over the printable part of a document, in the device
// units of a layouter. A page column ends at each x position of the column break list and a page
// row at each y position of the row break list; entry 0 of each is the print area's edge. The
// page descriptors give the first column and row each page column and row shows.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "model/interface/ITabraLayouter.h"
#include "model/interface/PageGrid.h"
#include "model/interface/PrintLayoutParams.h"

namespace tabra {

struct ITabraDocument;
struct PageBreak;
struct PageSize;

// The first line and its column set of each page column or row.
using PageStartList = std::vector<PageBreak>;

// The paginator class of the layout layer.
inline constexpr GUID kPaginatorClassId = core::guid("{35654171-0FC8-41C7-A32A-3ECD88082273}");

struct IPaginator : IUnknown {
    static constexpr GUID iid = core::guid("{3187EFD0-BE35-4856-A13D-D45A54FC165E}");

    // The document is not counted; the layouter is.
    virtual void setDocumentAndLayouter(ITabraDocument* document, ITabraLayouter* layouter) = 0;
    // Computes the grid; wholePages extends the last page to a whole page, append keeps the
    // horizontal grid and continues the vertical one. False when fitting to the page finds a print
    // area of no width.
    virtual bool paginate(bool wholePages, bool append) = 0;
    virtual core::ComPtr<ITabraLayouter> getLayouter() = 0;
    // 1 or 2, as the last pagination chose.
    virtual int32_t getPagesPerSheet() = 0;
    virtual void setPrintLayoutParams(const PrintLayoutParams& params) = 0;
    virtual const PrintLayoutParams& getPrintLayoutParams() = 0;
    virtual void setPaperSize(const PageSize& paper) = 0;
    virtual const PageSize& getPaperSize() = 0;
    virtual PageBreakPositions& getColumnBreakPositions() = 0;
    virtual void clearColumnBreakPositions() = 0;
    virtual PageBreakPositions& getRowBreakPositions() = 0;
    virtual void clearRowBreakPositions() = 0;
    // Forgets the grid (the document's page extent became invalid).
    virtual void clearPages() = 0;
    virtual PageStartList& getPageFirstRows() = 0;
    virtual PageStartList& getPageFirstColumns() = 0;
    // Also fits the columns of the print area's other column sets into the page columns.
    virtual void setPaginateColumnSets(bool on) = 0;

protected:
    ~IPaginator() = default;
};

}  // namespace tabra
