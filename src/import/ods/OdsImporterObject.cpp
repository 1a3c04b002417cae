/*
 * Checks the caller's pointers and runs each call on an importer of its own, so no styles, groups
 * or row positions carry over from one call to the next.
 */
#include "import/ods/OdsImporterObject.h"

#include "core/Exception.h"
#include "import/ods/OdsImporter.h"

namespace tabra::ods {

namespace {

// Must come before the pointers are dereferenced; the operation's name goes into the exception.
void checkArguments(core::IByteStream* stream, ITabraDocument* document, std::u16string_view operation)
{
    if (!stream) throw core::IllegalArgumentException(u"stream", u"tabra", std::u16string(operation), u"none is given");
    if (!document) throw core::IllegalArgumentException(u"document", u"tabra", std::u16string(operation), u"none is given");
}

}  // namespace

HRESULT OdsImporterObject::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<OdsImporterObject>(outer, iid, out);
}

void OdsImporterObject::importPackage(core::IByteStream* stream, ITabraDocument* document, uint64_t options)
{
    checkArguments(stream, document, u"importPackage");
    OdsImporter(options, false).import(*stream, *document);
}

void OdsImporterObject::pastePackage(core::IByteStream* stream, ITabraDocument* document, std::u16string_view range)
{
    checkArguments(stream, document, u"pastePackage");
    OdsImporter importer(0, true);
    // An empty range leaves the importer without a source range, so cells are placed with no
    // origin subtracted.
    if (!range.empty()) importer.setSourceRange(range);
    importer.import(*stream, *document);
}

}  // namespace tabra::ods
