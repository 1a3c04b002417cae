#pragma once
// The drawing interface, which only drawing items (model/drawing/DrawingItem.h) answer, and the
// class of drawing items, from which note objects and embedded-table items are made through the
// process.
#include "core/Com.h"

namespace tabra {

inline constexpr GUID kDrawingItemClassId = core::guid("{D22ABA8E-9D9E-4B46-98C8-3F84376E4117}");

struct IDrawingItem : IUnknown {
    static constexpr GUID iid = core::guid("{4500070A-41B4-40AB-8CDD-C9C54CEDE436}");

protected:
    ~IDrawingItem() = default;
};

}  // namespace tabra
