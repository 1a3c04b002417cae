// The effective format of a cell: default format, column format in the row's column set, row
// format, cell format; the effective font, alignment and incomplete mark.
#include <gtest/gtest.h>

#include "core/Font.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "model/ColumnSetTestDocument.h"
#include "model/content/FormatPairView.h"
#include "model/sheet/CellAccessor.h"

namespace tabra {
namespace {

using test::formatWith;

// Lookups here run against a new document whose default format holds just a width of 72, so any
// other property in a result was put there by the test or by alignment resolving.
class EffectiveFormatTest : public test::ColumnSetFixture {
protected:
    CellFormat effective(int32_t row, int32_t column, bool resolveAlignment = false, bool mirror = false)
    {
        CellFormat out = formatWith(kPropPattern, 9);  // whatever the caller had is replaced
        document->getEffectiveCellFormat(row, column, out, resolveAlignment, mirror);
        return out;
    }
    // The cell's own format.
    void setCellFormat(int32_t row, int32_t column, const CellFormat& format)
    {
        // Even with an empty format this leaves a cell behind, and with it the row's format starts
        // to count. The font test uses that.
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        cell.format() = format;
        document->applyRecordFormat(cell);
    }
    // A cell view with a content record and a format.
    uint32_t alignment(const ContentRecord& content, const CellFormat& format, bool mirror)
    {
        // The view is built from the addresses of both records, which stay alive for the length of
        // the call. No cell of the document is involved, just its text direction and pools.
        return document->getEffectiveHorizontalAlignment(FormatPairView(&content, &format), mirror);
    }
    static core::Font fontNamed(std::u16string_view face)
    {
        core::Font font;
        font.setFaceName(face);
        return font;
    }
    // A record whose value is typed as a number. The tests use an empty ContentRecord as its
    // counterpart.
    static ContentRecord numberCell(int32_t value)
    {
        ContentRecord content;
        const core::TypeDomain numbers(core::TypeDomainPattern(core::kNumberTypeId));
        const core::TypedValue typed(numbers, core::Value(core::Numeric(value)));
        content.setTypedValue(&typed);
        return content;
    }
};

TEST_F(EffectiveFormatTest, LaterLevelsWinPropertyByProperty)
{
    // The three flags say which levels are set in addition to the default format, which is there
    // in all cases.
    struct Case {
        const char* what;
        bool column;
        bool row;
        bool cell;
        int64_t backColor;
    };
    // Default format backColor 1; the column says 2, the row 3, the cell 4.
    const Case cases[] = {
        {"default only", false, false, false, 1}, {"column", true, false, false, 2}, {"row", false, true, false, 3},
        {"row beats column", true, true, false, 3}, {"cell", false, false, true, 4}, {"cell beats all", true, true, true, 4},
    };
    for (const Case& c : cases) {
        // A new document for each case, since the formats of the case before would still be set.
        document = test::newDocument();
        // Starts from the existing default record so that its width is kept and the two colours
        // are added to it.
        CellFormat defaults = document->getDefaultFormatRecord();
        defaults.setProperty(kPropBackColor, 1);
        // No other level sets a text colour, so 7 must come through in all six cases.
        defaults.setProperty(kPropTextColor, 7);
        document->setDefaultFormat(defaults);
        // The set covers row 2 alone, and the column format is given for this set. Without it
        // column 5 would have no format to offer to that row.
        core::ComPtr<ColumnSet> set = setOfRows(2, 2);
        if (c.column) document->setColumnFormat(5, set.get(), formatWith(kPropBackColor, 2));
        // The row's cell vector comes with any cell of the row.
        addCell(2, 0);
        if (c.row) document->setRowFormat(2, formatWith(kPropBackColor, 3));
        // In the cases without a cell format the cell (2, 5) does not exist, and the lookup still
        // merges the other levels.
        if (c.cell) setCellFormat(2, 5, formatWith(kPropBackColor, 4));
        const CellFormat out = effective(2, 5);
        uint32_t value = 0;
        // Stops the test when the property is missing, because value would then say nothing about
        // the levels.
        ASSERT_TRUE(out.getProperty(kPropBackColor, value)) << c.what;
        EXPECT_EQ(value, c.backColor) << c.what;
        // What no level replaces comes from the default format.
        EXPECT_TRUE(out.getProperty(kPropTextColor, value) && value == 7) << c.what;
        // Pattern 9 was put into the record by effective() before the lookup and no level sets it,
        // so finding it here would mean that the old content was merged instead of replaced.
        EXPECT_FALSE(out.hasProperty(kPropPattern)) << c.what;
    }
}

TEST_F(EffectiveFormatTest, ACellOfAnEmptyRowHasTheDefaultFormat)
{
    // Row 4 has neither cells nor a column set of its own. The second check pins down what the
    // default format of a new document holds.
    EXPECT_EQ(effective(4, 4), document->getDefaultFormatRecord());
    EXPECT_EQ(effective(4, 4), formatWith(kPropWidth, 72));
}

TEST_F(EffectiveFormatTest, ARowWithoutCellsContributesNothing)
{
    document->setRowFormat(3, formatWith(kPropBackColor, 5));
    EXPECT_FALSE(effective(3, 0).hasProperty(kPropBackColor));
    // The new cell is in column 8 while the lookup asks for column 0: any cell in the row is
    // enough for the row format to count.
    addCell(3, 8);
    EXPECT_TRUE(effective(3, 0).hasProperty(kPropBackColor));
}

TEST_F(EffectiveFormatTest, PageFlagsOfRowsAndColumnsStayOut)
{
    core::ComPtr<ColumnSet> set = setOfRows(1, 1);
    // A column's height and a row's width hold page flags.
    document->setColumnFormat(0, set.get(), formatWith(kPropHeight, 4));
    // Column 2 mixes a page flag with a real property, so the height has to be left out while the
    // back colour is kept.
    CellFormat column = formatWith(kPropHeight, 1);
    column.setProperty(kPropBackColor, 6);
    document->setColumnFormat(2, set.get(), column);
    // Gives the row a cell, without which its format would not be looked at. Column 9 is apart
    // from the columns 0 and 2 that are checked.
    addCell(1, 9);
    CellFormat row = formatWith(kPropWidth, 2);
    row.setProperty(kPropTextColor, 3);
    document->setRowFormat(1, row);

    // Only page flags: nothing at all, not even the width that the default format has.
    const CellFormat onlyFlags = effective(1, 0);
    EXPECT_FALSE(onlyFlags.hasProperty(kPropHeight));
    uint32_t width = 0;
    EXPECT_TRUE(onlyFlags.getProperty(kPropWidth, width));
    // 72 is the width of the default format; the row's width of 2 is a page flag and must not
    // replace it.
    EXPECT_EQ(width, 72u);
    const CellFormat withColor = effective(1, 2);
    EXPECT_FALSE(withColor.hasProperty(kPropHeight));
    EXPECT_TRUE(withColor.hasProperty(kPropBackColor));
    // The text colour arrives from the row although the width in the same row format was left out.
    EXPECT_TRUE(withColor.hasProperty(kPropTextColor));
}

TEST_F(EffectiveFormatTest, ExplicitAlignmentsMirrorInRightToLeftDocuments)
{
    struct Case {
        uint32_t direction;
        bool mirror;
        uint32_t given;
        uint32_t expected;
    };
    // Left 0 and right 2 change places when the direction is 1 and mirroring is asked for; either
    // condition alone changes nothing. Alignment 6 stays as it is even when both hold.
    const Case cases[] = {
        {1, true, 0, 2}, {1, true, 2, 0}, {1, true, 6, 6}, {1, false, 0, 0}, {0, true, 0, 0}, {0, true, 2, 2},
    };
    const ContentRecord content;
    for (const Case& c : cases) {
        // The direction is a property of the shared document, so each case sets it again.
        document->setTextDirection(c.direction);
        EXPECT_EQ(alignment(content, formatWith(kPropHorizontalAlignment, c.given), c.mirror), c.expected)
            << c.direction << " " << c.mirror << " " << c.given;
    }
}

TEST_F(EffectiveFormatTest, AutomaticAlignmentPutsNumbersRight)
{
    const ContentRecord text;
    const ContentRecord number = numberCell(5);
    // Alignment is automatic both when the property is absent and when it is 5, and the two forms
    // must give the same answers.
    for (const CellFormat& automatic : {CellFormat(), formatWith(kPropHorizontalAlignment, 5)}) {
        document->setTextDirection(0);
        EXPECT_EQ(alignment(number, automatic, false), 2u);
        EXPECT_EQ(alignment(text, automatic, false), 0u);
        // Mirroring has no effect while the text direction is 0.
        EXPECT_EQ(alignment(text, automatic, true), 0u);
        document->setTextDirection(1);
        // Automatic text moves to the right, 0 to 2, when the direction is 1 and mirroring is on.
        // The next line shows that the direction alone does not move it.
        EXPECT_EQ(alignment(text, automatic, true), 2u);
        EXPECT_EQ(alignment(text, automatic, false), 0u);
    }
    // Without a value the value type decides.
    document->setTextDirection(0);
    // A format names its value type by the index of a pattern in the document's pool, so the
    // patterns have to be added before the formats can refer to them.
    const int32_t numbers = document->addTypePattern(core::TypeDomainPattern(core::kNumberTypeId));
    const int32_t strings = document->addTypePattern(core::TypeDomainPattern(core::kStringTypeId));
    // The content is the same empty record in both checks; the number type in the format alone
    // turns the answer from 0 to 2.
    EXPECT_EQ(alignment(text, formatWith(kPropValueType, static_cast<uint32_t>(numbers)), false), 2u);
    EXPECT_EQ(alignment(text, formatWith(kPropValueType, static_cast<uint32_t>(strings)), false), 0u);
}

TEST_F(EffectiveFormatTest, ResolvedAlignmentIsWrittenIntoTheEffectiveFormat)
{
    CellFormatRef cell(nullptr, nullptr);
    // The content is written straight into the cell through owner(). The cell has no alignment of
    // its own, so the value 2 below can come from nothing but the number in it.
    document->getOrAddCell(cell, 0, 0);
    *cell.owner() = numberCell(3);
    // Without resolving, an automatic alignment stays absent from the result.
    EXPECT_FALSE(effective(0, 0).hasProperty(kPropHorizontalAlignment));
    // Starts at 9 so that a value left unwritten is not taken for the expected 2.
    uint32_t value = 9;
    EXPECT_TRUE(effective(0, 0, true).getProperty(kPropHorizontalAlignment, value));
    EXPECT_EQ(value, 2u);
    // A cell that does not exist is not resolved.
    EXPECT_FALSE(effective(0, 1, true).hasProperty(kPropHorizontalAlignment));
}

TEST_F(EffectiveFormatTest, EffectiveCellCopiesTheContentAndMergesTheFormat)
{
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 1, 1);
    ContentRecord content = numberCell(8);
    // The cell refers to its format by pool index, so the record is added to the pool first and
    // the index goes into the content before that is copied into the cell.
    content.setFormatIndex(static_cast<uint64_t>(document->addFormat(formatWith(kPropTextColor, 4))));
    *cell.owner() = content;
    CellAccessor out;
    document->getEffectiveCell(1, 1, out, true, false, false);
    EXPECT_TRUE(out.content.getTypedValue().equals(core::Value(core::Numeric(8))));
    // The merged format joins three sources: the text colour of the cell, the width of the default
    // format and the alignment worked out from the number.
    EXPECT_TRUE(out.format.hasProperty(kPropTextColor));
    EXPECT_TRUE(out.format.hasProperty(kPropWidth));
    uint32_t value = 0;
    EXPECT_TRUE(out.format.getProperty(kPropHorizontalAlignment, value));
    EXPECT_EQ(value, 2u);
    // A cell that does not exist leaves an empty record and the merged levels.
    document->getEffectiveCell(1, 5, out, true, false, false);
    // The same accessor is used again and still held the number 8 and its format, so an empty
    // record here shows that the earlier content was cleared. The format check also shows that no
    // alignment is resolved for a missing cell.
    EXPECT_EQ(out.content.getPropertyBits(), 0u);
    EXPECT_EQ(out.format, formatWith(kPropWidth, 72));
}

TEST_F(EffectiveFormatTest, TheFontOfTheLastLevelWithOneWins)
{
    const int32_t columnFont = document->addFont(fontNamed(u"Column"));
    const int32_t rowFont = document->addFont(fontNamed(u"Row"));
    const int32_t cellFont = document->addFont(fontNamed(u"Cell"));
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    core::Font out;
    document->getEffectiveCellFont(0, 3, out);
    // With no font at any level the result is a default-constructed font.
    EXPECT_EQ(out, core::Font());
    document->setColumnFormat(3, set.get(), formatWith(kPropFont, static_cast<uint32_t>(columnFont)));
    document->getEffectiveCellFont(0, 3, out);
    // A column format counts even though row 0 has no cells yet.
    EXPECT_EQ(out.faceName(), u"Column");
    document->setRowFormat(0, formatWith(kPropFont, static_cast<uint32_t>(rowFont)));
    document->getEffectiveCellFont(0, 3, out);
    EXPECT_EQ(out.faceName(), u"Column") << "a row without cells contributes nothing";
    // An empty format in column 2 adds nothing itself, but it gives row 0 its first cell, and from
    // then on the row's font beats the column's in column 3.
    setCellFormat(0, 2, CellFormat());
    document->getEffectiveCellFont(0, 3, out);
    EXPECT_EQ(out.faceName(), u"Row");
    setCellFormat(0, 3, formatWith(kPropFont, static_cast<uint32_t>(cellFont)));
    document->getEffectiveCellFont(0, 3, out);
    EXPECT_EQ(out.faceName(), u"Cell");
}

TEST_F(EffectiveFormatTest, FontIndexesAboveFifteenBitsAreNotCut)
{
    // The format keeps 16 bits of a font index; an index above 32767 must not read as negative.
    FontList fonts(32771);
    // With 32771 fonts the last valid index is 32770. Read as a signed 16-bit number that would be
    // -32766 and the font would not be found.
    fonts.back() = fontNamed(u"F32770");
    document->setFonts(fonts);
    const int32_t index = 32770;
    core::Font out;
    // Works from the format alone, without a cell, so the test needs no row or column set.
    document->resolveCellFont(formatWith(kPropFont, static_cast<uint32_t>(index)), out);
    EXPECT_EQ(out.faceName(), u"F32770");
    // A format without a font leaves the font as it is.
    document->resolveCellFont(CellFormat(), out);
    EXPECT_EQ(out.faceName(), u"F32770");
}

TEST_F(EffectiveFormatTest, IndentWithoutAutomaticIndent)
{
    // Without an automatic step the answer is the plain indent, and 0 when the format has none.
    EXPECT_EQ(document->getEffectiveIndent(formatWith(kPropIndent, 2), 0), 2u);
    EXPECT_EQ(document->getEffectiveIndent(CellFormat(), 0), 0u);
    CellFormat zeroStep = formatWith(kPropIndent, 3);
    // A step of 0 that is set explicitly must act like an absent one, leaving the indent at 3.
    zeroStep.setProperty(kPropAutoIndent, 0);
    EXPECT_EQ(document->getEffectiveIndent(zeroStep, 0), 3u);
}

TEST_F(EffectiveFormatTest, AutomaticIndentOutsideEveryGroupIsTheIndent)
{
    // Layout asks for the indent of any cell: outside a row group the automatic step adds nothing.
    CellFormat automatic = formatWith(kPropIndent, 2);
    automatic.setProperty(kPropAutoIndent, 3);
    EXPECT_EQ(document->getEffectiveIndent(automatic, 0), 2u);
    // With a step but no indent the base is 0, and since no group exists the step of 3 is not
    // added to it.
    EXPECT_EQ(document->getEffectiveIndent(formatWith(kPropAutoIndent, 3), 7), 0u);
}

TEST_F(EffectiveFormatTest, IncompleteMarks)
{
    // The formats build on each other: automatic marking, then a cell that contains a value, then
    // the same cell marked by hand.
    CellFormat automatic = formatWith(kPropAutoMarkIncomplete, 1);
    CellFormat valueCell = automatic;
    valueCell.setProperty(kPropContainsValue, 1);
    CellFormat valueCellMarked = valueCell;
    valueCellMarked.setProperty(kPropMarkIncomplete, 1);
    const ContentRecord empty;
    // A number cell holding 0 counts as not filled, so with valueCell it is marked, while 4 is
    // not.
    const ContentRecord zero = numberCell(0);
    const ContentRecord filled = numberCell(4);
    // The contents are held by reference, so the records above must outlive the table; the formats
    // are copies. A mark set by hand wins even when the value is filled.
    const struct {
        const char* what;
        const ContentRecord& content;
        CellFormat format;
        bool marked;
    } cases[] = {
        {"no marks", empty, CellFormat(), false},
        {"marked by hand", empty, formatWith(kPropMarkIncomplete, 1), true},
        {"value cell without a value", empty, valueCell, true},
        {"value cell with a value that is not filled", zero, valueCell, true},
        {"value cell with a filled value", filled, valueCell, false},
        {"filled value cell marked by hand", filled, valueCellMarked, true},
        {"text cell without text", empty, automatic, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(document->isCellMarkedIncomplete(FormatPairView(&c.content, &c.format)), c.marked) << c.what;
}

}  // namespace
}  // namespace tabra
