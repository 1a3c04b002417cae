#pragma once
// A document for the tests of column sets, sizes and effective formats: a real document whose
// named-area search and rebinding are stand-ins (so that a test says what the search finds),
// with a process that makes print settings current for the test.
#include <gtest/gtest.h>

#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentChangeTracking.h"

namespace tabra::test {

class ColumnSetTestDocument : public SheetDocument {
public:
    // Named areas that the search finds: every listed one whose rows meet the searched rows.
    NamedAreaRefList namedAreas;
    // The filters the search was asked with.
    std::vector<uint32_t> searchedFilters;

    void rebindNamedAreasToRows(const AreaRef&) override {}
    bool findNamedAreasInArea(const AreaRef& area, NamedAreaRefList& out, uint32_t flagFilter, bool) override
    {
        searchedFilters.push_back(flagFilter);
        for (const NamedAreaRef& ref : namedAreas) {
            const core::Rect rows = ref.area.normalizedRect();
            if (rows.bottom >= area.minIndex() && rows.top <= area.maxIndex()) out.push_back(ref);
        }
        return !out.empty();
    }
};

// The test document and its main interface; the process with print settings is current while
// the fixture lives.
class ColumnSetFixture : public testing::Test {
protected:
    ColumnSetFixture()
    {
        core::register_print_settings(process_.process());
        ITabraDocument* main = nullptr;
        EXPECT_EQ(core::create_plain<ColumnSetTestDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
        document = core::ComPtr<ITabraDocument>::adopt(main);
        self = static_cast<ColumnSetTestDocument*>(static_cast<SheetDocument*>(main));
    }

    // A new set given to rows first..last.
    core::ComPtr<ColumnSet> setOfRows(int32_t first, int32_t last)
    {
        core::ComPtr<ColumnSet> set = ColumnSet::create();
        for (int32_t row = first; row <= last; ++row) document->setColumnSetOfRow(row, set);
        return set;
    }
    void setColumnWidth(ColumnSet* set, int32_t column, uint32_t width)
    {
        document->setColumnFormat(column, set, formatWith(kPropWidth, width));
    }
    void setRowHeight(int32_t row, int32_t height)
    {
        document->setRowFormat(row, formatWith(kPropHeight, static_cast<uint32_t>(height)));
    }
    // A cell in the row; its row gets a cell vector.
    void addCell(int32_t row, int32_t column)
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
    }
    // The property of the pool record at index, or -1 when absent.
    int64_t propertyOf(uint64_t index, int property)
    {
        uint32_t value = 0;
        return document->getFormat(index)->getProperty(property, value) ? int64_t{static_cast<int32_t>(value)} : -1;
    }
    void resetChanges() { core::query<IDocumentChangeTracking>(document)->resetChangeTracking(); }
    static AreaRef rows(int32_t first, int32_t last) { return AreaRef(first, last, nullptr); }
    static AreaRef columns(int32_t first, int32_t last, ColumnSet* set)
    {
        return AreaRef::makeColumns(first, last, AreaOwner(set));
    }

    CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
    ColumnSetTestDocument* self = nullptr;
};

}  // namespace tabra::test
