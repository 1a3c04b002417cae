// The getters of the SpreadsheetDocument property rows that hand out objects of the document:
// its template parameters, and a new collection, header or footer object at every read.
#include "component/document/DocumentPropertyIndex.h"
#include "component/document/DocumentPropertyValues.h"
#include "component/document/DocumentScriptObject.h"
#include "component/selection/SpreadsheetDocumentSelectedAreas.h"

namespace tabra {

namespace {

// The object that an operation hands out, as the property's value.
template <class Operation>
bool objectOf(Operation operation, core::GenericValue& out)
{
    core::ComPtr<IUnknown> object;
    operation(object);
    return objectValue(object.get(), out);
}

}  // namespace

bool DocumentScriptObject::readDrawings(int, core::GenericValue& out)
{
    return objectOf([this](core::ComPtr<IUnknown>& made) { getDrawings(made); }, out);
}

bool DocumentScriptObject::readParameters(int, core::GenericValue& out)
{
    return objectOf([this](core::ComPtr<IUnknown>& made) { getTemplateParameters(made); }, out);
}

bool DocumentScriptObject::readAreas(int, core::GenericValue& out)
{
    return objectOf([this](core::ComPtr<IUnknown>& made) { getAreas(made); }, out);
}

bool DocumentScriptObject::readSelectedAreas(int, core::GenericValue& out)
{
    return objectValue(newSelectedAreas(&model()).get(), out);
}

bool DocumentScriptObject::readEmbeddedTables(int, core::GenericValue& out)
{
    return objectOf([this](core::ComPtr<IUnknown>& made) { createEmbeddedTablesCollection(made); }, out);
}

bool DocumentScriptObject::readHeaderFooter(int propIndex, core::GenericValue& out)
{
    const bool header = propIndex == document_property::Header;
    return objectOf([this, header](core::ComPtr<IUnknown>& made) { header ? getHeader(made) : getFooter(made); }, out);
}

}  // namespace tabra
