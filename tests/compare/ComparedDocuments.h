#pragma once
// Small documents for the comparison's tests: a grid of texts (an empty text leaves the cell out),
// with formats, named areas and merged areas added by the test.
#include <string>
#include <vector>

#include "core/Font.h"
#include "core/FormattedString.h"
#include "model/DocumentTestSupport.h"
#include "model/area/NamedAreas.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentComparator.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/RowStorage.h"

namespace tabra::test {

using Grid = std::vector<std::vector<std::u16string>>;

inline core::ComPtr<ITabraDocument> gridDocument(const Grid& grid)
{
    core::ComPtr<ITabraDocument> document = newDocument();
    for (size_t row = 0; row < grid.size(); ++row) {
        for (size_t column = 0; column < grid[row].size(); ++column) {
            if (grid[row][column].empty()) continue;
            CellFormatRef cell(nullptr, nullptr);
            document->getOrAddCell(cell, static_cast<int32_t>(row), static_cast<int32_t>(column));
            cell.owner()->setFormattedText(core::FormattedString(grid[row][column]));
        }
    }
    return document;
}

// Gives the cell (made when missing) a format of its own with the font.
inline void setCellFont(ITabraDocument& document, int32_t row, int32_t column, const core::Font& font)
{
    CellFormat format;
    format.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(font)));
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    cell.owner()->setFormatIndex(static_cast<uint64_t>(document.addFormat(format)));
}

inline core::Font largeFont()
{
    core::Font font;
    font.logFont().height = 140;
    return font;
}

inline void addNamedRows(ITabraDocument& document, std::u16string_view name, int32_t top, int32_t bottom)
{
    ASSERT_TRUE(document.addNamedArea(name, NamedAreaRef(AreaRef(top, bottom, nullptr)), 0, nullptr));
}

// Every stored cell of the document, row by row.
inline std::vector<ComparedPosition> storedCells(ITabraDocument& document)
{
    std::vector<ComparedPosition> cells;
    for (int32_t row = 0; row < document.getUsedRowCount(); ++row) {
        CellVector* records = nullptr;
        if (!document.getRowCells(row, records)) continue;
        for (const CellRecord& record : records->records()) cells.push_back({row, record.column});
    }
    return cells;
}

}  // namespace tabra::test
