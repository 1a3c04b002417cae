// What the change state offers besides its marking (SheetDocumentChangeState.cpp): the empty object
// set for callers that need an empty set of the column-set summary's shape.
#include "model/document/SheetDocument.h"

namespace tabra {

const ColumnSetSummary& SheetDocument::getEmptyObjectSet()
{
    static const ColumnSetSummary empty;
    return empty;
}

}  // namespace tabra
