#include "GlobalNames.h"

namespace host {

namespace {

// The category of the classes that offer global names to scripts (the enumerations, for one).
constexpr GUID kGlobalContainerCategory = core::guid("{151C4C40-37A4-48EA-990C-14B584EF8A6C}");

}  // namespace

GlobalNames::GlobalNames(core::ZOKA_Process& process) : process_(process) {}

GlobalNames::Place GlobalNames::find(std::u16string_view name)
{
    if (!objectsMade_) {
        objectsMade_ = true;
        for (const GUID& clsid : process_.classesInCategory(kGlobalContainerCategory))
            if (auto object = process_.createObject<core::IContext>(clsid)) objects_.push_back(object);
    }
    for (const auto& object : objects_) {
        int prop = object->findProp(name);
        if (prop != core::kNotFound) return {object.get(), prop};
    }
    return {};
}

}  // namespace host
