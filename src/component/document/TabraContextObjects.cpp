// The getters of the SpreadsheetDocument property rows that hand out objects of the document:
// its template parameters and its collections.
#include "component/document/DocumentPropertyIndex.h"
#include "component/document/TabraContext.h"
#include "component/headerfooter/SpreadsheetDocumentHeaderFooter.h"
#include "component/namedareas/SpreadsheetDocumentAreaCollection.h"
#include "component/selection/SpreadsheetDocumentSelectedAreas.h"
#include "component/tables/EmbeddedTableCollection.h"
#include "core/Value.h"

namespace tabra {

namespace {

// The object as the property's value; false (the read fails) when there is none.
bool objectValue(const core::ComPtr<IUnknown>& object, core::GenericValue& out)
{
    const core::ComPtr<core::IValue> value = core::query<core::IValue>(object);
    if (!value) return false;
    out.setIValue(value.get());
    return true;
}

}  // namespace

bool TabraContext::readParameters(int, core::GenericValue& out) { return objectValue(getTemplateParameterObject(), out); }

bool TabraContext::readAreas(int, core::GenericValue& out) { return objectValue(newAreaCollection(this), out); }

bool TabraContext::readSelectedAreas(int, core::GenericValue& out) { return objectValue(newSelectedAreas(this), out); }

bool TabraContext::readEmbeddedTables(int, core::GenericValue& out)
{
    return objectValue(newEmbeddedTableCollection(this), out);
}

bool TabraContext::readHeaderFooter(int propIndex, core::GenericValue& out)
{
    return objectValue(newHeaderFooter(this, propIndex == document_property::Header), out);
}

}  // namespace tabra
