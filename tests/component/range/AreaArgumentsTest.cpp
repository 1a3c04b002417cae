// Areas from scripting arguments: the numeric form with open sides, the column set an area counts
// its columns in, section names and their crossing, and the refusals.
#include "component/range/AreaArguments.h"

#include <gtest/gtest.h>

#include <string>

#include "component/range/RangeFixture.h"
#include "core/ArgumentErrors.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "model/area/NamedAreas.h"
#include "model/common/ResourceText.h"
#include "model/sheet/ColumnSet.h"

namespace {

using tabra::AreaKind;
using tabra::AreaRef;
using tabra::testing::Arguments;
using tabra::testing::number;
using tabra::testing::text;
using tabra::testing::undefined;

// Checks what areaFromArguments makes of script arguments, against a document in which row 4 has a
// column set of its own. Tables of cases go through parse(), which returns the area, or through
// failure(), which turns the thrown error into text. That text is compared with the message the
// platform's own raising function produces for the same argument index. Script numbers count rows
// and columns from 1 while the expected sides count from 0, so script row 5 is the row with its
// own set. A side of -1 is open, meaning the area sets no limit there.
constexpr int32_t kOpen = -1;

class AreaArgumentsTest : public tabra::testing::RangeFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below already use the document.
        RangeFixture::SetUp();
        // Row 4 (zero-based) gets a column set of its own, so that owners can be told apart.
        core::ComPtr<tabra::ColumnSet> copy =
            document->createColumnSetCopy(document->getDefaultColumnSet().get(), nullptr, 0, false);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null set.
        ASSERT_TRUE(copy);
        copy->newUuid();
        document->assignColumnSetToRows(copy.get(), rows(4, 4));
        rowFourSet = copy;
    }

    AreaRef parse(std::vector<core::GenericValue> values)
    {
        // The named local keeps the argument values alive until the area has been built from the
        // list.
        const Arguments arguments(std::move(values));
        return tabra::areaFromArguments(*document, arguments.list());
    }

    // The message of the script error that parsing raises.
    std::string failure(std::vector<core::GenericValue> values)
    {
        // An error of another type than core::Exception passes through and fails the test by
        // itself. Arguments that are accepted after all give the fallback text, which then shows
        // up in the comparison.
        try {
            parse(std::move(values));
        } catch (const core::Exception& e) {
            return core::utf16_to_utf8(e.message());
        }
        return "<no error>";
    }

    // Both sets are held as IUnknown so that they can be compared directly with what getOwner()
    // returns.
    core::ComPtr<IUnknown> defaultSet() { return core::ComPtr<IUnknown>(document->getDefaultColumnSet()); }
    core::ComPtr<IUnknown> rowFourSet;
};

TEST_F(AreaArgumentsTest, NumbersGiveAreasOnTheirColumnSets)
{
    struct Case {
        const char* what;
        std::vector<core::GenericValue> arguments;
        AreaKind kind;
        int32_t left, top, right, bottom;
        // The owner is the set of the first row given. Rows 3 to 5 start at index 2 and so use the
        // default set, although their last row is index 4. With a bottom row but no top row the
        // bottom decides: {undefined, 2, 5, 3} gives columns open above and below that still
        // belong to row 4's set.
        bool ownRowFourSet;  // else the default set
    };
    // Arguments come as top row, left column, bottom row, right column, but the sides are listed
    // left, top, right, bottom: cell (3, 2) becomes left 1, top 2. Zero and Undefined both leave a
    // side out. A missing far side takes the near one, so {2, 3, 2, undefined} has right 2, equal
    // to its left.
    const Case cases[] = {
        {"no arguments", {}, AreaKind::Table, kOpen, kOpen, kOpen, kOpen, false},
        {"all zero", {number(0), number(0), number(0), number(0)}, AreaKind::Table, kOpen, kOpen, kOpen, kOpen, false},
        {"row 3", {number(3)}, AreaKind::Rows, kOpen, 2, kOpen, 2, false},
        {"row 5 on its set", {number(5)}, AreaKind::Rows, kOpen, 4, kOpen, 4, true},
        {"cell (3, 2)", {number(3), number(2)}, AreaKind::Rectangle, 1, 2, 1, 2, false},
        {"column 2", {undefined(), number(2)}, AreaKind::Columns, 1, kOpen, 1, kOpen, false},
        {"columns 2 to 4", {undefined(), number(2), undefined(), number(4)}, AreaKind::Columns, 1, kOpen, 3, kOpen, false},
        {"rows 3 to 5", {number(3), undefined(), number(5)}, AreaKind::Rows, kOpen, 2, kOpen, 4, false},
        {"bottom row 5 alone", {undefined(), undefined(), number(5)}, AreaKind::Rows, kOpen, 4, kOpen, 4, true},
        {"cell by corners", {number(2), number(3), undefined(), undefined()}, AreaKind::Rectangle, 2, 1, 2, 1, false},
        {"rectangle", {number(2), number(3), number(2), undefined()}, AreaKind::Rectangle, 2, 1, 2, 1, false},
        {"rectangle reversed", {number(7), number(6), number(2), number(3)}, AreaKind::Rectangle, 5, 6, 2, 1, false},
        {"columns below row 5", {undefined(), number(2), number(5), number(3)}, AreaKind::Columns, 1, kOpen, 2, kOpen, true},
        {"fraction truncated", {core::GenericValue(core::Numeric(35) / core::Numeric(10))}, AreaKind::Rows, kOpen, 2, kOpen, 2, false},
    };
    for (const Case& c : cases) {
        // The area is compared without normalizing it, because reversed corners must stay as
        // given: {7, 6, 2, 3} keeps left 5 and top 6 with right 2 and bottom 1.
        const AreaRef area = parse(c.arguments);
        EXPECT_EQ(area.kind(), c.kind) << c.what;
        EXPECT_EQ(area.left(), c.left) << c.what;
        EXPECT_EQ(area.top(), c.top) << c.what;
        EXPECT_EQ(area.right(), c.right) << c.what;
        EXPECT_EQ(area.bottom(), c.bottom) << c.what;
        EXPECT_TRUE(area.getOwner() == (c.ownRowFourSet ? rowFourSet : defaultSet())) << c.what;
    }
}

TEST_F(AreaArgumentsTest, ACellOfAMergedAreaGivesTheMergedArea)
{
    document->mergeCells(rect(6, 1, 8, 3));
    // Script cell (8, 3) is row 7, column 2 counted from 0. It lies inside the merged rows 6 to 8
    // and columns 1 to 3 without being their first cell, so the result must grow in all
    // directions.
    const AreaRef area = parse({number(8), number(3)});
    EXPECT_EQ(area.kind(), AreaKind::Rectangle);
    EXPECT_EQ(area.normalizedRect().left, 1);
    EXPECT_EQ(area.normalizedRect().top, 6);
    EXPECT_EQ(area.normalizedRect().right, 3);
    EXPECT_EQ(area.normalizedRect().bottom, 8);
}

// The message of the platform's parameter error for the argument.
std::string parameterError(void (*raise)(int), int argumentIndex)
{
    try {
        raise(argumentIndex);
    } catch (const core::Exception& e) {
        return core::utf16_to_utf8(e.message());
    }
    return "<no error>";
}

TEST_F(AreaArgumentsTest, UnusableArgumentsAreRefusedWithTheirIndex)
{
    struct Case {
        const char* what;
        std::vector<core::GenericValue> arguments;
        // The function that raises the expected error; it takes the index of the offending
        // argument, counted from 0.
        void (*error)(int);
        int index;
    };
    // Minus one half would truncate to 0 and count as left out, yet it is refused, so the sign
    // matters before the fraction is cut. 2147483648 is one more than a 32-bit signed integer
    // holds, and 10 to the power 30 does not fit 64 bits either.
    const Case cases[] = {
        {"a string second", {number(1), text(u"B")}, &core::parameter_type_mismatch, 1},
        {"a name with a number", {text(u"Header"), number(2)}, &core::parameter_type_mismatch, 0},
        {"a boolean fourth", {number(1), number(1), number(1), core::GenericValue(true)}, &core::parameter_type_mismatch, 3},
        {"a negative row", {number(-1)}, &core::parameter_value_mismatch, 0},
        {"a negative fraction", {core::GenericValue(core::Numeric(-1) / core::Numeric(2))}, &core::parameter_value_mismatch, 0},
        {"a negative column", {number(1), number(-3)}, &core::parameter_value_mismatch, 1},
        {"a row beyond the sheet", {core::GenericValue(core::Numeric(int64_t{2147483648}))}, &core::parameter_value_mismatch, 0},
        {"a huge bottom", {number(1), number(1), core::GenericValue(core::Numeric::pow10(30))}, &core::parameter_value_mismatch, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(failure(c.arguments), parameterError(c.error, c.index)) << c.what;
    // These two checks give the loop its force: if the messages did not differ by kind and by
    // index, a wrong error could still compare equal.
    EXPECT_NE(parameterError(&core::parameter_type_mismatch, 0), parameterError(&core::parameter_value_mismatch, 0));
    EXPECT_NE(parameterError(&core::parameter_value_mismatch, 0), parameterError(&core::parameter_value_mismatch, 1));
}

TEST_F(AreaArgumentsTest, TheLastRowOfTheSheetIsAccepted)
{
    // 2147483647 is the largest 32-bit signed value; the step to counting from 0 takes it to
    // 2147483646 without overflow.
    const AreaRef area = parse({core::GenericValue(core::Numeric(int64_t{2147483647}))});
    EXPECT_EQ(area.kind(), AreaKind::Rows);
    EXPECT_EQ(area.top(), 2147483646);
}

TEST_F(AreaArgumentsTest, SectionNames)
{
    tabra::NamedAreaRef header(rows(1, 2));
    document->addNamedArea(u"Header", header, 0, nullptr);
    document->addNamedArea(u"Amounts", tabra::NamedAreaRef(columns(3, 4)), 0, nullptr);
    document->addNamedArea(u"Far", tabra::NamedAreaRef(rows(10, 12)), 0, nullptr);
    struct Case {
        const char16_t* name;
        AreaKind kind;
        int32_t left, top, right, bottom;
    };
    // Names match regardless of case and of spaces around each part. A bar crosses two sections:
    // rows 1 to 2 with columns 3 to 4 give the rectangle left 3, top 1, right 4, bottom 2. Text in
    // the form R2C3 is read as an address.
    const Case cases[] = {
        {u"Header", AreaKind::Rows, kOpen, 1, kOpen, 2},
        {u"  header  ", AreaKind::Rows, kOpen, 1, kOpen, 2},
        {u"Header|Amounts", AreaKind::Rectangle, 3, 1, 4, 2},
        {u" Header | Amounts ", AreaKind::Rectangle, 3, 1, 4, 2},
        {u"R2C3", AreaKind::Rectangle, 2, 1, 2, 1},
    };
    for (const Case& c : cases) {
        const AreaRef area = parse({text(c.name)}).normalized();
        const std::string what = core::utf16_to_utf8(c.name);
        EXPECT_EQ(area.kind(), c.kind) << what;
        EXPECT_EQ(area.left(), c.left) << what;
        EXPECT_EQ(area.top(), c.top) << what;
        EXPECT_EQ(area.right(), c.right) << what;
        EXPECT_EQ(area.bottom(), c.bottom) << what;
    }
}

TEST_F(AreaArgumentsTest, AnAddressCountsItsColumnsInTheSetOfItsFirstRow)
{
    // R5 is row index 4, the one with its own set. R4C1:R5C2 merely reaches that row from index 3
    // and stays on the default set, as do columns, which have no first row.
    EXPECT_TRUE(parse({text(u"R5C1:R6C2")}).getOwner() == rowFourSet);
    EXPECT_TRUE(parse({text(u"R4C1:R5C2")}).getOwner() == defaultSet());
    EXPECT_TRUE(parse({text(u"C2:C3")}).getOwner() == defaultSet());
    EXPECT_TRUE(parse({text(u"R5")}).getOwner() == rowFourSet);
}

TEST_F(AreaArgumentsTest, UnknownSectionsNameThePartThatIsMissing)
{
    document->addNamedArea(u"Header", tabra::NamedAreaRef(rows(1, 2)), 0, nullptr);
    document->addNamedArea(u"Far", tabra::NamedAreaRef(rows(10, 12)), 0, nullptr);
    const std::string prefix = core::utf16_to_utf8(tabra::loadResourceString("IDS_DISP_E_SECTION_NOT_FOUND")) + ": ";
    struct Case {
        const char16_t* name;
        const char* named;
    };
    // The error names just the part that was not found, without its spaces. Header and Far both
    // exist, but rows 1 to 2 and 10 to 12 have no cell in common, so there the whole expression is
    // named.
    const Case cases[] = {
        {u"Missing", "Missing"},
        {u"Header|Nowhere", "Nowhere"},
        {u" Nowhere |Header", "Nowhere"},
        {u"Header|Far", "Header|Far"},
        {u"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(failure({text(c.name)}), prefix + c.named) << c.named;
}

}  // namespace
