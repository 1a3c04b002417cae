#include "model/sheet/RowSourceLink.h"

namespace tabra {

void RowSourceLink::attach(IUnknown* source)
{
    auto rowSource = core::query<IRowSource>(source);
    if (rowSource) {
        provider_ = rowSource->getRowProvider();
        providerAux_ = rowSource->getRowProvider();
    }
    if (auto linkSource = core::query<ILinkSource>(source)) linkFactory_ = linkSource->getLinkFactory();
    active_ = rowSource && rowSource->isActive() && linkFactory_;
}

void RowSourceLink::releaseUnlessLinked() noexcept
{
    if (linkFactory_) return;
    key_.clear();
    provider_.reset();
}

}  // namespace tabra
