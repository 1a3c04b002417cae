// Copies compared with their source through peer equality: the whole sheet copied out or put
// out into a new document, the template road of both, a rectangle of the whole sheet copied (its
// cells carry their columns' widths, which cells compare without), and merges undone and made
// again.
#include <gtest/gtest.h>

#include "model/PeerOracle.h"
#include "model/RichDocument.h"
#include "model/area/PutAreaOptions.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {
namespace {

AreaRef wholeSheet(ITabraDocument& owner)
{
    AreaRef area;
    area.setOwner(owner.getDefaultColumnSet());
    return area;
}

void putOut(ITabraDocument& target, ITabraDocument& source)
{
    target.putAreaFromDocument(&source, wholeSheet(target), nullptr, PutAreaOptions{}, true, 0, false, nullptr);
}

class CopyRoundTripTest : public testing::TestWithParam<bool> {
protected:
    test::RichDocumentProcess process_;
};

TEST_P(CopyRoundTripTest, TheWholeSheetCopiedOutEqualsItsSource)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.secondColumnSet = GetParam(), .sheetSettings = false});
    const core::ComPtr<ITabraDocument> copy = test::newDocument();
    source->copyAreaToDocument(copy.get(), wholeSheet(*source));
    EXPECT_TRUE(test::areEqualPeers(*source, *copy));
}

TEST_P(CopyRoundTripTest, TheWholeSheetPutOutEqualsItsSource)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.secondColumnSet = GetParam(), .sheetSettings = false});
    const core::ComPtr<ITabraDocument> report = test::newDocument();
    putOut(*report, *source);
    EXPECT_TRUE(test::areEqualPeers(*source, *report));
}

TEST_P(CopyRoundTripTest, ATemplateCopiedOutAndPutOutEqualsItsSource)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.secondColumnSet = GetParam(), .sheetSettings = false});
    const core::ComPtr<ITabraDocument> templ = test::newDocument();
    source->copyAreaToDocument(templ.get(), wholeSheet(*source));
    const core::ComPtr<ITabraDocument> report = test::newDocument();
    putOut(*report, *templ);
    EXPECT_TRUE(test::areEqualPeers(*source, *report));
    // A second output below the first makes another document.
    report->putAreaFromDocument(templ.get(), AreaRef(test::kRichRows, test::kRichRows, report->getDefaultColumnSet()),
                                nullptr, PutAreaOptions{}, true, 0, false, nullptr);
    EXPECT_FALSE(test::isEqualTo(*source, *report));
}

// The print area and the repeated lines are the document's print setup, which copies and output
// leave to the target.
void takePrintSetup(ITabraDocument& target, ITabraDocument& source)
{
    target.setPrintArea(AreaRef::makeRect(0, 0, 10, 6, target.getDefaultColumnSet()));
    target.setRepeatRowsBegin(source.getRepeatRowsBegin());
    target.setRepeatRowsEnd(source.getRepeatRowsEnd());
    target.setRepeatColumnsBegin(source.getRepeatColumnsBegin());
    target.setRepeatColumnsEnd(source.getRepeatColumnsEnd());
    target.setRepeatColumnsColumnSet(target.getDefaultColumnSet());
}

TEST_P(CopyRoundTripTest, GroupsAndPageBreaksTravelWithTheWholeSheet)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.secondColumnSet = GetParam()});
    const core::ComPtr<ITabraDocument> copy = test::newDocument();
    source->copyAreaToDocument(copy.get(), wholeSheet(*source));
    takePrintSetup(*copy, *source);
    EXPECT_TRUE(test::areEqualPeers(*source, *copy));
    const core::ComPtr<ITabraDocument> report = test::newDocument();
    putOut(*report, *source);
    takePrintSetup(*report, *source);
    EXPECT_TRUE(test::areEqualPeers(*source, *report));
}

INSTANTIATE_TEST_SUITE_P(ColumnSets, CopyRoundTripTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "WithASecondSet" : "OneSet"; });

TEST(CopyRoundTripSheetTest, ARectangleOfTheWholeSheetCopiedOutEqualsItsSource)
{
    test::RichDocumentProcess process;
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.sheetSettings = false});
    const core::ComPtr<ITabraDocument> copy = test::newDocument();
    source->copyAreaToDocument(
        copy.get(), AreaRef::makeRect(0, 0, test::kRichRows - 1, test::kRichColumns - 1, source->getDefaultColumnSet()));
    // A rectangle carries the named areas and merged rectangles inside it, not the named rows and
    // columns, the whole-line merges and the unmerge entries that cut them.
    ASSERT_TRUE(source->removeNamedArea(u"Rows"));
    ASSERT_TRUE(source->removeNamedArea(u"Columns"));
    source->getMergedRows().clear();
    source->getMergedColumns().clear();
    for (auto& [top, row] : source->getMergedCells())
        std::erase_if(row, [](const auto& entry) { return entry.second.kind != MergeEntry::kMerge; });
    std::erase_if(source->getMergedCells(), [](const auto& row) { return row.second.empty(); });
    EXPECT_TRUE(test::areEqualPeers(*source, *copy));
}

TEST(CopyRoundTripSheetTest, ACopyWhoseDrawingsAreNumberedAfreshEqualsItsSource)
{
    test::RichDocumentProcess process;
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.sheetSettings = false});
    // The source's ids have a gap that the copy's do not.
    source->removeDrawing(source->getDrawings().back().get(), true);
    const core::ComPtr<DrawingItem> ring =
        test::addRichDrawing(*source, kEllipseDrawing, CellArea{{4, 0, 2, 3}, {6, 2, 0, 0}}, u"ring");
    source->getNamedAreas().set(u"Ring", NamedAreaRef(*ring), NamePolicy::Replace, nullptr);
    const core::ComPtr<ITabraDocument> copy = test::newDocument();
    source->copyAreaToDocument(copy.get(), wholeSheet(*source));
    ASSERT_NE(copy->getDrawings().back()->getId(), ring->getId());
    EXPECT_TRUE(test::areEqualPeers(*source, *copy));
    // A name on another drawing is another document.
    copy->getNamedAreas().set(u"Ring", NamedAreaRef(*copy->getDrawings().front()), NamePolicy::Replace, nullptr);
    EXPECT_FALSE(test::isEqualTo(*source, *copy));
}

class MergeRoundTripTest : public testing::Test {
protected:
    MergeRoundTripTest()
    {
        for (ITabraDocument* d : {document.get(), twin.get()}) {
            const AreaOwner set = d->getDefaultColumnSet();
            d->mergeCells(AreaRef::makeRect(1, 1, 2, 3, set));
            d->mergeCells(AreaRef::makeRect(6, 3, 7, 4, set));
        }
        EXPECT_TRUE(test::areEqualPeers(*document, *twin));
    }

    test::RichDocumentProcess process_;
    core::ComPtr<ITabraDocument> document = test::newRichDocument({.sheetSettings = false});
    core::ComPtr<ITabraDocument> twin = test::newRichDocument({.sheetSettings = false});
};

TEST_F(MergeRoundTripTest, UnmergingAndMergingBackGivesAnEqualDocument)
{
    const AreaRef merged = AreaRef::makeRect(1, 1, 2, 3, document->getDefaultColumnSet());
    document->unmergeCells(merged, false);
    EXPECT_FALSE(test::isEqualTo(*document, *twin));
    document->mergeCells(merged);
    EXPECT_TRUE(test::areEqualPeers(*document, *twin));
}

TEST_F(MergeRoundTripTest, SplittingAMergedBlockUnmergesItAndMergingBackGivesAnEqualDocument)
{
    const AreaRef merged = AreaRef::makeRect(6, 3, 7, 4, document->getDefaultColumnSet());
    document->splitCells(merged, true);
    EXPECT_FALSE(test::isEqualTo(*document, *twin));
    document->mergeCells(merged);
    EXPECT_TRUE(test::areEqualPeers(*document, *twin));
}

}  // namespace
}  // namespace tabra
