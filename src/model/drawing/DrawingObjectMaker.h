#pragma once
// How the document makes the scripting objects of drawings: the scripting layer, which owns the
// drawing class, installs its maker at start-up. Without one, making a drawing object raises
// TabraException code 2 ("not implemented: newDrawingObject").
#include "core/Com.h"

namespace tabra {

class DrawingItem;
struct ITabraDocument;

// A new drawing object bound to the document and the drawing, with one reference; null when it
// could not be made.
using DrawingObjectMaker = core::ComPtr<IUnknown> (*)(ITabraDocument& document, DrawingItem& drawing);

// Installs the maker (null uninstalls it); answers the one installed before.
DrawingObjectMaker setDrawingObjectMaker(DrawingObjectMaker maker) noexcept;
// Makes a drawing object with the installed maker.
core::ComPtr<IUnknown> newDrawingObject(ITabraDocument& document, DrawingItem& drawing);

}  // namespace tabra
