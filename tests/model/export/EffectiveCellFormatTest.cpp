// The format a cell exports with: default, column, row and cell formats, each level's every
// property over the earlier ones.
#include <gtest/gtest.h>

#include "model/DocumentTestSupport.h"
#include "model/export/EffectiveCellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

using test::formatWith;

uint32_t valueOf(const CellFormat& format, int property)
{
    uint32_t value = 0;
    EXPECT_TRUE(format.getProperty(property, value)) << property;
    return value;
}

class EffectiveCellFormatTest : public testing::Test {
protected:
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(EffectiveCellFormatTest, LaterLevelsOverwriteEarlierOnes)
{
    document->setDefaultFormat(formatWith({{kPropTextColor, 1}, {kPropBackColor, 1}, {kPropPattern, 1}, {kPropIndent, 1}}));
    document->setColumnFormat(2, document->getDefaultColumnSet().get(),
                              formatWith({{kPropBackColor, 2}, {kPropPattern, 2}, {kPropIndent, 2}}));
    document->setRowFormat(3, formatWith({{kPropPattern, 3}, {kPropIndent, 3}}));
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 3, 2);
    cell.format() = formatWith(kPropIndent, 4);
    document->applyRecordFormat(cell);

    CellFormat out;
    getEffectiveCellFormat(out, 3, 2, *document);
    EXPECT_EQ(valueOf(out, kPropTextColor), 1u);
    EXPECT_EQ(valueOf(out, kPropBackColor), 2u);
    EXPECT_EQ(valueOf(out, kPropPattern), 3u);
    EXPECT_EQ(valueOf(out, kPropIndent), 4u);
    // A cell without its own record, in a row without one, has the default and column formats.
    getEffectiveCellFormat(out, 9, 2, *document);
    EXPECT_EQ(valueOf(out, kPropPattern), 2u);
    getEffectiveCellFormat(out, 9, 5, *document);
    EXPECT_EQ(valueOf(out, kPropPattern), 1u);
}

TEST_F(EffectiveCellFormatTest, NoLevelLeavesAPropertyOut)
{
    // The document's own effective format drops a column's height and a row's width (they hold
    // page flags there); the exported one keeps them.
    document->setColumnFormat(0, document->getDefaultColumnSet().get(), formatWith({{kPropHeight, 5}, {kPropWidth, 40}}));
    document->setRowFormat(0, formatWith({{kPropWidth, 4}}));
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 0, 0);
    document->applyRecordFormat(cell);
    CellFormat out;
    getEffectiveCellFormat(out, 0, 0, *document);
    EXPECT_EQ(valueOf(out, kPropHeight), 5u);
    EXPECT_EQ(valueOf(out, kPropWidth), 4u);
}

TEST_F(EffectiveCellFormatTest, TheLevelsAnswerOnePropertyAsTheMergedFormatHoldsIt)
{
    document->setDefaultFormat(formatWith({{kPropPattern, 1}}));
    document->setColumnFormat(1, document->getDefaultColumnSet().get(), formatWith({{kPropPattern, 2}, {kPropIndent, 2}}));
    document->setRowFormat(4, formatWith({{kPropIndent, 3}}));
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 4, 1);
    cell.format() = formatWith(kPropPattern, 4);
    document->applyRecordFormat(cell);

    struct Case {
        int32_t row;
        int32_t column;
    };
    for (const Case& at : {Case{4, 1}, Case{4, 0}, Case{7, 1}, Case{7, 0}}) {
        const CellFormatLevels levels(at.row, at.column, *document);
        CellFormat merged;
        levels.merge(merged);
        for (const int property : {kPropPattern, kPropIndent, kPropPicIndex}) {
            EXPECT_EQ(levels.has(property), merged.hasProperty(property)) << at.row << "," << at.column << " " << property;
            EXPECT_EQ(levels.storedValue(property), merged.storedValue(property)) << at.row << "," << at.column << " " << property;
        }
    }
    // The cell's own pattern over the column's; the row's indent over the column's.
    const CellFormatLevels levels(4, 1, *document);
    EXPECT_EQ(levels.storedValue(kPropPattern), 4u);
    EXPECT_EQ(levels.storedValue(kPropIndent), 3u);
    EXPECT_FALSE(levels.has(kPropPicIndex));
}

}  // namespace
}  // namespace tabra
