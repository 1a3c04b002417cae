#include "model/control/DocumentControls.h"

#include <utility>

namespace tabra {

IDocumentControl* DocumentControls::find(const Key& key) const
{
    auto it = controls_.find(key);
    return it == controls_.end() ? nullptr : it->second.get();
}

void DocumentControls::store(const Key& key, IDocumentControl* control) { controls_[key] = control; }

void DocumentControls::detach(const Key& key)
{
    auto it = controls_.find(key);
    if (it == controls_.end()) return;
    // Taken out first: a control that calls back into the document finds itself gone.
    core::ComPtr<IDocumentControl> control = std::move(it->second);
    controls_.erase(it);
    control->detach();
}

void DocumentControls::releaseAll()
{
    std::map<Key, core::ComPtr<IDocumentControl>> controls = std::move(controls_);
    controls_.clear();
    for (const auto& [key, control] : controls) control->detach();
}

}  // namespace tabra
