#pragma once
// Black-and-white output of pictures: coloured pixels turned into their grey of the same
// brightness (the ITU-R BT.709 luma weights), grey pixels and alpha left as they are.
#include "core/Picture.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

// Turns the pixels of an off-screen context grey in place; a context without pixels is left alone.
void turnPixelsGrey(IGraphicsContext& context);

// The picture drawn at its own size into an off-screen context and turned grey, as PNG; the
// picture unchanged where it cannot be drawn (no picture service, no size, or more pixels than
// an off-screen context may have).
core::Y4Picture greyPicture(const core::Y4Picture& picture);

}  // namespace tabra
