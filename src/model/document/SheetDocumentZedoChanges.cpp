// The Changes form (model/zedo/ZedoChangesWriter.h, ZedoChangesReader.h) and what its reader asks
// of the document.
#include "model/document/SheetDocument.h"
#include "model/zedo/ZedoChangesReader.h"
#include "model/zedo/ZedoChangesWriter.h"
#include "model/zedo/ZedoDocumentReader.h"

namespace tabra {

// Connects the document with the writer and reader of the Changes form, lending them its rows and
// its change tracking. While reading, a part can be read into a scratch document by
// readChangesPart; that part is then either given up through abandonChangesPart or moved into this
// document through takeOverChangesPart.
void SheetDocument::writeChangesZEDO(IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* /*context*/,
                                     IUnknown* /*property*/)
{
    zedo::ZedoChangesWriter::write(*this, changes_, rows_, serializer, writer);
}

void SheetDocument::readChangesZEDO(IUnknown* serializer, xml2::IXmlReader* reader, IUnknown* /*context*/)
{
    // The default column set is passed as a reference to the object itself, so the reader works on
    // the set the document shares.
    zedo::ZedoChangesReader::read(*this, {rows_, changes_, distributedRows_, *sheetSets_.defaultSet()}, serializer,
                                  reader);
}

// The leading colons on the serializer's type are needed: within tabra, a plain zedo would find
// the nested namespace that holds the readers and writers.
core::ComPtr<ITabraDocument> SheetDocument::readChangesPart(::zedo::IZedoSerializer& serializer,
                                                            xml2::IXmlReader& reader, bool applyKey, bool allRows,
                                                            const ColumnSet& defaultBefore)
{
    return zedo::ZedoDocumentReader::readScratch(*this, serializer, reader, applyKey, allRows, defaultBefore);
}

void SheetDocument::abandonChangesPart(ITabraDocument& part, const ColumnSet& defaultBefore)
{
    // The cast is to a reference, so a part that is not a SheetDocument raises std::bad_cast
    // before anything is given up.
    abandonStreamedRead(dynamic_cast<SheetDocument&>(part), defaultBefore);
}

void SheetDocument::takeOverChangesPart(ITabraDocument& part)
{
    zedo::ZedoDocumentReader::takeOver(*this, dynamic_cast<SheetDocument&>(part));
}

}  // namespace tabra
