/*
 * Builds, for a source pool, a table giving the target's index for each source index, and keeps
 * one per target instance id. mapTo first drops everything if the source's epoch moved, then
 * compares the kept entry with the current state, and only on a mismatch imports the records and
 * adds them to the target's pool. A call that misses the cache can therefore grow the target.
 */
#include "model/pool/FormatTranslation.h"

#include <numeric>
#include <utility>

namespace tabra {

namespace {

std::vector<bool> markDrawingFormats(size_t poolSize, std::span<const int32_t> drawingFormatIndexes)
{
    // There is one mark per pool index, so a format shared by a drawing and a cell is translated
    // with the drawing mask for both.
    std::vector<bool> marks(poolSize);
    for (int32_t index : drawingFormatIndexes)
        if (index >= 0 && static_cast<size_t>(index) < poolSize) marks[static_cast<size_t>(index)] = true;
    return marks;
}

}  // namespace

std::vector<int32_t>& FormatMapCache::mapTo(const FormatTranslationSource& source, FormatTranslationTarget& target,
                                            uint8_t rekeyFlag)
{
    if (source.pool.epoch() != sourceEpoch_) {
        entries_.clear();
        sourceEpoch_ = source.pool.epoch();
    }
    const GUID targetId = target.instanceId();
    const bool self = targetId == source.id;
    const size_t count = source.pool.size();
    std::vector<bool> marks = self ? std::vector<bool>() : markDrawingFormats(count, source.drawingFormatIndexes);
    const std::optional<uint64_t> targetEpoch = self ? std::optional<uint64_t>(0) : target.formatPoolEpoch();

    if (auto it = entries_.find(targetId); it != entries_.end()) {
        Entry& cached = it->second;
        // targetEpoch is tested by itself because two empty optionals compare equal, which would
        // reuse a map for a target that cannot tell its epoch.
        if (targetEpoch && cached.targetEpoch == targetEpoch && cached.map.size() == count &&
            cached.sourceRevision == source.pool.revision() &&
            cached.sourceValuesRevision == source.valuePoolsRevision && cached.rekeyFlag == rekeyFlag &&
            cached.drawingFormats == marks)
            return cached.map;
    }

    // Built aside, so that a failure leaves no half-filled map in the cache.
    Entry entry;
    entry.map.resize(count);
    if (self) {
        std::iota(entry.map.begin(), entry.map.end(), 0);
    } else {
        // Index 0 is skipped: resize has already left a zero there, the empty record's index in
        // both pools.
        for (size_t i = 1; i < count; ++i) {
            const CellFormat& record = source.pool.get(i);
            CellFormat imported = record;
            const uint64_t mask = marks[i] ? kTranslateDrawingProperties : kTranslateAllProperties;
            target.importFormat(imported, record, rekeyFlag, mask);
            entry.map[i] = target.addFormat(imported);
        }
    }
    entry.drawingFormats = std::move(marks);
    entry.sourceRevision = source.pool.revision();
    entry.sourceValuesRevision = source.valuePoolsRevision;
    // Read after the imports: adding to the target's pool keeps its epoch, so the map stays valid.
    entry.targetEpoch = self ? targetEpoch : target.formatPoolEpoch();
    entry.rekeyFlag = rekeyFlag;
    Entry& stored = entries_[targetId];
    stored = std::move(entry);
    return stored.map;
}

}  // namespace tabra
