/*
 * Checks the text form of area and drawing addresses in both directions: areas and drawing ids are
 * written as comma-separated items, and parseAddressText turns such texts back into a target. The
 * first item chooses between an area (1) and a drawing (2), and for areas the second gives the
 * kind. One test fixes the exact texts, two more send values through writer and parser, and the
 * last two mark the border between extra items that are ignored and texts that name nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"
#include "model/area/AreaAddressText.h"

namespace tabra {
namespace {

constexpr GUID kSetId = core::guid("{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");

TEST(AreaAddressTextTest, AreasAreWrittenWithTheirFieldsAsStored)
{
    struct Case {
        AreaRef area;
        std::u16string text;
    };
    // makeRect takes rows first, but the text lists left, top, right, bottom: makeRect(2, 1, 4, 3)
    // becomes 1,3,1,2,3,4. Reversed bounds are written unsorted, as the last rectangle shows.
    const Case cases[] = {
        {AreaRef(), u"1,0"},
        {AreaRef(7, 2, nullptr), u"1,1,7,2"},
        {AreaRef::makeColumns(3, -1, nullptr), u"1,2,3,-1,{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}"},
        {AreaRef::makeRect(2, 1, 4, 3, nullptr), u"1,3,1,2,3,4"},
        {AreaRef::makeRect(9, 8, 0, -1, nullptr), u"1,3,8,9,-1,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(areaAddressText(c.area, kSetId), c.text) << core::utf16_to_utf8(c.text);
    EXPECT_EQ(drawingAddressText(42), u"2,42");
    // The largest id must come out unsigned, not as -1.
    EXPECT_EQ(drawingAddressText(4294967295u), u"2,4294967295");
    EXPECT_EQ(otherAddressText(), u"0");
}

TEST(AreaAddressTextTest, TextsOfAreasReadBackToTheSameFields)
{
    // Includes negative and reversed bounds and both ends of the 32-bit range, since the parser
    // must not sort or clamp them.
    const AreaRef areas[] = {
        AreaRef(),
        AreaRef(0, 0, nullptr),
        AreaRef(12, 5, nullptr),
        AreaRef(-1, 3, nullptr),
        AreaRef::makeColumns(0, 2147483646, nullptr),
        AreaRef::makeColumns(6, 2, nullptr),
        AreaRef::makeRect(0, 0, 0, 0, nullptr),
        AreaRef::makeRect(-2147483647 - 1, 5, 2147483647, -1, nullptr),
    };
    for (const AreaRef& area : areas) {
        const std::u16string text = areaAddressText(area, kSetId);
        const AddressTarget target = parseAddressText(text);
        ASSERT_EQ(target.kind, AddressTarget::Kind::Area) << core::utf16_to_utf8(text);
        EXPECT_EQ(target.area.kind(), area.kind());
        EXPECT_EQ(target.area.left(), area.left()) << core::utf16_to_utf8(text);
        EXPECT_EQ(target.area.top(), area.top());
        EXPECT_EQ(target.area.right(), area.right());
        EXPECT_EQ(target.area.bottom(), area.bottom());
        // A text carries at most the identifier of a column set, so the area read back has no
        // owner. The identifier is returned beside it, for columns only.
        EXPECT_FALSE(target.area.getOwner());
        EXPECT_EQ(target.columnSetId.has_value(), area.kind() == AreaKind::Columns);
        // A failed EXPECT does not end the test, so the identifier is read only if there is one.
        if (target.columnSetId) {
            EXPECT_EQ(*target.columnSetId, kSetId);
        }
    }
}

TEST(AreaAddressTextTest, DrawingTextsNameTheDrawingId)
{
    for (const uint32_t id : {0u, 1u, 77u, 4294967295u}) {
        const AddressTarget target = parseAddressText(drawingAddressText(id));
        EXPECT_EQ(target.kind, AddressTarget::Kind::Drawing);
        EXPECT_EQ(target.drawingId, id);
    }
}

TEST(AreaAddressTextTest, ItemsBeyondThoseOfTheFormAreNotRead)
{
    // A rows area needs four items; the fifth is ignored even though it is no number.
    const AddressTarget rows = parseAddressText(u"1,1,2,3,whatever");
    ASSERT_EQ(rows.kind, AddressTarget::Kind::Area);
    EXPECT_EQ(rows.area.bottom(), 3);
    EXPECT_EQ(parseAddressText(u"1,0,5").kind, AddressTarget::Kind::Area);
    EXPECT_EQ(parseAddressText(u"2,5,x").drawingId, 5u);
    // A columns text whose set item is no identifier names no set.
    const AddressTarget columns = parseAddressText(u"1,2,1,4,not an id");
    ASSERT_EQ(columns.kind, AddressTarget::Kind::Area);
    // The area is still usable here. Leaving the set item out altogether, as in 1,2,1,4, makes the
    // whole text unusable.
    EXPECT_FALSE(columns.columnSetId);
}

TEST(AreaAddressTextTest, UnusableTextsNameNothing)
{
    // Covers unknown forms and kinds, missing items, and numbers that are not plain decimal:
    // spaces, a plus sign, a fraction or a lone minus are refused. Values just out of range fail
    // too, such as 2147483648 for a bound and 4294967296 for a drawing id.
    const std::u16string texts[] = {
        u"",
        u"0",
        u"3,1",
        u"1",
        u"2",
        u"1,4",
        u"1,-1",
        u"1,x",
        u"1,1,5",
        u"1,2,1,4",
        u"1,3,0,0,1",
        u"1,1,a,b",
        u"1,1, 1,2",
        u"1,1,1,2 ",
        u"1,1,+1,2",
        u"1,1,1.5,2",
        u"1,1,-,2",
        u"1,1,,2",
        u"1,3,0,0,2147483648,0",
        u"1,3,0,-2147483649,0,0",
        u"1,1,99999999999999999999999,0",
        u"2,-1",
        u"2,4294967296",
        u"01x,0",
        u";",
        u"1;0",
    };
    for (const std::u16string& text : texts)
        EXPECT_EQ(parseAddressText(text).kind, AddressTarget::Kind::None) << '"' << core::utf16_to_utf8(text) << '"';
}

}  // namespace
}  // namespace tabra
