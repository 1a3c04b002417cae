#pragma once
// The paginator (model/interface/IPaginator.h): the grid of pages of one document in the device
// units of its layouter. The object's state and plain operations are here (Paginator.cpp); the
// computation of the grid is in PaginatorGrid.cpp.
#include <cstdint>
#include <map>

#include "core/Com.h"
#include "model/interface/IPaginator.h"
#include "model/settings/PageBreak.h"
#include "model/settings/PageSize.h"

namespace tabra {

class ColumnSet;

class Paginator : public core::ObjectRoot, public IPaginator {
public:
    static constexpr GUID kClassId = kPaginatorClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IPaginator>(this, iid); }

    void setDocumentAndLayouter(ITabraDocument* document, ITabraLayouter* layouter) override;
    bool paginate(bool wholePages, bool append) override;
    core::ComPtr<ITabraLayouter> getLayouter() override { return layouter_; }
    int32_t getPagesPerSheet() override { return pagesPerSheet_; }
    void setPrintLayoutParams(const PrintLayoutParams& params) override { params_ = params; }
    const PrintLayoutParams& getPrintLayoutParams() override { return params_; }
    void setPaperSize(const PageSize& paper) override { paper_ = paper; }
    const PageSize& getPaperSize() override { return paper_; }
    PageBreakPositions& getColumnBreakPositions() override { return columnBreaks_; }
    void clearColumnBreakPositions() override { columnBreaks_.clear(); }
    PageBreakPositions& getRowBreakPositions() override { return rowBreaks_; }
    void clearRowBreakPositions() override { rowBreaks_.clear(); }
    void clearPages() override;
    PageStartList& getPageFirstRows() override { return pageFirstRows_; }
    PageStartList& getPageFirstColumns() override { return pageFirstColumns_; }
    void setPaginateColumnSets(bool on) override { paginateColumnSets_ = on; }

private:
    // The width and height a page gives its content, device units.
    struct PageContentSize {
        int32_t width = 0;
        int32_t height = 0;
    };
    // The print area in document space and its last column and row.
    struct PrintRect {
        core::Rect bounds;
        int32_t lastColumn = 0;
        int32_t lastRow = 0;
    };
    // The extent of the repeated rows or columns; size 0 when none repeat or they fill a page.
    struct RepeatedBand {
        int32_t end = 0;
        int32_t size = 0;
    };

    PageContentSize pageContentSize();
    bool fitToPage();
    core::ComPtr<ColumnSet> mainColumnSet();
    int32_t lastColumnRight(ColumnSet* set);
    bool computeGrid(bool wholePages, bool append);
    PrintRect printRect(ColumnSet* mainSet, bool wholePages);
    RepeatedBand repeatedRows(const PageContentSize& page);
    RepeatedBand repeatedColumns(const PageContentSize& page);
    // The passes answer whether they made a break, and give the last unclamped candidate.
    bool horizontalPass(const PageContentSize& page, const PrintRect& area, ColumnSet* mainSet, bool wholePages,
                        std::map<ColumnSet*, int32_t>& otherSets, int32_t& lastCandidate);
    bool verticalPass(const PageContentSize& page, const PrintRect& area, bool wholePages, int32_t& lastCandidate);
    void fitOtherColumnSets(std::map<ColumnSet*, int32_t>& otherSets, ColumnSet* mainSet, PrintRect& area);
    bool columnStaysWithNext(ColumnSet* set, int32_t column);
    bool rowStaysWithNext(int32_t row);

    PrintLayoutParams params_;
    PageSize paper_;
    ITabraDocument* document_ = nullptr;
    core::ComPtr<ITabraLayouter> layouter_;
    PageBreakPositions columnBreaks_;
    PageBreakPositions rowBreaks_;
    PageStartList pageFirstRows_;
    PageStartList pageFirstColumns_;
    int32_t pagesPerSheet_ = 0;
    bool paginateColumnSets_ = false;
};

}  // namespace tabra
