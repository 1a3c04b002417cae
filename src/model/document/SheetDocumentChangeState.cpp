// The change state: how much of the document changed since change tracking was last reset. The
// state and the changed cells are kept by the document's change tracking (ChangeTracking.h); a mark
// of everything also fetches the rows and lets go of the row source.
#include "model/document/SheetDocument.h"

namespace tabra {

void SheetDocument::markChanged(uint32_t kind)
{
    if (changes_.isEverythingChanged()) return;
    if (kind != kMarkEverythingChanged) {
        changes_.mark(kind);
        return;
    }
    // The rows are fetched first: when fetching fails, the cells changed so far stay listed.
    loadAllRows();
    changes_.markEverything();
    rowSource_.releaseUnlessLinked();
}

void SheetDocument::markEverythingShifted()
{
    if (changes_.isEverythingChanged()) return;
    changes_.changedCells().clear();
    markChanged(kMarkEverythingChanged);
}

void SheetDocument::markAllChanged()
{
    changes_.markEverything();
    rowSource_.releaseUnlessLinked();
}

void SheetDocument::resetChangeTracking() { changes_.reset(); }

void SheetDocument::markCellChanged(int32_t row, int32_t column) { changes_.markCell(row, column); }

}  // namespace tabra
