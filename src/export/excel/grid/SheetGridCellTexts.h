#pragma once
// What the sheet grid asks about cell texts of the routines that every spreadsheet writer shares:
// the writer hands in the shared preparation of a text and the test of a neighbour that centred
// text may spill into.
#include <cstdint>
#include <string>

#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class SheetGridCellTexts {
public:
    virtual ~SheetGridCellTexts() = default;
    // Prepares a cell's text for export in place (tabs expanded, carriage returns dropped, one
    // trailing line feed removed) and answers its line count.
    virtual uint32_t prepareText(std::u16string& text) = 0;
    // Whether the cell is free for the overflow of a neighbour's centred text.
    virtual bool isFreeForOverflow(CellPosition cell) = 0;
};

}  // namespace tabra
