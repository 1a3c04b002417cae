/*
 * Steps an index through the owner's properties; clones share the owner but advance separately.
 */
#include "component/registration/CollectionEnumerator.h"

#include "core/Value.h"

namespace tabra {

namespace {

core::ComPtr<core::IEnumerator> make(core::IContext* owner, int32_t index) noexcept
{
    core::ComPtr<core::IEnumerator> enumerator;
    core::create_plain<CollectionEnumerator>(core::IEnumerator::iid, enumerator.putVoid(), owner, index);
    return enumerator;
}

}  // namespace

core::ComPtr<core::IEnumerator> CollectionEnumerator::create(core::IContext* owner) noexcept { return make(owner, 0); }

bool CollectionEnumerator::clone(core::ComPtr<core::IEnumerator>& out)
{
    out = make(owner_.get(), index_);
    return true;
}

bool CollectionEnumerator::next(core::GenericValue& out)
{
    if (index_ >= owner_->getNProps()) return false;
    // The index advances even if reading the value fails.
    return owner_->getPropVal(index_++, out);
}

bool CollectionEnumerator::reset()
{
    index_ = 0;
    return true;
}

bool CollectionEnumerator::skip(uint32_t n)
{
    // The sum is 64-bit, so a large n cannot overflow. With 5 items and index 3, skipping 1 moves
    // to 4, while skipping 2 is refused.
    int64_t target = int64_t{index_} + n;
    if (target >= owner_->getNProps()) return false;
    index_ = static_cast<int32_t>(target);
    return true;
}

}  // namespace tabra
