// Looks kept once per document write with the class named after the first position they showed at.
#include "export/html/css/CellStyleRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/String.h"
#include "core/Utf.h"

namespace tabra::html {
namespace {

using Style = HtmlCellStyle;

// Only the background is in the mask, so two styles made here are the same look exactly when their
// red values are equal.
Style backgroundStyle(uint8_t red)
{
    Style style;
    style.backColor = core::Color(red, 0, 0);
    style.set(Style::kBackColor);
    return style;
}

TEST(CellStyleRegistryTest, NamesAClassAfterItsFirstPosition)
{
    struct Case {
        int32_t row;
        int32_t column;
        const char16_t* name;
        int32_t kind;
    };
    const Case cases[] = {
        {12, kRowDefaultCell, u"R12DC", kCellStyle},
        {12, kRowItself, u"R12", kRowStyle},
        {12, 3, u"R12C3", kCellStyle},
        {-1, kRowItself, u"", kSheetDefaultStyle},
        {0, 0, u"R0C0", kCellStyle},
    };
    CellStyleRegistry registry;
    uint8_t red = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(core::narrow_utf8(c.name));
        EXPECT_EQ(positionClassName(c.row, c.column), c.name);
        // Every case gets a new red value. A repeated one would return the class of an earlier
        // position instead of a new name. Note the argument order: column then row here, but row
        // then column in the naming and lookup calls.
        const HtmlStyleEntry& entry = registry.findOrAddCellStyle(backgroundStyle(red++), c.column, c.row);
        EXPECT_EQ(entry.styleClass.name, c.name);
        EXPECT_EQ(entry.styleClass.kind, c.kind);
        const HtmlStyleClass* atPosition = registry.classAt(c.row, c.column);
        // The sheet default gets an entry with an empty name, but looking up its position finds no
        // class.
        if (c.kind == kSheetDefaultStyle) {
            EXPECT_EQ(atPosition, nullptr);
        } else {
            ASSERT_NE(atPosition, nullptr);
            EXPECT_EQ(atPosition->name, c.name);
        }
    }
}

TEST(CellStyleRegistryTest, APositionWhoseLookWasMetBeforeTakesThatClass)
{
    CellStyleRegistry registry;
    registry.findOrAddCellStyle(backgroundStyle(9), kRowItself, kRowItself);  // the sheet default
    registry.findOrAddCellStyle(backgroundStyle(5), kRowItself, 4);           // row 4
    Style withDetails = backgroundStyle(7);
    withDetails.hasDetails = true;
    registry.findOrAddCellStyle(withDetails, 1, 4);

    // Cell (4, 2) looks just like row 4, so it shares the row's class, including its kind, and no
    // class R4C2 is created.
    const HtmlStyleEntry& likeRow = registry.findOrAddCellStyle(backgroundStyle(5), 2, 4);
    EXPECT_EQ(likeRow.styleClass.name, u"R4");
    EXPECT_EQ(registry.classAt(4, 2)->kind, kRowStyle);

    // The flags take no part: the class keeps the record registered first.
    const HtmlStyleEntry& likeCell = registry.findOrAddCellStyle(backgroundStyle(7), 3, 6);
    EXPECT_EQ(likeCell.styleClass.name, u"R4C1");
    EXPECT_TRUE(likeCell.style.hasDetails);

    registry.findOrAddCellStyle(backgroundStyle(9), 5, 6);
    // The look equals the sheet default, so the position needs no class.
    EXPECT_EQ(registry.classAt(6, 5), nullptr);
    // Six registrations with the red values 9, 5 and 7 leave three entries, the sheet default
    // among them.
    EXPECT_EQ(registry.entries().size(), 3u);
}

TEST(CellStyleRegistryTest, OrdersRecordsByTheAttributesTheirMaskSets)
{
    Style a = backgroundStyle(1);
    Style b = backgroundStyle(1);
    b.textColor = core::Color(0, 0, 255);  // not in the mask
    b.fontSize = -13.5;
    b.font.logFont().charSet = 204;
    // Neither style is less than the other, which makes them the same look to the ordering. Color,
    // size and character set differ, but their mask bits are not set.
    EXPECT_FALSE(lessCellStyle(a, b) || lessCellStyle(b, a));
    // The selector prefix counts without any mask bit, and an empty one sorts first.
    b.selectorPrefix = u"tr.R1 ";
    EXPECT_TRUE(lessCellStyle(a, b));
    Style c = backgroundStyle(2);
    c.set(Style::kTextPlacement);
    EXPECT_TRUE(lessCellStyle(a, c)) << "the mask decides first";
    Style bordered = a;
    bordered.set(Style::kLeftBorder);
    // Copied after the border bit is set, so both masks are equal and the line type decides.
    // Compared unsigned, the -1 would be the largest value and sort last.
    Style dashed = bordered;
    bordered.leftBorder.type = 1;
    dashed.leftBorder.type = static_cast<uint32_t>(-1);
    EXPECT_TRUE(lessCellStyle(dashed, bordered)) << "line kinds compare signed";
}

TEST(CellStyleRegistryTest, CommentLooksAreNumberedPerPage)
{
    CellStyleRegistry registry;
    // The addresses of these two variables serve as the keys of two comments.
    int first = 0;
    int second = 0;
    EXPECT_EQ(registry.findOrAddCommentStyle(backgroundStyle(1), &first).styleClass.name, u"CMNT0");
    EXPECT_EQ(registry.findOrAddCommentStyle(backgroundStyle(1), &second).styleClass.name, u"CMNT0");
    // Registering the second comment again with another look moves it to a new class, while the
    // first keeps CMNT0.
    EXPECT_EQ(registry.findOrAddCommentStyle(backgroundStyle(2), &second).styleClass.name, u"CMNT1");
    EXPECT_EQ(registry.commentClass(&first)->name, u"CMNT0");
    EXPECT_EQ(registry.commentClass(&second)->kind, kCommentStyle);
    // Without the restart the third look would be numbered CMNT2.
    registry.restartCommentStyles();
    EXPECT_EQ(registry.findOrAddCommentStyle(backgroundStyle(3), &first).styleClass.name, u"CMNT0");
}

TEST(CellStyleRegistryTest, WritesRulesInTheOrderOfRowClassThenCellClass)
{
    CellStyleRegistry registry;
    // Each rule gets its own red value, so no two of them merge and the lookup below can tell
    // which style it found.
    const auto add = [&](uint8_t red, const char16_t* prefix, int32_t column, int32_t row) {
        Style style = backgroundStyle(red);
        style.selectorPrefix = prefix;
        registry.findOrAddCellStyle(style, column, row);
    };
    add(1, u"tr.R2 ", 1, 2);  // key "R2 R2C1"
    add(2, u"", kRowItself, 2);
    add(3, u"tr.R10 ", 0, 10);
    add(4, u"ab", 5, 1);    // two characters: nothing
    add(5, u"abc", 6, 1);   // three characters: nothing
    add(6, u"abcZ", 7, 1);  // "Z" + "R1C7"
    std::vector<std::u16string> order;
    for (const HtmlStyleEntry* entry : registry.entriesInRuleOrder()) order.push_back(entry->styleClass.name);
    // The key is the prefix without its first three characters, followed by the class name, and
    // keys compare as text, not as numbers. "R10 R10C0" comes before "R1C5" because "0" sorts
    // before "C", "R2" comes before the longer "R2 R2C1", and "ZR1C7" is last.
    EXPECT_EQ(order, (std::vector<std::u16string>{u"R10C0", u"R1C5", u"R1C6", u"R2", u"R2C1", u"R1C7"}));

    // The index is built once all styles are in, and before the first lookup by name.
    registry.buildNameIndex();
    const HtmlCellStyle* named = registry.styleNamed({u"R2C1", kCellStyle});
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->backColor, core::Color(1, 0, 0));
    // Name and kind must both match: R2C1 exists as a cell class but not as a row class.
    EXPECT_EQ(registry.styleNamed({u"R2C1", kRowStyle}), nullptr);
}

}  // namespace
}  // namespace tabra::html
