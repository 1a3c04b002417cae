// The document's format pool as the document uses it: compaction over every holder of a format
// index, the hand-back of a drawing's format handle and the translation of its indexes.
#include <gtest/gtest.h>

#include <vector>

#include "core/Exception.h"
#include "model/DocumentTestSupport.h"
#include "model/TraceCapture.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentChangeTracking.h"

namespace tabra {
namespace {

class SheetDocumentPoolsTest : public test::TraceCaptureTest {
protected:
    void SetUp() override
    {
        TraceCaptureTest::SetUp();
        document = test::newDocument();
    }
    void TearDown() override
    {
        document.reset();
        TraceCaptureTest::TearDown();
    }

    // Adds formats that differ in their pattern until the pool's last index is last.
    void fillPool(int32_t last)
    {
        for (uint32_t pattern = 1; document->addFormat(patternFormat(pattern)) < last; ++pattern) {
        }
    }
    static CellFormat patternFormat(uint32_t pattern)
    {
        CellFormat format;
        format.setProperty(kPropPattern, pattern);
        return format;
    }
    core::ComPtr<DrawingItem> drawing(uint32_t type, uint64_t formatIndex)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(document.get(), type);
        item->getContent().setFormatIndex(formatIndex);
        return item;
    }
    void setCellFormat(int32_t row, int32_t column, uint64_t index)
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        cell.owner()->setFormatIndex(index);
    }
    uint64_t cellFormat(int32_t row, int32_t column)
    {
        FormatPairView cell;
        EXPECT_TRUE(document->findCell(row, column, cell));
        return cell.first()->getFormatIndex();
    }

    core::ComPtr<ITabraDocument> document;
};

TEST_F(SheetDocumentPoolsTest, CompactionKeepsTheFormatsOfDrawingsAndOfTheMembersOfGroups)
{
    fillPool(7);
    std::vector<CellFormat> before;
    for (uint64_t i = 0; i <= 7; ++i) before.push_back(*document->getFormat(i));
    setCellFormat(0, 0, 7);
    // A drawing on 3; a group on 5 holding a drawing on 6 and a group on 4 that holds one on 2.
    core::ComPtr<DrawingItem> single = drawing(kLineDrawing, 3);
    core::ComPtr<DrawingItem> group = drawing(kGroupDrawing, 5);
    core::ComPtr<DrawingItem> member = drawing(kLineDrawing, 6);
    core::ComPtr<DrawingItem> inner = drawing(kGroupDrawing, 4);
    core::ComPtr<DrawingItem> innerMember = drawing(kLineDrawing, 2);
    group->addChild(*member);
    group->addChild(*inner);
    inner->addChild(*innerMember);
    document->getDrawings().push_back(single);
    document->getDrawings().push_back(group);

    document->compactFormatPool();

    // The default format keeps 1, the cell's 7 becomes 2, then the drawings in list order with
    // the members of groups after their group.
    EXPECT_EQ(cellFormat(0, 0), 2u);
    const std::pair<DrawingItem*, uint64_t> expected[] = {
        {single.get(), 3}, {group.get(), 4}, {member.get(), 5}, {inner.get(), 6}, {innerMember.get(), 7}};
    const uint64_t oldIndexes[] = {3, 5, 6, 4, 2};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(expected[i].first->getContent().getFormatIndex(), expected[i].second) << i;
        EXPECT_EQ(*document->getFormat(expected[i].second), before[oldIndexes[i]]) << i;
    }
    EXPECT_EQ(*document->getFormat(2), before[7]);
    EXPECT_TRUE(traceLinesWithError("FormatIndexOutOfBounds").empty());
}

TEST_F(SheetDocumentPoolsTest, CompactionLeavesAPoolOfTheRecordsInUse)
{
    fillPool(7);
    setCellFormat(0, 0, 7);
    setCellFormat(1, 0, 3);
    document->compactFormatPool();
    EXPECT_EQ(cellFormat(0, 0), 2u);
    EXPECT_EQ(cellFormat(1, 0), 3u);
    // Four records: the empty one, the default format and the two of the cells; a new record
    // comes next.
    EXPECT_EQ(document->addFormat(patternFormat(99)), 4);
    EXPECT_TRUE(traceLinesWithError("FormatIndexOutOfBounds").empty());
}

TEST_F(SheetDocumentPoolsTest, ADrawingsFormatHandleIsPooledAndMarksTheDocumentChanged)
{
    core::ComPtr<DrawingItem> item = drawing(kLineDrawing, 0);
    const int32_t existing = document->addFormat(patternFormat(4));
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    ASSERT_EQ(document->getChangeState(), 0u);
    CellFormatRef handle(&item->getContent(), nullptr);
    handle.format() = patternFormat(4);
    document->applyDrawingFormat(handle);
    EXPECT_EQ(item->getContent().getFormatIndex(), static_cast<uint64_t>(existing));
    EXPECT_EQ(document->getChangeState(), 1u);
    CellFormatRef orphan(nullptr, nullptr);
    EXPECT_THROW(document->applyDrawingFormat(orphan), core::IllegalArgumentException);
}

TEST_F(SheetDocumentPoolsTest, TheTranslationIntoTheDocumentItselfIsTheIdentityAndIsCached)
{
    std::vector<int32_t>* first = &document->getFormatMapToDocument(document.get(), 0);
    EXPECT_EQ(*first, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(&document->getFormatMapToDocument(document.get(), 0), first);
    fillPool(3);
    EXPECT_EQ(document->getFormatMapToDocument(document.get(), 0), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_THROW(document->getFormatMapToDocument(nullptr, 0), core::IllegalArgumentException);
}

}  // namespace
}  // namespace tabra
