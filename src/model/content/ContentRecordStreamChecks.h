#pragma once
// Checks of the list-stream form of content records (ContentRecord::writeListStream and
// readListStream, ContentRecordStream.cpp): which classes a stream may have the reader create,
// how much control data it may carry, and the bounds check of a format index read from it.
#include <cstdint>

#include "core/Guid.h"
#include "model/content/ContentRecord.h"

namespace tabra {

// The most bytes of control data one record may carry.
inline constexpr uint64_t kMaxControlDataBytes = uint64_t{64} << 20;

// Whether a stream may name this class as the saved state of an embedded control (the old control
// form): only the component's own classes whose objects load themselves from a list stream and
// can be embedded. The reader refuses any other class before anything is created.
bool isAllowedControlStateClass(const GUID& classId) noexcept;

// Raises core::ListStreamException at byte offset at unless the record's format index is below
// formatCount (the size of the rebuilt format pool, index 0 included).
void checkFormatIndex(const ContentRecord& r, uint64_t formatCount, uint64_t at);

}  // namespace tabra
