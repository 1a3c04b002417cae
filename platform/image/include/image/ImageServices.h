#pragma once
// Registers the platform image services in a process: the picture service (kPictureServiceId,
// image/PictureService.h).
namespace core {
class ZOKA_Process;
}

namespace image {

void register_image_services(core::ZOKA_Process& process);

}  // namespace image
