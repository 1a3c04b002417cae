#pragma once
// The copy of a whole document: a new document holding the whole table, made as the document
// operations make the document of an area, then given the document's settings and link number.
// Areas that name a column set (the print area, the repeated columns) name the copy's set of the
// same identifier.
#include <cstdint>

#include "core/Com.h"

namespace tabra {

struct ITabraDocument;

// The copy of source, its link number linkInt; null for a document without the document
// operations (or whose copy lacks an interface a copy is given its settings through).
core::ComPtr<IUnknown> cloneDocument(ITabraDocument& source, int32_t linkInt);

}  // namespace tabra
