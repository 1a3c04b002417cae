#pragma once
// The pieces of a cell picture's inline style that the cell contents share: where the picture
// sits across and down its cell, the width the layered layouts give it, and its reference as a
// safe URL.
#include <cstdint>
#include <optional>
#include <string>

#include "export/html/css/PictureLayout.h"

namespace tabra::html {

// "left:L px;", "right:<rightOffset>px;" or the centring margin, by the picture's alignment.
std::u16string pictureHorizontalStyle(const CellPicture& picture, int32_t rightOffset);

// "bottom:B px;" or the centring margin by the picture's alignment; a top-aligned picture gets
// "top:T px;" when writeTop is set, else nothing.
std::u16string pictureVerticalStyle(const CellPicture& picture, bool writeTop);

// The shown width in the layered layouts: a picture as wide as the cell also takes its paddings
// in place of its insets.
int32_t layeredPictureWidth(const CellPicture& picture) noexcept;

// The picture's reference when it has one that is a safe URL.
std::optional<std::u16string> pictureReference(const CellPicture& picture);

}  // namespace tabra::html
