#pragma once
// The sheet background: a BITMAP record with a 20-byte head (format 9, environment 1, the byte
// count of the bitmap after its first 8 bytes, a 12-byte core header with the size, one plane
// and 24 bits per pixel) and the pixel rows, continued in CONTINUE records.
#include <cstdint>
#include <span>

#include "export/excel/biff/BiffRecord.h"
#include "export/excel/biff/BiffRecordScopes.h"

namespace tabra {

using BiffBitmapScope = BiffRecordScope<BiffFixed20Record>;

// The BITMAP head before the picture is known, with the placeholder length: the scope's begin
// writes it, its end rewrites it with the picture's size and byte count.
BiffFixed20Record makeBitmapRecord();

// Writes, inside the open BITMAP scope, the pixel data of a device-independent bitmap with a
// 12-byte core header (dib: the header, then dataLength bytes of pixel rows): the head takes the
// header's width, height, planes and bit count, the data fills the BITMAP record and goes on in
// CONTINUE records. A bitmap shorter than its header and data writes nothing.
void writeBitmapData(BiffBitmapScope& scope, std::span<const uint8_t> dib, uint32_t dataLength);

}  // namespace tabra
