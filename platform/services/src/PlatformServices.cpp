/*
 * Fills one process with the registrations of the core, ZIP, graphics, image, storage, print, XML
 * and crypto layers, then adds this library's own two classes. It keeps nothing itself and runs
 * the calls in a fixed order; an exception from one of them skips those after it.
 */
#include "services/PlatformServices.h"

#include "core/CoreServices.h"
#include "core/FileServices.h"
#include "core/GraphicsServices.h"
#include "core/PrintSettings.h"
#include "core/StorageServices.h"
#include "crypto/CryptoManager.h"
#include "ext/ZipServices.h"
#include "image/ImageServices.h"
#include "services/EqualityComparer.h"
#include "services/PictureCollection.h"
#include "xml2/XmlServices.h"

namespace services {

void register_platform_services(core::ZOKA_Process& process)
{
    core::register_core_services(process);
    core::register_file_services(process);
    ext::register_zip_services(process);
    core::register_graphics_services(process);
    image::register_image_services(process);
    core::register_storage_services(process);
    core::register_print_settings(process);
    xml2::register_xml_services(process);
    ext::register_crypto_manager(process);
    register_equality_comparer(process);
    register_picture_collection(process);
}

}  // namespace services
