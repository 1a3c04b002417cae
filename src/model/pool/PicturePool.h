#pragma once
// The document's picture pool: counted holders of pictures, addressed by a 1-based index (0 means
// no picture), with a hash index from picture to the position of its first holder. Holder is the
// component's picture holder: a counted object whose picture() gives the held core::Y4Picture (as
// a pointer or a reference).
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Picture.h"
#include "model/interface/PoolContents.h"
#include "model/pool/ValuePool.h"

namespace tabra {

template <class Holder>
class PicturePool {
public:
    using List = std::vector<core::ComPtr<Holder>>;

    // Appends the holder (always, even when an equal picture is pooled already) and indexes its
    // picture unless an equal one is indexed; answers the 0-based position. A null holder raises
    // core::IllegalArgumentException.
    uint32_t append(core::ComPtr<Holder> holder)
    {
        if (!holder)
            throw core::IllegalArgumentException(u"holder", u"tabra", u"PicturePool::append",
                                                 u"a picture holder is required");
        checkPoolRoom(holders_.size(), 1, u"picture");
        const auto position = static_cast<uint32_t>(holders_.size());
        holders_.push_back(holder);
        try {
            lookup_.try_emplace(heldPicture(*holder), position);
        } catch (...) {
            holders_.pop_back();
            throw;
        }
        ++revision_;
        return position;
    }

    // The 1-based index of the indexed picture equal to picture, or 0.
    uint32_t findIndex(const core::Y4Picture& picture) const
    {
        auto it = lookup_.find(picture);
        return it == lookup_.end() ? 0 : it->second + 1;
    }

    // The holder of a 1-based index: null for 0 and beyond the pool.
    core::ComPtr<Holder> get(uint64_t index) const noexcept
    {
        if (index == 0) return nullptr;
        if (index - 1 < holders_.size()) return holders_[index - 1];
        return nullptr;
    }

    // Empties the index and indexes the pool's pictures again in order (the first of equal
    // pictures wins): after holders were given new pictures.
    void rebuildIndex()
    {
        PictureIndex lookup;
        for (size_t i = 0; i < holders_.size(); ++i)
            lookup.try_emplace(heldPicture(*holders_[i]), static_cast<uint32_t>(i));
        lookup_ = std::move(lookup);
        ++revision_;
    }

    size_t size() const noexcept { return holders_.size(); }
    const List& items() const noexcept { return holders_; }
    const PictureIndex& lookup() const noexcept { return lookup_; }
    // Mutable access for bulk users; counts as a change.
    List& editItems() noexcept
    {
        ++revision_;
        return holders_;
    }
    PictureIndex& editLookup() noexcept
    {
        ++revision_;
        return lookup_;
    }
    // Empties the pool and its index.
    void clear() noexcept
    {
        holders_.clear();
        lookup_.clear();
        ++revision_;
    }
    uint64_t revision() const noexcept { return revision_; }

    // Style substitutes by 0-based position (index - 1).
    SubstituteMap<core::Y4Picture>& substitutes() noexcept { return substitutes_; }
    const SubstituteMap<core::Y4Picture>& substitutes() const noexcept { return substitutes_; }

private:
    static const core::Y4Picture& heldPicture(Holder& holder)
    {
        if constexpr (std::is_pointer_v<decltype(holder.picture())>)
            return *holder.picture();
        else
            return holder.picture();
    }

    List holders_;
    PictureIndex lookup_;
    SubstituteMap<core::Y4Picture> substitutes_;
    uint64_t revision_ = 0;
};

}  // namespace tabra
