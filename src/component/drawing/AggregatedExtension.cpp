/*
 * Attaches an optional inner object to an outer one and answers interface lookups from it until
 * release. Both members are filled only once every step has succeeded, so after a failed attempt
 * aggregate can be called again.
 */
#include "component/drawing/AggregatedExtension.h"

#include <vector>

#include "core/Process.h"

namespace tabra {

void AggregatedExtension::aggregate(const GUID& category, IUnknown* outer)
{
    if (inner_) return;
    extension_ = nullptr;
    core::ZOKA_Process* process = core::current_process();
    if (!process) return;
    const std::vector<GUID> classes = process->classesInCategory(category);
    if (classes.empty()) return;
    core::ComPtr<IUnknown> inner;
    if (!process->createAggregated(classes.front(), outer, inner.put()) || !inner) return;
    void* found = nullptr;
    if (failed(inner->QueryInterface(category, &found)) || !found) return;
    // The query counted on the outer object, which holds the inner one.
    extension_ = static_cast<IUnknown*>(found);
    extension_->Release();
    inner_ = std::move(inner);
}

void* AggregatedExtension::find(const IID& iid) noexcept
{
    return inner_ ? core::find_in_inner(inner_.get(), iid) : nullptr;
}

void AggregatedExtension::release() noexcept
{
    // The uncounted pointer is cleared first, because it is valid only while inner_ keeps its
    // object alive.
    extension_ = nullptr;
    inner_ = nullptr;
}

}  // namespace tabra
