// The height the page header and footer texts need, measured on the measuring context of the
// document's own layouter, with fonts of fixed metrics (tests/layout/FixedMetricsGraphics.h) so
// that each expected height follows from the metrics by hand; and the margins that make room for
// it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/FormattedString.h"
#include "core/PrintSettings.h"
#include "layout/FixedMetricsGraphics.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/DocumentTestSupport.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {
namespace {

constexpr int32_t kHeader = 0;
constexpr int32_t kFooter = 1;
// Millimetres of one device unit on the layouter's screen context: 96 dots per inch at 100 %.
constexpr double kMmPerDeviceUnit = 25.4 * 100 / (96.0 * 100);

struct PartText {
    std::u16string text;
    bool formatted = false;
};

struct HeightCase {
    const char* name;
    int32_t which;
    int32_t fontSize;  // tenths of a point; 0 leaves the header's font unset
    std::vector<PartText> parts;  // left, centre, right
    int32_t deviceHeight;  // worked out from the fixed metrics
};

class HeaderFooterHeightTest : public testing::Test {
protected:
    HeaderFooterHeightTest()
    {
        core::register_core_services(process_.process());
        core::register_print_settings(process_.process());
        test::registerFixedMetricsGraphics(process_.process());
        process_.process().registerClass({.clsid = TabraLayouter::kClassId, .creator = &TabraLayouter::creator});
        document = test::newDocument();
    }

    // The header or footer shown, in the font of the size, with the texts of its parts.
    void setParts(int32_t which, int32_t fontSize, const std::vector<PartText>& parts)
    {
        CellFormat format;
        format.setProperty(kPropHeight, 0u);
        if (fontSize > 0) {
            core::Font font;
            font.setFaceName(u"Arial");
            font.setSize(fontSize);
            format.setProperty(kPropFont, static_cast<uint32_t>(document->addFont(font)));
        }
        for (uint32_t index = 0; index < 3; ++index) {
            ContentRecord part;
            if (index == 0) part.setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
            if (index < parts.size()) {
                core::FormattedString text(parts[index].text);
                text.setFormatted(parts[index].formatted);
                part.setFormattedText(text);
            }
            if (which == kHeader)
                document->setHeaderPart(part, index);
            else
                document->setFooterPart(part, index);
        }
    }

    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
};

class HeaderFooterHeightCaseTest : public HeaderFooterHeightTest, public testing::WithParamInterface<HeightCase> {};

TEST_P(HeaderFooterHeightCaseTest, IsTheTallestPartAsTheMeasuringContextLaysItOut)
{
    const HeightCase& c = GetParam();
    setParts(c.which, c.fontSize, c.parts);
    EXPECT_DOUBLE_EQ(document->calculateHeaderFooterHeight(c.which), c.deviceHeight * kMmPerDeviceUnit);
    EXPECT_EQ(document->calculateHeaderFooterHeight(1 - c.which), 0.0);
}

// 12 pt: em 12, line m0 24, gap m3 2; the font height MulDiv(24, 4, 3) = 32 leaves 8 of padding,
// 4 above and 4 below. 10 pt: em 10, m0 20, gap 2; MulDiv(20, 4, 3) = 27 leaves 7, 3 above and 4
// below. Formatted text: m0 per line, no padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderFooterHeightCaseTest,
    testing::Values(HeightCase{"OneLine", kHeader, 120, {{u"Report"}}, 4 + 24 + 4},
                    HeightCase{"ThreeLines", kHeader, 120, {{u"Report\nof the\nyear"}}, 4 + 24 + 26 + 26 + 4},
                    HeightCase{"ReturnsAndLineFeedsAreOneBreak", kFooter, 120, {{u"Page\r\n1"}}, 4 + 24 + 26 + 4},
                    HeightCase{"TallestOfThreeParts", kFooter, 120, {{u"a"}, {u"b\nc\nd"}, {u"e\nf"}}, 4 + 24 + 26 + 26 + 4},
                    HeightCase{"EmptyPartsNeedNothing", kHeader, 120, {{u""}, {u""}, {u"x"}}, 4 + 24 + 4},
                    HeightCase{"TheDefaultFont", kHeader, 0, {{u"x\ny"}}, 3 + 20 + 22 + 4},
                    HeightCase{"FormattedText", kFooter, 120, {{u"<b>Total</>\nnext", true}}, 2 * 24}),
    [](const testing::TestParamInfo<HeightCase>& p) { return std::string(p.param.name); });

TEST_F(HeaderFooterHeightTest, TheMarginsAndTheFitCheckMakeRoomForAHeaderTallerThanOneLine)
{
    setParts(kHeader, 120, {{u"Report\nof the\nyear"}});
    const double height = 84 * kMmPerDeviceUnit;  // 22.225 mm
    // Without a view the printer's border is 5 mm; the height is rounded up to whole millimetres.
    EXPECT_DOUBLE_EQ(document->getEffectiveMarginFromSettings(0), 5 + 23);
    EXPECT_DOUBLE_EQ(document->getEffectiveHeaderFooterSizeFromSettings(kHeader), height);
    // The configured header size of 10 mm is too small for it.
    EXPECT_FALSE(document->areMarginsPrintable());
    EXPECT_TRUE(document->checkHeaderFooterFit(22.3, 27.3, 0, 5, 5, 5));
    EXPECT_FALSE(document->checkHeaderFooterFit(22.3, 27.2, 0, 5, 5, 5));
    EXPECT_FALSE(document->checkHeaderFooterFit(22.2, 40, 0, 5, 5, 5));
}

TEST_F(HeaderFooterHeightTest, AHiddenHeaderNeedsNoHeightWhateverItsTexts)
{
    setParts(kHeader, 120, {{u"Report\nof the\nyear"}});
    CellFormat hidden;
    hidden.setProperty(kPropHeight, static_cast<uint32_t>(-1));
    ContentRecord left = document->getHeaderPartAt(0);
    left.setFormatIndex(static_cast<uint64_t>(document->addFormat(hidden)));
    document->setHeaderPart(left, 0);
    EXPECT_EQ(document->calculateHeaderFooterHeight(kHeader), 0.0);
    EXPECT_DOUBLE_EQ(document->getEffectiveMarginFromSettings(0), 10);
}

}  // namespace
}  // namespace tabra
