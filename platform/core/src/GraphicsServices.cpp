#include "core/GraphicsServices.h"

#include "GraphicsObjects.h"
#include "core/PictureContext.h"
#include "core/Process.h"

namespace core {

void register_graphics_services(ZOKA_Process& process)
{
    process.registerClass({.clsid = kGraphicsFactoryClassId, .creator = detail::create_graphics_factory_object});
    process.registerClass({.clsid = kPictureContextClassId, .creator = detail::create_picture_context_object});
}

}  // namespace core
