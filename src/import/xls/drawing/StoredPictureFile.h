#pragma once
// The picture file of an entry of the picture store: a bitmap behind the file header it lacks, a
// deflated metafile inflated, any other picture's bytes as they stand.
#include <cstdint>
#include <span>
#include <vector>

#include "import/xls/drawing/DrawingGroup.h"

namespace tabra::xls {

// No deflated metafile inflates to more than this, whatever size its header gives.
inline constexpr uint64_t kMaxInflatedMetafile = uint64_t{64} << 20;

// The bitmap file of a device-independent bitmap: the 14-byte file header ("BM", the file's
// size, the offset of the pixels behind the information header, its colour masks and its
// palette) and the bitmap.
std::vector<uint8_t> bitmapFile(std::span<const uint8_t> bitmap);

// The entry's picture file; a deflated metafile that is damaged or inflates to more than its
// header's size or kMaxInflatedMetafile raises core::FileException.
std::vector<uint8_t> storedPictureFile(const StoredPicture& picture);

}  // namespace tabra::xls
