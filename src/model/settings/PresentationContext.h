#pragma once
// What a document's pool values are resolved against when they are shown: the style design that
// platform style colours and fonts resolve in, and remap mode, in which the pools answer with the
// substitutes the attached view gave. The document keeps one; it is not stored with the document.
// The picture context its pictures are bound to is the pictures' own (SheetPictures).
#include "core/Com.h"

namespace tabra {

struct PresentationContext {
    core::ComPtr<IUnknown> styleDesign;
    bool remapMode = false;
};

}  // namespace tabra
