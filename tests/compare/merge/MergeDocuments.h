/*
 * Builds documents from grids of texts, merges three of them through the component's merger, and
 * flattens the outcome back into a grid that tests compare with plain equality. Documents and
 * merger alike need the component registered, which the base fixture does in SetUp before a test
 * body runs. Trailing empty cells and rows are trimmed on reading, so only texts and their
 * positions count.
 */
#pragma once
// Documents for the merge's tests, made by the component as the host's would be: grids of texts
// (an empty text leaves the cell out), read back as grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "core/FormattedString.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentMerger.h"
#include "model/interface/IDocumentLink.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/RowStorage.h"

namespace tabra::test {

using Grid = std::vector<std::vector<std::u16string>>;

class MergeTest : public tabra::testing::ComponentProcessTest {
protected:
    core::ComPtr<ITabraDocument> newDocument()
    {
        core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(createTabraDocument());
        EXPECT_TRUE(document);
        // Documents of the tests ask for a merge.
        core::query<IDocumentLink>(document)->setLinkInt(1);
        return document;
    }

    core::ComPtr<ITabraDocument> gridDocument(const Grid& grid)
    {
        core::ComPtr<ITabraDocument> document = newDocument();
        for (size_t row = 0; row < grid.size(); ++row)
            for (size_t column = 0; column < grid[row].size(); ++column)
                if (!grid[row][column].empty()) setText(*document, static_cast<int32_t>(row), static_cast<int32_t>(column), grid[row][column]);
        return document;
    }

    static void setText(ITabraDocument& document, int32_t row, int32_t column, const std::u16string& text)
    {
        // The reference starts out empty; getOrAddCell points it at the cell, whose owner then
        // takes the text.
        CellFormatRef cell(nullptr, nullptr);
        document.getOrAddCell(cell, row, column);
        cell.owner()->setFormattedText(core::FormattedString(text));
    }

    core::ComPtr<ITabraDocument> merge(ITabraDocument& base, ITabraDocument& second, ITabraDocument& third)
    {
        auto merger = process.createObject<IDocumentMerger>(kDocumentMergerClassId);
        EXPECT_TRUE(merger);
        return core::query<ITabraDocument>(merger->merge(&base, &second, &third));
    }

    // Each row's texts up to its last stored cell.
    static Grid gridOf(ITabraDocument& document)
    {
        Grid grid;
        for (int32_t row = 0; row < document.getUsedRowCount(); ++row) {
            std::vector<std::u16string> texts;
            CellVector* cells = nullptr;
            if (document.getRowCells(row, cells))
                for (const CellRecord& cell : cells->records()) {
                    // A negative column must not reach the cast below: -1 would become a huge
                    // index after a resize to 0.
                    if (cell.column < 0) continue;
                    // Growing fills skipped columns with empty texts: cells stored at 0 and 3 give
                    // sizes 1 and 4, with 1 and 2 empty. This relies on ascending columns, since a
                    // lower one coming later would cut texts off.
                    texts.resize(static_cast<size_t>(cell.column) + 1);
                    texts[static_cast<size_t>(cell.column)] = cell.properties.plainText();
                }
            while (!texts.empty() && texts.back().empty()) texts.pop_back();
            // Empty rows are kept here so that an index in the grid stays the row number.
            grid.push_back(std::move(texts));
        }
        while (!grid.empty() && grid.back().empty()) grid.pop_back();
        return grid;
    }
};

// The bar follows every text, empty ones too, so a row of a, nothing and b prints as a||b|.
inline std::string printed(const Grid& grid)
{
    std::string out;
    for (const auto& row : grid) {
        for (const auto& text : row) out += std::string(text.begin(), text.end()) + "|";
        out += "\n";
    }
    return out;
}

}  // namespace tabra::test
