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

uint32_t property(const CellFormat& format, int n)
{
    uint32_t value = 0;
    EXPECT_TRUE(format.getProperty(n, value)) << "property " << n;
    return value;
}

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
        ASSERT_TRUE(part.next());
        const DifferentialFormat format = readDifferentialFormat(part.reader());
        const CellFormat cell = differentialCellFormat(format, {}, WorkbookColors(), *document);
        EXPECT_EQ(property(cell, kPropPattern), 0u) << c.fill;
        const core::Color& color = document->getColor(static_cast<int32_t>(property(cell, kPropBackColor)));
        char back[8];
        std::snprintf(back, sizeof back, "%02X%02X%02X", color.red(), color.green(), color.blue());
        EXPECT_STREQ(back, c.back) << c.fill;
    }
}

}  // namespace
}  // namespace tabra::excel
