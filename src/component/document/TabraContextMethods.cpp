// The bodies of the SpreadsheetDocument method rows.
#include "component/document/PendingOperations.h"
#include "component/document/TabraContext.h"
#include "component/range/AreaArguments.h"
#include "component/range/RangeFactory.h"
#include "component/scripting/ContextExceptions.h"

namespace tabra {

bool TabraContext::area(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    // The arguments are resolved to an area before the range object is created, and bind then ties
    // that object to this document and area.
    const AreaRef named = areaFromArguments(*this, arguments);
    const core::ComPtr<RangeFactory> factory = createRangeObject();
    if (!factory) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    factory->bind(*this, named, true);
    // The caller may pass no result. Otherwise the value is handed over while factory still holds
    // its reference.
    if (result) result->setIValue(core::query<core::IValue>(factory.get()).get());
    return true;
}

bool TabraContext::pendingMethod(int methodIndex, core::GenericValue*, const core::ArgumentList&)
{
    raiseMethodNotImplemented(methodIndex);
}

}  // namespace tabra
