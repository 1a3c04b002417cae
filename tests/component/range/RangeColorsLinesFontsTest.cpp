// Range properties that take the platform's colour, line, font and picture values: what is
// written reads back, the automatic colour removes the colour, cells that differ read Undefined,
// and values of another kind are refused before anything changes.
#include <gtest/gtest.h>

#include <vector>

#include "component/range/RangeFixture.h"
#include "component/range/RangePropertyIndex.h"
#include "core/ArgumentErrors.h"
#include "core/Exception.h"
#include "core/TypeIds.h"
#include "model/format/CellFormatProperties.h"
#include "component/support/PlatformValues.h"
#include "support/Oracle.h"

namespace {

namespace property = tabra::range_property;
using tabra::test::heldBy;

// Writes platform values to range properties and compares what a later read returns. A test asks
// context() for a range over an area, writes through writeError() or outlineError(), and reads
// through read(), where heldBy() takes the typed value out of the generic one. Errors are compared
// by message: messageOf() catches the platform's own error to get the expected text, and "<no
// error>" stands for success on both sides. Several ranges over the same document can be open at
// once, which lets one range check what another has written.
std::u16string messageOf(void (*raise)())
{
    try {
        raise();
    } catch (const core::Exception& e) {
        return e.message();
    }
    return u"<no error>";
}

class RangeColorsLinesFontsTest : public tabra::testing::RangeFixture {
protected:
    void registerServices() override { tabra::test::registerValueClasses(process); }
    void TearDown() override
    {
        // The factories are released before the base class takes its own state down.
        factories_.clear();
        RangeFixture::TearDown();
    }

    core::ComPtr<core::IContext> context(const tabra::AreaRef& area)
    {
        // The list keeps each factory until TearDown, so a test can hold several ranges side by
        // side.
        factories_.push_back(bound(area));
        return core::query<core::IContext>(factories_.back().get());
    }
    // The row is the index of a property, not a row of the sheet. A failed read is recorded
    // without stopping the test, and the value is then returned as it stands.
    static core::Value read(core::IContext& range, int row)
    {
        core::GenericValue value;
        EXPECT_TRUE(range.getPropVal(row, value)) << row;
        return value;
    }
    static std::u16string writeError(core::IContext& range, int row, const core::Value& value)
    {
        try {
            // The value is wrapped in a temporary GenericValue that lives through the call. Just
            // core::Exception becomes text; other errors end the test.
            range.setPropVal(row, core::GenericValue(value));
        } catch (const core::Exception& e) {
            return e.message();
        }
        return u"<no error>";
    }
    std::u16string outlineError(core::IContext& range, std::vector<core::GenericValue> values)
    {
        core::ArgumentList list;
        // The list holds pointers into the vector, so the vector must not grow or go away before
        // the call has returned.
        for (core::GenericValue& v : values) list.push_back(&v);
        try {
            // The method is found by name, and the null pointer says that no result is wanted.
            range.call(range.findMethod(u"Outline"), nullptr, list);
        } catch (const core::Exception& e) {
            return e.message();
        }
        return u"<no error>";
    }

private:
    std::vector<core::ComPtr<tabra::RangeFactory>> factories_;
};

// The tests loop over these property indexes so that each rule is checked for every colour, and
// below for every border side.
const int kColorRows[] = {property::BackColor, property::BorderColor, property::TextColor, property::PatternColor};
const int kBorderRows[] = {property::LeftBorder, property::TopBorder, property::RightBorder, property::BottomBorder};

TEST_F(RangeColorsLinesFontsTest, ColoursOfEveryKindReadBackAsWritten)
{
    const auto range = context(rect(1, 1, 2, 3));
    // Plain RGB values stand beside colours that refer to a style by its id.
    const core::Color colors[] = {
        core::Color(255, 0, 0), core::Color(1, 2, 3), core::Color::fromRgb(0x00FFFFFF),
        core::Color(core::CompositeID(core::kStyleColorText)), core::Color(core::CompositeID(core::kStyleColorNoteBack)),
    };
    for (int row : kColorRows)
        for (const core::Color& color : colors) {
            // Each write replaces the colour of the previous round without clearing it first.
            ASSERT_EQ(writeError(*range, row, tabra::test::colorValue(color)), u"<no error>") << row;
            const auto held = heldBy<core::IColorValue>(read(*range, row));
            ASSERT_TRUE(held);
            // Whole colours are compared, not just their RGB, so that a style reference cannot
            // come back as a plain colour unnoticed.
            EXPECT_EQ(held->getColor(), color) << row << " rgb " << color.rgb();
            // Every cell of the area holds it, not only the first.
            const auto last = context(rect(2, 3, 2, 3));
            EXPECT_EQ(heldBy<core::IColorValue>(read(*last, row))->getColor(), color) << row;
        }
}

TEST_F(RangeColorsLinesFontsTest, TheAutomaticColourRemovesTheColour)
{
    const auto range = context(rect(1, 1, 1, 1));
    for (int row : kColorRows) {
        // Never set: the automatic colour.
        EXPECT_TRUE(heldBy<core::IColorValue>(read(*range, row))->getColor().isAuto()) << row;
        // A real colour goes in first, so that the automatic one has something to remove. A
        // default-constructed Color is the automatic colour.
        ASSERT_EQ(writeError(*range, row, tabra::test::colorValue(core::Color(9, 9, 9))), u"<no error>");
        ASSERT_EQ(writeError(*range, row, tabra::test::colorValue(core::Color())), u"<no error>");
        EXPECT_TRUE(heldBy<core::IColorValue>(read(*range, row))->getColor().isAuto()) << row;
    }
    // The cell keeps no colour property at all.
    core::Color stored;
    // The colour is read again through a separate range made by the document, past the property
    // interface. That range is a temporary, which lives to the end of this expression.
    EXPECT_TRUE(tabra::testing::RangeFixture::rangeBehind(documentRange(rect(1, 1, 1, 1)).get()).getBackColor(stored));
    EXPECT_TRUE(stored.isAuto());
}

TEST_F(RangeColorsLinesFontsTest, ColoursThatDifferOverTheAreaReadUndefined)
{
    const auto one = context(rect(1, 1, 1, 1));
    const auto other = context(rect(1, 2, 1, 2));
    ASSERT_EQ(writeError(*one, property::BackColor, tabra::test::colorValue(core::Color(10, 20, 30))), u"<no error>");
    ASSERT_EQ(writeError(*other, property::BackColor, tabra::test::colorValue(core::Color(30, 20, 10))), u"<no error>");
    // The third range covers both cells and reads them together; each cell alone would still
    // return its own colour.
    const auto both = context(rect(1, 1, 1, 2));
    EXPECT_TRUE(read(*both, property::BackColor).isUndefined());
    // The other colours agree (none is set) and read the automatic colour.
    EXPECT_TRUE(heldBy<core::IColorValue>(read(*both, property::TextColor))->getColor().isAuto());
}

TEST_F(RangeColorsLinesFontsTest, BorderLinesReadBackAsWritten)
{
    const auto range = context(rect(2, 2, 3, 3));
    // The lines differ in their numbers, and the last one also passes a fourth argument, so a part
    // lost on the way shows up in the comparison.
    const core::Y4Line lines[] = {
        core::Y4Line(1, 1, core::kDefaultLineStyleClass),
        core::Y4Line(2, 3, core::kDefaultLineStyleClass),
        core::Y4Line(5, 2, core::kDefaultLineStyleClass, 1),
    };
    for (int row : kBorderRows) {
        // No border yet: the default line.
        EXPECT_EQ(heldBy<core::ILineValue>(read(*range, row))->getLine(), core::Y4Line()) << row;
        for (const core::Y4Line& line : lines) {
            ASSERT_EQ(writeError(*range, row, tabra::test::lineValue(line)), u"<no error>") << row;
            EXPECT_EQ(heldBy<core::ILineValue>(read(*range, row))->getLine(), line) << row << " type " << line.type;
        }
    }
}

TEST_F(RangeColorsLinesFontsTest, OutlineDrawsTheGivenLinesOnTheEdges)
{
    const auto area = context(rect(1, 1, 2, 2));
    const core::Y4Line left(1, 1, core::kDefaultLineStyleClass), right(2, 4, core::kDefaultLineStyleClass),
        bottom(3, 2, core::kDefaultLineStyleClass);
    // The order is left, top, right, bottom, and the empty second value leaves the top out. The
    // area is two by two cells, so each cell has outer and inner edges.
    ASSERT_EQ(outlineError(*area, {core::GenericValue(tabra::test::lineValue(left)), core::GenericValue(),
                                   core::GenericValue(tabra::test::lineValue(right)),
                                   core::GenericValue(tabra::test::lineValue(bottom))}),
              u"<no error>");
    const auto topLeft = context(rect(1, 1, 1, 1));
    const auto bottomRight = context(rect(2, 2, 2, 2));
    // The left line is read at the first cell and the right and bottom lines at the last, since
    // those cells lie on the edges in question.
    EXPECT_EQ(heldBy<core::ILineValue>(read(*topLeft, property::LeftBorder))->getLine(), left);
    EXPECT_EQ(heldBy<core::ILineValue>(read(*bottomRight, property::RightBorder))->getLine(), right);
    EXPECT_EQ(heldBy<core::ILineValue>(read(*bottomRight, property::BottomBorder))->getLine(), bottom);
    // The side left out and the inner edges keep no border.
    EXPECT_EQ(heldBy<core::ILineValue>(read(*topLeft, property::TopBorder))->getLine(), core::Y4Line());
    // The right side of the first cell lies between two cells of the area, so Outline must not
    // touch it.
    EXPECT_EQ(heldBy<core::ILineValue>(read(*topLeft, property::RightBorder))->getLine(), core::Y4Line());
}

TEST_F(RangeColorsLinesFontsTest, OutlineRefusesAnArgumentThatIsNoLineBeforeDrawingAny)
{
    const auto area = context(rect(1, 1, 1, 1));
    const core::GenericValue line(tabra::test::lineValue(core::Y4Line(1, 1, core::kDefaultLineStyleClass)));
    const core::GenericValue color(tabra::test::colorValue(core::Color(1, 1, 1)));
    // The colour is the third argument, index 2 counted from 0. A lambda that captures nothing
    // converts to the function pointer messageOf() takes.
    const std::u16string third = messageOf([] { core::parameter_type_mismatch(2); });
    // The two arguments before the colour are valid lines. If Outline drew each one as it was
    // checked, the left and top borders would already be there in the loop below.
    EXPECT_EQ(outlineError(*area, {line, line, color, line}), third);
    for (int row : kBorderRows)
        EXPECT_EQ(heldBy<core::ILineValue>(read(*area, row))->getLine(), core::Y4Line()) << row;
}

TEST_F(RangeColorsLinesFontsTest, ValuesOfAnotherKindAreRefusedAndChangeNothing)
{
    const auto range = context(rect(1, 1, 1, 1));
    const std::u16string mismatch = messageOf(&core::property_type_mismatch);
    const core::Value color = tabra::test::colorValue(core::Color(4, 5, 6));
    const core::Value line = tabra::test::lineValue(core::Y4Line(2, 2, core::kDefaultLineStyleClass));
    const core::Value font = tabra::test::fontValue(core::Font());
    struct Case {
        int row;
        core::Value value;
    };
    // Each property gets a value of a kind it does not take, and a border is also given an empty
    // Value, which is refused just like a wrong one.
    const Case cases[] = {
        {property::BackColor, line}, {property::TextColor, font},  {property::LeftBorder, color},
        {property::TopBorder, font}, {property::Font, color},      {property::Font, line},
        {property::Picture, color},  {property::BottomBorder, core::Value()},
    };
    for (const Case& c : cases) EXPECT_EQ(writeError(*range, c.row, c.value), mismatch) << c.row;
    // The cell is new, so reading the automatic colour and the default line shows that the refused
    // writes left nothing behind.
    EXPECT_TRUE(heldBy<core::IColorValue>(read(*range, property::BackColor))->getColor().isAuto());
    EXPECT_EQ(heldBy<core::ILineValue>(read(*range, property::LeftBorder))->getLine(), core::Y4Line());
}

TEST_F(RangeColorsLinesFontsTest, AFontWithSizeAndBoldReadsBack)
{
    const auto range = context(rect(1, 1, 2, 2));
    struct Case {
        int32_t height;
        int32_t weight;
        uint8_t italic;
    };
    // Weight and italic vary separately from case to case, so a mix-up of the two would not go
    // unnoticed.
    const Case cases[] = {{140, core::kBoldFontWeight, 0}, {80, core::kNormalFontWeight, 1}, {240, core::kBoldFontWeight, 1}};
    for (const Case& c : cases) {
        core::Font font;
        font.logFont().height = c.height;
        font.logFont().weight = c.weight;
        font.logFont().italic = c.italic;
        ASSERT_EQ(writeError(*range, property::Font, tabra::test::fontValue(font)), u"<no error>");
        const auto held = heldBy<core::IFontValue>(read(*range, property::Font));
        ASSERT_TRUE(held);
        core::Font back;
        held->getFont(back);
        EXPECT_EQ(back.logFont().height, c.height);
        EXPECT_EQ(back.logFont().weight, c.weight);
        EXPECT_EQ(back.logFont().italic, c.italic);
        // No bit is set because all four cells got the same font, which leaves no attribute
        // undetermined.
        EXPECT_EQ(held->getUndeterminedMask(), 0u);
    }
}

TEST_F(RangeColorsLinesFontsTest, APictureFromAPngReadsBackItsBytes)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const std::vector<uint8_t> png = tabra::test::pngFromPython(7, 3);
    ASSERT_FALSE(png.empty()) << "python3 with PIL made no picture";
    // A PNG begins with these four bytes. The emptiness check above comes first because begin() +
    // 4 would run past the end of an empty vector.
    ASSERT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 4), (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
    const auto range = context(rect(1, 1, 1, 1));
    // Before the write a cell has no picture and reads Undefined, unlike colours and borders,
    // which read a default value.
    EXPECT_TRUE(read(*range, property::Picture).isUndefined());
    const core::Value picture(core::create_picture_value(core::Y4Picture::fromBytes(png)).get());
    ASSERT_EQ(writeError(*range, property::Picture, picture), u"<no error>");
    const auto held = heldBy<core::IPictureValue>(read(*range, property::Picture));
    ASSERT_TRUE(held);
    // The bytes must be identical, so the picture may not be encoded anew on its way through the
    // cell.
    EXPECT_EQ(held->getPicture().bytes(), png);
    EXPECT_EQ(*read(*range, property::Picture).getIValue()->getTypeGuid(), core::kPictureTypeId);
}

}  // namespace
