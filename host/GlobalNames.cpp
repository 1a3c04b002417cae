/*
 * Looks a name up in the global-container objects in turn; the first that has it as a property
 * answers.
 */
#include "GlobalNames.h"

namespace host {

GlobalNames::GlobalNames(core::ZOKA_Process& process) : process_(process) {}

GlobalNames::Place GlobalNames::find(std::u16string_view name)
{
    if (!objectsMade_) {
        objectsMade_ = true;
        for (const GUID& clsid : process_.classesInCategory(core::kGlobalNamesCategory))
            if (auto object = process_.createObject<core::IContext>(clsid)) objects_.push_back(object);
    }
    for (const auto& object : objects_) {
        int prop = object->findProp(name);
        // The pointer is borrowed: objects_ holds the reference behind it.
        if (prop != core::kNotFound) return {object.get(), prop};
    }
    return {};
}

}  // namespace host
