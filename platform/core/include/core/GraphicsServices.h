#pragma once
// The graphics services of the platform.
namespace core {

class ZOKA_Process;

// Registers the graphics factory class (kGraphicsFactoryClassId, core/Graphics.h) and the picture
// context class (kPictureContextClassId, core/PictureContext.h) in the process.
void register_graphics_services(ZOKA_Process& process);

}  // namespace core
