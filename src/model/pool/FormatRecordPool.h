#pragma once
// The document's pool of distinct cell format records. Rows, cells, columns, drawings, header and
// footer parts and the document default hold indexes into it. Index 0 is always the empty record
// and means "no format of its own" wherever it is stored. Records are never changed once pooled:
// an edit adds a new record (or finds an equal one) and stores the new index.
//
// Two counters tell caches what changed: the revision changes with every change of the pool, the
// epoch only when indexes may have changed meaning (reset, wholesale replacement, compaction), so
// that a translation into this pool stays valid while the pool only grows. An epoch is never
// given twice in a process, to this pool or another: an epoch and an index below the pool's size
// name one record for good.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "model/common/RefCounted.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatHolder.h"
#include "model/interface/PoolContents.h"
#include "model/pool/ValuePool.h"

namespace tabra {

// Every stored format index of a document, for compaction. The document hands each index to
// visit in this order: the default format index; the header and footer parts pairwise (header 0,
// footer 0, header 1, ...); the rows in ascending order, each row's index and then its cells in
// column order (a cell's index, then that of the object its property record holds); the column
// sets of the column-set summary, each set's own index and then its columns in ascending order;
// the drawings in list order, each drawing's index and then those of every drawing nested in it.
// visit may change the index it is given; the document stores it back.
class FormatIndexUsers {
public:
    virtual void forEachFormatIndex(const std::function<void(int32_t& index)>& visit) = 0;

protected:
    ~FormatIndexUsers() = default;
};

// Old index to new index, as compaction renumbered them (index 0 is not listed: it stays 0).
using FormatRenumbering = std::map<int32_t, int32_t>;

class FormatRecordPool {
public:
    // Holds the empty record at index 0.
    FormatRecordPool();
    FormatRecordPool(const FormatRecordPool&) = delete;
    FormatRecordPool& operator=(const FormatRecordPool&) = delete;
    // The records keep their epoch; the pool moved from takes a new one.
    FormatRecordPool(FormatRecordPool&& other) noexcept;
    FormatRecordPool& operator=(FormatRecordPool&& other) noexcept;
    ~FormatRecordPool() = default;

    // Back to only the empty record.
    void reset();

    // The index of an equal record; when none, appends a holder of a copy. A lookup entry that
    // names another record or an index beyond the pool is replaced.
    PoolAddResult add(const CellFormat& record);
    // The record at index; beyond the pool a shared empty record (no trace event: compaction
    // reports such indexes).
    const CellFormat& get(uint64_t index) const noexcept;

    size_t size() const noexcept { return formats_.size(); }
    const FormatList& items() const noexcept { return formats_; }
    const FormatSet& lookup() const noexcept { return lookup_; }
    // Wholesale replacement by loaders, which set both; neither rebuilds the other. A null holder,
    // or a list that does not begin with the empty record, raises core::IllegalArgumentException
    // and changes nothing.
    void replaceItems(FormatList formats);
    void replaceLookup(FormatSet lookup);

    // Drops the records that no user holds and renumbers every user: the users' non-zero indexes
    // become 1, 2, 3 ... in order of first use, and the new pool holds the empty record and then
    // the old records in that order. An index the pool lacks gets a new empty record and one
    // "FormatIndexOutOfBounds" trace event per distinct index. The renumbering is answered.
    FormatRenumbering compact(FormatIndexUsers& users);

    uint64_t revision() const noexcept { return revision_; }
    uint64_t epoch() const noexcept { return epoch_; }

private:
    void renumbered() noexcept;

    FormatList formats_;
    FormatSet lookup_;
    uint64_t revision_ = 0;
    uint64_t epoch_ = 0;
};

}  // namespace tabra
