#pragma once
// The platform's embedded-object service (getEmbeddedObjectService): it knows some kinds of
// embedded objects, which the web client shows by itself, and draws self-rendering objects into
// a graphics context.
#include "core/Com.h"
#include "core/Geometry.h"
#include "layout/graphics/IGraphicsContext.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

struct IEmbeddedObjectService : IUnknown {
    // The service is registered under its interface identifier.
    static constexpr GUID iid = kEmbeddedObjectServiceId;

    // Whether the class of the object is one the service knows.
    virtual bool isKnownKind(IUnknown& object) = 0;
    // Draws the object into rect of the context at the scale (1: its own size); displayBlock is
    // the SVG writer's display-block flag, handed on.
    virtual void drawObject(IUnknown& object, IGraphicsContext& context, const core::Rect& rect, float scale,
                            bool blackAndWhite, bool displayBlock) = 0;

protected:
    ~IEmbeddedObjectService() = default;
};

// The process's embedded-object service (not counted), or null.
inline IEmbeddedObjectService* embeddedObjectService()
{
    return static_cast<IEmbeddedObjectService*>(getEmbeddedObjectService());
}

}  // namespace tabra
