#pragma once
// Position arithmetic shared by the stream implementations: the target of a seek, checked.
#include <cstdint>
#include <string_view>

#include "core/Stream.h"

namespace core {

// The absolute position that seek(offset, origin) names in a stream at current with size bytes.
// A position before the start or beyond limit raises IOException naming the stream.
uint64_t seek_target(int64_t offset, SeekOrigin origin, uint64_t current, uint64_t size, uint64_t limit,
                     std::u16string_view streamName);

}  // namespace core
