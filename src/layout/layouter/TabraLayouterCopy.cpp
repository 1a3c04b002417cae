/*
 * Builds a second layouter that measures through another context while starting from this one's
 * state. It creates a new object, points it at the given context and that context's zoom scale,
 * then copies the document, the display settings, the row and column caches, the scroll state and
 * the page breaks. If the object cannot be created, std::bad_alloc is thrown. Heights cached so
 * far stay in force in the copy, so rowHeight turns to the new context for rows that have none
 * yet.
 */
#include <new>

#include "layout/layouter/TabraLayouter.h"
#include "model/measure/IMeasureContext.h"

namespace tabra {

core::ComPtr<ITabraLayouter> TabraLayouter::copyMeasuringWith(IMeasureContext& context) const
{
    core::ComPtr<ITabraLayouter> made;
    if (failed(core::create_plain<TabraLayouter>(ITabraLayouter::iid, made.putVoid()))) throw std::bad_alloc();
    TabraLayouter& copy = *static_cast<TabraLayouter*>(made.get());
    copy.measureContext_ = &context;
    copy.metrics_ = &context.getZoomScale();
    copy.document_ = document_;
    copy.showHiddenRows_ = showHiddenRows_;
    copy.headerBase_ = headerBase_;
    copy.showHeaders_ = showHeaders_;
    copy.showRowGroups_ = showRowGroups_;
    copy.rowGroupButtonScaled_ = rowGroupButtonScaled_;
    copy.showColumnGroups_ = showColumnGroups_;
    copy.columnGroupButtonScaled_ = columnGroupButtonScaled_;
    copy.rowGroupLevelCount_ = rowGroupLevelCount_;
    copy.rowGroupAreaRowCount_ = rowGroupAreaRowCount_;
    copy.columnGroupAreaColumnCount_ = columnGroupAreaColumnCount_;
    copy.columnGroupLevelCount_ = columnGroupLevelCount_;
    copy.viewModeBits_ = viewModeBits_;
    copy.rowHeights_ = rowHeights_;
    // Flags and heights belong together: layoutRow returns at once for a flagged row, so a flag
    // without its height would lose that row's share of a merged area.
    copy.rowsLaidOut_ = rowsLaidOut_;
    copy.rowTops_ = rowTops_;
    copy.frozenScrollRowTops_ = frozenScrollRowTops_;
    copy.scrollRowTops_ = scrollRowTops_;
    copy.columnLeftsBySet_ = columnLeftsBySet_;
    copy.emptyRowHeightBySet_ = emptyRowHeightBySet_;
    copy.stretchedWidthsBySet_ = stretchedWidthsBySet_;
    copy.scroll_ = scroll_;
    copy.frozenScroll_ = frozenScroll_;
    copy.frozen_ = frozen_;
    copy.frozenColumnsOff_ = frozenColumnsOff_;
    copy.frozenRowsOff_ = frozenRowsOff_;
    copy.unscaled_ = unscaled_;
    copy.layoutFlag_ = layoutFlag_;
    copy.manualColumnBreaks_ = manualColumnBreaks_;
    copy.manualRowBreaks_ = manualRowBreaks_;
    copy.rowBreakList_ = rowBreakList_;
    copy.visibleWidthUnits_ = visibleWidthUnits_;
    copy.visibleWidth_ = visibleWidth_;
    return made;
}

}  // namespace tabra
