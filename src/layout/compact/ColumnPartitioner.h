#pragma once
// The minimal widths of the column groups of a band: how narrow a group can be made without
// breaking a word of its texts, measured with a measuring context of the document at screen
// resolution. A text counts with its longest word between blanks, line feeds, tabs and the
// characters "-.,_", and never wider than the cap.
#include <cstdint>

#include "core/Com.h"
#include "layout/compact/ColumnsTreeItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"

namespace tabra {

class ColumnPartitioner {
public:
    // Binds the partitioner to the document and makes its measuring context; the cap is a quarter
    // of the target width, at most 13 average characters.
    void init(ITabraDocument* document, int32_t width);
    bool isInitialized() const noexcept { return document_ != nullptr; }

    // The minimal width of the cell's text; 0 for a missing cell.
    int32_t minimalTextWidth(int32_t row, int32_t column);
    // Fills the absent own and children's widths of the group and of its subtree over the band's
    // rows.
    void computeMinWidths(ColumnsTreeItem& group, int32_t firstRow, int32_t lastRow);
    // The widths of a group with a marked descendant: its later lines laid over its first line
    // (buildShiftedLayout), the width of the overlaid columns. Every own width must be present; the
    // document is not read, so that the search may run this on other threads.
    static void recomputeSplitWidths(ColumnsTreeItem& group);
    // The group's subtree with every column after a marked group shifted back by the marked
    // group's distance from its parent's start, nested anew; the root comes first.
    static ColumnsTreeItem::Ptr buildShiftedLayout(const ColumnsTreeItem& group);

    int32_t cap() const noexcept { return cap_; }

private:
    void computeLeafMinWidth(ColumnsTreeItem& group, int32_t firstRow, int32_t lastRow);
    // The width of a cell when its area spans exactly the columns first..last; -1 otherwise.
    int32_t widthWhenSpanning(int32_t row, int32_t column, int32_t first, int32_t last);

    ITabraDocument* document_ = nullptr;
    core::ComPtr<IMeasureContext> measureContext_;
    int32_t cap_ = 0;
};

}  // namespace tabra
