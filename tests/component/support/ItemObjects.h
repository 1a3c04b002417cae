#pragma once
// Stand-ins for the range and drawing objects that the model's makers hand out, installed for a
// test's lifetime: a range object tells its document and area (ITabraDocumentHandle), a drawing
// object its model drawing (IDrawingObject). Each is a new object at every call.
#include <gtest/gtest.h>

#include "core/Com.h"
#include "core/ContextImpl.h"
#include "model/area/AreaRef.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/range/RangeObjectMaker.h"

namespace tabra::test {

inline constexpr GUID kItemStandInType = core::guid("{5E0C3E51-2F0B-4E43-9A55-0B5C8E7D6A11}");
// The format interfaces of ranges and drawings, answered by the stand-ins with their value part.
inline constexpr GUID kAreaFormatIid = core::guid("{C136837F-88D9-4742-888F-C9C4BD0BAF54}");
inline constexpr GUID kDrawingFormatIid = core::guid("{339C112D-BE7E-4326-8CAB-EFA4410EF93A}");

class ItemStandIn : public core::ObjectRoot, public core::ObjectValueCore, public ITabraDocumentHandle, public IDrawingObject {
public:
    core::ComPtr<ITabraDocument> document;
    AreaRef area;
    core::ComPtr<DrawingItem> drawing;  // null for a range

    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == IDrawingObject::iid) return drawing ? static_cast<IDrawingObject*>(this) : nullptr;
        if (iid == ITabraDocumentHandle::iid) return drawing ? nullptr : static_cast<ITabraDocumentHandle*>(this);
        if (iid == (drawing ? kDrawingFormatIid : kAreaFormatIid)) return static_cast<core::IValue*>(this);
        return core::findIn<core::IValue>(this, iid);
    }
    const GUID* getTypeGuid() override { return &kItemStandInType; }
    core::ComPtr<ITabraDocument> getDocumentInterface() override { return document; }
    void getDescriptor(AreaRef& out) override { out = area; }
    core::ComPtr<IUnknown> getTemplateParameterObject() override { return nullptr; }
    core::ComPtr<DrawingItem> getModelDrawing() override { return drawing; }

    static ItemStandIn& of(const core::Value& value) { return *static_cast<ItemStandIn*>(value.getIValue()); }
};

inline core::ComPtr<IUnknown> makeRangeStandIn(ITabraDocument& document, const AreaRef& area)
{
    core::ComPtr<IUnknown> made(static_cast<core::IValue*>(new core::Object<ItemStandIn>()));
    auto& item = static_cast<ItemStandIn&>(*static_cast<core::IValue*>(made.get()));
    item.document = &document;
    item.area = area;
    return made;
}

inline core::ComPtr<IUnknown> makeDrawingStandIn(ITabraDocument& document, DrawingItem& drawing)
{
    core::ComPtr<IUnknown> made(static_cast<core::IValue*>(new core::Object<ItemStandIn>()));
    auto& item = static_cast<ItemStandIn&>(*static_cast<core::IValue*>(made.get()));
    item.document = &document;
    item.drawing = &drawing;
    return made;
}

// Installs both stand-in makers and puts back the makers it found.
class StandInMakers {
public:
    StandInMakers()
        : range_(setRangeObjectMaker(&makeRangeStandIn)), drawing_(setDrawingObjectMaker(&makeDrawingStandIn))
    {
    }
    ~StandInMakers()
    {
        setRangeObjectMaker(range_);
        setDrawingObjectMaker(drawing_);
    }
    StandInMakers(const StandInMakers&) = delete;
    StandInMakers& operator=(const StandInMakers&) = delete;

private:
    RangeObjectMaker range_;
    DrawingObjectMaker drawing_;
};

}  // namespace tabra::test
