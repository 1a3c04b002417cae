#pragma once
// The byte-level string and count encodings of the legacy native file layout, on a platform byte
// stream. Numbers are little-endian.
//
// Narrow string: a length prefix, then the text's bytes in an 8-bit code page with CR before every
// LF and no terminator. The prefix is one byte for a length below 255; 0xFF and a u16 for 255 up
// to 65533; 0xFF, 0xFFFF and a u32 from 65534 on (a u16 of 65534 would read as the mark of a
// second length field). Readers also take 0xFF, 0xFFFE and a second length field (a u16, where
// 0xFFFE means the empty string and 0xFFFF is followed by a u32).
//
// Wide string: an i32 count, then that many UTF-16 units (a count below 1 is the empty string).
// Count: a u16 below 65535, else 0xFFFF and the value as u32.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Converter.h"
#include "core/Stream.h"

namespace tabra {

// A legacy string longer than this is refused as a wrong format.
inline constexpr uint32_t kMaxLegacyStringBytes = 64u << 20;
inline constexpr uint32_t kMaxLegacyStringUnits = kMaxLegacyStringBytes / 2;

// Writes the narrow form of text in the converter's code page. A text whose 8-bit form exceeds
// kMaxLegacyStringBytes raises core::IllegalArgumentException; a failed or short write raises
// core::IOException.
void writeNarrowString(core::IByteStream& stream, std::u16string_view text, const core::Converter& converter);

// Reads a narrow string into out (replacing it): CR bytes are dropped and the rest converted with
// the converter. A length that is negative as a signed 32-bit number reads as the empty string. A
// stream that ends early, or a length over kMaxLegacyStringBytes, raises core::FileException with
// code 8 (wrong format) and leaves out as it was.
void readNarrowString(core::IByteStream& stream, std::u16string& out, const core::Converter& converter);

// Reads a wide string into out (replacing it); each chunk of up to 1023 units is kept up to its
// first NUL unit. Failures as for readNarrowString, with kMaxLegacyStringUnits.
void readWideString(core::IByteStream& stream, std::u16string& out);

// Little-endian 32-bit numbers. A stream that ends early raises core::FileException with code 8
// (wrong format), naming what; a short write raises core::IOException.
uint32_t readLegacyU32(core::IByteStream& stream, const char* what);
void writeLegacyU32(core::IByteStream& stream, uint32_t value);
inline void writeLegacyI32(core::IByteStream& stream, int32_t value) { writeLegacyU32(stream, static_cast<uint32_t>(value)); }

void writeCount(core::IByteStream& stream, uint32_t count);
// A stream that ends early raises core::FileException with code 8.
uint32_t readCount(core::IByteStream& stream);

}  // namespace tabra
