/*
 * Owns the component's single module object and resource bundle, and passes the entry call's mode
 * on to them. Attach links the two, and detach cleans both up.
 */
#include "component/ComponentEntry.h"

#include "component/lines/LineStyleRegistration.h"
#include "component/pictures/StandardPictures.h"
#include "component/zedo/ZedoModelRegistration.h"
#include "core/ResourceBundle.h"
#include "model/common/ResourceText.h"

namespace tabra {

core::ZOKA_Module& componentModule() noexcept
{
    // Built on the first call, so the library's attach function can use it whatever the order of
    // static initialization.
    static core::ZOKA_Module module("tabra", core::platform_version());
    return module;
}

void runComponentEntry(core::ZOKA_Process* process, core::ZOKA_ClassRegistrar* registrar, int mode)
{
    switch (mode) {
    case 0:
        // The class records, then what the platform registries are told about.
        componentModule().registerAll(process, registrar);
        registerZedoModel(process);
        registerLineStyleClasses(process);
        registerStandardPictures(process);
        break;
    case 1:
        componentModule().revokeAll(process, registrar);
        break;
    default:
        break;
    }
}

core::ZOKA_ResourceBundle& componentResourceBundle() noexcept
{
    static core::ZOKA_ResourceBundle bundle(kResourceBundleName);
    return bundle;
}

void attachComponent()
{
    componentModule().initialize();
    componentModule().setResourceBundle(&componentResourceBundle());
}

void detachComponent()
{
    // The bundle is cleaned while the module is still initialized, the reverse of the order in
    // attachComponent.
    componentResourceBundle().cleanup();
    componentModule().cleanup();
}

}  // namespace tabra
