// The document's Output setting: whether it may be printed and written at all.
#include "model/document/SheetDocument.h"
#include "model/services/IOutputPermission.h"

namespace tabra {

void SheetDocument::setOutputMode(uint32_t mode)
{
    printSetup_.setOutputMode(mode);
    markChanged(kMarkChanged);
    notifyChangeListeners();
}

bool SheetDocument::isOutputEnabled()
{
    switch (printSetup_.outputMode()) {
    case PrintSetup::kOutputAllowed: return true;
    case PrintSetup::kOutputAskPlatform: {
        // A platform without the service does not restrict output.
        IOutputPermission* permission = serviceById<IOutputPermission>(kOutputPermissionServiceId);
        return !permission || permission->isOutputAllowed();
    }
    default: return false;
    }
}

}  // namespace tabra
