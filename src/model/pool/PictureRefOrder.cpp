#include "model/pool/PictureRefOrder.h"

#include <functional>
#include <tuple>

namespace tabra {

bool lessPictureRef(const core::Y4Picture& a, const core::Y4Picture& b) noexcept
{
    if (a.kind() != b.kind()) return a.kind() < b.kind();
    const auto& pointA = a.firstPoint();
    const auto& pointB = b.firstPoint();
    if (pointA.has_value() != pointB.has_value()) return !pointA.has_value();
    if (pointA && std::tie(pointA->x, pointA->y) != std::tie(pointB->x, pointB->y))
        return std::tie(pointA->x, pointA->y) < std::tie(pointB->x, pointB->y);
    if (a.object().get() != b.object().get()) return std::less<const IUnknown*>()(a.object().get(), b.object().get());
    switch (a.kind()) {
    case core::kLibraryPicture: return a.id() < b.id();
    case core::kUrlPicture: return a.url() < b.url();
    default: return false;
    }
}

}  // namespace tabra
