#pragma once
// Little-endian 32-bit numbers of the legacy native file layout, on a platform byte stream.
#include <cstdint>

#include "core/Stream.h"

namespace tabra {

// A stream that ends early raises core::FileException with code 8 (wrong format), naming what.
uint32_t readLegacyU32(core::IByteStream& stream, const char* what);
// A short write raises core::IOException.
void writeLegacyU32(core::IByteStream& stream, uint32_t value);
inline void writeLegacyI32(core::IByteStream& stream, int32_t value) { writeLegacyU32(stream, static_cast<uint32_t>(value)); }

}  // namespace tabra
