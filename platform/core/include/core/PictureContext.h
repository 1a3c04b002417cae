#pragma once
// The picture context: the object pictures are bound to when they are rendered. A document holds
// one (the platform environment's default, or one the host gives) and hands it to the picture
// service with every picture it renders. The context carries no operations of its own here; it
// is compared and passed on by identity.
#include "core/Com.h"

namespace core {

inline constexpr GUID kPictureContextClassId = core::guid("{4EB96AA2-9296-4C42-B0F6-55DD200D73CC}");

struct IPictureContext : IUnknown {
    static constexpr GUID iid = core::guid("{7565FDF9-36F1-48D2-A034-72A5C2FE1A0D}");

protected:
    ~IPictureContext() = default;
};

// A new picture context.
ComPtr<IPictureContext> create_picture_context();

namespace detail {
// The creator of the class record (plain or aggregated).
HRESULT create_picture_context_object(IUnknown* outer, const IID& iid, void** out) noexcept;
}  // namespace detail

}  // namespace core
