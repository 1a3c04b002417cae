/*
 * Exchanges the whole break list of one axis with the document's, so applying twice returns both
 * lists to where they started.
 */
#include "model/undo/PageBreaksChangeRecord.h"

#include <utility>

#include "model/interface/ITabraDocument.h"

namespace tabra {

// breaks_ is initialised through breaksOf, which reads axis_, so axis_ must stay declared before
// breaks_.
PageBreaksChangeRecord::PageBreaksChangeRecord(ITabraDocument& document, uint32_t axis)
    : ChangeRecord(kChangeMarkerLast, kRecordMarker), axis_(axis), breaks_(breaksOf(document))
{
}

PageBreakList& PageBreaksChangeRecord::breaksOf(ITabraDocument& document) const
{
    return axis_ == 1 ? document.getHorizontalPageBreaks() : document.getVerticalPageBreaks();
}

bool PageBreaksChangeRecord::apply(ITabraDocument& document)
{
    std::swap(breaksOf(document), breaks_);
    toggleApplied();
    return isApplied();
}

}  // namespace tabra
