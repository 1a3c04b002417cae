// The bodies of the SpreadsheetDocument method rows: Area, a range of the area the arguments name
// or the drawing a name names.
#include "component/document/DocumentScriptObject.h"
#include "component/range/AreaArguments.h"
#include "component/scripting/ScriptArguments.h"

namespace tabra {

bool DocumentScriptObject::area(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    // The name of a drawing gives the drawing.
    std::u16string name;
    NamedAreaRef named;
    if (!arguments.empty() && arguments[0] && arguments[0]->isString() && arguments[0]->getString(name) &&
        isArgumentUndefined(arguments, 1) && model().findNamedArea(name, named) && named.kind == NamedAreaRef::kDrawing)
        if (const core::ComPtr<IUnknown> drawing = drawingObjectOf(static_cast<uint32_t>(named.id))) {
            if (result) result->setIValue(core::query<core::IValue>(drawing.get()).get());
            return true;
        }
    const core::ComPtr<IUnknown> range = rangeObjectOf(completeArea(areaFromArguments(model(), arguments)));
    if (result) result->setIValue(core::query<core::IValue>(range.get()).get());
    return true;
}

}  // namespace tabra
