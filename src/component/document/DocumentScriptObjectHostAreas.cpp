// The scripting objects the host asks the document for directly, without a script: a range for
// four coordinates (left, top, right, bottom; -1 leaves a side open), and a drawing or a range
// for a name.
#include "component/document/DocumentScriptObject.h"
#include "component/range/AreaArguments.h"
#include "component/range/RangeFactory.h"
#include "component/scripting/ProcessObjects.h"
#include "core/ScriptingInterfaces.h"
#include "model/area/NamedAreas.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/interface/IFormatAccess.h"

namespace tabra {

namespace {

// The range's area interface, or null when no range could be made.
core::ComPtr<IUnknown> rangeOn(ITabraDocument& document, const AreaRef& area, bool effective)
{
    const core::ComPtr<RangeFactory> factory = createRangeObject();
    if (!factory) return nullptr;
    factory->bind(document, area, effective);
    core::ComPtr<IUnknown> out;
    factory->QueryInterface(IFormatAccess::iid, out.putVoid());
    return out;
}

}  // namespace

void DocumentScriptObject::getAreaByCoordinates(core::ComPtr<IUnknown>& out, const core::Rect& coordinates)
{
    out = rangeOn(model(), makeAreaRef(model(), coordinates), true);
}

void DocumentScriptObject::getAreaByCoordinatesUnflagged(core::ComPtr<IUnknown>& out, const core::Rect& coordinates)
{
    out = rangeOn(model(), makeAreaRef(model(), coordinates), false);
}

void DocumentScriptObject::getAreaByName(core::ComPtr<IUnknown>& out, std::u16string_view name)
{
    out = nullptr;
    NamedAreaRef entry;
    if (model().findNamedArea(name, entry) && entry.kind == NamedAreaRef::kDrawing) {
        DrawingItem* drawing = model().findDrawingById(static_cast<uint32_t>(entry.id));
        if (!drawing) return;
        out = core::query<core::IContext>(newDrawingObject(model(), *drawing));
        return;
    }
    AreaRef area;
    if (resolveSectionName(model(), name, area)) out = rangeOn(model(), area, true);
}

}  // namespace tabra
