// Defined names made valid and never a cell reference, and the references of cells and areas.
#include <gtest/gtest.h>

#include "core/Utf.h"
#include "export/excel/xlsx/XlsxCellReference.h"
#include "export/excel/xlsx/XlsxDefinedNames.h"

namespace tabra::xlsx {
namespace {

// An underscore goes in front of whatever would read as a cell in A1 or R1C1 style, in either
// letter case: xfd1048576 is the last cell of a sheet, while ABCD1 lies past column XFD and stays
// as it is. Characters a name cannot hold become underscores in place. A name starting with _xlnm.
// gets one more underscore, as that prefix is reserved for built-in names.
TEST(XlsxDefinedNames, ANameIsMadeValidAndNeverACellReference)
{
    const struct {
        const char16_t* text;
        const char16_t* name;
    } cases[] = {
        {u"Totals", u"Totals"},         {u"my area", u"my_area"},    {u"A1", u"_A1"},           {u"xfd1048576", u"_xfd1048576"},
        {u"ABCD1", u"ABCD1"},           {u"R1C1", u"_R1C1"},         {u"rc", u"_rc"},           {u"R", u"_R"},
        {u"c12", u"_c12"},              {u"1st", u"_1st"},           {u"", u"_"},               {u".x", u"_.x"},
        {u"a.b\\c", u"a.b\\c"},         {u"Sum=A1", u"Sum_A1"},      {u"\u0417\u0430\u043A\u0430\u0437", u"\u0417\u0430\u043A\u0430\u0437"},
        {u"_xlnm.Print_Area", u"__xlnm.Print_Area"},
    };
    for (const auto& entry : cases) EXPECT_EQ(validDefinedName(entry.text), entry.name) << core::utf16_to_utf8(entry.text);
    // A name that is too long is cut to 255 characters, not refused.
    EXPECT_EQ(validDefinedName(std::u16string(300, u'n')).size(), 255u);
}

// Rows and columns are passed counted from zero, the row first.
TEST(XlsxCellReference, ColumnsAreLettersAndRowsNumbersFromOne)
{
    EXPECT_EQ(cellReference(0, 0), u"A1");
    EXPECT_EQ(cellReference(9, 25), u"Z10");
    // Column letters have no zero digit: 26 single letters cover 0 to 25 and 676 pairs cover 26 to
    // 701, so 702 is the first with three.
    EXPECT_EQ(cellReference(0, 26), u"AA1");
    EXPECT_EQ(cellReference(0, 701), u"ZZ1");
    EXPECT_EQ(cellReference(0, 702), u"AAA1");
    EXPECT_EQ(cellReference(1048575, 16383), u"XFD1048576");
    // The area lists first row, last row, first column, last column: rows 1 to 2 and columns 0 to
    // 3 give A2:D3. An area of one cell is written without a colon.
    EXPECT_EQ(areaReference(XlsGridArea{1, 2, 0, 3}), u"A2:D3");
    EXPECT_EQ(areaReference(XlsGridArea{4, 4, 2, 2}), u"C5");
    // The sheet name stands in apostrophes, so one inside it is doubled.
    EXPECT_EQ(absoluteAreaReference(u"It's", XlsGridArea{0, 1, 0, 1}), u"'It''s'!$A$1:$B$2");
    EXPECT_EQ(absoluteRowsReference(u"S", 0, 2), u"'S'!$1:$3");
    EXPECT_EQ(absoluteColumnsReference(u"S", 1, 27), u"'S'!$B:$AB");
}

}  // namespace
}  // namespace tabra::xlsx
