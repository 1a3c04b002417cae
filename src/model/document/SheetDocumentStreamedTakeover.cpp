// A stream read into a scratch document becomes this document's content
// (StreamedContentTakeover.h); a failed read is abandoned.
#include "model/document/SheetDocument.h"
#include "model/document/StreamedContentTakeover.h"

namespace tabra {

void SheetDocument::shareDefaultColumnSet(SheetDocument& read)
{
    const core::ComPtr<ColumnSet>& set = sheetSets_.defaultSet();
    read.sheetSets_.replaceDefaultSet(set);
    read.templateOutput_.ownArea().setOwner(set);
    read.print_.setup().printArea().setOwner(set);
}

void SheetDocument::abandonStreamedRead(SheetDocument& read, const ColumnSet& defaultBefore)
{
    read.sheetSets_.replaceDefaultSet(ColumnSet::create());
    sheetSets_.defaultSet()->copyStateFrom(defaultBefore);
}

void SheetDocument::takeOverStreamedContent(SheetDocument& read) { StreamedContentTakeover(*this, read).takeOver(); }

void SheetDocument::linkStreamedObjects(const StreamedDocumentLinks& links)
{
    StreamedContentTakeover::linkObjects(*this, links);
}

}  // namespace tabra
