// The bodies of the SpreadsheetDocument method rows.
#include "component/document/PendingOperations.h"
#include "component/document/TabraContext.h"

namespace tabra {

bool TabraContext::pendingMethod(int methodIndex, core::GenericValue*, const core::ArgumentList&)
{
    raiseMethodNotImplemented(methodIndex);
}

}  // namespace tabra
