// Equality of two documents: equal documents, then a difference in each compared part; what the
// comparison leaves out (cell sizes, a merge's default column set, unplaced tables); blank rows
// and cells, controls, passed-over names and the order of merge entries; a copy compared with its
// original; the comparer's part in it and the view's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Font.h"
#include "core/PeerEquality.h"
#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/EmbeddedTableFakes.h"
#include "model/PeerTestDocument.h"
#include "model/RecordingAttachedView.h"
#include "model/area/PutAreaOptions.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/merge/MergeEntry.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "services/EqualityComparer.h"

namespace tabra {
namespace {

using test::PeerTestDocument;

core::Font fontNamed(std::u16string_view name)
{
    core::Font font;
    font.setFaceName(name);
    return font;
}

// Asks a for its equality interface and hands it b; x and y are passed through to the comparer's
// beginComparison. The result is a's view of b, so symmetry has to be tested by a second call.
bool equal(const core::ComPtr<ITabraDocument>& a, const core::ComPtr<ITabraDocument>& b, uint64_t x = 0, uint64_t y = 0)
{
    return core::query<IPeerEquality>(a)->isEqualTo(b.get(), x, y);
}

// Compares two documents through the registered equality comparer. Both start empty, and a test
// either fills them alike or gives them small contents of its own before it changes one side.
class PeerEqualityTest : public testing::Test {
protected:
    PeerEqualityTest()
    {
        // The classes are registered before the first document is created, since documents,
        // drawings and embedded tables are made from them later on.
        services::register_equality_comparer(process_.process());
        core::register_print_settings(process_.process());
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        process_.process().registerClass(
            {.clsid = test::FakeTableContent::kClassId, .creator = core::creator_plain_only<test::FakeTableContent>});
        process_.process().registerClass({.clsid = kEmbeddedTableClassId, .creator = core::creator_plain_only<test::FakeTable>});
        std::tie(mine, mySelf) = PeerTestDocument::create();
        std::tie(peer, peerSelf) = PeerTestDocument::create();
    }

    // Fits only documents that are SheetDocuments, as those of PeerTestDocument::create are; for
    // another one the cast yields null and must not be dereferenced.
    static SheetDocument& of(const core::ComPtr<ITabraDocument>& document) { return *dynamic_cast<SheetDocument*>(document.get()); }
    // Adds the cell if it is missing. An empty text, a font of -1 and a height of 0 each mean that
    // the part is left unset, so a call with only a height makes a cell that exists but holds
    // nothing.
    static void setCell(const core::ComPtr<ITabraDocument>& document, int32_t row, int32_t column, std::u16string_view text,
                        int32_t font = -1, uint32_t height = 0)
    {
        CellFormatRef handle(nullptr, nullptr);
        document->getOrAddCell(handle, row, column);
        if (!text.empty()) of(document).setRecordText(*handle.owner(), text);
        if (font >= 0) handle.format().setProperty(kPropFont, static_cast<uint32_t>(font));
        if (height) handle.format().setProperty(kPropHeight, height);
        // The properties above are set on the handle's format; this call hands the finished format
        // to the document.
        document->applyRecordFormat(handle);
    }
    static core::ComPtr<DrawingItem> addDrawing(const core::ComPtr<ITabraDocument>& document, uint32_t type, const CellArea& anchor)
    {
        const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        // Controls have an initialiser of their own and do not take the type as the other drawings
        // do.
        if (type == kControlDrawing) {
            drawing->initControl(nullptr, 1);
        } else {
            drawing->initialize(nullptr, type);
        }
        drawing->setAnchor(anchor);
        document->insertDrawing(drawing.get(), nullptr, true);
        return drawing;
    }
    // The same content in any document: the fonts come into the pools in another order with
    // extraFont, so that the same font has another index.
    static void fill(const core::ComPtr<ITabraDocument>& document, bool extraFont)
    {
        if (extraFont) document->addFont(fontNamed(u"Arial"));
        const int32_t tahoma = document->addFont(fontNamed(u"Tahoma"));
        // The cases of the tests below reach into this content by position: the first merge, the
        // front drawing, the first group nodes, page break 0 and table 1. Content added in front
        // of these would make a case change something else.
        setCell(document, 0, 0, u"Title", tahoma);
        setCell(document, 1, 1, u"value");
        setCell(document, 2, 3, u"", -1, 40);
        CellFormat rowFormat;
        rowFormat.setProperty(kPropHorizontalAlignment, 2);
        document->setRowFormat(1, rowFormat);
        const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
        document->mergeArea(MergeEntry(core::Rect{0, 0, 2, 0}, MergeEntry::kMerge, set));
        // The assertion needs a function returning void and on failure leaves only fill; the
        // calling test goes on with a half-filled document.
        ASSERT_TRUE(document->addNamedArea(u"Area", NamedAreaRef(AreaRef(1, 2, set)), 0, nullptr));
        document->groupArea(AreaRef(1, 2, set), false, 0);
        document->groupArea(AreaRef::makeColumns(1, 2, set), true, 0);
        const core::ComPtr<DrawingItem> drawing = addDrawing(document, kRectangleDrawing, CellArea{{1, 1, 0, 0}, {3, 2, 0, 0}});
        of(document).setRecordText(drawing->getContent(), u"box");
        document->getNamedAreas().set(u"Box", NamedAreaRef(*drawing), NamePolicy::Replace, nullptr);
        document->setVerticalPageBreaks({{2, set}});
        ContentRecord part;
        part.setTextString(u"page");
        document->setHeaderPart(part, 1);
        document->createEmbeddedTable(test::FakeTableContent::kClassId, AreaRef::makeRect(2, 0, 2, 0, set))->setName(u"Table1");
        // Rows 0 to 2 hold all the cells set above.
        document->setUsedRowCount(3);
    }
    // Looks up the one table that fill creates, under number 1; a document that was not filled has
    // none to return.
    static test::FakeTable& tableOf(ITabraDocument& d) { return test::fakeOf(d.getEmbeddedTable(1).get()); }
    void expectEqualBothWays(bool expected)
    {
        // Both directions are checked, because a comparison that only walks the parts of its own
        // side would miss what the peer has in addition.
        EXPECT_EQ(equal(mine, peer), expected);
        EXPECT_EQ(equal(peer, mine), expected);
    }

    // Declared first, so the process exists before the documents are created and is destroyed
    // after they are released.
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> mine;
    // Points into the document that mine holds and owns nothing. Whoever replaces mine must
    // replace this too, which is why both are assigned together with std::tie.
    PeerTestDocument* mySelf = nullptr;
    core::ComPtr<ITabraDocument> peer;
    PeerTestDocument* peerSelf = nullptr;
};

TEST_F(PeerEqualityTest, DocumentsWithTheSameContentAreEqualWhateverTheirPools)
{
    // Two empty documents are equal before any content comes in.
    expectEqualBothWays(true);
    fill(mine, false);
    fill(peer, true);
    // Makes sure the first added format leads to a font with a name; otherwise the comparison
    // below would say little about fonts with different indexes.
    ASSERT_NE(mine->getFont(static_cast<uint64_t>(mine->getFormat(1)->font())).faceName(), u"");
    expectEqualBothWays(true);
    EXPECT_TRUE(equal(mine, mine));
}

TEST_F(PeerEqualityTest, EachComparedPartMakesADifference)
{
    struct Case {
        const char* part;
        // Gets the document both as its interface and as the test class, since some of the
        // compared values can only be set as fields of PeerTestDocument.
        std::function<void(ITabraDocument&, PeerTestDocument&)> change;
    };
    const std::vector<Case> cases{
        {"cell text", [](ITabraDocument& d, PeerTestDocument& s) { s.setRecordText(d.getOrAddRowCells(1).find(1)->properties, u"other"); }},
        {"cell font", [](ITabraDocument& d, PeerTestDocument&) {
             // The format is copied, changed and added as a new record, and the cell is then
             // pointed at it. Changing the record in place would also alter whatever else uses its
             // index.
             CellFormat format = *d.getFormat(d.getOrAddRowCells(0).find(0)->properties.getFormatIndex());
             format.setProperty(kPropFont, static_cast<uint32_t>(d.addFont(fontNamed(u"Courier"))));
             d.getOrAddRowCells(0).find(0)->properties.setFormatIndex(static_cast<uint64_t>(d.addFormat(format)));
         }},
        {"cell in another column", [](ITabraDocument& d, PeerTestDocument& s) {
             // The same text moves from column 1 to column 2, so the two rows have equally many
             // cells and only the place differs.
             s.removeCell(1, 1);
             CellFormatRef handle(nullptr, nullptr);
             d.getOrAddCell(handle, 1, 2);
             s.setRecordText(*handle.owner(), u"value");
         }},
        {"row format", [](ITabraDocument& d, PeerTestDocument&) {
             CellFormat format;
             format.setProperty(kPropHorizontalAlignment, 3);
             d.setRowFormat(1, format);
         }},
        {"default format", [](ITabraDocument& d, PeerTestDocument&) {
             CellFormat format = d.getDefaultFormatRecord();
             format.setProperty(kPropVerticalAlignment, 2);
             d.setDefaultFormat(format);
         }},
        {"column width", [](ITabraDocument& d, PeerTestDocument&) {
             CellFormat width;
             width.setProperty(kPropWidth, 99);
             d.setColumnFormat(2, d.getDefaultColumnSet().get(), width);
         }},
        {"row column set", [](ITabraDocument& d, PeerTestDocument&) { d.setColumnSetOfRow(2, ColumnSet::create()); }},
        {"merged area", [](ITabraDocument& d, PeerTestDocument&) {
             // Merges are kept by top row and, within it, by left column. Only the right bound
             // changes, from 2 to 3, so the entry stays under its keys and the difference lies in
             // the entry itself.
             MergeEntry& entry = d.getMergedCells().begin()->second.begin()->second;
             entry.rect.right = 3;
         }},
        {"named area", [](ITabraDocument& d, PeerTestDocument&) {
             // The name stays and its area shrinks from rows 1 to 2 to row 1 alone.
             d.changeNamedArea(u"Area", NamedAreaRef(AreaRef(1, 1, d.getDefaultColumnSet())));
         }},
        {"named area's name", [](ITabraDocument& d, PeerTestDocument&) {
             // The entry is read, taken out and put back unchanged under another name, so the name
             // is the only difference.
             NamedAreaRef entry;
             ASSERT_TRUE(d.findNamedArea(u"Area", entry));
             ASSERT_TRUE(d.removeNamedArea(u"Area"));
             ASSERT_TRUE(d.addNamedArea(u"Other", entry, 0, nullptr));
         }},
        {"row group", [](ITabraDocument& d, PeerTestDocument&) { d.getRowGroups().nodes()[0]->collapsed = true; }},
        {"column group", [](ITabraDocument& d, PeerTestDocument&) { d.getColumnGroups().nodes()[0]->end = 3; }},
        {"drawing place", [](ITabraDocument& d, PeerTestDocument&) {
             d.getDrawings().front()->setAnchor(CellArea{{1, 1, 0, 0}, {4, 2, 0, 0}});
         }},
        {"drawing text", [](ITabraDocument& d, PeerTestDocument& s) { s.setRecordText(d.getDrawings().front()->getContent(), u"other"); }},
        {"page break", [](ITabraDocument& d, PeerTestDocument&) { d.getVerticalPageBreaks()[0].position = 1; }},
        {"page break's column set", [](ITabraDocument& d, PeerTestDocument&) {
             // The position stays at 2; the break now belongs to a set other than the default one.
             d.getVerticalPageBreaks()[0].columnSet = ColumnSet::create();
         }},
        {"merge kind", [](ITabraDocument& d, PeerTestDocument&) {
             d.getMergedCells().begin()->second.begin()->second.kind = MergeEntry::kHorizontalUnmerge;
         }},
        {"row group's header placement", [](ITabraDocument& d, PeerTestDocument&) { d.getRowGroups().nodes()[0]->headerPlacement = 1; }},
        {"embedded table's content", [](ITabraDocument& d, PeerTestDocument&) { tableOf(d).contentObject()->text = u"other"; }},
        {"embedded table's name", [](ITabraDocument& d, PeerTestDocument&) { tableOf(d).setName(u"Table2"); }},
        {"embedded table taken out", [](ITabraDocument& d, PeerTestDocument&) { d.removeEmbeddedTable(tableOf(d).content.get()); }},
        {"header part", [](ITabraDocument& d, PeerTestDocument&) {
             ContentRecord part;
             part.setTextString(u"other");
             d.setHeaderPart(part, 1);
         }},
        {"footer part", [](ITabraDocument& d, PeerTestDocument&) {
             // The text is the same as that of the header part, so the two kinds of part must be
             // compared apart from each other.
             ContentRecord part;
             part.setTextString(u"page");
             d.setFooterPart(part, 0);
         }},
        {"background picture", [](ITabraDocument& d, PeerTestDocument&) {
             d.setBackgroundPicture(core::Y4Picture::fromUrl(u"file:///background.png"));
         }},
        {"print settings", [](ITabraDocument& d, PeerTestDocument&) { d.setPrintSetting(kPrintScale, core::Value(core::Numeric(50))); }},
        {"print settings name", [](ITabraDocument& d, PeerTestDocument&) { d.setPrintSettingsName(u"other"); }},
        {"used rows", [](ITabraDocument& d, PeerTestDocument&) { d.setUsedRowCount(7); }},
        {"template mode", [](ITabraDocument& d, PeerTestDocument&) { d.setTemplateMode(true); }},
        {"read only", [](ITabraDocument&, PeerTestDocument& s) { s.readOnly = true; }},
        {"protection", [](ITabraDocument&, PeerTestDocument& s) { s.protection = true; }},
        {"window options key", [](ITabraDocument&, PeerTestDocument& s) { s.windowOptionsKey = u"key"; }},
        {"step direction", [](ITabraDocument&, PeerTestDocument& s) { s.stepDirection = 1; }},
        {"repeated rows", [](ITabraDocument&, PeerTestDocument& s) { s.repeatRowsBegin = 0; }},
        {"repeated columns", [](ITabraDocument&, PeerTestDocument& s) { s.repeatColumnsEnd = 2; }},
    };
    // Each case gets two new documents, because the changes are not undone and one difference
    // would hide whether the next is noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        std::tie(mine, mySelf) = PeerTestDocument::create();
        std::tie(peer, peerSelf) = PeerTestDocument::create();
        fill(mine, false);
        fill(peer, true);
        // Without this check a case could pass on account of a difference that was there before
        // its change.
        ASSERT_TRUE(equal(mine, peer));
        c.change(*peer, *peerSelf);
        expectEqualBothWays(false);
    }
}

TEST_F(PeerEqualityTest, ARowOfOneDocumentOnlyMustBeBlank)
{
    // Equal row counts on both sides, so that they do not decide the result and row 4 does.
    mine->setUsedRowCount(5);
    peer->setUsedRowCount(5);
    // A row without a format whose cells hold nothing and set only height and width.
    setCell(peer, 4, 1, u"", -1, 40);
    expectEqualBothWays(true);
    CellFormat format;
    format.setProperty(kPropHeight, 40);
    // The same height of 40 that counts for nothing in a cell makes the row differ once it is in
    // the row's own format.
    peer->setRowFormat(4, format);
    expectEqualBothWays(false);

    // Starts again without the row format, so that the text in the cell is the only thing left
    // that can differ.
    std::tie(peer, peerSelf) = PeerTestDocument::create();
    peer->setUsedRowCount(5);
    setCell(peer, 4, 1, u"text");
    expectEqualBothWays(false);
}

TEST_F(PeerEqualityTest, ACellOfOneRowOnlyMustBeBlank)
{
    setCell(mine, 0, 0, u"a");
    setCell(peer, 0, 0, u"a");
    // Column 2 exists in the peer's row only, but the cell holds nothing except a height and
    // counts as missing.
    setCell(peer, 0, 2, u"", -1, 40);
    expectEqualBothWays(true);
    setCell(peer, 0, 3, u"b");
    expectEqualBothWays(false);
}

TEST_F(PeerEqualityTest, WhatTheComparisonLeavesOutMakesNoDifference)
{
    struct Case {
        const char* part;
        std::function<void(ITabraDocument&)> change;
    };
    // The counterpart of the cases above: each change is applied to one document only and must
    // leave the two equal.
    const std::vector<Case> cases{
        // Cells compare without their heights and widths.
        {"cell height", [](ITabraDocument& d) {
             CellFormatRef handle(nullptr, nullptr);
             d.getOrAddCell(handle, 1, 1);
             handle.format().setProperty(kPropHeight, 60);
             d.applyRecordFormat(handle);
         }},
        {"cell width", [](ITabraDocument& d) {
             CellFormatRef handle(nullptr, nullptr);
             d.getOrAddCell(handle, 0, 0);
             handle.format().setProperty(kPropWidth, 30);
             d.applyRecordFormat(handle);
         }},
        // A merge without a column set is in the default set.
        {"merge's default column set left out", [](ITabraDocument& d) {
             d.getMergedCells().begin()->second.begin()->second.columnSet = nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        std::tie(mine, mySelf) = PeerTestDocument::create();
        std::tie(peer, peerSelf) = PeerTestDocument::create();
        fill(mine, false);
        fill(peer, true);
        c.change(*peer);
        expectEqualBothWays(true);
    }
    // Tables that are not placed are not compared.
    tableOf(*peer).contentObject()->text = u"other";
    expectEqualBothWays(false);
    for (ITabraDocument* d : {mine.get(), peer.get()}) d->removeEmbeddedTable(tableOf(*d).content.get());
    expectEqualBothWays(true);
}

TEST_F(PeerEqualityTest, ControlsAreIgnored)
{
    // The peer has a control before the rectangle and another after it. Drawings paired by their
    // plain position would match the rectangle with a control, so controls have to be skipped
    // while pairing.
    addDrawing(mine, kRectangleDrawing, CellArea{{0, 0, 0, 0}, {1, 1, 0, 0}});
    addDrawing(peer, kControlDrawing, CellArea{{0, 0, 0, 0}, {1, 1, 0, 0}});
    addDrawing(peer, kRectangleDrawing, CellArea{{0, 0, 0, 0}, {1, 1, 0, 0}});
    addDrawing(peer, kControlDrawing, CellArea{{2, 0, 0, 0}, {3, 1, 0, 0}});
    expectEqualBothWays(true);
    // An ordinary drawing at the place of the second control does count, which shows that it was
    // the type and not the place that was passed over.
    addDrawing(peer, kEllipseDrawing, CellArea{{2, 0, 0, 0}, {3, 1, 0, 0}});
    expectEqualBothWays(false);
}

TEST_F(PeerEqualityTest, NamesOfEmbeddedTablesAndBoundRangesAreIgnored)
{
    // The entries are put into the collection directly, because the flag has to be set on them.
    // Each is passed over although the other document has no such name.
    for (uint32_t flag : {NamedAreaRef::kEmbeddedTableArea, NamedAreaRef::kBoundRangeArea}) {
        NamedAreaRef entry(AreaRef(0, 0, peer->getDefaultColumnSet()));
        entry.flag = flag;
        peer->getNamedAreas().set(flag == NamedAreaRef::kBoundRangeArea ? u"Range" : u"Table", entry, NamePolicy::Replace,
                                  nullptr);
    }
    expectEqualBothWays(true);
    // A name without either flag is compared, so having it on one side only is a difference.
    ASSERT_TRUE(peer->addNamedArea(u"Area", NamedAreaRef(AreaRef(0, 0, peer->getDefaultColumnSet())), 0, nullptr));
    expectEqualBothWays(false);
}

TEST_F(PeerEqualityTest, NamesCompareWithoutRegardToCase)
{
    ASSERT_TRUE(mine->addNamedArea(u"Area", NamedAreaRef(AreaRef(0, 0, mine->getDefaultColumnSet())), 0, nullptr));
    ASSERT_TRUE(peer->addNamedArea(u"AREA", NamedAreaRef(AreaRef(0, 0, peer->getDefaultColumnSet())), 0, nullptr));
    expectEqualBothWays(true);
}

TEST_F(PeerEqualityTest, MergeEntriesOfOneKeyCompareInAnyOrder)
{
    // Makes entries over columns 1 to 2 from row 0 that differ in their bottom row only.
    const auto entry = [](const core::ComPtr<ITabraDocument>& d, int32_t bottom) {
        return MergeEntry(core::Rect{1, 0, 2, bottom}, MergeEntry::kMerge, d->getDefaultColumnSet());
    };
    // The inner map keeps several entries under one key, here two under left column 1 that are
    // added in the opposite order in the peer.
    mine->getMergedCells()[0].emplace(1, entry(mine, 1));
    mine->getMergedCells()[0].emplace(1, entry(mine, 2));
    peer->getMergedCells()[0].emplace(1, entry(peer, 2));
    peer->getMergedCells()[0].emplace(1, entry(peer, 1));
    expectEqualBothWays(true);

    // The same entries under another key.
    peer->getMergedCells()[0].clear();
    peer->getMergedCells()[0].emplace(1, entry(peer, 2));
    // Row 0 still has two entries, but the second is filed under 3 although its left column is 1;
    // the key counts as well as the entry.
    peer->getMergedCells()[0].emplace(3, entry(peer, 1));
    expectEqualBothWays(false);

    // Another number of entries under the top row.
    peer->getMergedCells()[0].clear();
    peer->getMergedCells()[0].emplace(1, entry(peer, 2));
    // Two entries in all, as before, but one is under row 0 and one under row 1, so the count
    // under row 0 is 1 against 2.
    peer->getMergedCells()[1].emplace(1, entry(peer, 1));
    expectEqualBothWays(false);

    // A repeated entry does not stand for two.
    peer->getMergedCells().clear();
    peer->getMergedCells()[0].emplace(1, entry(peer, 2));
    // The document has bottoms 1 and 2, the peer 2 and 2. Both of the peer's entries find a match
    // when looked up singly, so an entry once matched must not be used a second time.
    peer->getMergedCells()[0].emplace(1, entry(peer, 2));
    expectEqualBothWays(false);
}

TEST_F(PeerEqualityTest, OneColumnSetOfOneDocumentStandsForOneOfTheOther)
{
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    // Rows 1 and 2 share one set here and have a set each in the peer. All of these sets are newly
    // created and alike, so comparing them row by row finds nothing; what differs is which rows
    // share.
    mine->setColumnSetOfRow(1, set);
    mine->setColumnSetOfRow(2, set);
    peer->setColumnSetOfRow(1, ColumnSet::create());
    peer->setColumnSetOfRow(2, ColumnSet::create());
    mine->setUsedRowCount(3);
    peer->setUsedRowCount(3);
    expectEqualBothWays(false);
    // Row 2 takes over the set of row 1, and the one set of either document now stands for the one
    // of the other.
    peer->setColumnSetOfRow(2, peer->getColumnSetMap().at(1));
    expectEqualBothWays(true);
}

TEST_F(PeerEqualityTest, ColumnGroupsCompareInTheColumnSetOfTheSameFirstRow)
{
    // Both documents give row 2 a set of its own with five columns, enough for the groups over
    // columns 1 to 2.
    for (const core::ComPtr<ITabraDocument>& d : {mine, peer}) {
        const core::ComPtr<ColumnSet> set = ColumnSet::create();
        set->setColumnCount(5);
        d->setColumnSetOfRow(2, set);
        d->setUsedRowCount(3);
    }
    // The groups cover the same columns but lie in the set of row 2 here and in the default set in
    // the peer, so the bounds alone do not make them equal.
    mine->groupArea(AreaRef::makeColumns(1, 2, mine->getColumnSetMap().at(2)), true, 0);
    peer->groupArea(AreaRef::makeColumns(1, 2, peer->getDefaultColumnSet()), true, 0);
    expectEqualBothWays(false);
    peer->ungroupArea(AreaRef::makeColumns(1, 2, peer->getDefaultColumnSet()), true);
    peer->groupArea(AreaRef::makeColumns(1, 2, peer->getColumnSetMap().at(2)), true, 0);
    expectEqualBothWays(true);
}

TEST_F(PeerEqualityTest, CompactModeAndItsSheet)
{
    // The mode itself is compared first: one compact document and one that is not are unequal,
    // whatever else they hold.
    mySelf->compact = true;
    expectEqualBothWays(false);
    peerSelf->compact = true;
    // The two sheets are different objects with equal content, so they have to be compared as
    // documents and not as pointers. A row count of 4 in one of them then makes the outer
    // documents unequal.
    mySelf->originalSheet = PeerTestDocument::create().first;
    peerSelf->originalSheet = PeerTestDocument::create().first;
    expectEqualBothWays(true);
    peerSelf->originalSheet->setUsedRowCount(4);
    expectEqualBothWays(false);
}

TEST_F(PeerEqualityTest, APeerThatIsNoDocumentIsNotEqual)
{
    // A real object that is not a document, so the test covers a peer lacking the interface as
    // well as a null peer.
    const core::ComPtr<IPrintSettings> settings = mine->getPrintSettings();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(core::query<IPeerEquality>(mine)->isEqualTo(settings.get(), 0, 0));
    EXPECT_FALSE(core::query<IPeerEquality>(mine)->isEqualTo(nullptr, 0, 0));
}

TEST_F(PeerEqualityTest, ACopyEqualsItsOriginal)
{
    fill(mine, true);
    const auto [copy, copySelf] = PeerTestDocument::create();
    // An area without bounds takes in the whole document. The original was filled with the extra
    // font, so the equality holds for a copy of pools that carry an unused font too.
    mine->copyAreaToDocument(copy.get(), AreaRef());
    EXPECT_TRUE(equal(mine, copy));
    EXPECT_TRUE(equal(copy, mine));
    setCell(copy, 2, 2, u"more");
    EXPECT_FALSE(equal(mine, copy));
}

TEST_F(PeerEqualityTest, AWholeDocumentPutOutEqualsItsTemplate)
{
    fill(mine, true);
    AreaRef wholeDocument;
    // Only the column set is given; with the rows and columns left open the area stands for the
    // whole document.
    wholeDocument.setOwner(peer->getDefaultColumnSet());
    peer->putAreaFromDocument(mine.get(), wholeDocument, nullptr, PutAreaOptions{}, false, 0, false, nullptr);
    EXPECT_TRUE(equal(mine, peer));
    EXPECT_TRUE(equal(peer, mine));
    // Put out again below: the document is no longer equal to its template.
    peer->putAreaFromDocument(mine.get(), AreaRef(3, 3, peer->getDefaultColumnSet()), nullptr, PutAreaOptions{}, false, 3, false,
                              nullptr);
    EXPECT_FALSE(equal(mine, peer));
}

// A comparer that records its calls and finds one kind of part unequal.
class RecordingComparer : public core::ObjectRoot, public services::IEqualityComparer {
public:
    static inline int made = 0;
    static inline std::vector<std::string> calls;
    static inline std::string unequal;
    static inline uint64_t a = 0;
    static inline uint64_t b = 0;

    RecordingComparer() { ++made; }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<services::IEqualityComparer>(this, iid); }

    // Keeps the two numbers so that a test can see they arrive unchanged and in order.
    void beginComparison(IUnknown*, IUnknown*, uint64_t x, uint64_t y) override
    {
        calls.push_back("begin");
        a = x;
        b = y;
    }
    bool compareProperties(const services::ComparedPart&, const services::ComparedPart&, uint64_t mask, bool) override
    {
        // The mask goes into the recorded text, so calls that compare different properties can be
        // told apart.
        return answer("properties " + std::to_string(mask));
    }
    bool compareCells(const services::ComparedPart&, const core::Point&, const services::ComparedPart&, const core::Point&) override
    {
        return answer("cells");
    }
    bool compareFormatIndexes(const services::ComparedPart&, const services::ComparedPart&, uint64_t, bool) override
    {
        return answer("formatIndexes");
    }
    bool compareFormatRecords(const services::ComparedPart&, const services::ComparedPart&, uint64_t, bool) override
    {
        return answer("formatRecords");
    }
    bool comparePictures(const core::Y4Picture&, const core::Y4Picture&) override { return answer("pictures"); }
    bool compareAreaRefs(const services::ComparedPart&, const services::ComparedPart&) override { return answer("areaRefs"); }
    bool compareColumnSets(const services::ComparedPart&, const services::ComparedPart&) override { return answer("columnSets"); }
    bool compareDrawings(const services::ComparedPart&, const services::ComparedPart&, bool) override { return answer("drawings"); }
    bool compareNamedAreas(const services::ComparedPart&, const services::ComparedPart&) override { return answer("namedAreas"); }
    bool compareMergeEntries(const services::ComparedPart&, const services::ComparedPart&) override { return answer("merges"); }
    bool compareGroups(const services::ComparedPart&, const services::ComparedPart&, bool) override { return answer("groups"); }
    bool comparePageBreaks(const services::ComparedPart&, const services::ComparedPart&) override { return answer("pageBreaks"); }

private:
    // Records the call before answering, so the part that was found unequal is the last in the
    // list. The whole text must match, mask included: a properties call is picked by a text such
    // as "properties 192".
    static bool answer(const std::string& call)
    {
        calls.push_back(call);
        return call != unequal;
    }
};

class PeerEqualityComparerTest : public testing::Test {
protected:
    PeerEqualityComparerTest()
    {
        // Registered under the class id by which the comparison asks for its comparer, so the
        // recorder is created in place of the real one.
        process_.process().registerClass({.clsid = services::kEqualityComparerClassId,
                                          .creator = core::creator_plain_or_aggregated<RecordingComparer>});
        // Static values outlive a test and would otherwise carry over into the next one.
        RecordingComparer::made = 0;
        RecordingComparer::calls.clear();
        RecordingComparer::unequal.clear();
        std::tie(mine, mySelf) = PeerTestDocument::create();
        std::tie(peer, peerSelf) = PeerTestDocument::create();
    }

    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> mine;
    PeerTestDocument* mySelf = nullptr;
    core::ComPtr<ITabraDocument> peer;
    PeerTestDocument* peerSelf = nullptr;
};

TEST_F(PeerEqualityComparerTest, DocumentsOfAnotherShapeAreRejectedWithoutAComparer)
{
    peer->setUsedRowCount(2);
    EXPECT_FALSE(equal(mine, peer));
    // Puts the row count back, so that the fixed background is the only difference in the second
    // comparison.
    peer->setUsedRowCount(0);
    peerSelf->fixedBackground = true;
    EXPECT_FALSE(equal(mine, peer));
    // Both differences are found by the document itself, before it creates a comparer.
    EXPECT_EQ(RecordingComparer::made, 0);
}

TEST_F(PeerEqualityComparerTest, TheComparerBeginsWithTheArgumentsAndSeesThePartsInOrder)
{
    // One empty cell on each side brings the calls for a row and its cells into the list; the
    // handle is reused for the second document.
    CellFormatRef handle(nullptr, nullptr);
    mine->getOrAddCell(handle, 0, 0);
    peer->getOrAddCell(handle, 0, 0);
    EXPECT_TRUE(equal(mine, peer, 5, 6));
    EXPECT_EQ(RecordingComparer::made, 1);
    EXPECT_EQ(RecordingComparer::a, 5u);
    EXPECT_EQ(RecordingComparer::b, 6u);
    // The list fixes the order as well as the number of calls, so moving or adding a comparison in
    // the document shows up here. The column sets come up twice, before and after the cell.
    const std::vector<std::string> expected{"begin",          "properties 0", "properties 0", "properties 0",
                                            "properties 0",   "properties 0", "properties 0", "formatRecords",
                                            "pictures",       "areaRefs",     "columnSets",   "formatIndexes",
                                            "properties 192", "cells",        "columnSets"};
    EXPECT_EQ(RecordingComparer::calls, expected);
}

TEST_F(PeerEqualityComparerTest, AnUnequalPartEndsTheTest)
{
    // Everything up to the pictures is found equal, and no later part such as areaRefs is asked
    // for afterwards.
    RecordingComparer::unequal = "pictures";
    EXPECT_FALSE(equal(mine, peer));
    EXPECT_EQ(RecordingComparer::calls.back(), "pictures");
}

TEST_F(PeerEqualityComparerTest, NoComparerNoEquality)
{
    // A process without registered classes becomes the current one for this scope. No comparer can
    // be created from it, and two equal documents then count as unequal instead of equal.
    test::CurrentProcess bare;
    EXPECT_FALSE(equal(mine, peer));
}

TEST(PeerEqualityViewTest, TheViewHasItsSay)
{
    test::CurrentProcess process;
    services::register_equality_comparer(process.process());
    // The view is registered as a document extension before the documents are created, so that
    // each gets its view during its creation.
    process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                     .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                     .categories = {kDocumentExtensionCategory}});
    const auto [mine, mySelf] = PeerTestDocument::create();
    // Must be read before the second document is created, because that one's view then becomes the
    // last.
    test::RecordingAttachedView* view = test::RecordingAttachedView::last;
    const auto [peer, peerSelf] = PeerTestDocument::create();
    EXPECT_TRUE(equal(mine, peer));
    // The documents still have the same content; the answer of the view attached to the first is
    // enough to make them unequal.
    view->equalInView = false;
    EXPECT_FALSE(equal(mine, peer));
}

}  // namespace
}  // namespace tabra
