#include "model/range/LiveRanges.h"

#include <algorithm>

#include "core/Guid.h"
#include "core/String.h"

namespace tabra {

void LiveRanges::forEach(const std::function<void(IRangeListener&)>& visit) const
{
    const std::vector<IRangeListener*> snapshot(live_.begin(), live_.end());
    for (IRangeListener* listener : snapshot)
        if (live_.contains(listener)) visit(*listener);
}

void LiveRanges::closeAll()
{
    forEach([](IRangeListener& range) { range.documentClosing(); });
    live_.clear();
    for (Binding& binding : bindings_) binding.range = nullptr;
}

IRangeListener* LiveRanges::find(const IUnknown* range) const noexcept
{
    for (IRangeListener* listener : live_)
        if (static_cast<const IUnknown*>(listener) == range) return listener;
    return nullptr;
}

uint64_t LiveRanges::addBinding(IRangeListener* range)
{
    std::u16string name = core::to_string(core::create_UUID());
    std::erase(name, u'-');
    return addBinding(std::move(name), range);
}

uint64_t LiveRanges::addBinding(std::u16string name, IRangeListener* range)
{
    bindings_.push_back({std::move(name), range});
    return bindings_.size() - 1;
}

std::optional<uint64_t> LiveRanges::bindingOf(const IRangeListener* range) const
{
    if (!range) return std::nullopt;
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].range == range) return i;
    return std::nullopt;
}

std::optional<uint64_t> LiveRanges::bindingNamed(std::u16string_view name) const
{
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (core::equals_nocase(bindings_[i].name, name)) return i;
    return std::nullopt;
}

std::optional<uint32_t> LiveRanges::drawingIdOf(uint64_t index) const
{
    auto it = drawingIds_.find(index);
    if (it == drawingIds_.end()) return std::nullopt;
    return it->second;
}

std::optional<uint64_t> LiveRanges::bindingOfDrawing(uint32_t drawingId) const
{
    for (const auto& [index, id] : drawingIds_)
        if (id == drawingId) return index;
    return std::nullopt;
}

IRangeListener* LiveRanges::rangeOfDrawing(uint32_t drawingId) const
{
    const std::optional<uint64_t> index = bindingOfDrawing(drawingId);
    return index ? bindings_.at(*index).range : nullptr;
}

}  // namespace tabra
