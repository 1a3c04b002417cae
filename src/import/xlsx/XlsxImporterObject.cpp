/*
 * Adapts the interface's pointer arguments to XlsxImporter, which takes references.
 */
#include "import/xlsx/XlsxImporterObject.h"

#include "core/Exception.h"
#include "import/xlsx/XlsxImporter.h"

namespace tabra::xlsx {

HRESULT XlsxImporterObject::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<XlsxImporterObject>(outer, iid, out);
}

void XlsxImporterObject::importPackage(core::IByteStream* stream, ITabraDocument* document, uint64_t options)
{
    // If both are null, the stream is the one named.
    if (!stream || !document)
        throw core::IllegalArgumentException(stream ? u"document" : u"stream", u"tabra", u"importPackage", u"none is given");
    // A new importer per call keeps one package's styles and sheets out of the next.
    XlsxImporter(options).importPackage(*stream, *document);
}

}  // namespace tabra::xlsx
