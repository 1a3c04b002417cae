// The document's type entries (model/pool/TypeEntries.h): the attached view keeps them up to date
// on request; the used subset is collected from them once, on its first request.
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"

namespace tabra {

TypeEntryList& SheetDocument::getTypeEntries()
{
    if (IAttachedView* view = hostView()) view->refreshTypeEntries(typeEntries_.entries());
    return typeEntries_.entries();
}

TypeEntryList& SheetDocument::getUsedTypeEntries()
{
    if (!typeEntries_.isUsedCollected()) {
        getTypeEntries();
        typeEntries_.collectUsed(pools_.typePatterns().items());
    }
    return typeEntries_.used();
}

}  // namespace tabra
