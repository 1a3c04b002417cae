#pragma once
// What a document's pool values and pictures are resolved against when they are shown: the style
// design that platform style colours and fonts resolve in, the picture context its pictures are
// bound to (with whether the host gave it), and remap mode, in which the pools answer with the
// substitutes the attached view gave. The document keeps one; it is not stored with the document.
#include "core/Com.h"
#include "core/PictureContext.h"

namespace tabra {

struct PresentationContext {
    core::ComPtr<IUnknown> styleDesign;
    core::ComPtr<core::IPictureContext> pictureContext;
    bool pictureContextGiven = false;
    bool remapMode = false;
};

}  // namespace tabra
