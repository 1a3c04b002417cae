// The part form of a document as a list stream (model/liststream/DocumentPartStream.h).
#include "model/document/SheetDocument.h"
#include "model/liststream/DocumentPartStream.h"

namespace tabra {

void SheetDocument::savePartToListStream(const RefPtr<ListOutputStorage>& storage)
{
    DocumentPartStream({*this, *this, settings_, sheetSets_, merges_, pictures_}).save(storage);
}

void SheetDocument::loadPartFromListStream(const RefPtr<ListInputStorage>& storage)
{
    DocumentPartStream({*this, *this, settings_, sheetSets_, merges_, pictures_}).load(storage);
}

}  // namespace tabra
