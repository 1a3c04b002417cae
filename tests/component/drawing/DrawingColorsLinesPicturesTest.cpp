// Drawing properties that take the platform's colour, line and picture values: what is written
// reads back, the automatic colour removes the colour, a line of another line-style class and
// values of another kind are refused without an undo step.
#include <gtest/gtest.h>

#include <vector>

#include "component/drawing/DrawingFixture.h"
#include "component/drawing/DrawingPropertyIndex.h"
#include "model/format/CellFormatProperties.h"
#include "model/undo/ChangeLog.h"
#include "component/support/PlatformValues.h"
#include "support/Oracle.h"

namespace {

using drawing_test::DrawingFixture;
using tabra::test::heldBy;

class DrawingColorsLinesPicturesTest : public DrawingFixture {
protected:
    // This replaces the fixture's registration, so the fixture's own is called explicitly. Without
    // that call the service for compact copies would be missing from the process.
    void registerServices() override
    {
        DrawingFixture::registerServices();
        tabra::test::registerValueClasses(process);
    }
    // Counts what the current recorder holds, so it has to be asked before endRecording. A
    // recorder that is not a ChangeLog also gives 0.
    size_t recordedChanges()
    {
        auto* log = dynamic_cast<tabra::ChangeLog*>(document->getUndoRecorder().get());
        return log ? log->records().size() : 0;
    }
};

// Ties the name a script uses to the format property under which the drawing's record keeps the
// index of that colour. The names need not match: LineColor is kept as the border colour.
struct ColorRow {
    const char16_t* name;
    int cellProperty;
};
const ColorRow kColorRows[] = {
    {u"BackColor", tabra::kPropBackColor},
    {u"TextColor", tabra::kPropTextColor},
    {u"PatternColor", tabra::kPropPatternColor},
    {u"LineColor", tabra::kPropBorderColor},
};

TEST_F(DrawingColorsLinesPicturesTest, ColoursReadBackAndTheAutomaticColourRemovesThem)
{
    auto text = add(tabra::kTextDrawing);
    // An RGB colour, a colour of the style, and black. Black is RGB 0 and has to remain a real
    // colour, not be mistaken for having none.
    const core::Color colors[] = {core::Color(200, 100, 0), core::Color(core::CompositeID(core::kStyleColorBack)),
                                  core::Color::fromRgb(0)};
    for (const ColorRow& row : kColorRows) {
        // A new drawing reads the colour its record holds, the automatic colour where it has none.
        uint32_t initial = 0;
        // initial is only meaningful when the property is present. It is an index that the
        // document turns into a colour, not the colour itself.
        const bool present = formatOf(*text).getProperty(row.cellProperty, initial);
        EXPECT_EQ(heldBy<core::IColorValue>(get(*text, row.name))->getColor(),
                  present ? document->getColor(static_cast<int32_t>(initial)) : core::Color());
        for (const core::Color& color : colors) {
            set(*text, row.name, tabra::test::colorValue(color));
            // Each colour is checked twice: as the script reads it, and in the record, where the
            // stored index has to lead to the same colour.
            EXPECT_EQ(heldBy<core::IColorValue>(get(*text, row.name))->getColor(), color);
            uint32_t index = 0;
            ASSERT_TRUE(formatOf(*text).getProperty(row.cellProperty, index));
            EXPECT_EQ(document->getColor(static_cast<int32_t>(index)), color);
        }
        set(*text, row.name, tabra::test::colorValue(core::Color()));
        // Writing the automatic colour takes the property out of the record and does not store a
        // special index. Reading then finds nothing and answers the automatic colour again.
        EXPECT_TRUE(heldBy<core::IColorValue>(get(*text, row.name))->getColor().isAuto());
        EXPECT_FALSE(formatOf(*text).hasProperty(row.cellProperty));
    }
}

TEST_F(DrawingColorsLinesPicturesTest, LinesOfTheDrawingLineClassReadBack)
{
    auto rectangle = add(tabra::kRectangleDrawing);
    // Without its own line a drawing has the default drawing line.
    EXPECT_EQ(heldBy<core::ILineValue>(get(*rectangle, u"Line"))->getLine(), core::Y4Line(1, 1, core::kDrawingLineStyleClass));
    // None of the three equals the default line (1, 1), so a write without effect would be noticed
    // at the first of them. Each one then replaces the line before it.
    for (const core::Y4Line& line : {core::Y4Line(2, 3, core::kDrawingLineStyleClass), core::Y4Line(0, 1, core::kDrawingLineStyleClass),
                                     core::Y4Line(4, 10, core::kDrawingLineStyleClass)}) {
        set(*rectangle, u"Line", tabra::test::lineValue(line));
        EXPECT_EQ(heldBy<core::ILineValue>(get(*rectangle, u"Line"))->getLine(), line) << line.type;
    }
}

TEST_F(DrawingColorsLinesPicturesTest, RefusedValuesChangeNothingAndRecordNothing)
{
    auto rectangle = add(tabra::kRectangleDrawing);
    // A genuine line value, but of the cell line class. It shows that the class of the line is
    // checked and not just the kind of value.
    const core::Value cellLine = tabra::test::lineValue(core::Y4Line(2, 2, core::kDefaultLineStyleClass));
    const core::Value color = tabra::test::colorValue(core::Color(1, 2, 3));
    struct Case {
        const char16_t* property;
        core::Value value;
    };
    // Besides the cell line, the cases cover a colour given for a line, a line given for a colour,
    // a string given for a colour, and empty values for both kinds.
    const Case cases[] = {
        {u"Line", cellLine}, {u"Line", color}, {u"Line", core::Value()}, {u"BackColor", cellLine},
        {u"LineColor", core::Value(u"red")}, {u"TextColor", core::Value()},
    };
    // The drawing refers to its format by this index into the document's records, so an unchanged
    // index shows that it was given no other format.
    const uint64_t formatBefore = drawingOf(*rectangle)->getContent().getFormatIndex();
    uint32_t step = 0;
    for (const Case& c : cases) {
        // Each case runs in its own step, and the records are counted before the step ends, so a
        // count of 0 speaks for that case alone.
        document->beginUndoRecord()->begin(++step, nullptr);
        const std::string message = refusal([&] { set(*rectangle, c.property, c.value); });
        EXPECT_NE(message.find("Invalid property value type"), std::string::npos) << core::utf16_to_utf8(c.property) << ": " << message;
        EXPECT_EQ(recordedChanges(), 0u) << core::utf16_to_utf8(c.property);
        document->getUndoRecorder()->endRecording();
        EXPECT_EQ(drawingOf(*rectangle)->getContent().getFormatIndex(), formatBefore) << core::utf16_to_utf8(c.property);
    }
}

TEST_F(DrawingColorsLinesPicturesTest, APictureFromAPngReadsBackItsBytes)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const std::vector<uint8_t> png = tabra::test::pngFromPython(5, 4);
    ASSERT_FALSE(png.empty()) << "python3 with PIL made no picture";
    auto drawing = add(tabra::kPictureDrawing);
    set(*drawing, u"Picture", core::Value(core::create_picture_value(core::Y4Picture::fromBytes(png)).get()));
    const auto held = heldBy<core::IPictureValue>(get(*drawing, u"Picture"));
    ASSERT_TRUE(held);
    // The encoded bytes are compared in full, so a picture that was decoded and encoded anew on
    // the way would most likely fail here.
    EXPECT_EQ(held->getPicture().bytes(), png);
}

}  // namespace
