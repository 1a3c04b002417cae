#pragma once
// The graphics objects of the platform, for the factory and the class registration.
#include "core/Graphics.h"

namespace core::detail {

ComPtr<IGraphicsContext> create_measuring_context();
// The creator of the graphics factory class (no aggregation).
HRESULT create_graphics_factory_object(IUnknown* outer, const IID& iid, void** out) noexcept;

}  // namespace core::detail
