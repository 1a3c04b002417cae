// The columns of an imported table take their formats from their column styles, visibility and
// default cell styles; a column style's page break comes once, before the first column it
// describes; the only table with content completes its columns with the fixed column values of
// what the columns past the described ones have.
#include <gtest/gtest.h>

#include <string>

#include "core/Color.h"
#include "import/ods/styles/OdsTestPackage.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::ods::test {
namespace {

// Each test builds a package from column markup, imports it and asks the document for the
// resulting columns. Formats and page breaks are both looked up through row 0, the first by column
// index and the second through that row's column set. A break is reported after a column, so a
// style's break before column 1 is found at column 0.
class ColumnPass : public OdsPackageTest {
protected:
    void import(const std::string& automaticStyles, const std::string& columns, int filledColumns)
    {
        // The base class has to be named here, because this three-argument import hides the one
        // that takes a package.
        OdsPackageTest::import(tablePackage(automaticStyles, columns, filledColumns));
    }
    CellFormat column(int32_t c)
    {
        CellFormat format;
        document->getColumnFormatOfRow(0, c, format);
        return format;
    }
    bool pageBreakAfterColumn(int32_t c)
    {
        // The area carries the column set as its owner, so the set is held in a local pointer
        // until the query is done. A result other than zero means that a break follows the column.
        core::ComPtr<ColumnSet> set = document->getColumnSetOfRow(0);
        return document->getPageBottom(AreaRef::makeColumns(c, c, AreaOwner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set.get()))))) != 0;
    }
};

TEST_F(ColumnPass, AColumnStylesPageBreakComesOnceBeforeItsFirstColumn)
{
    import("<style:style style:name=\"co1\" style:family=\"table-column\"><style:table-column-properties "
           "style:column-width=\"2cm\" fo:break-before=\"page\"/></style:style>",
           "<table:table-column/><table:table-column table:style-name=\"co1\" table:number-columns-repeated=\"5\"/>", 6);
    // The plain column is column 0 and the five repeated ones are columns 1 to 5. The break before
    // column 1 therefore shows after column 0, and the loop checks that the repeats do not add
    // breaks of their own.
    EXPECT_TRUE(pageBreakAfterColumn(0));
    for (int32_t c = 1; c <= 5; ++c) EXPECT_FALSE(pageBreakAfterColumn(c)) << c;
    // The first and the last repeat share one width, and it differs from that of the unstyled
    // column.
    EXPECT_EQ(column(1).findProperty(kPropWidth), column(5).findProperty(kPropWidth));
    EXPECT_NE(column(1).findProperty(kPropWidth), column(0).findProperty(kPropWidth));
}

TEST_F(ColumnPass, ACollapsedColumnIsHiddenAndKeepsItsWidth)
{
    import("<style:style style:name=\"co1\" style:family=\"table-column\"><style:table-column-properties "
           "style:column-width=\"3cm\"/></style:style>",
           "<table:table-column table:style-name=\"co1\"/><table:table-column table:style-name=\"co1\" table:visibility=\"collapse\"/>", 2);
    EXPECT_FALSE(column(0).isHidden());
    EXPECT_TRUE(column(1).isHidden());
    // Hiding is kept apart from the width: the collapsed column still has the 3cm of its visible
    // neighbour instead of a width of zero.
    EXPECT_EQ(column(1).findProperty(kPropWidth), column(0).findProperty(kPropWidth));
}

TEST_F(ColumnPass, DefaultCellStylesReachTheirColumnsButDefaultDoesNot)
{
    import("<style:style style:name=\"Default\" style:family=\"table-cell\"><style:table-cell-properties "
           "fo:background-color=\"#FF0000\"/></style:style>"
           "<style:style style:name=\"ce1\" style:family=\"table-cell\"><style:table-cell-properties "
           "fo:background-color=\"#00FF00\"/></style:style>",
           "<table:table-column table:default-cell-style-name=\"Default\"/><table:table-column table:default-cell-style-name=\"ce1\"/>", 2);
    // Default is defined with a red background, so a missing property here means that the style
    // was deliberately not applied.
    EXPECT_FALSE(column(0).hasProperty(kPropBackColor));
    ASSERT_TRUE(column(1).hasProperty(kPropBackColor));
    // Green occupies the middle byte, so this value reads the same whichever end red is stored at.
    EXPECT_EQ(document->getColor(static_cast<int32_t>(*column(1).findProperty(kPropBackColor))).rgb(), 0x00FF00u);
}

TEST_F(ColumnPass, TheOnlyTableCompletesItsColumnsWithWhatTheRestOfTheSheetHas)
{
    import("<style:style style:name=\"ce1\" style:family=\"table-cell\"><style:table-cell-properties "
           "fo:background-color=\"#0000FF\"/></style:style>",
           "<table:table-column table:number-columns-repeated=\"3\"/>"
           "<table:table-column table:default-cell-style-name=\"ce1\" table:number-columns-repeated=\"1021\"/>",
           3);
    // The three plain columns and the 1021 repeated ones make 1024 together. The repeated ones
    // have a blue background from ce1, which makes the background a property that the first three
    // must be given as well.
    for (int32_t c = 0; c < 3; ++c) {
        const std::optional<uint32_t> back = column(c).findProperty(kPropBackColor);
        // The check stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(back) << c;
        const core::Color& color = document->getColor(static_cast<int32_t>(*back));
        // What the plain columns receive is the fixed background style colour. The blue of ce1
        // decides that the property is filled in, but not its value.
        EXPECT_TRUE(color.isStyle()) << c;
        EXPECT_EQ(color.id().number, core::kStyleColorBack) << c;
    }
}

}  // namespace
}  // namespace tabra::ods::test
