/*
 * Walks an owner's indexed properties for a for-each loop, holding a reference to the owner and
 * the index of the next item. The first enumerator starts at 0; clone goes through the same maker
 * with the current index, so a copy continues from there and then moves independently.
 */
#include "component/scripting/CollectionEnumerator.h"

#include <cstdint>

#include "core/Value.h"

namespace tabra {

namespace {

class CollectionEnumerator : public core::ObjectRoot, public core::IEnumerator {
public:
    CollectionEnumerator(core::IContext* owner, int32_t index) noexcept : owner_(owner), index_(index) {}

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IEnumerator>(this, iid); }

    // The new enumerator replaces what out held.
    bool clone(core::ComPtr<core::IEnumerator>& out) override
    {
        out = make(owner_.get(), index_);
        return static_cast<bool>(out);
    }
    bool next(core::GenericValue& out) override
    {
        if (index_ >= owner_->getNProps()) return false;
        // The index moves on before the read, so an item whose read fails is passed over by the
        // next call.
        const int32_t item = index_++;
        return owner_->getPropVal(item, out);
    }
    bool reset() override
    {
        index_ = 0;
        return true;
    }
    // Refused (no move) when the new position would not be below the count.
    bool skip(uint32_t n) override
    {
        // Added in 64 bits, since the sum may not fit int32_t. With index 1 and count 4, skip(2)
        // moves to 3 and skip(3) is refused.
        const int64_t target = int64_t{index_} + n;
        if (target >= owner_->getNProps()) return false;
        index_ = static_cast<int32_t>(target);
        return true;
    }

    static core::ComPtr<core::IEnumerator> make(core::IContext* owner, int32_t index)
    {
        core::ComPtr<core::IEnumerator> enumerator;
        if (failed(core::create_plain<CollectionEnumerator>(core::IEnumerator::iid, enumerator.putVoid(), owner, index)))
            return nullptr;
        return enumerator;
    }

private:
    core::ComPtr<core::IContext> owner_;
    int32_t index_;  // the next item
};

}  // namespace

core::ComPtr<core::IEnumerator> createCollectionEnumerator(core::IContext* owner)
{
    return owner ? CollectionEnumerator::make(owner, 0) : nullptr;
}

}  // namespace tabra
