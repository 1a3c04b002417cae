#include "model/range/RangeObjectMaker.h"

#include <atomic>

#include "model/common/TabraException.h"

namespace tabra {

namespace {

std::atomic<RangeObjectMaker> installedMaker{nullptr};

}  // namespace

RangeObjectMaker setRangeObjectMaker(RangeObjectMaker maker) noexcept { return installedMaker.exchange(maker); }

core::ComPtr<IUnknown> newRangeObject(ITabraDocument& document, const AreaRef& area)
{
    const RangeObjectMaker maker = installedMaker.load();
    if (!maker) throw TabraException(TabraException::kFailure, u"not implemented: newRangeObject");
    return maker(document, area);
}

}  // namespace tabra
