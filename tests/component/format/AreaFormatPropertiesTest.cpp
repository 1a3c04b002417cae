// The common gets, sets and resets of areas: the interface codes against what the cells store,
// what absent properties read as, colours of no colour, agreement over the area, texts and the
// fill type, fonts, and an area without a document.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "component/format/AreaFormatTestSupport.h"
#include "core/Color.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"
#include "core/Value.h"
#include "model/format/CellFormatProperties.h"
#include "model/undo/IChangeLog.h"

namespace tabra::test {
namespace {

// Sets properties on areas through IAreaFormat and checks the result from two sides: what single
// cells store, and what the matching get answers for the whole area. The fixture supplies the
// shared document, area() to make a format object for a reference, and cellFormat() and
// cellContent() to look at one cell without going through the area. Codes and colours run as
// parameterised suites, one test per table row, while smaller groups loop over local tables. Out
// values mostly start at something the get must not answer, so that a get which returns true
// without writing is noticed.
core::LocalWString neutral(std::u16string_view text) { return core::LocalWString(core::kNeutralLanguageKey, text); }

// One row of the code table. The code given, the value stored and the code read back are kept
// apart because they can all differ: vertical code 5 is stored as 8, and 8 reads back as 2.
struct CodeCase {
    const char* name;
    int property;
    // Pointers to interface methods let one test body serve all properties. The call needs the
    // outer parentheses, as in (format.get()->*c.set)(c.code), because a function call binds
    // tighter than ->*.
    void (IAreaFormat::*set)(uint32_t);
    bool (IAreaFormat::*get)(uint32_t&);
    uint32_t code;
    uint32_t stored;
    uint32_t readBack;
};

// Deriving from AreaFormatTest keeps the fixture's document and helpers, and WithParamInterface
// adds GetParam(). TEST_P and the instantiation below must both name this class, or the table
// would not reach the test.
class AreaFormatCodesTest : public AreaFormatTest, public ::testing::WithParamInterface<CodeCase> {};

// A code set on an area is stored in every cell as the table of codes says, and reads back as
// the code the stored value stands for (codes outside the table store their fallback).
TEST_P(AreaFormatCodesTest, SetStoresTheCodesValueInEveryCellAndReadsItBack)
{
    const CodeCase& c = GetParam();
    const core::ComPtr<IAreaFormat> format = area(rect(1, 1, 2, 3));
    (format.get()->*c.set)(c.code);
    // All six cells are checked, rows 1 to 2 by columns 1 to 3. Presence is asserted apart from
    // the value because 0 is a legal stored value: HorizontalLeft stores 0, which a cell lacking
    // the property could otherwise be mistaken for.
    for (int32_t row = 1; row <= 2; ++row)
        for (int32_t column = 1; column <= 3; ++column) {
            uint32_t stored = 0;
            ASSERT_TRUE(cellFormat(row, column).getProperty(c.property, stored)) << row << "," << column;
            EXPECT_EQ(stored, c.stored) << row << "," << column;
        }
    // 99 is no row's expected code, so the comparison fails if the get answers true but leaves the
    // out value alone.
    uint32_t read = 99;
    ASSERT_TRUE((format.get()->*c.get)(read));
    EXPECT_EQ(read, c.readBack);
}

// These names only shorten the table. With auto the pointer type comes from the method itself,
// which works as long as the method is not overloaded.
constexpr auto kSetHorizontal = &IAreaFormat::setHorizontalAlignment;
constexpr auto kGetHorizontal = &IAreaFormat::getHorizontalAlignment;
constexpr auto kSetVertical = &IAreaFormat::setVerticalAlignment;
constexpr auto kGetVertical = &IAreaFormat::getVerticalAlignment;
constexpr auto kSetPicHorizontal = &IAreaFormat::setPicHorizontalAlignment;
constexpr auto kGetPicHorizontal = &IAreaFormat::getPicHorizontalAlignment;
constexpr auto kSetPicVertical = &IAreaFormat::setPicVerticalAlignment;
constexpr auto kGetPicVertical = &IAreaFormat::getPicVerticalAlignment;

// Each alignment has a row with a code outside its table: horizontal 7 falls back to 0, vertical 5
// and picture vertical 3 to the stored value 8, which is code 2. The remaining properties store
// the number as given. The first member of a row becomes the end of the test's name, so it has to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, AreaFormatCodesTest,
    ::testing::Values(
        CodeCase{"HorizontalLeft", kPropHorizontalAlignment, kSetHorizontal, kGetHorizontal, 0, 0, 0},
        CodeCase{"HorizontalCentre", kPropHorizontalAlignment, kSetHorizontal, kGetHorizontal, 1, 6, 1},
        CodeCase{"HorizontalRight", kPropHorizontalAlignment, kSetHorizontal, kGetHorizontal, 2, 2, 2},
        CodeCase{"HorizontalJustify", kPropHorizontalAlignment, kSetHorizontal, kGetHorizontal, 3, 4, 3},
        CodeCase{"HorizontalAuto", kPropHorizontalAlignment, kSetHorizontal, kGetHorizontal, 4, 5, 4},
        CodeCase{"HorizontalUnknown", kPropHorizontalAlignment, kSetHorizontal, kGetHorizontal, 7, 0, 0},
        CodeCase{"VerticalTop", kPropVerticalAlignment, kSetVertical, kGetVertical, 0, 0, 0},
        CodeCase{"VerticalCentre", kPropVerticalAlignment, kSetVertical, kGetVertical, 1, 24, 1},
        CodeCase{"VerticalBottom", kPropVerticalAlignment, kSetVertical, kGetVertical, 2, 8, 2},
        CodeCase{"VerticalUnknown", kPropVerticalAlignment, kSetVertical, kGetVertical, 5, 8, 2},
        CodeCase{"PictureHorizontalCentre", kPropPicHorizontalAlignment, kSetPicHorizontal, kGetPicHorizontal, 1, 6, 1},
        CodeCase{"PictureHorizontalUnknown", kPropPicHorizontalAlignment, kSetPicHorizontal, kGetPicHorizontal, 9, 0, 0},
        CodeCase{"PictureVerticalCentre", kPropPicVerticalAlignment, kSetPicVertical, kGetPicVertical, 1, 24, 1},
        CodeCase{"PictureVerticalUnknown", kPropPicVerticalAlignment, kSetPicVertical, kGetPicVertical, 3, 8, 2},
        CodeCase{"Pattern", kPropPattern, &IAreaFormat::setPattern, &IAreaFormat::getPattern, 7, 7, 7},
        CodeCase{"FillType", kPropFillType, &IAreaFormat::setFillType, &IAreaFormat::getFillType, 2, 2, 2},
        CodeCase{"Indent", kPropIndent, &IAreaFormat::setIndent, &IAreaFormat::getIndent, 3, 3, 3},
        CodeCase{"AutoIndent", kPropAutoIndent, &IAreaFormat::setAutoIndent, &IAreaFormat::getAutoIndent, 2, 2, 2},
        CodeCase{"ColumnSizeChange", kPropColumnSizeChange, &IAreaFormat::setColumnSizeChange,
                 &IAreaFormat::getColumnSizeChange, 1, 1, 1},
        CodeCase{"PictureSizeMode", kPropPictureSizeMode, &IAreaFormat::setPictureSizeMode,
                 &IAreaFormat::getPictureSizeMode, 0, 0, 0},
        CodeCase{"TextPosition", kPropTextPosition, &IAreaFormat::setTextPosition, &IAreaFormat::getTextPosition, 1, 1,
                 1}),
    [](const ::testing::TestParamInfo<CodeCase>& param) { return std::string(param.param.name); });

// A number that does not fit the property's field is refused before anything changes.
TEST_F(AreaFormatTest, NumbersThatDoNotFitTheirFieldAreRefusedAndChangeNothing)
{
    const core::ComPtr<IAreaFormat> format = area(rect(0, 0, 1, 1));
    // A valid pattern goes in first, so that a refused set can be told from one that removed or
    // replaced the value.
    format->setPattern(3);
    // The refused sets run while a step is being recorded, and the step is ended normally after
    // the exceptions. The checks that follow look at the document, not at the step.
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    // 256 is one more than 255, the number an absent pattern reads as. It has to be refused, not
    // cut down to its low bits, which would give 0.
    EXPECT_THROW(format->setPattern(256), core::Exception);
    EXPECT_THROW(format->setTextPlacement(1000), core::Exception);
    EXPECT_THROW(format->setColumnSizeChange(0x10000), core::Exception);
    step->endRecording();
    uint32_t pattern = 0;
    ASSERT_TRUE(format->getPattern(pattern));
    EXPECT_EQ(pattern, 3u);
    // Text placement had no value before, so here an unchanged cell means an absent property,
    // whereas for the pattern it means the earlier 3.
    EXPECT_FALSE(cellFormat(1, 1).hasProperty(kPropTextPlacement));
}

// Stored values outside the table of codes read as the fallback code.
TEST_F(AreaFormatTest, StoredAlignmentsOutsideTheTableReadAsTheFallbackCodes)
{
    struct Case {
        int property;
        uint32_t stored;
        uint32_t code;
    };
    // The last row is the contrast: 24 is in the table and reads as 1. As 24 is 16 + 8, the row
    // with 16 alone, which must read as 2, shows that the whole stored value is matched and not a
    // single bit of it.
    const Case cases[] = {{kPropHorizontalAlignment, 1, 0}, {kPropHorizontalAlignment, 3, 0},
                          {kPropHorizontalAlignment, 7, 0}, {kPropVerticalAlignment, 3, 2},
                          {kPropVerticalAlignment, 16, 2},  {kPropVerticalAlignment, 24, 1}};
    for (const Case& c : cases) {
        // The value is written through the cell's record because the area's set could not store
        // it: it turns unknown codes into their fallback first. The handle is filled by
        // getOrAddCell, changed, and then handed to applyRecordFormat. All cases reuse cell 0,0,
        // each overwriting the property it is about to read.
        CellFormatRef handle(nullptr, nullptr);
        document->getOrAddCell(handle, 0, 0);
        handle.format().setProperty(c.property, c.stored);
        document->applyRecordFormat(handle);
        const core::ComPtr<IAreaFormat> format = area(rect(0, 0, 0, 0));
        uint32_t code = 99;
        // Only the chosen get is called, so code holds the answer for the property this case
        // stored.
        ASSERT_TRUE(c.property == kPropHorizontalAlignment ? format->getHorizontalAlignment(code)
                                                           : format->getVerticalAlignment(code));
        EXPECT_EQ(code, c.code) << "property " << c.property << " stored " << c.stored;
    }
}

// What an area of a new document, whose cells have none of these properties, reads.
TEST_F(AreaFormatTest, AbsentPropertiesReadAsTheirDefaults)
{
    const core::ComPtr<IAreaFormat> format = area(rect(2, 2, 4, 5));
    struct Case {
        const char* name;
        bool (IAreaFormat::*get)(uint32_t&);
        uint32_t expected;
    };
    // An absent property is not the same as a stored 0. Horizontal alignment reads 4 when absent
    // but 0 when 0 is stored, and the pattern reads 255 when absent. Code that treats a missing
    // value as zero would break the first seven rows.
    const Case numbers[] = {
        {"horizontal alignment", &IAreaFormat::getHorizontalAlignment, 4},
        {"vertical alignment", &IAreaFormat::getVerticalAlignment, 2},
        {"picture horizontal alignment", &IAreaFormat::getPicHorizontalAlignment, 4},
        {"picture vertical alignment", &IAreaFormat::getPicVerticalAlignment, 2},
        {"pattern", &IAreaFormat::getPattern, 255},
        {"picture size mode", &IAreaFormat::getPictureSizeMode, 2},
        {"text position", &IAreaFormat::getTextPosition, 5},
        {"fill type", &IAreaFormat::getFillType, 0},
        {"indent", &IAreaFormat::getIndent, 0},
        {"details use", &IAreaFormat::getDetailsUse, 0},
    };
    for (const Case& c : numbers) {
        uint32_t value = 77;
        EXPECT_TRUE((format.get()->*c.get)(value)) << c.name;
        EXPECT_EQ(value, c.expected) << c.name;
    }
    // The get stands left of &&, so it has written the flag before the flag is read. The flag is
    // set to true again before the contains-value check, since the expected answer there is false.
    bool flag = false;
    EXPECT_TRUE(format->getProtection(flag) && flag) << "protection";
    EXPECT_TRUE(format->getVisible(flag) && flag) << "visible";
    flag = true;
    EXPECT_TRUE(format->getContainsValue(flag) && !flag) << "contains value";

    // For these properties too, absence is a successful answer with an empty value, not false.
    // Each out value starts non-empty, so the get has to clear it.
    core::LocalWString text = neutral(u"x");
    EXPECT_TRUE(format->getFormat(text) && text.empty()) << "format";
    std::u16string parameter = u"x";
    EXPECT_TRUE(format->getDetailParameter(parameter) && parameter.empty()) << "detail parameter";
    GUID control = core::guid("{11111111-2222-3333-4444-555555555555}");
    EXPECT_TRUE(format->getControlType(control) && control == core::kUUIDNull) << "control type";
    core::TypeDomainPattern pattern(core::kStringTypeId);
    EXPECT_TRUE(format->getValueType(pattern) && pattern.isEmpty()) << "value type";
    core::GenericValue details(core::Value(u"x"));
    EXPECT_TRUE(format->getDetails(details) && details.isUndefined()) << "details";
}

using ColorGet = bool (IAreaFormat::*)(core::Color&);
using ColorSet = void (IAreaFormat::*)(const core::Color&);
using Reset = void (IAreaFormat::*)();

// One colour property with its three methods. The property must be the one those methods work on,
// because the test uses it to look into the cells directly.
struct ColorCase {
    const char* name;
    int property;
    ColorGet get;
    ColorSet set;
    Reset reset;
};

class AreaFormatColorTest : public AreaFormatTest, public ::testing::WithParamInterface<ColorCase> {};

// A colour reads back from the document's pool; the colour of no colour (kind 4) is what an
// absent colour reads as, and setting it removes the colour as the reset does.
TEST_P(AreaFormatColorTest, NoColourReadsAsKindFourAndSettingItRemovesTheColour)
{
    const ColorCase& c = GetParam();
    const core::ComPtr<IAreaFormat> format = area(rect(0, 0, 1, 1));
    // Starting from a real colour shows that the get overwrites the out value with the colour of
    // no colour when the cells have none.
    core::Color read(10, 20, 30);
    ASSERT_TRUE((format.get()->*c.get)(read));
    EXPECT_EQ(read.kind(), core::Color::kAutoColor);
    EXPECT_EQ(read.id(), core::kNullCompositeID);

    const core::Color red(200, 10, 10);
    (format.get()->*c.set)(red);
    // The cell holds an index into the document's colour pool, not the colour. The test therefore
    // asks the cell only whether the property is there, and compares the colour itself through the
    // get.
    EXPECT_TRUE(cellFormat(1, 1).hasProperty(c.property));
    ASSERT_TRUE((format.get()->*c.get)(read));
    EXPECT_EQ(read, red);

    (format.get()->*c.set)(core::Color());
    // Opposite corners of the area are checked: setting no colour has to remove the property, not
    // store an index to an empty colour.
    EXPECT_FALSE(cellFormat(0, 0).hasProperty(c.property));
    EXPECT_FALSE(cellFormat(1, 1).hasProperty(c.property));
    ASSERT_TRUE((format.get()->*c.get)(read));
    EXPECT_EQ(read, core::Color());

    (format.get()->*c.set)(red);
    (format.get()->*c.reset)();
    // Red was set again just before the reset, so the property's absence here is the reset's doing
    // and not left over from the step above.
    EXPECT_FALSE(cellFormat(1, 1).hasProperty(c.property));
}

INSTANTIATE_TEST_SUITE_P(
    Colors, AreaFormatColorTest,
    ::testing::Values(ColorCase{"Back", kPropBackColor, &IAreaFormat::getBackColor, &IAreaFormat::setBackColor,
                                &IAreaFormat::resetBackColor},
                      ColorCase{"Border", kPropBorderColor, &IAreaFormat::getBorderColor, &IAreaFormat::setBorderColor,
                                &IAreaFormat::resetBorderColor},
                      ColorCase{"Text", kPropTextColor, &IAreaFormat::getTextColor, &IAreaFormat::setTextColor,
                                &IAreaFormat::resetTextColor},
                      ColorCase{"Pattern", kPropPatternColor, &IAreaFormat::getPatternColor,
                                &IAreaFormat::setPatternColor, &IAreaFormat::resetPatternColor}),
    [](const ::testing::TestParamInfo<ColorCase>& param) { return std::string(param.param.name); });

// Protection and visibility are the negations of the stored flags.
TEST_F(AreaFormatTest, ProtectionIsStoredNegated)
{
    const core::ComPtr<IAreaFormat> format = area(rect(0, 0, 0, 1));
    format->setProtection(true);
    // Starting at 1 makes sure the 0 really comes from the cell. Protection true is stored as 0
    // and false as 1, which agrees with a cell without the flag reading as protected.
    uint32_t stored = 1;
    ASSERT_TRUE(cellFormat(0, 1).getProperty(kPropProtection, stored));
    EXPECT_EQ(stored, 0u);
    bool read = false;
    ASSERT_TRUE(format->getProtection(read));
    EXPECT_TRUE(read);
    format->setProtection(false);
    ASSERT_TRUE(cellFormat(0, 0).getProperty(kPropProtection, stored));
    EXPECT_EQ(stored, 1u);
    ASSERT_TRUE(format->getProtection(read));
    EXPECT_FALSE(read);
}

// A property that differs over the area reads false and leaves the out value; after a set over
// the whole area it reads the value given; after a reset the cells show the row format again.
TEST_F(AreaFormatTest, DifferingCellsReadFalseUntilASetAndAResetShowsTheRowFormat)
{
    const core::ComPtr<IAreaFormat> format = area(rect(3, 0, 3, 2));
    format->setText(neutral(u"cells"));
    // Only the first of the three cells gets an indent. A cell with the property next to cells
    // without it already counts as a difference, so no second value is needed to make the get
    // answer false.
    area(rect(3, 0, 3, 0))->setIndent(4);
    uint32_t indent = 99;
    EXPECT_FALSE(format->getIndent(indent));
    EXPECT_EQ(indent, 99u);
    EXPECT_FALSE(format->isPropertyCommon(kPropIndent));

    format->setIndent(6);
    ASSERT_TRUE(format->getIndent(indent));
    EXPECT_EQ(indent, 6u);
    EXPECT_TRUE(format->isPropertyCommon(kPropIndent));

    // The row gets its indent before the cells are reset. Afterwards the cell holds none of its
    // own, so the 2 that is read can only come from the row.
    area(rows(3, 3))->setIndent(2);
    format->resetIndent();
    EXPECT_FALSE(cellFormat(3, 1).hasProperty(kPropIndent));
    ASSERT_TRUE(format->getIndent(indent));
    EXPECT_EQ(indent, 2u);
}

// The text of a one-cell rectangle is the cell's own; a larger area with different texts has
// none in common until the text is set over it.
TEST_F(AreaFormatTest, TextOfOneCellIsItsOwnAndDifferentTextsHaveNoCommonText)
{
    area(rect(1, 1, 1, 1))->setText(neutral(u"first"));
    area(rect(1, 2, 1, 2))->setText(neutral(u"second"));
    core::LocalWString text;
    ASSERT_TRUE(area(rect(1, 2, 1, 2))->getText(text));
    EXPECT_EQ(text, neutral(u"second"));
    // Nothing was ever written to this cell. Its text is empty and the get still answers true;
    // false is the answer for cells that disagree, as with the two texts below.
    ASSERT_TRUE(area(rect(5, 5, 5, 5))->getText(text));
    EXPECT_TRUE(text.empty());

    const core::ComPtr<IAreaFormat> both = area(rect(1, 1, 1, 2));
    EXPECT_FALSE(both->getText(text));
    both->setText(neutral(u"same"));
    ASSERT_TRUE(both->getText(text));
    EXPECT_EQ(text, neutral(u"same"));
    EXPECT_EQ(cellContent(1, 1).getLocalString(), neutral(u"same"));
    // The count is one per set, not one per cell: the set changed two cells. The earlier sets went
    // through other format objects, and the gets on this one add nothing.
    EXPECT_EQ(TestArea::of(*both).notifyCount, 1);
    EXPECT_GT(TestArea::of(*both).refreshCount, 0) << "the area is brought up to date";
}

// Giving an area a text takes its fill type back to the default; the plain text leaves it.
TEST_F(AreaFormatTest, SetTextRemovesTheFillTypeAndSetTextStringKeepsIt)
{
    const core::ComPtr<IAreaFormat> format = area(rect(0, 0, 1, 0));
    format->setFillType(1);
    // The plain text is set while the fill type is present, so the check that follows sees whether
    // it survives. Only then does setText run, which must remove it from both cells; the reading
    // of 0 at the end is the default for an absent fill type.
    format->setTextString(u"Parameter");
    EXPECT_TRUE(cellFormat(1, 0).hasProperty(kPropFillType));
    std::u16string plain;
    ASSERT_TRUE(format->getTextString(plain));
    EXPECT_EQ(plain, u"Parameter");

    format->setText(neutral(u"text"));
    EXPECT_FALSE(cellFormat(0, 0).hasProperty(kPropFillType));
    EXPECT_FALSE(cellFormat(1, 0).hasProperty(kPropFillType));
    uint32_t fillType = 9;
    ASSERT_TRUE(format->getFillType(fillType));
    EXPECT_EQ(fillType, 0u);
}

// The font read is the cell's resolved font in a platform font value, with the parts that
// differ; a set applies only the parts the value determines.
TEST_F(AreaFormatTest, FontReadsTheResolvedFontAndSetAppliesTheDeterminedParts)
{
    const core::ComPtr<IAreaFormat> format = area(rect(0, 0, 0, 1));
    core::Font bold;
    bold.logFont().weight = 700;
    const core::ComPtr<TestFontValue> given(new core::Object<TestFontValue>());
    given->font = bold;
    // Bits in the mask mark parts the value leaves undetermined. With every bit set except the
    // weight's, only the weight 700 may be applied, and the rest of the given font must be
    // ignored.
    given->mask = ~core::kFontWeight;
    format->setFont(given.get());

    core::ComPtr<IUnknown> answer;
    ASSERT_TRUE(format->getFont(answer));
    const core::ComPtr<core::IFontValue> read = core::query<core::IFontValue>(answer);
    ASSERT_TRUE(read);
    core::Font font;
    read->getFont(font);
    EXPECT_EQ(font.logFont().weight, 700);
    // Both cells have the same font, so no part is reported as undetermined.
    EXPECT_EQ(read->getUndeterminedMask(), 0u);
    // The second cell's font is asked from the document, which shows that the set went beyond the
    // first cell without relying on the area's own get.
    core::Font cell;
    document->getEffectiveCellFont(0, 1, cell);
    EXPECT_EQ(cell.logFont().weight, 700);

    // The document stands in for an object that is no font value. Such an object is refused with
    // an exception, not silently ignored.
    EXPECT_THROW(format->setFont(document.get()), core::Exception);
}

using StringGet = bool (IAreaFormat::*)(std::u16string&);
using StringSet = void (IAreaFormat::*)(std::u16string_view);

// The string properties of the content record: set over the area, read back, and reset (or set
// empty) so that no cell has them.
TEST_F(AreaFormatTest, ContentStringsAreSetReadAndRemovedOverTheWholeArea)
{
    struct Case {
        const char* name;
        int property;
        StringGet get;
        StringSet set;
        Reset reset;
    };
    const Case cases[] = {
        {"detail parameter", ContentRecord::kDetailParameter, &IAreaFormat::getDetailParameter,
         &IAreaFormat::setDetailParameter, &IAreaFormat::resetDetailParameter},
        {"picture parameter", ContentRecord::kPictureParameter, &IAreaFormat::getPictureParameter,
         &IAreaFormat::setPictureParameter, &IAreaFormat::resetPictureParameter},
        {"text string", ContentRecord::kText, &IAreaFormat::getTextString, &IAreaFormat::setTextString,
         &IAreaFormat::resetTextString},
    };
    const core::ComPtr<IAreaFormat> format = area(rect(0, 0, 1, 2));
    // The cases share one area, and each pass ends with its property removed. The last cell is
    // checked after the set and the first after the reset. Setting an empty string must leave the
    // same state as a reset: no property at all, not an empty one.
    for (const Case& c : cases) {
        (format.get()->*c.set)(u"Name");
        EXPECT_TRUE(cellContent(1, 2).hasProperty(c.property)) << c.name;
        std::u16string read;
        ASSERT_TRUE((format.get()->*c.get)(read)) << c.name;
        EXPECT_EQ(read, u"Name") << c.name;
        (format.get()->*c.reset)();
        EXPECT_FALSE(cellContent(0, 0).hasProperty(c.property)) << c.name;
        ASSERT_TRUE((format.get()->*c.get)(read)) << c.name;
        EXPECT_TRUE(read.empty()) << c.name;
        (format.get()->*c.set)(u"Name");
        (format.get()->*c.set)(u"");
        EXPECT_FALSE(cellContent(1, 0).hasProperty(c.property)) << c.name;
    }

    format->setNote(neutral(u"note"));
    core::LocalWString note;
    ASSERT_TRUE(format->getNote(note));
    EXPECT_EQ(note, neutral(u"note"));
    // The reset touches one cell of six. The other five keep the note, so the area no longer has a
    // common one and the get answers false, although only one text is left.
    area(rect(0, 0, 0, 0))->resetNote();
    EXPECT_FALSE(format->getNote(note)) << "one cell has no note";
    EXPECT_FALSE(cellContent(0, 0).hasProperty(ContentRecord::kNote));
}

// A value type without a value reads as the empty value of that type; a typed value as itself.
TEST_F(AreaFormatTest, TypedValueOfACellWithOnlyAValueTypeIsTheTypesEmptyValue)
{
    const core::ComPtr<IAreaFormat> format = area(rect(2, 2, 3, 2));
    core::GenericValue value(core::Value(u"x"));
    ASSERT_TRUE(format->getTypedValue(value));
    EXPECT_TRUE(value.isUndefined());
    format->setValueType(core::TypeDomainPattern(core::kStringTypeId));
    ASSERT_TRUE(format->getTypedValue(value));
    // The type check is what tells this empty string from the undefined value read before the
    // value type was set.
    EXPECT_TRUE(value.isString());
    EXPECT_EQ(value.getString(), u"");
    format->setTypedValue(core::GenericValue(core::Value(u"typed")));
    ASSERT_TRUE(format->getTypedValue(value));
    EXPECT_EQ(value.getString(), u"typed");
    format->resetTypedValue();
    EXPECT_FALSE(cellContent(3, 2).hasProperty(ContentRecord::kTypedValue));
}

// Without a document every get answers false, and sets and resets change nothing.
TEST_F(AreaFormatTest, WithoutADocumentGetsAnswerFalseAndSetsDoNothing)
{
    // The reference is a valid rectangle, so the false answers below are due to the missing
    // document and not to the area.
    const core::ComPtr<IAreaFormat> format = TestArea::make(nullptr, rect(0, 0, 1, 1));
    uint32_t number = 0;
    bool flag = false;
    core::Color color;
    core::LocalWString text;
    std::u16string plain;
    core::Y4Line line;
    core::Y4Picture picture;
    double size = 0;
    core::ComPtr<IUnknown> font;
    EXPECT_FALSE(format->getHorizontalAlignment(number));
    EXPECT_FALSE(format->getPattern(number));
    EXPECT_FALSE(format->getProtection(flag));
    EXPECT_FALSE(format->getMarkIncomplete(flag));
    EXPECT_FALSE(format->getBackColor(color));
    EXPECT_FALSE(format->getText(text));
    // With a document, an unnamed rectangle would still answer with its row and column name;
    // without one there is no name at all.
    EXPECT_FALSE(format->getName(plain));
    EXPECT_FALSE(format->getFont(font));
    EXPECT_FALSE(format->getLeftBorder(line));
    EXPECT_FALSE(format->getPicture(picture));
    EXPECT_FALSE(format->getRowHeight(size));
    // This get has no out value, so false stands both for a flag that is not set and for a missing
    // document.
    EXPECT_FALSE(format->getPageTop());
    EXPECT_FALSE(format->isPropertyCommon(kPropFont));
    format->setText(neutral(u"x"));
    format->setBackColor(core::Color(1, 2, 3));
    format->setName(u"Name");
    format->clear(0xFFFFFFFFu);
    format->merge();
    format->setRowHeight(10);
    format->applyFormatOf(format.get(), 0xFFFFFFFFu);
    // None of the calls above may announce a change, whereas a set that reaches a document counts
    // one notification.
    EXPECT_EQ(TestArea::of(*format).notifyCount, 0);
    // The rectangle starts as zeros, so the four -1 bounds have to be written by the call. The
    // kind below is still 3, that of a rectangle, because it depends on the reference and not on a
    // document.
    core::Rect used{};
    format->getUsedRect(used);
    EXPECT_EQ(used, (core::Rect{-1, -1, -1, -1}));
    EXPECT_EQ(format->getAreaKind(), 3u);
}

}  // namespace
}  // namespace tabra::test
