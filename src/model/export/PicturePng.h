#pragma once
// A stored picture as the PNG bytes that the package writers put into their media parts.
#include <cstdint>
#include <vector>

#include "core/Picture.h"

namespace tabra {

// The picture decoded by the platform's picture service and encoded as PNG; empty for an empty
// picture, one the service cannot decode, or without the service.
std::vector<uint8_t> pngOfPicture(const core::Y4Picture& picture);

}  // namespace tabra
