#pragma once
// The scripting objects of a document's areas and drawings as address texts
// (model/area/AreaAddressText.h) and back: a range object names its area, with the identifier of
// its column set for a columns area; a drawing object names its drawing's id; a list is the
// texts joined by the address list separator.
#include <string>

#include "core/Com.h"
#include "core/Value.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

struct ITabraDocument;

// The address text of a range or drawing object of the document; any other object has the text
// of an object that is neither.
std::u16string areaObjectText(ITabraDocument& document, IUnknown* object);
// The texts of the objects (null ones left out), joined by the separator.
std::u16string areaObjectListText(ITabraDocument& document, const ObjectList& objects);

// The object the text names, its area bound to the document's column sets; an unusable text names
// a range of cell (0, 0) in the default column set. A value without a string form is an empty text.
core::ComPtr<IUnknown> areaObjectOfText(ITabraDocument& document, const core::GenericValue& text);
// The objects the pieces of a list text name, unusable pieces left out; when no piece is usable,
// the last one gives the range of cell (0, 0).
void areaObjectsOfListText(ITabraDocument& document, const core::GenericValue& text, ObjectList& out);

}  // namespace tabra
