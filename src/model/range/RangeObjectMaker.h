#pragma once
// How the document makes the scripting range objects of bound ranges: the scripting layer, which
// owns the range class, installs its maker at start-up. Without one, making a range raises
// TabraException code 2 ("not implemented: newRangeObject").
#include "core/Com.h"

namespace tabra {

class AreaRef;
struct ITabraDocument;

// A new range object of the document with a copy of the area, marked as a bound range and
// final-constructed, with one reference; null when its final construction failed.
using RangeObjectMaker = core::ComPtr<IUnknown> (*)(ITabraDocument& document, const AreaRef& area);

// Installs the maker (null uninstalls it); answers the one installed before.
RangeObjectMaker setRangeObjectMaker(RangeObjectMaker maker) noexcept;
// Makes a range object with the installed maker.
core::ComPtr<IUnknown> newRangeObject(ITabraDocument& document, const AreaRef& area);

}  // namespace tabra
