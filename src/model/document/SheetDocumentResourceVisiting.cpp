// The host's visits and conversions of the resources in the document's pools, which the format
// store makes (DocumentFormatStoreResources.cpp); the documents nested in this one get each kind
// first (model/control/NestedResources.h).
#include "model/control/NestedResources.h"
#include "model/document/SheetDocument.h"

namespace tabra {

void SheetDocument::visitNestedResources(IUnknown* visitor, const ResourceKinds& kinds, bool convert)
{
    tabra::visitNestedResources(*this, visitor, kinds, convert);
}

void SheetDocument::visitResourcesOfKind(IUnknown* visitor, const GUID& kind) { visitResources(visitor, ResourceKinds{kind}); }

void SheetDocument::convertResourcesOfKind(IUnknown* visitor, const GUID& kind) { convertResources(visitor, ResourceKinds{kind}); }

}  // namespace tabra
