#pragma once
// The cell-text rules the XLS writer hands to the sheet grid: those that every spreadsheet writer
// shares for preparing a cell's text and for a neighbour that centred text may spill into.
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
