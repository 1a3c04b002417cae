// XF records of formats: alignment, rotation, wrap, indent, borders, fill, the used-attribute
// flags, the XF table and the defaults every sheet starts with.
#include "export/excel/cellformats/XlsCellFormats.h"

#include <gtest/gtest.h>

#include "core/Line.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/cellformats/XlsDefaultStyles.h"
#include "export/excel/fonts/XlsFonts.h"
#include "export/excel/palette/XlsPalette.h"
#include "export/excel/records/XlsRecordPool.h"
#include "model/DocumentTestSupport.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"

namespace tabra {
namespace {

// The fields of an XF body.
struct Xf {
    // The type word tells cell formats from style formats: the tests expect 0x0001 for a cell XF
    // and 0xFFF5 for a style XF.
    uint16_t font, numberFormat, type;
    // The flags in used are 0x04 for the number format, 0x08 for the font, 0x10 for the alignment,
    // 0x20 for the borders and 0x40 for the fill.
    uint8_t horizontal, wrap, vertical, rotation, indent, used;
    uint8_t left, right, top, bottom;
    // Palette slots, not RGB values: 8 is the first colour of the palette, 64 the window's text
    // colour and 65 its background.
    uint8_t leftColor, rightColor, topColor, bottomColor, fill, foreground, background;
};

// Unpacks the 20 body bytes by shift and mask, apart from the code that packs them, so an error in
// the packing shows up. Byte 6, for example, holds three fields: 0x2A gives horizontal 2, wrap 1
// and vertical 2.
Xf fieldsOf(const XfBody& xf)
{
    // From the low end: four line styles of 4 bits, then the left and right colours of 7 bits
    // each. The two top bits aren't read.
    const uint32_t borders = loadU32(xf.data() + 10);
    // The top and bottom colours take the low 14 bits and the fill pattern the six highest; the
    // bits between them aren't read.
    const uint32_t colors = loadU32(xf.data() + 14);
    const uint16_t fillColors = loadU16(xf.data() + 18);
    return Xf{loadU16(xf.data()),
              loadU16(xf.data() + 2),
              loadU16(xf.data() + 4),
              static_cast<uint8_t>(xf[6] & 7),
              static_cast<uint8_t>(xf[6] >> 3 & 1),
              static_cast<uint8_t>(xf[6] >> 4 & 7),
              xf[7],
              static_cast<uint8_t>(xf[8] & 15),
              xf[9],
              static_cast<uint8_t>(borders & 15),
              static_cast<uint8_t>(borders >> 4 & 15),
              static_cast<uint8_t>(borders >> 8 & 15),
              static_cast<uint8_t>(borders >> 12 & 15),
              static_cast<uint8_t>(borders >> 16 & 0x7F),
              static_cast<uint8_t>(borders >> 23 & 0x7F),
              static_cast<uint8_t>(colors & 0x7F),
              static_cast<uint8_t>(colors >> 7 & 0x7F),
              static_cast<uint8_t>(colors >> 26),
              static_cast<uint8_t>(fillColors & 0x7F),
              static_cast<uint8_t>(fillColors >> 7 & 0x7F)};
}

TEST(XlsCellFormats, RotationsBorderStylesAndFillPatternsFollowTheirTables)
{
    // The input is in tenths of a degree and is first brought into one turn: -900 counts as 2700
    // and 7650 as 450. An XF holds 0 to 90 for upward turns and 91 to 180 for downward ones, so
    // 3150, 45 degrees downward, gives 90 + 45 = 135. Angles in the left half can't be stored and
    // go to the nearest upright: 1350 to 90, 1800 and 2690 to 180.
    const std::pair<int32_t, uint8_t> rotations[] = {{0, 0},     {450, 45},  {890, 89},  {900, 90},  {1350, 90},
                                                     {1800, 180}, {2690, 180}, {2700, 180}, {3150, 135}, {3590, 91},
                                                     {3600, 0},  {-900, 180}, {-450, 135}, {7650, 45}};
    for (const auto& [orientation, rotation] : rotations) EXPECT_EQ(xfRotation(orientation), rotation) << orientation;

    struct Border {
        uint32_t kind, width;
        uint8_t style;
    };
    // Kind, width, expected XF style. Width matters for some kinds: kind 1 goes from thin (1) over
    // medium (2) to thick (5), while kind 3 is double (6) at any width tested. Width 0 counts as 1
    // for kind 1, and the kinds 0 and 7 give no line.
    const Border borders[] = {{1, 0, 1}, {1, 1, 1}, {1, 2, 2}, {1, 3, 5}, {2, 1, 7}, {2, 2, 4}, {4, 1, 7}, {4, 3, 4},
                              {3, 1, 6}, {3, 4, 6}, {5, 1, 3}, {5, 2, 8}, {6, 1, 3}, {6, 3, 8}, {0, 1, 0}, {7, 1, 0}};
    for (const Border& b : borders) EXPECT_EQ(xfBorderStyle(b.kind, b.width), b.style) << b.kind << " " << b.width;

    // 0 and the values from 16 up give a solid fill (1). Two pairs share a result: 8 and 12 give
    // 8, 9 and 13 give 7.
    const std::pair<uint32_t, uint8_t> patterns[] = {{0, 1},  {255, 1}, {16, 1}, {17, 1}, {99, 1}, {1, 3},   {2, 2},
                                                     {3, 4},  {4, 15},  {5, 16}, {6, 6},  {7, 5},  {8, 8},   {12, 8},
                                                     {9, 7},  {13, 7},  {10, 9}, {11, 11}, {14, 14}, {15, 13}};
    for (const auto& [pattern, fill] : patterns) EXPECT_EQ(xfFillPattern(pattern), fill) << pattern;
}

// Keeps a document and the tables that XF building fills. The palette and pools live as long as
// one test, so slots and indexes carry over between the calls within it.
class XlsCellFormatRecords : public testing::Test {
protected:
    // Returns the colour's index in the document's table, which is what the format properties
    // hold; the RGB value itself never goes into a CellFormat.
    uint32_t color(uint8_t red, uint8_t green, uint8_t blue) { return static_cast<uint32_t>(document->addColor(core::Color(red, green, blue))); }
    uint32_t line(uint32_t kind, uint32_t width)
    {
        return static_cast<uint32_t>(document->addLine(core::Y4Line(kind, width, core::kDefaultLineStyleClass)));
    }
    // Starts from a fresh template each time, so fields the format doesn't set show the template's
    // values. The font index 7 is a marker: it turns up in the result just when the format has a
    // font property, and otherwise the font stays 0.
    Xf built(const CellFormat& format, std::optional<uint16_t> numberFormat = std::nullopt, const XfOptions& options = {})
    {
        XfBody xf = cellXfTemplate();
        buildXf(*document, format, 7, numberFormat, xf, options, palette);
        return fieldsOf(xf);
    }

    // Members are built in this order and destroyed in reverse, so the process object exists
    // before the document and outlives it.
    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document = test::newDocument();
    XlsPalette palette;
    XlsRecordPool fonts{kMaxXlsFonts};
    XlsRecordPool xfs{kMaxXlsCellFormats};
};

TEST_F(XlsCellFormatRecords, AnEmptyFormatIsTheTemplateWithGeneralAlignment)
{
    const Xf xf = built(CellFormat());
    EXPECT_EQ(xf.type, 0x0001);
    EXPECT_EQ(xf.font, 0);
    EXPECT_EQ(xf.horizontal, 0);
    // Vertical 2 is bottom alignment. It comes from the template, so the alignment flag stays
    // clear.
    EXPECT_EQ(xf.vertical, 2);
    EXPECT_EQ(xf.used, 0);
    EXPECT_EQ(xf.fill, 0);
    EXPECT_EQ(xf.foreground, 64);
    EXPECT_EQ(xf.background, 65);
}

TEST_F(XlsCellFormatRecords, FontNumberFormatAndAlignmentSetTheirFlags)
{
    const Xf font = built(test::formatWith(kPropTextColor, color(1, 2, 3)), 164);
    EXPECT_EQ(font.font, 7);
    EXPECT_EQ(font.numberFormat, 164);
    // The alignment flag 0x10 is missing although horizontal becomes 1: an alignment that follows
    // from the number format alone isn't marked as used.
    EXPECT_EQ(font.used, 0x08 | 0x04);
    EXPECT_EQ(font.horizontal, 1);  // a number format without a value: left

    struct Case {
        CellFormat format;
        std::optional<uint16_t> numberFormat;
        // The first member turns wrapping on, the second gives horizontal 6, centred across the
        // selection, and the third is the outline level, empty here.
        XfOptions options;
        uint8_t horizontal, wrap, vertical, rotation, used;
    };
    // Automatic alignment depends on the number format: without one it gives left (1), with one
    // right (3). A value with a number format but no alignment property is also put right, yet
    // without the flag 0x10. Text placement 3 wraps and 2 doesn't, but both set the flag;
    // placement 1 doesn't undo the wrap option. The vertical code 5 falls back to bottom (2).
    const Case cases[] = {
        {test::formatWith(kPropHorizontalAlignment, kAlignLeft), {}, {}, 1, 0, 2, 0, 0x10},
        {test::formatWith(kPropHorizontalAlignment, kAlignRight), {}, {}, 3, 0, 2, 0, 0x10},
        {test::formatWith(kPropHorizontalAlignment, kAlignJustify), {}, {}, 5, 0, 2, 0, 0x10},
        {test::formatWith(kPropHorizontalAlignment, kAlignAutomatic), {}, {}, 1, 0, 2, 0, 0x10},
        {test::formatWith(kPropHorizontalAlignment, kAlignAutomatic), 2, {}, 3, 0, 2, 0, 0x14},
        {test::formatWith(kPropHorizontalAlignment, kAlignCenter), {}, {}, 2, 0, 2, 0, 0x10},
        {test::formatWith(kPropHorizontalAlignment, 1), {}, {}, 1, 0, 2, 0, 0x10},
        {test::formatWith(kPropContainsValue, 1), 2, {}, 3, 0, 2, 0, 0x04},
        {test::formatWith(kPropTextOrientation, 2700), {}, {}, 0, 0, 2, 180, 0x10},
        {test::formatWith(kPropTextOrientation, 450), {}, {}, 0, 0, 2, 45, 0x10},
        {CellFormat(), {}, XfOptions{false, true, {}}, 6, 0, 2, 0, 0x10},
        {CellFormat(), {}, XfOptions{true, false, {}}, 0, 1, 2, 0, 0x10},
        {test::formatWith(kPropTextPlacement, 3), {}, {}, 0, 1, 2, 0, 0x10},
        {test::formatWith(kPropTextPlacement, 1), {}, XfOptions{true, false, {}}, 0, 1, 2, 0, 0x10},
        {test::formatWith(kPropTextPlacement, 2), {}, {}, 0, 0, 2, 0, 0x10},
        {test::formatWith(kPropVerticalAlignment, kAlignTop), {}, {}, 0, 0, 0, 0, 0x10},
        {test::formatWith(kPropVerticalAlignment, kAlignMiddle), {}, {}, 0, 0, 1, 0, 0x10},
        {test::formatWith(kPropVerticalAlignment, 5), {}, {}, 0, 0, 2, 0, 0x10},
    };
    // The index goes into each message because the cases have no names.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Xf xf = built(c.format, c.numberFormat, c.options);
        EXPECT_EQ(xf.horizontal, c.horizontal) << i;
        EXPECT_EQ(xf.wrap, c.wrap) << i;
        EXPECT_EQ(xf.vertical, c.vertical) << i;
        EXPECT_EQ(xf.rotation, c.rotation) << i;
        EXPECT_EQ(xf.used, c.used) << i;
    }
}

TEST_F(XlsCellFormatRecords, RightToLeftDocumentsMirrorTheHorizontalAlignment)
{
    // From here on left and right change places for the whole document.
    document->setTextDirection(1);
    EXPECT_EQ(built(test::formatWith(kPropHorizontalAlignment, kAlignLeft)).horizontal, 3);
    EXPECT_EQ(built(test::formatWith(kPropHorizontalAlignment, kAlignRight)).horizontal, 1);
    EXPECT_EQ(built(test::formatWith(kPropHorizontalAlignment, kAlignAutomatic)).horizontal, 3);
    // Even an empty format is put right here, where a left-to-right document leaves it at general
    // (0).
    EXPECT_EQ(built(CellFormat()).horizontal, 3);
    // A number format without a value goes left in a left-to-right document, so its mirror image
    // is right.
    EXPECT_EQ(built(CellFormat(), 2).horizontal, 3);
}

TEST_F(XlsCellFormatRecords, BordersTakeTheirStylesAndTheBorderColour)
{
    // The expected styles follow the table of the first test: (1, 1) is 1, (1, 2) is 2, (2, 1) is
    // 7 and (3, 1) is 6.
    const uint32_t thin = line(1, 1), medium = line(1, 2), hair = line(2, 1), doubled = line(3, 1);
    const Xf sides = built(test::formatWith(
        {{kPropLeftBorder, thin}, {kPropRightBorder, medium}, {kPropTopBorder, hair}, {kPropBottomBorder, doubled}, {kPropBorderColor, color(0, 0, 0xFF)}}));
    EXPECT_EQ(sides.used, 0x20);
    EXPECT_EQ(sides.left, 1);
    EXPECT_EQ(sides.right, 2);
    EXPECT_EQ(sides.top, 7);
    EXPECT_EQ(sides.bottom, 6);
    // Pure blue is slot 12 of the standard palette; the one border colour goes to all four sides.
    EXPECT_EQ(sides.leftColor, 12);
    EXPECT_EQ(sides.rightColor, 12);
    EXPECT_EQ(sides.topColor, 12);
    EXPECT_EQ(sides.bottomColor, 12);

    const Xf one = built(test::formatWith(kPropBottomBorder, medium));
    EXPECT_EQ(one.left, 0);
    // A side without a line keeps colour 0 too, so the colour is written just for sides that are
    // drawn.
    EXPECT_EQ(one.leftColor, 0);
    EXPECT_EQ(one.bottom, 2);
    EXPECT_EQ(one.bottomColor, 64);  // no border colour: the window text colour
}

TEST_F(XlsCellFormatRecords, FillsPutBackAndPatternColourByThePattern)
{
    const Xf red = built(test::formatWith(kPropBackColor, color(0xFF, 0, 0)));
    EXPECT_EQ(red.used, 0x40);
    EXPECT_EQ(red.fill, 1);
    // In a solid fill the foreground is the colour that shows, so the back colour goes there, red
    // being slot 10, and the background takes 64.
    EXPECT_EQ(red.foreground, 10);
    EXPECT_EQ(red.background, 64);

    const Xf hatched = built(test::formatWith({{kPropBackColor, color(0xFF, 0xFF, 0)}, {kPropPattern, 4}, {kPropPatternColor, color(0, 0, 0)}}));
    EXPECT_EQ(hatched.fill, 15);
    // With a real pattern the roles are the other way round: the foreground draws the pattern in
    // black (8) and the background holds the yellow back colour (13).
    EXPECT_EQ(hatched.foreground, 8);
    EXPECT_EQ(hatched.background, 13);

    const Xf patternOnly = built(test::formatWith(kPropPattern, 2));
    EXPECT_EQ(patternOnly.fill, 2);
    // Neither colour is given, so the window's text and background colours stand in.
    EXPECT_EQ(patternOnly.foreground, 64);
    EXPECT_EQ(patternOnly.background, 65);

    // The automatic colour is the window's.
    const auto automatic = static_cast<uint32_t>(document->addColor(core::Color()));
    const Xf windowBack = built(test::formatWith(kPropBackColor, automatic));
    // The solid fill again puts the back colour in the foreground field, now as the window
    // background 65 in place of a palette colour.
    EXPECT_EQ(windowBack.foreground, 65);
}

TEST_F(XlsCellFormatRecords, IndentsAddTheOutlineLevelsAutomaticIndentAndStopAtFifteen)
{
    struct Case {
        CellFormat format;
        std::optional<int32_t> outlineLevel;
        uint8_t indent;
    };
    // The indent is the format's own indent plus automatic indent times level: 1 + 2 * 3 = 7. For
    // level 9 it is 2 * 7 = 14, and 3 * 6 = 18 is cut to 15, the most that the 4-bit field holds.
    // Without an outline level the automatic indent adds nothing.
    const Case cases[] = {
        {test::formatWith(kPropIndent, 3), {}, 3},
        {test::formatWith(kPropIndent, 20), {}, 15},
        {test::formatWith(kPropIndent, 0), {}, 0},
        {test::formatWith({{kPropIndent, 1}, {kPropAutoIndent, 2}}), 3, 7},
        {test::formatWith(kPropAutoIndent, 2), 9, 14},  // levels above 7 count as 7
        {test::formatWith(kPropAutoIndent, 2), {}, 0},
        {test::formatWith(kPropAutoIndent, 3), 6, 15},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Xf xf = built(cases[i].format, std::nullopt, XfOptions{false, false, cases[i].outlineLevel});
        EXPECT_EQ(xf.indent, cases[i].indent) << i;
        // An indent of 0 leaves the alignment flag clear, even when the format has the indent
        // property.
        EXPECT_EQ(xf.used & 0x10, cases[i].indent > 0 ? 0x10 : 0) << i;
    }
}

TEST_F(XlsCellFormatRecords, EqualFormatsShareTheirXf)
{
    // The second call finds the record of the first. Another number format changes the XF, so the
    // pool ends with two records and not three.
    const CellFormat format = test::formatWith({{kPropBackColor, color(0xFF, 0, 0)}, {kPropIndent, 2}});
    const uint32_t first = xfIndexOfFormat(*document, format, 164, {}, palette, fonts, xfs);
    EXPECT_EQ(xfIndexOfFormat(*document, format, 164, {}, palette, fonts, xfs), first);
    EXPECT_NE(xfIndexOfFormat(*document, format, 165, {}, palette, fonts, xfs), first);
    EXPECT_EQ(xfs.size(), 2u);
}

TEST_F(XlsCellFormatRecords, TheFirstSheetStartsTheTablesAndLaterSheetsAddOnlyTheirDefaultFormat)
{
    // The result is the index of the sheet's default cell XF. It comes right after the style XFs,
    // so the pool holds one record more than kStyleXfCount.
    EXPECT_EQ(addDefaultFontsAndStyles(*document, palette, fonts, xfs), kStyleXfCount);
    EXPECT_EQ(fonts.size(), 5u);
    ASSERT_EQ(xfs.size(), kStyleXfCount + 1);
    // Offset 4 is the type word: the table starts with style XFs and the cell XF follows them.
    EXPECT_EQ(loadU16(xfs.records()[0].body.data() + 4), 0xFFF5);
    EXPECT_EQ(loadU16(xfs.records()[kStyleXfCount].body.data() + 4), 0x0001);

    const core::ComPtr<ITabraDocument> second = test::newDocument();
    // The second document has the same default format, so its XF is found in the pool and neither
    // table grows.
    EXPECT_EQ(addDefaultFontsAndStyles(*second, palette, fonts, xfs), kStyleXfCount);
    EXPECT_EQ(fonts.size(), 5u);
    EXPECT_EQ(xfs.size(), kStyleXfCount + 1);
}

}  // namespace
}  // namespace tabra
