/*
 * Checks both directions between areas and their names: areaToRowColumnName writes an AreaRef as
 * text such as R2C3, and parseRowColumnName reads such text back. Names count rows and columns
 * from one while areas store them from zero, so several cases sit at the ends of the 32-bit range,
 * where that difference matters. The table of readable and malformed names goes through parse(),
 * which flattens a result into a comparable Parsed. Three outcomes are kept apart: a reference, an
 * empty optional for malformed text, and an exception for a number that is too large.
 */
#include "model/area/RowColumnNames.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "core/Exception.h"
#include "core/Utf.h"
#include "model/area/NamedAreas.h"

namespace tabra {
namespace {

// The largest zero-based index. Its one-based number, 2147483648, no longer fits in int32_t.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(RowColumnNamesTest, AreasAreNamedByRowsAndColumnsFromOne)
{
    struct Case {
        AreaRef area;
        const char16_t* name;
    };
    // Bounds may come in either order: AreaRef(5, 2) covers the zero-based rows 2 to 5 and is
    // named R3:R6. Equal bounds collapse to one part, so rows 2 to 2 give R3 and not R3:R3.
    const Case cases[] = {
        {AreaRef(), u"T"},
        {AreaRef(2, 2, nullptr), u"R3"},
        {AreaRef(5, 2, nullptr), u"R3:R6"},
        {AreaRef::makeColumns(0, 3, nullptr), u"C1:C4"},
        {AreaRef::makeColumns(5, 5, nullptr), u"C6"},
        {AreaRef::makeColumns(3, 0, nullptr), u"C1:C4"},
        // makeRect takes (top, left, bottom, right).
        {AreaRef::makeRect(1, 2, 1, 2, nullptr), u"R2C3"},
        {AreaRef::makeRect(4, 2, 1, 3, nullptr), u"R2C3:R5C4"},
        {AreaRef::makeRect(1, 3, 4, 2, nullptr), u"R2C3:R5C4"},
        {AreaRef::makeRect(0, 0, 0, 1, nullptr), u"R1C1:R1C2"},
        // Numbers beyond the 32-bit range do not wrap.
        {AreaRef(kMax, kMax, nullptr), u"R2147483648"},
        {AreaRef::makeRect(-1, -1, -1, -1, nullptr), u"R0C0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(areaToRowColumnName(c.area), c.name);
}

// What a parsed name designates, for comparing: kind, area kind and ordered bounds, or the id.
struct Parsed {
    uint32_t kind;
    AreaKind areaKind;
    int32_t left, top, right, bottom;
    uint64_t id;
    friend bool operator==(const Parsed&, const Parsed&) = default;
};

// Takes left before top, unlike makeRect. The cell R2C3 is column 2 and row 1 from zero, so it is
// written area(Rectangle, 2, 1, 2, 1).
Parsed area(AreaKind kind, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return {NamedAreaRef::kArea, kind, left, top, right, bottom, 0};
}
Parsed drawing(uint64_t id) { return {NamedAreaRef::kDrawing, AreaKind::Rectangle, 0, 0, 0, 0, id}; }

std::optional<Parsed> parse(const char16_t* text)
{
    const std::optional<NamedAreaRef> ref = parseRowColumnName(text);
    if (!ref) return std::nullopt;
    // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and this
    // function has to return one.
    EXPECT_FALSE(ref->area.getOwner());
    // The ordered bounds make R6:R3 compare equal to rows 2 to 5 from zero, whichever end the text
    // names first.
    const core::Rect r = ref->area.normalizedRect();
    return Parsed{ref->kind, ref->area.kind(), r.left, r.top, r.right, r.bottom, ref->id};
}

TEST(RowColumnNamesTest, NamesAreReadInEveryForm)
{
    struct Case {
        const char16_t* text;
        std::optional<Parsed> result;
    };
    const int32_t o = AreaRef::kOpenSide;
    // A drawing's number may be left out, which gives id 0, and spaces may follow it. Rows,
    // columns and the table allow neither.
    const Case cases[] = {
        {u"T", area(AreaKind::Table, o, o, o, o)},
        {u"t", area(AreaKind::Table, o, o, o, o)},
        {u"D7", drawing(7)},
        {u"d7 ", drawing(7)},
        {u"D", drawing(0)},
        {u"D  ", drawing(0)},
        {u"D4294967295", drawing(0xFFFFFFFFu)},
        {u"R3", area(AreaKind::Rows, o, 2, o, 2)},
        {u"R6:R3", area(AreaKind::Rows, o, 2, o, 5)},
        {u"C1", area(AreaKind::Columns, 0, o, 0, o)},
        {u"c4:C1", area(AreaKind::Columns, 0, o, 3, o)},
        {u"R2C3", area(AreaKind::Rectangle, 2, 1, 2, 1)},
        {u"r2c3:R4C5", area(AreaKind::Rectangle, 2, 1, 4, 3)},
        {u"R5C4:R2C3", area(AreaKind::Rectangle, 2, 1, 3, 4)},
        {u"R007", area(AreaKind::Rows, o, 6, o, 6)},
        // The last row and column a cell may have.
        {u"R2147483647C2147483647", area(AreaKind::Rectangle, kMax - 1, kMax - 1, kMax - 1, kMax - 1)},
        // Malformed texts.
        {u"", std::nullopt},
        {u"X1", std::nullopt},
        {u"T1", std::nullopt},
        {u"T ", std::nullopt},
        {u"D7x", std::nullopt},
        {u"D 7", std::nullopt},
        {u"R", std::nullopt},
        {u"R0", std::nullopt},
        {u"C0", std::nullopt},
        {u"R1C0", std::nullopt},
        {u"R2C", std::nullopt},
        {u"C2R1", std::nullopt},
        {u"R2:C3", std::nullopt},
        {u"R1:", std::nullopt},
        {u"R1:R", std::nullopt},
        {u"R1C1:R2", std::nullopt},
        {u"R1:R2C2", std::nullopt},
        {u" R1", std::nullopt},
        {u"R1 ", std::nullopt},
        {u"R 1", std::nullopt},
        {u"R+1", std::nullopt},
        {u"R-1", std::nullopt},
        {u"R1C1 :R2C2", std::nullopt},
        {u"R1:R2:R3", std::nullopt},
        {u"R1ZR2", std::nullopt},  // the colon has no other case
        {u"R1C1R2", std::nullopt},
        {u"R\u0661", std::nullopt},  // only ASCII digits count
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.text), c.result) << core::utf16_to_utf8(c.text);
}

// 4294967297 is 2 to the 32nd plus 1 and would wrap to row 1; 18446744073709551617 is 2 to the
// 64th plus 1 and would wrap to 1 even in 64 bits. The largest accepted numbers are 2147483647 for
// a row or column and 4294967295 for a drawing.
TEST(RowColumnNamesTest, NumbersBeyondTheSheetAreRefusedNotWrapped)
{
    // Each would read as -1 (an open side) or another row if it wrapped to 32 bits.
    const char16_t* const texts[] = {
        u"R2147483648", u"C2147483648", u"R4294967296", u"R4294967297C1", u"R1C1:R1C4294967296",
        u"R1:R99999999999999999999999", u"c18446744073709551616", u"D4294967296", u"D18446744073709551617",
    };
    for (const char16_t* text : texts) {
        EXPECT_THROW(parseRowColumnName(text), core::IllegalArgumentException) << core::utf16_to_utf8(text);
    }
    try {
        parseRowColumnName(u"R1C1:R2C4294967296");
        ADD_FAILURE() << "no error";
    } catch (const core::IllegalArgumentException& e) {
        // The argument tells which part was too large, here the column of the second corner, and
        // the message quotes the number in full together with the whole text.
        EXPECT_EQ(e.argument(), u"column");
        EXPECT_EQ(e.message(), u"column number 4294967296 in \"R1C1:R2C4294967296\" is above the largest, 2147483647");
    }
}

}  // namespace
}  // namespace tabra
