/*
 * Keeps one process-wide maker function in an atomic pointer and forwards each request for a
 * drawing object to it.
 */
#include "model/drawing/DrawingObjectMaker.h"

#include <atomic>

#include "model/common/TabraException.h"

namespace tabra {

namespace {

std::atomic<DrawingObjectMaker> installedMaker{nullptr};

}  // namespace

DrawingObjectMaker setDrawingObjectMaker(DrawingObjectMaker maker) noexcept { return installedMaker.exchange(maker); }

core::ComPtr<IUnknown> newDrawingObject(ITabraDocument& document, DrawingItem& drawing)
{
    // Loaded once, so the pointer tested is the pointer called even if another thread swaps the
    // maker.
    const DrawingObjectMaker maker = installedMaker.load();
    if (!maker) throw TabraException(TabraException::kFailure, u"not implemented: newDrawingObject");
    return maker(document, drawing);
}

}  // namespace tabra
