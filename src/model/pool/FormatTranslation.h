#pragma once
// The translation of one document's format indexes into another document's format pool, and the
// cache that keeps a translation per target document until either pool changes.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/Guid.h"
#include "model/common/ModelUtilities.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/FormatRecordPool.h"

namespace tabra {

// The properties a translation imports: every format property, and for the formats of drawings
// every property but the four borders (a drawing's border line, border sides and no-print flag
// pass unchanged).
inline constexpr uint64_t kTranslateAllProperties = 0xFFFFFFFFFFFFull;
inline constexpr uint64_t kTranslateDrawingProperties =
    kTranslateAllProperties & ~(propertyBit(kPropLeftBorder) | propertyBit(kPropTopBorder) |
                                propertyBit(kPropRightBorder) | propertyBit(kPropBottomBorder));

// The document a translation goes into, as the translation sees it.
class FormatTranslationTarget {
public:
    // The target's instance id: a new one whenever its pools are reset.
    virtual GUID instanceId() = 0;
    // The epoch of the target's format pool (FormatRecordPool::epoch); none when the target
    // cannot tell, and then no translation into it is reused.
    virtual std::optional<uint64_t> formatPoolEpoch() = 0;
    // out comes as a copy of sourceRecord; the target replaces the pool indexes of the properties
    // that mask selects by indexes into its own pools (re-keying texts when rekeyFlag is set).
    virtual void importFormat(CellFormat& out, const CellFormat& sourceRecord, uint8_t rekeyFlag, uint64_t mask) = 0;
    // Add-or-find in the target's format pool (marking the target changed when it appends).
    virtual int32_t addFormat(const CellFormat& record) = 0;

protected:
    ~FormatTranslationTarget() = default;
};

// What a translation reads of its source besides the format records.
struct FormatTranslationSource {
    const FormatRecordPool& pool;
    GUID id;
    // The format indexes of the source's drawings (indexes beyond the pool are ignored).
    std::span<const int32_t> drawingFormatIndexes;
    // Changes whenever a source pool that the records' indexes point into (fonts, lines,
    // colours, strings, pictures, value types, control types) changes or answers differently.
    uint64_t valuePoolsRevision = 0;
};

class FormatMapCache {
public:
    // The target's index for every index of the source's pool (entry i for source index i;
    // entry 0 is 0). A target with the source's id is the source itself and gets the identity.
    // A cached map is answered while nothing it was built from has changed: the source's format
    // pool (its revision) and value pools, the target's format pool (its epoch: growth keeps
    // the meaning of its indexes), the drawings' formats and the flag; else it is built again.
    // When the source's pool was reset, replaced or compacted every cached map is dropped. The
    // reference stays owned by the cache, valid until the next call or clear().
    std::vector<int32_t>& mapTo(const FormatTranslationSource& source, FormatTranslationTarget& target,
                                uint8_t rekeyFlag);

    void clear() noexcept { entries_.clear(); }
    size_t size() const noexcept { return entries_.size(); }

private:
    struct Entry {
        std::vector<int32_t> map;
        std::vector<bool> drawingFormats;
        uint64_t sourceRevision = 0;
        uint64_t sourceValuesRevision = 0;
        std::optional<uint64_t> targetEpoch;
        uint8_t rekeyFlag = 0;
    };

    std::map<GUID, Entry, GuidLess> entries_;
    uint64_t sourceEpoch_ = 0;
};

}  // namespace tabra
