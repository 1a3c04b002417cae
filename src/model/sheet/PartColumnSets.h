#pragma once
// The column sets a document read with a part (its column sets, drawings, row groups, merged
// areas and pictures without cells). Once a part is read, the document finds column sets by
// identifier among these only and writes them as its part's sets. While a part is read the sets
// read so far are the part's, so that the records after them find theirs; a read that fails
// brings back the sets from before it.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "core/Guid.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

class PartColumnSets {
public:
    using Sets = std::vector<core::ComPtr<ColumnSet>>;

    // Whether a part was read (or is being read).
    bool loaded() const noexcept { return loaded_; }
    const Sets& sets() const noexcept { return sets_; }
    // The part's set with that identifier; null when none has it.
    core::ComPtr<ColumnSet> findById(const GUID& id) const;
    // The part's set at the position; null for a position outside its sets.
    core::ComPtr<ColumnSet> atPosition(int32_t position) const;

    // One read of a part: from its start the part holds the sets added to it; unless the read is
    // kept, the sets from before come back when it ends.
    class Reading {
    public:
        explicit Reading(PartColumnSets& part);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

        void add(core::ComPtr<ColumnSet> set);
        // The read succeeded: the sets read stay the part's.
        void keep() noexcept { kept_ = true; }

    private:
        PartColumnSets& part_;
        bool wasLoaded_;
        Sets previous_;
        bool kept_ = false;
    };

private:
    bool loaded_ = false;
    Sets sets_;
};

}  // namespace tabra
