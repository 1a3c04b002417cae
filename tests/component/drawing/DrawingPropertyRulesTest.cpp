// Which properties a drawing shows by its kind: the five rows of a control, the rows a group
// reads and writes, and the value rows of a text that holds a value.
#include <gtest/gtest.h>

#include <set>

#include "component/drawing/DrawingPropertyIndex.h"
#include "component/drawing/DrawingPropertyRules.h"
#include "model/drawing/DrawingItem.h"

namespace {

namespace p = tabra::drawing_property;
namespace rules = tabra::drawing_rules;

// Collects the rows by asking the rule for each one, so a test compares the whole set and notices
// an extra row as well as a missing one.
std::set<int> readableRows(uint32_t kind, bool containsValue)
{
    std::set<int> rows;
    // Runs one step past both ends of the table. The rule must answer false for -1 and kCount; if
    // it did not, those numbers would turn up in the set and break the comparison.
    for (int row = -1; row <= p::kCount; ++row)
        if (rules::isReadable(kind, row, containsValue)) rows.insert(row);
    return rows;
}

std::set<int> writableRows(uint32_t kind, bool containsValue)
{
    std::set<int> rows;
    for (int row = -1; row <= p::kCount; ++row)
        if (rules::isWritable(kind, row, containsValue)) rows.insert(row);
    return rows;
}

// A control's index has to be turned into a table row before any rule is asked: index 3, for
// instance, means the row p::Width.
TEST(DrawingPropertyRulesTest, AControlShowsFiveRowsUnderIndexesOfItsOwn)
{
    EXPECT_EQ(rules::visibleCount(tabra::kControlDrawing), 5);
    const int expected[] = {p::Print, p::Left, p::Top, p::Width, p::Height};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(rules::tableRow(tabra::kControlDrawing, index), expected[index]);
    // Indexes past the five, and every index of other kinds, stay as they are.
    EXPECT_EQ(rules::tableRow(tabra::kControlDrawing, 5), 5);
    EXPECT_EQ(rules::tableRow(tabra::kTextDrawing, 1), 1);
    // Other kinds count the whole table, hidden rows included, so being counted does not mean
    // being readable.
    EXPECT_EQ(rules::visibleCount(tabra::kTextDrawing), p::kCount);
}

TEST(DrawingPropertyRulesTest, AGroupReadsItsTypeNameAndGeometryAndWritesNameAndGeometry)
{
    EXPECT_EQ(readableRows(tabra::kGroupDrawing, false),
              (std::set<int>{p::DrawingType, p::Name, p::Left, p::Top, p::Width, p::Height}));
    // DrawingType is missing here because it can be read but not written. Passing true shows that
    // a group gains no value rows from the flag.
    EXPECT_EQ(writableRows(tabra::kGroupDrawing, true), (std::set<int>{p::Name, p::Left, p::Top, p::Width, p::Height}));
}

// The flag matters only together with the kind: the rectangle is asked with true and still hides
// all three rows.
TEST(DrawingPropertyRulesTest, ATextShowsItsValueRowsOnlyWhileItHoldsAValue)
{
    for (int row : {int{p::Value}, int{p::Control}, int{p::ValueType}}) {
        EXPECT_FALSE(rules::isReadable(tabra::kTextDrawing, row, false)) << row;
        EXPECT_TRUE(rules::isReadable(tabra::kTextDrawing, row, true)) << row;
        EXPECT_FALSE(rules::isReadable(tabra::kRectangleDrawing, row, true)) << row;
    }
}

TEST(DrawingPropertyRulesTest, RowsByKind)
{
    struct Case {
        uint32_t kind;
        std::set<int> readable;
    };
    // Every row a line, a picture and a comment read.
    const Case cases[] = {
        {tabra::kLineDrawing,
         {p::Details, p::Print, p::Line, p::LineColor, p::DrawingType, p::Protection, p::HyperLink, p::Name, p::Left,
          p::Top, p::Width, p::Height, p::DetailsParameter}},
        {tabra::kPictureDrawing,
         {p::Details, p::Print, p::BackColor, p::Pattern, p::PatternColor, p::Line, p::LineColor, p::DrawingType,
          p::Protection, p::HyperLink, p::Picture, p::PictureSize, p::Name, p::LeftBorder, p::TopBorder,
          p::RightBorder, p::BottomBorder, p::Left, p::Top, p::Width, p::Height, p::DetailsParameter}},
        {tabra::kCommentDrawing,
         {p::Text, p::Details, p::VerticalAlign, p::HorizontalAlign, p::Print, p::BackColor, p::TextColor, p::Pattern,
          p::PatternColor, p::Line, p::LineColor, p::Font, p::DrawingType, p::TextPlacement, p::MarkNegatives,
          p::TextOrientation, p::AutoSize, p::Protection, p::HyperLink, p::LeftBorder, p::TopBorder, p::RightBorder,
          p::BottomBorder, p::Left, p::Top, p::Width, p::Height, p::AutoMarkIncomplete, p::MarkIncomplete, p::Indent,
          p::DetailsParameter}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readableRows(c.kind, true), c.readable) << c.kind;
        // For these three kinds the writable rows are the readable ones less the drawing's type,
        // so the expected set is derived instead of listed twice.
        std::set<int> writable = c.readable;
        writable.erase(p::DrawingType);
        EXPECT_EQ(writableRows(c.kind, true), writable) << c.kind;
    }
    // The object row: objects, controls and embedded objects, never written.
    for (uint32_t kind : {tabra::kObjectDrawing, tabra::kControlDrawing, tabra::kEmbeddedObjectDrawing}) {
        // The rules take table rows, not a control's own indexes. A control therefore answers for
        // Object, although none of its five indexes leads to that row.
        EXPECT_TRUE(rules::isReadable(kind, p::Object, false)) << kind;
        EXPECT_FALSE(rules::isWritable(kind, p::Object, false)) << kind;
    }
}

}  // namespace
