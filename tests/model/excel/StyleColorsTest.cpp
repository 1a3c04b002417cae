/*
 * Checks how colour and font elements of a workbook's style XML are read, and how colours become
 * RGB values. Each case is a small XML text: partOf makes a reader of it, next() steps onto its
 * element, and readColor or readFont reads that element. A colour then goes through rgbOf of a
 * WorkbookColors, which gives a value or none. Theme colours need readTheme to have run on the
 * same object first, so the two colour tests expect different results for theme index 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/excel/ExcelStyleReading.h"
#include "model/excel/WorkbookColors.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::excel {
namespace {

XmlPartReader partOf(const std::string& xml) { return XmlPartReader(std::vector<uint8_t>(xml.begin(), xml.end())); }

StyleColor colorOf(const std::string& attributes)
{
    XmlPartReader part = partOf("<color " + attributes + "/>");
    // Steps onto the color element; without it readColor would not stand on the attributes.
    part.next();
    return readColor(part.reader());
}

TEST(WorkbookColors, ColourTextsGiveTheirColourOrNoneNeverAnError)
{
    const WorkbookColors colors;
    const struct {
        const char* attributes;
        std::optional<uint32_t> rgb;  // 0xRRGGBB; none for no colour
    } cases[] = {
        {"rgb=\"FFFF0000\"", 0xFF0000}, {"rgb=\"FF0000\"", 0xFF0000}, {"rgb=\"ff00ff00\"", 0x00FF00},
        {"rgb=\"#FFF\"", std::nullopt}, {"rgb=\"FFF\"", std::nullopt}, {"rgb=\"\"", std::nullopt},
        {"rgb=\"GGGGGGGG\"", std::nullopt},
        {"indexed=\"0\"", 0x000000},    {"indexed=\"2\"", 0xFF0000},   {"indexed=\"10\"", 0xFF0000},
        {"indexed=\"63\"", 0x333333},   {"indexed=\"64\"", 0x000000}, {"indexed=\"65\"", 0x000000},  {"indexed=\"66\"", std::nullopt},
        {"indexed=\"-1\"", std::nullopt}, {"indexed=\"4294967296\"", std::nullopt}, {"indexed=\"x\"", std::nullopt},
        {"theme=\"12\"", std::nullopt}, {"theme=\"-1\"", std::nullopt}, {"theme=\"1\"", std::nullopt},
        {"auto=\"1\"", std::nullopt},
    };
    // Eight digits lose their leading pair, so FFFF0000 gives FF0000, while six are taken whole.
    // Indexes 2 and 10 are both red. Theme index 1 gives none because no theme was read into this
    // object.
    for (const auto& c : cases) EXPECT_EQ(colors.rgbOf(colorOf(c.attributes)), c.rgb) << c.attributes;
    // Index 0 is a colour (black); only the sentinels name none or the automatic colour.
    EXPECT_EQ(colorOf("indexed=\"0\"").kind, StyleColor::Kind::Indexed);
    EXPECT_EQ(colorOf("indexed=\"66\"").kind, StyleColor::Kind::None);
    EXPECT_EQ(colorOf("auto=\"1\"").kind, StyleColor::Kind::Automatic);
    EXPECT_EQ(colorOf("theme=\"-1\"").kind, StyleColor::Kind::None);
    EXPECT_EQ(colorOf("rgb=\"#FFF\"").kind, StyleColor::Kind::None);
}

TEST(WorkbookColors, ThemeSlotsComeFromTheThemePartAndTakeTheirTint)
{
    WorkbookColors colors;
    XmlPartReader theme = partOf(
        "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements>"
        "<a:clrScheme name=\"Office\"><a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
        "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1><a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2>"
        "<a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2><a:accent1><a:srgbClr val=\"4f81bd\"/></a:accent1>"
        "</a:clrScheme></a:themeElements></a:theme>");
    // Theme indexes do not follow the order of the scheme: dk1 stands first but is index 1, lt1
    // second but index 0, dk2 third but index 3. The sysClr slots give their lastClr value.
    colors.readTheme(theme);
    const struct {
        const char* attributes;
        std::optional<uint32_t> rgb;
    } cases[] = {
        {"theme=\"0\"", 0xFFFFFF},  // lt1
        {"theme=\"1\"", 0x000000},  // dk1
        {"theme=\"3\"", 0x1F497D},  // dk2
        {"theme=\"4\"", 0x4F81BD},
        {"theme=\"5\"", std::nullopt},  // a slot the theme leaves empty
        {"theme=\"0\" tint=\"-0.5\"", 0x7F7F7F},
        {"theme=\"1\" tint=\"0.5\"", 0x7F7F7F},
        {"theme=\"0\" tint=\"0\"", 0xFFFFFF},
        {"rgb=\"FF0000\" tint=\"0.5\"", 0xFF0000},  // a tint applies to theme colours only
    };
    // Tinted channels truncate: white at -0.5 is 255 * 0.5 = 127.5, so 7F, and black at 0.5 rises
    // to the same 7F.
    for (const auto& c : cases) EXPECT_EQ(colors.rgbOf(colorOf(c.attributes)), c.rgb) << c.attributes;
}

TEST(ExcelStyleFonts, FontFlagsHaveTheirOnAndOffMeaning)
{
    const struct {
        const char* child;
        bool bold, italic, underlined;
    } cases[] = {
        {"<b/>", true, false, false},        {"<b val=\"1\"/>", true, false, false}, {"<b val=\"true\"/>", true, false, false},
        {"<b val=\"0\"/>", false, false, false}, {"<b val=\"false\"/>", false, false, false},
        {"<i/>", false, true, false},        {"<i val=\"0\"/>", false, false, false},
        {"<u/>", false, false, true},        {"<u val=\"double\"/>", false, false, true}, {"<u val=\"none\"/>", false, false, false},
    };
    for (const auto& c : cases) {
        // Size and name follow the flag in each case, so reading must go on correctly past the
        // flag child.
        XmlPartReader part = partOf(std::string("<font>") + c.child + "<sz val=\"11\"/><name val=\"Calibri\"/></font>");
        part.next();
        const DifferentialFont font = readFont(part.reader());
        EXPECT_EQ(font.bold, c.bold) << c.child;
        EXPECT_EQ(font.italic, c.italic) << c.child;
        // The underline is kept as a value, not a flag, so "none" has to come out empty to count
        // as off.
        EXPECT_EQ(!font.underline.empty(), c.underlined) << c.child;
        EXPECT_EQ(font.size, 11.0);
        EXPECT_TRUE(font.name == u"Calibri");
    }
}

}  // namespace
}  // namespace tabra::excel
