// The document's stream forms, which put its parts together: the list stream
// (model/liststream/), the native file (model/nativefile/) and the ZEDO form (model/zedo/); and
// what the records' forms ask of the document.
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/liststream/DocumentListStream.h"
#include "model/nativefile/TabrixFile.h"
#include "model/table/EmbeddedTable.h"
#include "model/zedo/ZedoDocumentReader.h"
#include "model/zedo/ZedoDocumentWriter.h"

namespace tabra {

// Hands each stored form of the document to a static reader or writer class of its own and passes
// this document along, so the layout of a form is changed there and not here. Arguments go through
// as they come, with no check or default added. The last two methods only serve such forms: one
// makes an empty document, the other tells whether an embedded table can be written.
void SheetDocument::saveToListStream(core::ListOutStream& out, bool forView, core::ListOutStream* dictionary)
{
    DocumentListStream::save(*this, out, forView, dictionary);
}

void SheetDocument::loadFromListStream(core::ListInStream& in) { DocumentListStream::load(*this, in); }

void SheetDocument::writeTabrixFile(core::IByteStream& stream, bool legacy, bool withSignature, bool forView, uint32_t picturePolicy)
{
    TabrixFile::write(*this, stream, legacy, withSignature, forView, picturePolicy);
}

void SheetDocument::readTabrixFile(core::IByteStream& stream, bool withSignature) { TabrixFile::read(*this, stream, withSignature); }

void SheetDocument::writeZEDO(IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* context, bool writeKey, bool allRows,
                         bool currentLanguageTexts, bool wholeDocument, bool compactPools)
{
    // The five flags fill the writer's options by position, so their order here must match the
    // order of its fields.
    zedo::ZedoDocumentWriter::write(*this, serializer, writer, context,
                                    {writeKey, allRows, currentLanguageTexts, wholeDocument, compactPools});
}

// The context is accepted but not used.
void SheetDocument::readZEDO(IUnknown* serializer, xml2::IXmlReader* reader, IUnknown* /*context*/, bool applyKey, bool allRows)
{
    zedo::ZedoDocumentReader::read(*this, serializer, reader, applyKey, allRows);
}

core::ComPtr<ITabraDocument> SheetDocument::newEmptyDocument()
{
    core::ComPtr<ITabraDocument> document;
    // A call that succeeds yet leaves the pointer null also throws, so callers get a usable
    // document or an exception.
    if (failed(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid())) || !document)
        throw TabraException(TabraException::kFailure, u"a new document could not be made");
    return document;
}

bool SheetDocument::canSaveEmbeddedTable(uint64_t number)
{
    const core::ComPtr<EmbeddedTable> table = embeddedTables_.at(number);
    // A null entry answers false.
    return table && table->canCopy();
}

}  // namespace tabra
