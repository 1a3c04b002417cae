#pragma once
// The graphics services of the platform.
namespace core {

class ZOKA_Process;

// Registers the graphics factory class (kGraphicsFactoryClassId, core/Graphics.h) and the picture
// service (kPictureServiceId, core/PictureService.h) in the process.
void register_graphics_services(ZOKA_Process& process);

}  // namespace core
