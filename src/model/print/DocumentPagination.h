#pragma once
// The layout objects a document makes for itself: its layouter over the screen measuring context,
// made on first use and kept for the document's life; its paginator of the printing layout, made
// on request when no view lays the document out; and the paginator it makes for a view
// (IDocumentText::createView). The paginators are kept until the views are invalidated.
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
    // The paginator's layouter (when it has one), then the document's own layouter.
    template <class Visit>
    void forEachLayouter(const Visit& visit) const
    {
        if (IPaginator* paginator = paginator_.get())
            if (const core::ComPtr<ITabraLayouter> layouter = paginator->getLayouter()) visit(*layouter);
        if (ITabraLayouter* layouter = layouter_.get()) visit(*layouter);
    }
    // The view's paginator lets go of the document and is released.
    void releaseViewPaginator() { release(viewPaginator_); }
    // What the views show is no longer valid: both paginators let go of the document and are
    // released.
    void releasePaginators()
    {
        release(paginator_);
        release(viewPaginator_);
    }

private:
    static void release(core::ComPtr<IPaginator>& paginator)
    {
        if (!paginator) return;
        paginator->setDocumentAndLayouter(nullptr, nullptr);
        paginator.reset();
    }

    core::ComPtr<ITabraLayouter> layouter_;
    core::ComPtr<IPaginator> paginator_;
    core::ComPtr<IPaginator> viewPaginator_;
};

}  // namespace tabra
