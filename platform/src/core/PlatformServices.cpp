/*
 * Registers the core, file, graphics, storage, print and XML services in one process, in that
 * order. ZIP, image and crypto registrations are not called from here.
 */
#include "core/PlatformServices.h"

#include "core/CoreServices.h"
#include "core/FileServices.h"
#include "core/GraphicsServices.h"
#include "core/PrintSettings.h"
#include "core/StorageServices.h"
#include "xml2/XmlServices.h"

namespace core {

void register_platform_services(ZOKA_Process& process)
{
    register_core_services(process);
    register_file_services(process);
    register_graphics_services(process);
    register_storage_services(process);
    register_print_settings(process);
    xml2::register_xml_services(process);
}

}  // namespace core
