/*
 * Hands an import call to an XlsImporter made for that call from its options, so no importer state
 * stays in this object between two imports.
 */
#include "import/xls/XlsImporterObject.h"

#include "core/Exception.h"
#include "import/xls/XlsImporter.h"

namespace tabra::xls {

HRESULT XlsImporterObject::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<XlsImporterObject>(outer, iid, out);
}

void XlsImporterObject::importFile(std::u16string_view path, ITabraDocument* document, uint64_t options)
{
    // The importer takes the document by reference, so null is refused here, before the call
    // dereferences it.
    if (!document) throw core::IllegalArgumentException(u"document", u"tabra", u"importFile", u"none is given");
    XlsImporter(options).importFile(path, *document);
}

void XlsImporterObject::importStorage(core::IStorage* storage, ITabraDocument* document, uint64_t options, const core::Rect& target,
                                      IXlsCellTexts* texts)
{
    if (!document) throw core::IllegalArgumentException(u"document", u"tabra", u"importStorage", u"none is given");
    XlsImporter(options).importStorage(storage, *document, target, texts);
}

}  // namespace tabra::xls
