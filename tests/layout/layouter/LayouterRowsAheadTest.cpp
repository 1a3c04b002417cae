// Row heights measured ahead on worker threads are those that measuring row by row gives: fonts,
// texts of several lines, fixed and hidden rows, rows without a record under a column set whose
// format caps the height, and merged areas that lie across the ranges the workers take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/LocalWString.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/DocumentTestSupport.h"
#include "model/area/AreaRef.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/sheet/ColumnSet.h"
#include "support/ThreadSettingScope.h"

namespace tabra {
namespace {

constexpr int32_t kRows = 8400;

class LayouterRowsAheadTest : public testing::Test {
public:
    LayouterRowsAheadTest()
    {
        core::register_core_services(process_.process());
        core::register_graphics_services(process_.process());
        EXPECT_EQ(core::create_plain<SheetDocument>(ITabraDocument::iid, document.putVoid()), S_OK);
        measure = createInitializedMeasureContext(nullptr, {96, 96});
        fill();
    }

    void putText(int32_t row, int32_t column, const std::u16string& text, int32_t size)
    {
        core::Font font;
        font.setSize(size);
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        cell.owner()->setText(core::LocalWString(u"#", text));
        cell.format().setProperty(kPropFont, static_cast<uint32_t>(document->addFont(font)));
        document->applyRecordFormat(cell);
    }

    // Rows of every kind, and merged areas of several lines over the rows where the ranges of
    // 2,048 rows meet, one of them followed by an area that starts in its last row.
    void fill()
    {
        for (int32_t row = 0; row < kRows; row += 3) putText(row, row % 5, u"text " + std::u16string(1, u'a' + row % 26), 80 + row % 7 * 20);
        for (int32_t row = 1; row < kRows; row += 11) putText(row, 2, u"one\ntwo\nthree", 100);
        for (int32_t row = 5; row < kRows; row += 97) document->setRowFormat(row, test::formatWith(kPropHeight, 77));
        for (int32_t row = 8; row < kRows; row += 89) {
            CellFormat format;
            format.setProperty(kPropHidden, 1);
            document->setRowFormat(row, format);
        }
        // Rows without a record under a set whose format caps them.
        core::ComPtr<ColumnSet> capped = ColumnSet::create();
        capped->setColumnCount(4);
        capped->setDefaultFormat(static_cast<uint64_t>(document->addFormat(test::formatWith(kPropHeight, static_cast<uint32_t>(-20)))));
        for (int32_t row = 3000; row < 3400; row += 2) document->setColumnSetOfRow(row, capped);
        for (const int32_t seam : {2048, 4096, 6144, 8192}) {
            putText(seam - 3, 1, u"a\nb\nc\nd\ne\nf\ng\nh", 140);
            document->mergeCells(AreaRef::makeRect(seam - 3, 1, seam + 2, 2, AreaOwner()));
        }
        putText(4093, 4, u"1\n2\n3\n4\n5\n6\n7\n8\n9", 120);
        document->mergeCells(AreaRef::makeRect(4093, 4, 4098, 4, AreaOwner()));
        putText(4098, 5, u"x\ny\nz", 120);
        document->mergeCells(AreaRef::makeRect(4098, 5, 4105, 6, AreaOwner()));
    }

    // The heights of every row from a new layouter that first measures them ahead with that many
    // threads.
    std::vector<int32_t> heightsWith(int32_t threads)
    {
        layoutThreads_.set(threads);
        core::ComPtr<ITabraLayouter> layouter;
        EXPECT_EQ(TabraLayouter::creator(nullptr, ITabraLayouter::iid, layouter.putVoid()), S_OK);
        layouter->setDocument(document.get());
        layouter->setMeasureContext(measure.get());
        measureRowHeightsAhead(*layouter, kRows);
        std::vector<int32_t> heights;
        for (int32_t row = 0; row < kRows + 5; ++row) heights.push_back(layouter->rowHeight(row));
        return heights;
    }

    test::CurrentProcess process_;
    test::LayoutThreadsScope layoutThreads_;
    core::ComPtr<ITabraDocument> document;
    core::ComPtr<IMeasureContext> measure;
};

TEST_F(LayouterRowsAheadTest, HeightsMeasuredAheadEqualThoseMeasuredRowByRow)
{
    const std::vector<int32_t> byRow = heightsWith(1);
    for (const int32_t threads : {3, 8}) {
        const std::vector<int32_t> ahead = heightsWith(threads);
        ASSERT_EQ(ahead.size(), byRow.size());
        for (size_t row = 0; row < byRow.size(); ++row) ASSERT_EQ(ahead[row], byRow[row]) << "row " << row << ", threads " << threads;
    }
    // The document's rows are of several heights, hidden ones included.
    EXPECT_EQ(byRow[8], 0);
    EXPECT_EQ(byRow[5], 77);
    EXPECT_GT(byRow[1], byRow[2]);
}

TEST_F(LayouterRowsAheadTest, CappedRowsWithoutARecordAreCappedEveryTime)
{
    const std::vector<int32_t> heights = heightsWith(1);
    for (int32_t row = 3000; row < 3400; row += 2)
        if (row % 97 != 5 && row % 89 != 8) {
            ASSERT_EQ(heights[static_cast<size_t>(row)], 20) << row;
        }
}

}  // namespace
}  // namespace tabra
