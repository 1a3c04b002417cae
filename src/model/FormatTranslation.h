#pragma once
// The translation of one document's format indexes into another document's format pool, and the
// cache that keeps a translation per target document until either pool changes.
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "core/Guid.h"
#include "model/CellFormat.h"
#include "model/CellFormatProperties.h"
#include "model/FormatRecordPool.h"
#include "model/ModelUtilities.h"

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
    virtual const FormatRecordPool& formatPool() = 0;
    // out comes as a copy of sourceRecord; the target replaces the pool indexes of the properties
    // that mask selects by indexes into its own pools (re-keying texts when rekeyFlag is set).
    virtual void importFormat(CellFormat& out, const CellFormat& sourceRecord, uint8_t rekeyFlag, uint64_t mask) = 0;
    // Add-or-find in the target's format pool (marking the target changed when it appends).
    virtual int32_t addFormat(const CellFormat& record) = 0;

protected:
    ~FormatTranslationTarget() = default;
};

class FormatMapCache {
public:
    // The target's index for every index of source (entry i for source index i; entry 0 is 0).
    // drawingFormatIndexes: the format indexes of the source's drawings (indexes beyond the pool
    // are ignored). A target with sourceId is the source itself and gets the identity. A cached
    // map is answered while neither pool has changed in a way that affects it (the source's
    // revision, the target's epoch) and the drawings' formats and the flag are the same; else it
    // is built again. The reference stays valid until the next call or clear().
    const std::vector<int32_t>& mapTo(const FormatRecordPool& source, const GUID& sourceId,
                                      std::span<const int32_t> drawingFormatIndexes, FormatTranslationTarget& target,
                                      uint8_t rekeyFlag);

    void clear() noexcept { entries_.clear(); }
    size_t size() const noexcept { return entries_.size(); }

private:
    struct Entry {
        std::vector<int32_t> map;
        std::vector<bool> drawingFormats;
        uint64_t sourceRevision = 0;
        uint64_t targetEpoch = 0;
        uint8_t rekeyFlag = 0;
    };

    std::map<GUID, Entry, GuidLess> entries_;
};

}  // namespace tabra
