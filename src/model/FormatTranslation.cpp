#include "model/FormatTranslation.h"

#include <numeric>
#include <utility>

namespace tabra {

namespace {

std::vector<bool> markDrawingFormats(size_t poolSize, std::span<const int32_t> drawingFormatIndexes)
{
    std::vector<bool> marks(poolSize);
    for (int32_t index : drawingFormatIndexes)
        if (index >= 0 && static_cast<size_t>(index) < poolSize) marks[static_cast<size_t>(index)] = true;
    return marks;
}

}  // namespace

const std::vector<int32_t>& FormatMapCache::mapTo(const FormatRecordPool& source, const GUID& sourceId,
                                                  std::span<const int32_t> drawingFormatIndexes,
                                                  FormatTranslationTarget& target, uint8_t rekeyFlag)
{
    const GUID targetId = target.instanceId();
    const bool self = targetId == sourceId;
    const size_t count = source.size();
    std::vector<bool> marks = self ? std::vector<bool>() : markDrawingFormats(count, drawingFormatIndexes);

    if (auto it = entries_.find(targetId); it != entries_.end()) {
        const Entry& cached = it->second;
        if (cached.map.size() == count && cached.sourceRevision == source.revision() &&
            cached.targetEpoch == target.formatPool().epoch() && cached.rekeyFlag == rekeyFlag &&
            cached.drawingFormats == marks)
            return cached.map;
    }

    // Built aside, so that a failure leaves no half-filled map in the cache.
    Entry entry;
    entry.map.resize(count);
    if (self) {
        std::iota(entry.map.begin(), entry.map.end(), 0);
    } else {
        for (size_t i = 1; i < count; ++i) {
            const CellFormat& record = source.get(i);
            CellFormat imported = record;
            target.importFormat(imported, record, rekeyFlag, marks[i] ? kTranslateDrawingProperties : kTranslateAllProperties);
            entry.map[i] = target.addFormat(imported);
        }
    }
    entry.drawingFormats = std::move(marks);
    entry.sourceRevision = source.revision();
    entry.targetEpoch = target.formatPool().epoch();
    entry.rekeyFlag = rekeyFlag;
    Entry& stored = entries_[targetId];
    stored = std::move(entry);
    return stored.map;
}

}  // namespace tabra
