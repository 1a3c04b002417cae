// The content painter's attachment and the operations it hands through.
#include "layout/painter/TabraContentPainter.h"

#include "model/services/ServiceAccess.h"

namespace tabra {

HRESULT TabraContentPainter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<TabraContentPainter>(outer, iid, out);
}

void TabraContentPainter::attach(ITabraDocument* document, const ZoomScale& metrics, IPaintTarget* target,
                                 const ContentPainterOptions& options)
{
    // Query first, so that a throwing target leaves the painter as it was.
    auto cellHooks = core::query<IHostCellHooks>(target);
    auto pageBreakHooks = core::query<IHostPageBreakHooks>(target);
    auto backgroundHooks = core::query<IHostBackgroundHooks>(target);
    // Copied before the first member changes, because copying can throw; after this the finished
    // copy is only moved into place.
    ContentPainterOptions copied = options;
    compatibilityVersion_ = getCompatibilityVersion();
    document_ = document;
    metrics_ = metrics;
    target_ = target;
    options_ = std::move(copied);
    cellHooks_ = std::move(cellHooks);
    pageBreakHooks_ = std::move(pageBreakHooks);
    backgroundHooks_ = std::move(backgroundHooks);
}

// Releases the target and its hooks but keeps document_, metrics_, options_ and overlay_. Until
// the next attach, forwardToSource answers 0 and paintCellText returns at once.
void TabraContentPainter::detach()
{
    target_.reset();
    cellHooks_.reset();
    pageBreakHooks_.reset();
    backgroundHooks_.reset();
}

int32_t TabraContentPainter::forwardToSource(const core::Rect& rect, int32_t flag)
{
    return target_ ? target_->hostExtras(rect, flag) : 0;
}

// Paints the cells and then the drawings over them while the target is in lockState. stopObject is
// handed on to paintDrawingsUpTo. A target without IHostPaintLock gets no painting at all.
void TabraContentPainter::repaintLocked(int32_t lockState, const core::Rect& rect, IDrawingObject* stopObject)
{
    auto lock = core::query<IHostPaintLock>(target_.get());
    if (!lock) return;
    const int32_t saved = lock->getLockState();
    lock->setLockState(lockState);
    try {
        paint(rect, 0, 0);
        paintDrawingsUpTo(rect, stopObject);
    } catch (...) {
        // The target's earlier lock state is put back on this way out too, so an exception from
        // either paint step cannot leave the temporary state behind.
        lock->setLockState(saved);
        throw;
    }
    lock->setLockState(saved);
}

void TabraContentPainter::paintDrawings(const core::Rect& rect)
{
    paintDrawingsUpTo(rect, nullptr);
}

}  // namespace tabra
