#pragma once
// Merged formats remembered per thread. A cell's effective format is the merge of up to four
// pooled records (the document default, the column's, the row's and the cell's own), and pooled
// records never change, so the merge is a function of their indexes while the pool's epoch stands
// (model/pool/FormatRecordPool.h: epochs are unique in the process, so no two pools share one).
// Documents have few distinct combinations and many cells: each thread keeps the merges it made
// last in a small table of its own, which needs no lock and no invalidation.
#include <cstdint>

#include "model/format/CellFormat.h"

namespace tabra {

// The levels of one merge as pool indexes under the pool's epoch; kAbsentLevel where a level
// takes no part.
struct MergedFormatKey {
    static constexpr int64_t kAbsentLevel = -1;

    uint64_t epoch = 0;
    int64_t defaultIndex = kAbsentLevel;
    int64_t columnIndex = kAbsentLevel;
    int64_t rowIndex = kAbsentLevel;
    int64_t cellIndex = kAbsentLevel;

    bool operator==(const MergedFormatKey&) const = default;
};

class MergedFormatMemo {
public:
    // The merge of the key's levels: this thread's remembered one, or the one build makes into a
    // cleared record, which is then remembered. The reference stands until the thread's next call.
    template <class Build>
    static const CellFormat& merged(const MergedFormatKey& key, Build&& build)
    {
        Entry& entry = slotOf(key);
        if (entry.filled && entry.key == key) return entry.format;
        entry.filled = false;
        entry.format.clear();
        build(entry.format);
        entry.key = key;
        entry.filled = true;
        return entry.format;
    }

private:
    struct Entry {
        MergedFormatKey key;
        CellFormat format;
        bool filled = false;
    };
    static Entry& slotOf(const MergedFormatKey& key) noexcept;
};

}  // namespace tabra
