#pragma once
// The PNG picture of a picture-store entry, written inside its FBSE: the blip record with the
// entry's UID, the tag 0xFF and the PNG bytes, read from a stream that holds them.
#include <cstdint>
#include <span>

#include "core/Stream.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/officeart/OfficeArtContainerScopes.h"

namespace tabra {

inline constexpr uint32_t kOfficeArtBlipPng = officeArtHeaderWord(0xF01E, 0x6E0, 0);
// The parts of an FBSE body the picture fills in: its UID and the size of the picture record.
inline constexpr size_t kFbseUidOffset = 2;
inline constexpr size_t kFbseUidSize = 16;
inline constexpr size_t kFbseSizeOffset = 20;
inline constexpr size_t kFbseBodySize = 36;

// Writes the blip record of the PNG bytes that png holds (from its start, in pieces of 1024
// bytes, each a split point) and answers the PNG size. A stream that gives fewer bytes than its
// size is filled up with zeros; one too large for a record raises the record layer's write failure.
uint32_t writeOfficeArtBlipRecord(BiffOutput& stream, uint32_t headerWord, std::span<const uint8_t, kFbseUidSize> uid,
                                  core::IByteStream& png);

// The picture of the FBSE that fbse has written: the FBSE's size field and the scope's total
// grow by the picture record.
template <class Fbse>
void writeOfficeArtBlip(OfficeArtContainerScope<Fbse>& fbse, core::IByteStream& png, uint32_t headerWord = kOfficeArtBlipPng)
{
    if (fbse.record.body.size() < kFbseBodySize) return;
    uint8_t* body = fbse.record.body.data();
    const uint32_t size = writeOfficeArtBlipRecord(fbse.stream(), headerWord,
                                                   std::span<const uint8_t, kFbseUidSize>(body + kFbseUidOffset, kFbseUidSize), png);
    // The picture record: its header, the UID, the tag and the PNG bytes.
    const uint32_t recordSize = size + kOfficeArtHeaderSize + kFbseUidSize + 1;
    storeU32(body + kFbseSizeOffset, recordSize);
    fbse.total += recordSize;
}

}  // namespace tabra
