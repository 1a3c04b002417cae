// Column widths count in whole pixels of the default font's "0" and become eighths of a character
// through the metrics record that the layouter turns them back into pixels with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/excel/ColumnWidthUnit.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "model/measure/MeasureContext.h"
#include "model/measure/UnitScale.h"
#include "support/Oracle.h"

namespace tabra::xlsx::test {
namespace {

// A 96-dpi metrics record in the device-independent mode, or in the mode of the measured "X".
excel::ColumnWidthUnit screenUnit(double zero, bool deviceIndependent, int32_t charWidth = 9)
{
    excel::ColumnWidthUnit unit;
    unit.zeroCharWidth = zero;
    unit.metrics.horizontalResolution = unit.metrics.verticalResolution = 96;
    unit.metrics.fixedCharWidth = kFixedCharWidth;
    unit.metrics.charWidth = charWidth;
    unit.metrics.deviceIndependent = deviceIndependent;
    return unit;
}

// The pixels a width in 256ths of the digit stands for, as the spreadsheet that writes them
// counts: half a pixel's worth of 256ths added, then truncated.
int32_t pixelsOf(double width, double zero)
{
    return static_cast<int32_t>(std::trunc((std::round(std::min(width, 255.0) * 256) + std::trunc(128 / zero)) * zero / 256));
}

TEST(XlsxColumnWidths, WidthsCountInPixelsOfTheZeroOfTheDefaultFont)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const struct {
        double width, zero;
        int32_t eighths;
    } cases[] = {
        // 15.7109375 is 4,022/256: a column of 110 pixels, its width truncated to 256ths.
        {8.43, 7, 67}, {10, 7, 80}, {15.7109375, 7, 126}, {0, 7, 0}, {-3, 7, 0},
        {8.43, 8, 77}, {10, 9, 103}, {1e300, 7, 2040}, {std::nan(""), 7, 0},
    };
    for (const auto& c : cases) {
        const excel::ColumnWidthUnit unit = screenUnit(c.zero, true);
        const int32_t eighths = excel::columnWidthFromCharacters(c.width, unit);
        EXPECT_EQ(eighths, c.eighths) << c.width << " at " << c.zero;
        if (c.eighths > 0) {
            EXPECT_EQ(UnitScale::toDevice(unit.metrics, eighths), pixelsOf(c.width, c.zero)) << c.width;
        }
    }
}

TEST(XlsxColumnWidths, TheLayoutersConversionGivesThePixelsBackInEitherWidthMode)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // In the device-independent mode an eighth is less than a pixel: every width comes back whole;
    // in the mode of the measured "X" (9 pixels here) it comes back within the pixel an eighth spans.
    for (const bool deviceIndependent : {true, false}) {
        const excel::ColumnWidthUnit unit = screenUnit(7, deviceIndependent);
        for (double width = 0.25; width <= 255; width += 0.25) {
            const int32_t back = UnitScale::toDevice(unit.metrics, excel::columnWidthFromCharacters(width, unit));
            if (deviceIndependent) {
                ASSERT_EQ(back, pixelsOf(width, 7)) << width;
            } else {
                ASSERT_LE(std::abs(back - pixelsOf(width, 7)), 1) << width;
            }
        }
    }
    EXPECT_EQ(excel::columnWidthFromCharacters(8.43, screenUnit(7, false)), 52);
}

TEST_F(XlsxImportTest, TheDigitsOfTheOfficeFacesAreTheUnitWhicheverFaceTheMachineShows)
{
    // Excel's standard width, 8.43 characters, is 64 pixels in Calibri 11 and in Arial 10: 59
    // pixels of digits and the margins. A face the machine lacks must not change that.
    const struct {
        const char* face;
        int size;
        uint32_t eighths;
    } cases[] = {
        {"Calibri", 11, 67},          // "0" is 7 pixels
        {"Arial", 10, 67},            // 7 pixels
        {"Calibri", 22, 144},         // 15 pixels: 126 for 8.43 characters
        {"Courier New", 10, 77},      // 8 pixels: 67
        {"Times New Roman", 12, 77},  // 8 pixels
    };
    for (const auto& c : cases) {
        SetUp();
        const std::string styles = std::string("<fonts count=\"1\"><font><sz val=\"") + std::to_string(c.size) + "\"/><name val=\"" +
                                   c.face + "\"/></font></fonts><cellXfs count=\"1\"><xf fontId=\"0\"/></cellXfs>";
        import(workbookParts({{"S", worksheet("<cols><col min=\"1\" max=\"1\" width=\"8.43\" customWidth=\"1\"/></cols>"
                                              "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>")}},
                             "", styles));
        const CellFormat* format = nullptr;
        ASSERT_TRUE(document->findColumnFormatOfRow(0, 0, format)) << c.face;
        EXPECT_EQ(property(*format, kPropWidth), c.eighths) << c.face << " " << c.size;
    }
}

}  // namespace
}  // namespace tabra::xlsx::test
