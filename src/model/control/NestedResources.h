#pragma once
// The host's visits and conversions of resources reach the documents nested in a document first:
// those behind the cells' controls (made through the attached view where missing), then the data
// sources of the drawings; each gets every kind in turn.
#include "core/Com.h"
#include "model/interface/IResourceVisitors.h"

namespace tabra {

struct ITabraDocument;

void visitNestedResources(ITabraDocument& document, IUnknown* visitor, const ResourceKinds& kinds, bool convert);

}  // namespace tabra
