#pragma once
// The ranges a document keeps in step with itself: the live ranges (listeners it tells of changed
// cells, replaced areas and its closing) and the bindings of bound ranges (a hidden name among the
// document's named items and, for a range that feeds a drawing, the drawing's id).
//
// Live ranges are not counted: a range unregisters itself before it goes. A binding keeps its
// index for the document's lifetime; it loses its range when the range goes.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/interface/ITabraDocumentTypes.h"
#include "model/range/IRangeListener.h"

namespace tabra {

class LiveRanges {
public:
    // The drawing id of a binding that feeds no drawing.
    static constexpr uint32_t kNoDrawingId = 0xFFFFFFFF;

    struct Binding {
        std::u16string name;
        IRangeListener* range = nullptr;
    };

    // ---- Live ranges -------------------------------------------------------------------------
    // Adds the listener unless it is there.
    void add(IRangeListener* listener) { live_.insert(listener); }
    void remove(IRangeListener* listener) { live_.erase(listener); }
    const RangeListenerSet& listeners() const noexcept { return live_; }
    // The live range whose listener interface is the given pointer (a range may pass it from its
    // destructor, where it can no longer be queried); null when none. A bound range is live.
    IRangeListener* find(const IUnknown* range) const noexcept;
    // Visits the live ranges in set order. A range may register or unregister ranges from its
    // call: one that leaves before its turn is not visited, one that enters is not either.
    void forEach(const std::function<void(IRangeListener&)>& visit) const;
    // Tells every live range that the document goes, then forgets every range: a range that has
    // forgotten its document no longer unregisters. The bindings stay, without their ranges.
    void closeAll();

    // ---- Bindings ----------------------------------------------------------------------------
    // A new binding under a name made of a new identifier; answers its index.
    uint64_t addBinding(IRangeListener* range);
    uint64_t addBinding(std::u16string name, IRangeListener* range);
    // The binding that holds the range, or the one of the name (without regard to case).
    std::optional<uint64_t> bindingOf(const IRangeListener* range) const;
    std::optional<uint64_t> bindingNamed(std::u16string_view name) const;
    Binding& binding(uint64_t index) { return bindings_.at(index); }
    size_t bindingCount() const noexcept { return bindings_.size(); }

    // The drawing of a binding, by index.
    void setDrawingId(uint64_t index, uint32_t drawingId) { drawingIds_[index] = drawingId; }
    std::optional<uint32_t> drawingIdOf(uint64_t index) const;
    void dropDrawingId(uint64_t index) { drawingIds_.erase(index); }
    // The first binding, by index, that feeds the drawing.
    std::optional<uint64_t> bindingOfDrawing(uint32_t drawingId) const;
    // The range of that binding; null when none.
    IRangeListener* rangeOfDrawing(uint32_t drawingId) const;

private:
    RangeListenerSet live_;
    std::vector<Binding> bindings_;
    std::map<uint64_t, uint32_t> drawingIds_;
};

}  // namespace tabra
