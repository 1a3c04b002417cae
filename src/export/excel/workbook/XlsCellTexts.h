#pragma once
// The cell-text rules the XLS writer hands to the sheet grid: a text prepared for a cell record
// (carriage returns dropped, tabs expanded to the next multiple of 4, one trailing line feed
// removed) and the test of a neighbour that centred text may spill into (no text of its own).
#include "export/excel/grid/SheetGridCellTexts.h"

namespace tabra {

struct ITabraDocument;

class XlsCellTexts final : public SheetGridCellTexts {
public:
    explicit XlsCellTexts(ITabraDocument& document) noexcept : document_(document) {}
    uint32_t prepareText(std::u16string& text) override;
    bool isFreeForOverflow(CellPosition cell) override;

private:
    ITabraDocument& document_;
};

}  // namespace tabra
