/*
 * Hands the process a new picture service; the temporary ComPtr releases its reference after the
 * call.
 */
#include "image/ImageServices.h"

#include "core/Process.h"
#include "image/PictureService.h"

namespace image {

void register_image_services(core::ZOKA_Process& process)
{
    process.registerService(core::kPictureServiceId, core::create_picture_service().get());
}

}  // namespace image
