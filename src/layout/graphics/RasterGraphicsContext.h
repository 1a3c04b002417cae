#pragma once
// The off-screen raster graphics context: a bitmap of 32-bit pixels drawn with cairo, measuring
// and resolving fonts through its reference context. It starts fully transparent; its picture is
// a PNG of what was drawn.
#include <cstdint>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Graphics.h"
#include "image/PictureImage.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

// No raster context has more pixels than a picture may have.
inline constexpr int64_t kMaxRasterPixels = image::kMaxPicturePixels;
// saveState nests at most kMaxGraphicsStates deep (layout/graphics/GraphicsArguments.h).

// A new raster context of size pixels over the reference context; core::IllegalArgumentException
// for a size without pixels or beyond kMaxRasterPixels, or a missing reference context.
core::ComPtr<IGraphicsContext> createRasterGraphicsContext(core::Size size,
                                                           core::ComPtr<core::IGraphicsContext> reference);
// The same over a new measuring context of the current process's graphics factory.
core::ComPtr<IGraphicsContext> createRasterGraphicsContext(core::Size size);

}  // namespace tabra
