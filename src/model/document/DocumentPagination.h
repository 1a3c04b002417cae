#pragma once
// The layout objects a document makes for itself: its layouter over the screen measuring context,
// made on first use and kept for the document's life; its paginator of the printing layout, made
// on request when no view lays the document out and kept; and the paginator it makes for a view
// (IDocumentText::createView), kept until the views are invalidated or the view is let go.
#include "core/Com.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {

class DocumentPagination {
public:
    const core::ComPtr<ITabraLayouter>& layouter() const noexcept { return layouter_; }
    void setLayouter(core::ComPtr<ITabraLayouter> layouter) noexcept { layouter_ = std::move(layouter); }
    const core::ComPtr<IPaginator>& paginator() const noexcept { return paginator_; }
    void setPaginator(core::ComPtr<IPaginator> paginator) noexcept { paginator_ = std::move(paginator); }
    const core::ComPtr<IPaginator>& viewPaginator() const noexcept { return viewPaginator_; }
    void setViewPaginator(core::ComPtr<IPaginator> paginator) noexcept { viewPaginator_ = std::move(paginator); }

    // The page geometry changed: the paginator forgets its grid.
    void dropPages()
    {
        if (paginator_) paginator_->clearPages();
    }
    // The view's paginator lets go of the document and is released.
    void releaseViewPaginator()
    {
        if (!viewPaginator_) return;
        viewPaginator_->setDocumentAndLayouter(nullptr, nullptr);
        viewPaginator_.reset();
    }

private:
    core::ComPtr<ITabraLayouter> layouter_;
    core::ComPtr<IPaginator> paginator_;
    core::ComPtr<IPaginator> viewPaginator_;
};

}  // namespace tabra
