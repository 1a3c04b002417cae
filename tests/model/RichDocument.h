#pragma once
// A document with a little of everything, built the same way every time, so that a round trip
// can be compared with a twin that never made it: cells with texts and formats, row and column
// formats, merges of every kind, named areas, nested row and column groups, page breaks,
// drawings, the print area, repeated rows and columns and an embedded table; optionally rows 6
// and 7 in a second column set with a format, cells, a merge, named areas, a column group and a
// page break of their own, and optionally
// without what only the whole sheet carries (the row format, groups, page breaks, the print area
// and the repeated lines). Rows 0 to 11 are used, columns 0 to 7.
#include <gtest/gtest.h>

#include <string>

#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/EmbeddedTableFakes.h"
#include "model/PeerOracle.h"
#include "model/area/AreaRef.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::test {

inline constexpr int32_t kRichRows = 12;
inline constexpr int32_t kRichColumns = 8;
// The rows of the second column set.
inline constexpr int32_t kSecondSetTop = 6;
inline constexpr int32_t kSecondSetBottom = 7;

// A process that makes what a rich document holds and compares documents through the witness.
class RichDocumentProcess {
public:
    RichDocumentProcess()
    {
        core::register_print_settings(process_.process());
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        process_.process().registerClass(
            {.clsid = FakeTableContent::kClassId, .creator = core::creator_plain_only<FakeTableContent>});
        process_.process().registerClass({.clsid = kEmbeddedTableClassId, .creator = core::creator_plain_only<FakeTable>});
        registerWitnessComparer(process_.process());
    }
    core::ZOKA_Process& process() noexcept { return process_.process(); }

private:
    CurrentProcess process_;
};

inline void setRichCell(ITabraDocument& document, int32_t row, int32_t column, std::u16string_view text,
                        uint32_t alignment)
{
    CellFormatRef handle(nullptr, nullptr);
    document.getOrAddCell(handle, row, column);
    dynamic_cast<SheetDocument&>(document).setRecordText(*handle.owner(), text);
    if (alignment) handle.format().setProperty(kPropHorizontalAlignment, alignment);
    document.applyRecordFormat(handle);
}

inline core::ComPtr<DrawingItem> addRichDrawing(ITabraDocument& document, uint32_t type, const CellArea& anchor,
                                                std::u16string_view text)
{
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, type);
    drawing->setAnchor(anchor);
    dynamic_cast<SheetDocument&>(document).setRecordText(drawing->getContent(), text);
    document.insertDrawing(drawing.get(), nullptr, true);
    return drawing;
}

struct RichContent {
    bool secondColumnSet = false;
    bool sheetSettings = true;
};

inline void buildRichDocument(ITabraDocument& document, const RichContent& content)
{
    const core::ComPtr<ColumnSet> set = document.getDefaultColumnSet();
    set->setColumnCount(kRichColumns);
    if (content.secondColumnSet) {
        const core::ComPtr<ColumnSet> second = ColumnSet::create();
        second->newUuid();
        second->setColumnCount(kRichColumns);
        for (int32_t row = kSecondSetTop; row <= kSecondSetBottom; ++row) document.setColumnSetOfRow(row, second);
        CellFormat narrow;
        narrow.setProperty(kPropWidth, 50u);
        document.setColumnFormat(1, second.get(), narrow);
    }
    for (int32_t row = 0; row < kRichRows; ++row)
        for (int32_t column = row % 2; column < kRichColumns; column += 2)
            setRichCell(document, row, column, u"r" + std::u16string(1, char16_t(u'a' + row)) + char16_t(u'0' + column),
                        static_cast<uint32_t>((row + column) % 3));
    CellFormat wide;
    wide.setProperty(kPropWidth, 99u);
    document.setColumnFormat(2, set.get(), wide);

    document.mergeArea(MergeEntry(core::Rect{1, 1, 2, 2}, MergeEntry::kMerge, set));
    document.mergeArea(MergeEntry(core::Rect{MergeEntry::kAllLines, 4, MergeEntry::kAllLines, 5}, MergeEntry::kMerge, set));
    document.mergeArea(MergeEntry(core::Rect{2, 4, 3, 5}, MergeEntry::kHorizontalUnmerge, set));
    document.mergeArea(MergeEntry(core::Rect{5, MergeEntry::kAllLines, 6, MergeEntry::kAllLines}, MergeEntry::kMerge, set));
    document.mergeArea(MergeEntry(core::Rect{5, 9, 6, 10}, MergeEntry::kVerticalUnmerge, set));
    if (content.secondColumnSet)
        document.mergeArea(MergeEntry(core::Rect{0, kSecondSetTop, 1, kSecondSetTop}, MergeEntry::kMerge,
                                      document.getColumnSetOfRow(kSecondSetTop)));

    ASSERT_TRUE(document.addNamedArea(u"Rows", NamedAreaRef(AreaRef(3, 5, set)), 0, nullptr));
    ASSERT_TRUE(document.addNamedArea(u"Columns", NamedAreaRef(AreaRef::makeColumns(3, 4, set)), 0, nullptr));
    ASSERT_TRUE(document.addNamedArea(u"Block", NamedAreaRef(AreaRef::makeRect(8, 1, 10, 3, set)), 0, nullptr));
    if (content.secondColumnSet) {
        const core::ComPtr<ColumnSet> second = document.getColumnSetOfRow(kSecondSetTop);
        ASSERT_TRUE(document.addNamedArea(u"SecondColumns", NamedAreaRef(AreaRef::makeColumns(4, 5, second)), 0, nullptr));
        ASSERT_TRUE(document.addNamedArea(
            u"SecondBlock", NamedAreaRef(AreaRef::makeRect(kSecondSetTop, 2, kSecondSetBottom, 3, second)), 0, nullptr));
    }

    const core::ComPtr<DrawingItem> box =
        addRichDrawing(document, kRectangleDrawing, CellArea{{1, 8, 0, 0}, {3, 10, 0, 0}}, u"box");
    document.getNamedAreas().set(u"Box", NamedAreaRef(*box), NamePolicy::Replace, nullptr);
    addRichDrawing(document, kEllipseDrawing, CellArea{{4, 0, 2, 3}, {6, 2, 0, 0}}, u"ring");

    if (content.sheetSettings) {
        CellFormat rowLook;
        rowLook.setProperty(kPropVerticalAlignment, 2u);
        document.setRowFormat(3, rowLook);
        document.groupArea(AreaRef(2, 5, set), false, 0);
        document.groupArea(AreaRef(3, 4, set), false, 0);
        document.groupArea(AreaRef(8, 10, set), false, 0);
        document.groupArea(AreaRef::makeColumns(1, 3, set), true, 0);
        document.groupArea(AreaRef::makeColumns(5, 6, set), true, 0);
        document.setVerticalPageBreaks({{5, set}, {9, set}});
        document.setHorizontalPageBreaks({{4, set}});
        document.setPrintArea(AreaRef::makeRect(0, 0, 10, 6, set));
        document.setRepeatRowsBegin(1);
        document.setRepeatRowsEnd(3);
        document.setRepeatColumnsBegin(0);
        document.setRepeatColumnsEnd(2);
        document.setRepeatColumnsColumnSet(set);
        if (content.secondColumnSet) {
            const core::ComPtr<ColumnSet> second = document.getColumnSetOfRow(kSecondSetTop);
            document.groupArea(AreaRef::makeColumns(2, 3, second), true, 0);
            document.setHorizontalPageBreaks({{4, set}, {3, second}});
        }
    }

    const core::ComPtr<EmbeddedTable> table =
        document.createEmbeddedTable(FakeTableContent::kClassId, AreaRef::makeRect(11, 6, 11, 6, set));
    ASSERT_TRUE(table);
    table->setName(u"Table1");
    document.setUsedRowCount(kRichRows);
}

inline core::ComPtr<ITabraDocument> newRichDocument(const RichContent& content)
{
    core::ComPtr<ITabraDocument> document = newDocument();
    buildRichDocument(*document, content);
    return document;
}

}  // namespace tabra::test
