/*
 * Makes the extension object from the first class the process lists; kExtensionObjectIid serves as
 * the category as well as the interface identifier.
 */
#include "model/services/IValueReferences.h"

#include <vector>

namespace tabra {

core::ComPtr<IValueReferences> createValueReferences()
{
    core::ZOKA_Process* process = core::current_process();
    if (!process) return {};
    const std::vector<GUID> classes = process->classesInCategory(kExtensionObjectIid);
    if (classes.empty()) return {};
    return core::query<IValueReferences>(createExtensionObject(classes.front()));
}

}  // namespace tabra
