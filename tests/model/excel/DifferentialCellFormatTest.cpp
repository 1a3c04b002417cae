// The cell format of a differential format.
#include "model/excel/DifferentialCellFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/Color.h"
#include "model/DocumentTestSupport.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/WorkbookColors.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {
namespace {

// Reads a property that has to be present. A missing one is reported with its number, and the test
// goes on with whatever value holds, 0 unless it was written.
uint32_t property(const CellFormat& format, int n)
{
    uint32_t value = 0;
    EXPECT_TRUE(format.getProperty(n, value)) << "property " << n;
    return value;
}

// A cell has one back colour, so a gradient is reduced to its first stop: green 00FF00 is kept and
// the blue stop at position 1 is dropped. A pattern fill that gives just a bgColor also comes out
// solid, in that colour.
TEST(DifferentialCellFormat, AGradientFillIsSolidInItsFirstStop)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const struct {
        const char* fill;
        const char* back;
    } cases[] = {
        {"<fill><gradientFill degree=\"90\"><stop position=\"0\"><color rgb=\"FF00FF00\"/></stop>"
         "<stop position=\"1\"><color rgb=\"FF0000FF\"/></stop></gradientFill></fill>",
         "00FF00"},
        {"<fill><patternFill><bgColor rgb=\"FFFF0000\"/></patternFill></fill>", "FF0000"},
    };
    for (const auto& c : cases) {
        const std::string xml = std::string("<dxf>") + c.fill + "</dxf>";
        XmlPartReader part(std::vector<uint8_t>(xml.begin(), xml.end()));
        // The part has to be advanced to the dxf element before its reader is handed on, as
        // reading starts from where the reader stands.
        ASSERT_TRUE(part.next());
        const DifferentialFormat format = readDifferentialFormat(part.reader());
        const CellFormat cell = differentialCellFormat(format, {}, WorkbookColors(), *document);
        EXPECT_EQ(property(cell, kPropPattern), 0u) << c.fill;
        // The property holds an index into the document's colour pool, not the colour itself, so
        // it is looked up before comparing.
        const core::Color& color = document->getColor(static_cast<int32_t>(property(cell, kPropBackColor)));
        // Six hexadecimal digits and the terminator take seven of these bytes.
        char back[8];
        std::snprintf(back, sizeof back, "%02X%02X%02X", color.red(), color.green(), color.blue());
        EXPECT_STREQ(back, c.back) << c.fill;
    }
}

// A number format may come before or after the other children, as an empty element or with an end
// tag, and reading it must not swallow what follows.
TEST(DifferentialCellFormat, ANumberFormatChildKeepsItsIdAndCodeBesideTheOtherParts)
{
    // A missing attribute becomes empty text and the number format still counts as present: the
    // second row has an id without a code, the third a code without an id. In the third, the XML
    // entities for quotes must arrive as plain quotes.
    const struct {
        const char* children;
        bool hasNumberFormat;
        const char16_t* id;
        const char16_t* code;
    } cases[] = {
        {"<numFmt numFmtId=\"164\" formatCode=\"0.00%\"/><fill><patternFill><bgColor rgb=\"FFFF0000\"/></patternFill></fill>", true,
         u"164", u"0.00%"},
        {"<font><b/></font><numFmt numFmtId=\"14\"></numFmt>", true, u"14", u""},
        {"<numFmt formatCode=\"[Red]0;&quot;minus &quot;0\"/><font><i/></font>", true, u"", u"[Red]0;\"minus \"0"},
        {"<font><b/></font>", false, u"", u""},
    };
    for (const auto& c : cases) {
        const std::string xml = std::string("<dxf>") + c.children + "</dxf>";
        XmlPartReader part(std::vector<uint8_t>(xml.begin(), xml.end()));
        ASSERT_TRUE(part.next());
        const DifferentialFormat format = readDifferentialFormat(part.reader());
        // Checked first, because the id and code below are read through the optional.
        ASSERT_EQ(format.numberFormat.has_value(), c.hasNumberFormat) << c.children;
        // Without a number format there is no id or code to compare.
        if (!c.hasNumberFormat) continue;
        EXPECT_EQ(format.numberFormat->id, c.id) << c.children;
        EXPECT_EQ(format.numberFormat->code, c.code) << c.children;
        // The children after the number format are read too.
        EXPECT_TRUE(format.fill || format.font) << c.children;
    }
}

}  // namespace
}  // namespace tabra::excel
