/*
 * Carries a whole document through ZEDO as one value. Writing takes the document out of the
 * generic value and lets it serialize itself; reading makes a new document, lets it fill itself
 * from the reader and hands it back as a generic value. The id, name and namespace that identify
 * the type come from shared constants.
 */
#include "component/zedo/SpreadsheetDocumentZedoType.h"

#include "component/document/DocumentScriptObject.h"
#include "component/scripting/TypeNames.h"
#include "core/UncountedObject.h"
#include "core/Value.h"
#include "model/interface/ITabraDocument.h"
#include "model/zedo/ZedoText.h"
#include "xml2/ZedoNamespaces.h"

namespace tabra {

HRESULT SpreadsheetDocumentZedoType::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_uncounted<SpreadsheetDocumentZedoType>(outer, iid, out);
}

void* SpreadsheetDocumentZedoType::findInterface(const IID& iid) noexcept
{
    return core::findIn<::zedo::IZedoValueType, core::IDestroy>(this, iid);
}

GUID SpreadsheetDocumentZedoType::typeId() { return kSpreadsheetDocumentType.typeId; }

std::u16string SpreadsheetDocumentZedoType::typeName() { return std::u16string(kSpreadsheetDocumentType.name.english); }

std::u16string SpreadsheetDocumentZedoType::typeNamespace() { return std::u16string(::zedo::kSpreadsheetNamespace); }

void SpreadsheetDocumentZedoType::writeValue(const core::Value& value, IUnknown* serializer, xml2::IXmlWriter& writer,
                                             IUnknown* context)
{
    const core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(value.getIValue());
    // Raised before anything goes to the writer, so a wrong value leaves no partial output.
    if (!document) throw zedo::makeValueError(typeName(), value.getString());
    // Has to come before the write, which is to cover rows not loaded yet as well.
    document->loadAllRows();
    document->writeZEDO(serializer, &writer, context, false, true, false, true, true);
}

void SpreadsheetDocumentZedoType::readValue(IUnknown* serializer, xml2::IXmlReader& reader, IUnknown* context,
                                            core::Value& out)
{
    const core::ComPtr<ITabraDocument> document = newTabraDocument();
    // Without children to enter, the read is skipped and the caller gets the new document
    // unfilled.
    if (zedo::enterChildren(reader)) {
        document->readZEDO(serializer, &reader, context, true, true);
        zedo::nextChild(reader);
    }
    out = core::Value(core::query<core::IValue>(document).get());
}

}  // namespace tabra
