/*
 * Finds a method's parameter descriptions by asking the type definition for the method's name and
 * searching the table for it. The entry found is remembered by method index, so later calls skip
 * both the name and the search. The table itself does not change after construction, which lets
 * threads share it with only the cache being atomic.
 */
#include "component/scripting/MethodParamTable.h"

#include <utility>

#include "component/scripting/ContextExt.h"
#include "core/Narrow.h"
#include "core/String.h"

namespace tabra {

namespace {

constexpr int32_t kUnrecognised = -1;

bool isCached(int methodIndex) noexcept { return methodIndex >= 0 && methodIndex < MethodParamTable::kCachedMethods; }

}  // namespace

MethodParamTable::MethodParamTable(std::vector<MethodParams> methods) : methods_(std::move(methods))
{
    // Zero is a valid entry, so the cache must start at -1 or every method would seem recognised
    // as the first one.
    for (auto& entry : cache_) entry.store(kUnrecognised, std::memory_order_relaxed);
}

int MethodParamTable::describe(core::IContextDef& definition, int methodIndex, int variantIndex,
                               core::ContextVariantInfo* variant) const
{
    const int entry = entryOf(definition, methodIndex);
    if (entry < 0) return kNothingDescribed;
    const std::vector<ParamVariant>& variants = methods_[static_cast<size_t>(entry)].variants;
    if (variants.empty()) return kNothingDescribed;
    // This count comes before the variant index is checked, so a caller may pass any index when it
    // only wants the number.
    if (!variant) return static_cast<int>(variants.size());
    int described = 0;
    if (variants.size() > 1) {
        if (variantIndex < 0 || static_cast<size_t>(variantIndex) >= variants.size()) return kNothingDescribed;
        described = variantIndex;
    }
    const ParamVariant& params = variants[static_cast<size_t>(described)];
    variant->params.insert(variant->params.end(), params.begin(), params.end());
    return described;
}

int MethodParamTable::entryOf(core::IContextDef& definition, int methodIndex) const
{
    if (isCached(methodIndex)) {
        // Relaxed order is enough: the number stands alone and publishes no other data.
        const int32_t cached = cache_[static_cast<size_t>(methodIndex)].load(std::memory_order_relaxed);
        if (cached != kUnrecognised) return cached;
    }
    const char16_t* russianName = definition.getMethodName(methodIndex, 1);
    // Neither a missing name nor a failed search is cached, so such a method is looked up again on
    // each call.
    if (!russianName) return kUnrecognised;
    for (size_t entry = 0; entry < methods_.size(); ++entry) {
        if (core::compare(russianName, methods_[entry].russianName) != 0) continue;
        if (isCached(methodIndex))
            cache_[static_cast<size_t>(methodIndex)].store(core::narrow<int32_t>(entry), std::memory_order_relaxed);
        return static_cast<int>(entry);
    }
    return kUnrecognised;
}

}  // namespace tabra
